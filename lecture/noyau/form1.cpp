/*
 * The reading screen shows a book page as word labels that speak when clicked, along with its
 * picture with zoom, a page chooser and a command bar. It is built in the constructor; charger
 * then opens the speech kit, reads the code, lists the books and opens the placeholder book at its
 * page. Each page move goes through livre_ and then apres_deplacement, which refreshes the count,
 * the number, the words and the picture. valider_livre and essayer_livre switch the open book, and
 * page_lue hands the current page to the exercise page. Closing this screen ends the program.
 */
#include "form1.h"

#include "ch_corp_lec.h"
#include "quitter.h"
#include "ui/image_page.h"
#include "ui/impression_texte.h"
#include "ui/intro.h"
#include "etat_sorbel.h"
#include "base/livre.h"
#include "base/resoudre_nom.h"
#include "motdepasse/code_maitre.h"
#include "parole/configuration_kit.h"
#include "ui/panneau_son.h"
#include "parole/parole.h"
#include "texte/decoupage.h"
#include "ui/bouton_image.h"
#include "ui/controles_places.h"
#include "ui/etiquettes_mots.h"
#include "ui/mesures.h"
#include "ui/noms_controles.h"
#include "ui/messages.h"
#include "ui/pointeur.h"
#include "ui/polices.h"
#include "ui/sortie.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>
#include <QMouseEvent>
#include <QPrinter>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace {

// The same height bounds the words in afficher_mots and places the bar in placer_barre, so the two
// always move together.
const int haut_barre = 5610;   // the command bar's top in the panel, twips

} // namespace

Form1::Form1(EtatSorbel &etat, QWidget *parent)
    : ecran_maximise(parent), etat_(etat)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Sorbel"));
    construire();
}

Form1::~Form1() = default;

void Form1::construire()
{
    QWidget *panneau = fond();
    changer_image_aire(QStringLiteral("papier"));

    liste_t = new QComboBox(panneau);
    liste_t->setFont(police(police_comic, 8.25));
    liste_t->setGeometry(px_rect(630, 210, 780, 345));
    // activated fires only on a user's choice, not on the setCurrentIndex in montrer_numero, so
    // showing the number never moves the page. The item's text is the page number.
    connect(liste_t, &QComboBox::activated, this, [this](int i) { aller_au_texte(liste_t->itemText(i).toInt()); });

    nouvelle_etiquette(panneau, QStringLiteral("/"), px_rect(1425, 210, 200, 360),
                       {.nom = "Label7", .police = police(police_comic, 12)});
    nbre_enr = nouvelle_etiquette(panneau, {}, px_rect(1665, 255, 600, 300), {.police = police(police_comic, 8.25)});

    titre = nouvelle_etiquette(panneau, {}, px_rect(2325, 150, 6240, 420),
                               {.police = police(police_comic, 14.25), .alignement = Qt::AlignCenter});
    // Releasing the mouse over the title speaks it (see eventFilter).
    titre->installEventFilter(this);

    auto *ligne = new QFrame(panneau);
    ligne->setObjectName(QStringLiteral("Line1"));
    ligne->setGeometry(px(705), px(735), px(9555) - px(705), 1);
    ligne->setAutoFillBackground(true);
    QPalette pl = ligne->palette();
    pl.setColor(QPalette::Window, QColor(192, 192, 192));
    ligne->setPalette(pl);

    etiquette1 = new etiquettes_mots(panneau, {Qt::black, true, QStringLiteral("clique pour écouter"), {}});
    connect(etiquette1, &etiquettes_mots::appuyee, this, &Form1::dire_mot);
    // The release puts back the colour couleur_vb(0) gives; dire_mot sets the other colour on the
    // press.
    connect(etiquette1, &etiquettes_mots::relachee, this, [this](int i) {
        etiquette1->etiquette(i)->changer_couleur(couleur_vb(0x00000000));
    });

    Allure centree;
    centree.alignement = Qt::AlignCenter;
    // The box matches the restored geometry in basculer_image.
    Image1 = nouvelle_image(panneau, px_rect(6855, 1080, 2385, 1860), {}, centree);
    Image1->setToolTip(QStringLiteral("clique pour changer la taille"));
    Image1->setMouseTracking(true);
    Image1->installEventFilter(this);

    panneau_son = new ::panneau_son(panneau);
    panneau_son->move(px(6855, 3270));

    // The command bar lies over the panel's lower part.
    barre_icones = new QWidget(this);
    barre_icones->resize(px_taille(8790, 1110));
    Shape7 = new cadre_rouge(barre_icones, 1065, 1140);
    // Every bar button has the same size and top and shares one red frame.
    auto bouton = [this](const QString &dessin, int gauche, const QString &infobulle) {
        auto *b = new bouton_image(barre_icones, dessin, infobulle, 0);
        b->placer(gauche, 45, 945, 1020);
        b->regler_cadre(Shape7);
        return b;
    };
    picture2 = bouton(QStringLiteral("precedent"), 105, QStringLiteral("texte précédent"));
    picture1 = bouton(QStringLiteral("exercices"), 1365, QStringLiteral("faire les exercices"));
    picture3 = bouton(QStringLiteral("suivant"), 2625, QStringLiteral("texte suivant"));
    Image7 = bouton(QStringLiteral("ecouter"), 3885, QStringLiteral("écouter le texte"));
    picture4 = bouton(QStringLiteral("imprimer"), 5145, QStringLiteral("imprimer le texte"));
    Image8 = bouton(QStringLiteral("changer_livre"), 6405, QStringLiteral("changer de livre"));
    picture5 = bouton(QStringLiteral("quitter"), 7740, QStringLiteral("quitter le programme"));
    picture1->regler_cadre(Shape7, true);  // stays until the exercise page is shown

    // Speech stops on the press and the page moves on the release.
    connect(picture2, &bouton_image::appuye, this, [] { arreter_parole(); });
    connect(picture2, &bouton_image::relache, this, &Form1::aller_texte_precedent);
    connect(picture3, &bouton_image::appuye, this, [] { arreter_parole(); });
    connect(picture3, &bouton_image::relache, this, &Form1::aller_texte_suivant);
    connect(picture1, &bouton_image::clique, this, &Form1::ouvrir_exercices);
    // The hourglass appears on the press; ecouter_texte restores the pointer when it is done.
    connect(Image7, &bouton_image::appuye, this, [] { montrer_sablier(); });
    connect(Image7, &bouton_image::clique, this, &Form1::ecouter_texte);
    connect(picture4, &bouton_image::clique, this, &Form1::imprimer_texte);
    connect(Image8, &bouton_image::clique, this, &Form1::changer_de_livre);
    connect(picture5, &bouton_image::clique, this, [this] { sortir(*this); });
    // Its close ends the program, once the screens over it are closed by their
    // own roads (an exercise's run recorded).
    donner_sortie(*this, [this] { close(); }, echap::ne_sort_pas);

    // aller_au_texte starts this single-shot timer, so a page picked from the list is drawn 100 ms
    // later. A new start restarts the wait, and effacer_mots cancels a pending one.
    Timer1p1 = new QTimer(this);
    Timer1p1->setSingleShot(true);
    connect(Timer1p1, &QTimer::timeout, this, [this] {
        effacer_mots();
        afficher_mots();
        afficher_image();
    });

    // Moving over the panel undoes an hourglass left behind.
    for (QWidget *w : {fond(), static_cast<QWidget *>(image_aire())}) {
        w->setMouseTracking(true);
        w->installEventFilter(this);
    }

    nommer({{liste_t, "liste_t"}, {nbre_enr, "nbre_enr"}, {titre, "titre"}, {etiquette1, "etiquette1"},
            {Image1, "Image1"}, {panneau_son, "panneau_son"}, {barre_icones, "barre_icones"}, {Shape7, "Shape7"},
            {picture1, "picture1"}, {picture2, "picture2"}, {picture3, "picture3"}, {picture4, "picture4"},
            {picture5, "picture5"}, {Image7, "Image7"}, {Image8, "Image8"}, {Timer1p1, "Timer1p1"}});

    // The book chooser is created last, once every widget it may reach exists.
    ch_corp_lec_ = new ch_corp_lec(etat_, *this, this);
}

void Form1::charger(intro *splash)
{
    // The splash is on screen before the slower steps.
    splash->montrer();
    // The speech kit, with the rate it reports as the workshop's default.
    etat_.vitesse_defaut = ouvrir_parole(etat_.chemin(nom_configuration_defaut));
    // The code is stored in the shared state, so other screens can read it.
    etat_.code_maitre = lire_code_maitre(etat_.dossier_appli);
    ch_corp_lec_->lister_livres();
    // The placeholder book until the pupil chooses one: its first page.
    etat_.base_courante = nom_modele_livre;
    livre_.ouvrir(etat_.chemin(etat_.base_courante));
    lire_page_courante();
    montrer_nombre();
    afficher_image();
    // This sets the delay aller_au_texte waits before redrawing.
    Timer1p1->setInterval(100);
    Timer1p1->stop();
    setWindowState(Qt::WindowMaximized);
    placer_barre();
    // No pupil nor group until one is picked on the exercise page.
    etat_.eleve_courant = EtatSorbel::aucun;
    etat_.groupe_courant = EtatSorbel::aucun;
}

void Form1::resizeEvent(QResizeEvent *e)
{
    ecran_maximise::resizeEvent(e);
    placer_barre();
}

void Form1::placer_barre()
{
    // The bar is placed relative to the panel's position and raised so that it stays above it.
    barre_icones->move(fond()->pos() + px(780, haut_barre));
    barre_icones->raise();
}

void Form1::paintEvent(QPaintEvent *e)
{
    ecran_maximise::paintEvent(e);
    // Every repaint enables the page list again.
    liste_t->setEnabled(true);
}

void Form1::closeEvent(QCloseEvent *e)
{
    // Accepting the close ends the whole program through quitter_programme.
    e->accept();
    quitter_programme();
}

bool Form1::eventFilter(QObject *objet, QEvent *e)
{
    // The title's release is consumed once it has been spoken.
    if (objet == titre && e->type() == QEvent::MouseButtonRelease) {
        dire_titre();
        return true;
    }
    if (objet == Image1) {
        // An event souris_sur_image_page does not take goes on to the base filter.
        if (souris_sur_image_page(Image1, e, etat_.sans_image, [this] { basculer_image(); }))
            return true;
    } else if ((objet == fond() || objet == image_aire()) && e->type() == QEvent::MouseMove) {
        pointeur_normal();
    }
    return ecran_maximise::eventFilter(objet, e);
}

void Form1::lire_page_courante()
{
    // This only reads the page from the book; drawing it is left to the callers.
    texte_ = livre_.texte();
    nom_image_ = livre_.image();
}

void Form1::decouper()
{
    montrer_sablier();
    listemot_ = decouper_texte(texte_, ModeFinDeLigne::lecture);
    pointeur_normal();
}

void Form1::montrer_texte_courant()
{
    decouper();
    effacer_mots();
    afficher_mots();
    afficher_image();
}

void Form1::effacer_mots()
{
    // Stopping the timer keeps a pending redraw from laying out words after they have been
    // cleared.
    Timer1p1->stop();
    // An empty page shows no word: the previous page's labels go too.
    etiquette1->effacer();
}

void Form1::afficher_mots()
{
    if (texte_.isEmpty())
        return;
    // The words stop above the command bar: one under it, or between its
    // pictures, would be seen but never answer a click.
    etiquette1->disposer_au_dessus(listemot_, int(texte_.size()), variante_disposition{}, haut_barre);
}

void Form1::afficher_image()
{
    // There are three cases. With no picture name, the box is emptied and loses its frame. With a
    // name that cannot be read, the box is emptied but stays framed and shown. With a readable
    // picture, it is drawn at the box's size. The first two set sans_image, which disables the
    // zoom.
    if (nom_image_.isEmpty()) {
        Image1->clear();
        image_page_ = {};
        Image1->setFrameStyle(QFrame::NoFrame);
        etat_.sans_image = true;
        return;
    }
    etat_.sans_image = false;
    image_page_ = QPixmap::fromImage(lire_image_page(etat_.dossier_appli, nom_image_));
    if (image_page_.isNull()) {
        etat_.sans_image = true;
        Image1->clear();
    }
    Image1->show();
    Image1->setFrameStyle(QFrame::Box | QFrame::Plain);
    montrer_image_a_sa_taille();
}

void Form1::montrer_image_a_sa_taille()
{
    // A null picture leaves the box as it is.
    if (image_page_.isNull())
        return;
    // Stretched to the box, as the page picture is drawn.
    Image1->setPixmap(image_page_.scaled(Image1->contentsRect().size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

void Form1::montrer_numero()
{
    const QString n = QString::number(livre_.page_courante());
    // When the number is not one of the items, it goes to the combo's edit text instead.
    const int i = liste_t->findText(n);
    if (i >= 0)
        liste_t->setCurrentIndex(i);
    else
        liste_t->setEditText(n);
}

void Form1::montrer_nombre()
{
    // The list is rebuilt only when the count changes. For example, a book going from 12 pages to
    // 13 is cleared and refilled with 1 to 13; at 12 pages and 12 items, nothing is done.
    const int n = livre_.nb_pages();
    nbre_enr->setText(QString::number(n));
    // Filled again only when the count moved: a long book's list is not
    // rebuilt at every page.
    if (liste_t->count() == n)
        return;
    liste_t->clear();
    for (int i = 1; i <= n; ++i)
        liste_t->addItem(QString::number(i));
}

void Form1::apres_deplacement()
{
    // The page and the count are where the book's move went, another
    // program's changes followed.
    montrer_nombre();
    montrer_numero();
    lire_page_courante();
    montrer_texte_courant();
    pointeur_normal();
    // Hiding the shared frame clears the red frame the pressed bar button showed.
    Shape7->cacher();
}

void Form1::aller_texte_precedent()
{
    montrer_sablier();
    // The picture is shown again before the move.
    Image1->show();
    livre_.precedente();
    apres_deplacement();
}

void Form1::aller_texte_suivant()
{
    montrer_sablier();
    // Past the last page the book is read again: pages added since show the next one.
    livre_.suivante();
    apres_deplacement();
}

void Form1::aller_au_texte(int numero)
{
    // The text is cut here, but the words and the picture are drawn only when Timer1p1 fires.
    livre_.aller_a_page(numero);
    montrer_nombre();
    montrer_numero();
    lire_page_courante();
    decouper();
    Timer1p1->start();
}

void Form1::ecouter_texte()
{
    // The page list is disabled while the text is gathered and spoken, and Image7 while dire runs,
    // so neither can start another page or another reading meanwhile.
    liste_t->setEnabled(false);
    const QString texte = texte_a_ecouter();
    liste_t->setEnabled(true);
    Image7->setEnabled(false);
    dire(texte);
    Image7->setEnabled(true);
    pointeur_normal();
}

QString Form1::texte_a_ecouter() const
{
    return joindre_legendes(etiquette1->legendes_texte());
}

void Form1::dire_titre()
{
    dire(titre->text());
}

void Form1::dire_mot(int indice)
{
    etiquette_mot *mot = etiquette1->etiquette(indice);
    // An index with no label does nothing.
    if (!mot)
        return;
    // The clicked word changes colour, earlier speech is stopped, and then the word's caption is
    // spoken.
    mot->changer_couleur(couleur_vb(0x0000FF00));
    arreter_parole();
    liste_t->setEnabled(false);
    dire(etiquette1->legende(indice));
    liste_t->setEnabled(true);
}

void Form1::basculer_image()
{
    if (etat_.sans_image)
        return;
    Image1->hide();
    // Enlarging hides the page list, the sound panel and the bar, and restoring shows them again.
    // The picture is rescaled to its new box either way.
    if (etat_.image_agrandie) {
        liste_t->show();
        panneau_son->show();
        barre_icones->show();
        Image1->setGeometry(px_rect(6855, 1080, 2385, 1860));
        etat_.image_agrandie = false;
    } else {
        liste_t->hide();
        panneau_son->hide();
        barre_icones->hide();
        Image1->setGeometry(px_rect(500, 50, 9250, 6900));
        Image1->raise();
        etat_.image_agrandie = true;
    }
    montrer_image_a_sa_taille();
    pointeur_normal();
    Image1->show();
}

void Form1::imprimer_texte()
{
    imprimer_legendes_ecran(this, etiquette1->legendes_texte(), choix_police_, imprimante_);
}

void Form1::ouvrir_exercices()
{
    arreter_parole();
    montrer_sablier();
    emit exercices_demandes();
    Shape7->cacher();
    pointeur_normal();
}

void Form1::changer_de_livre()
{
    ch_corp_lec_->montrer();
}

QRect Form1::place_choix() const
{
    QScreen *ecran = QGuiApplication::primaryScreen();
    // With no screen, a 1024×768 screen is assumed. The box is centred as the picture area is: for
    // a 1920-wide screen and a 1600-wide area, its left edge is at 160 plus a 500-twip offset.
    const QSize e = ecran ? ecran->geometry().size() : QSize(1024, 768);
    const QSize aire = image_aire()->size();
    return {(e.width() - aire.width()) / 2 + px(500), (e.height() - aire.height()) / 2 + px(80),
            fond()->width() - px(600), fond()->height() - px(200)};
}

void Form1::cacher_numeros()
{
    liste_t->hide();
}

void Form1::essayer_livre(const QString &fichier)
{
    etat_.base_courante = fichier;
    livre_.ouvrir(etat_.chemin(etat_.base_courante));
    lire_page_courante();
}

lecteur_livres::ouverture Form1::valider_livre(const QString &fichier, QString &raison)
{
    // The panel is hidden while the book is switched and shown again on every return.
    // base_courante takes the new name even when the book turns out unreadable.
    fond()->hide();
    etat_.base_courante = fichier;
    if (!livre_.ouvrir(etat_.chemin(etat_.base_courante))) {
        raison = livre_.erreur();
        fond()->show();
        return ouverture::illisible;
    }
    // A book with text on any page is read, from its first page.
    if (livre_.vide()) {
        lire_page_courante();
        fond()->show();
        return ouverture::vide;
    }
    lire_page_courante();
    montrer_nombre();
    decouper();
    effacer_mots();
    afficher_image();
    afficher_mots();
    liste_t->show();
    montrer_numero();
    titre->setText(titre_livre(fichier));
    fond()->show();
    return ouverture::ouvert;
}

QPixmap Form1::image_montree() const
{
    // The frame is removed only when the page names no picture, so a framed box means a picture
    // was asked for. If that picture could not be read, image_page_ is already null.
    return Image1->frameStyle() != QFrame::NoFrame ? image_page_ : QPixmap();
}

int Form1::nb_etiquettes() const
{
    return etiquette1->nombre();
}

exo::PageLue Form1::page_lue() const
{
    // This is what the exercise page receives: the text, its tokens, the picture shown and the
    // background.
    return {texte_, listemot_, image_montree(), image_fond2()};
}

void Form1::regler_impression(choisir_police choix_police, fournir_imprimante imprimante)
{
    // imprimer_texte uses both providers each time it prints.
    choix_police_ = std::move(choix_police);
    imprimante_ = std::move(imprimante);
}
