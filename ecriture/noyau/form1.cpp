/*
 * Builds and runs the writing workshop's main screen. construire creates the widgets and their
 * connections once. charger starts speech, opens the template book, the dictionary and the themes,
 * and fills the panels. demarrer_apres_accueil shows the screen and queues the book chooser. Page
 * moves, search drops and book openings all end in afficher_page, which reads the Livre's current
 * text and picture again and lays out the words. An application-wide event filter sends typed keys
 * to the writing zone and takes clicks on the title, the page indicator and the book button, while
 * the shared EtatGravon carries the open book's name, the search pattern and the speech state.
 */
#include "form1.h"

#include "choix_livres.h"
#include "edit_corpus.h"
#include "ecran_gravon.h"
#include "pages_gravon.h"
#include "panneau_voix.h"
#include "recherche_pages.h"
#include "selec_corpus.h"
#include "base/dico.h"
#include "base/livre.h"
#include "base/themes.h"
#include "outils/panneau_outils.h"
#include "parole/parole.h"
#include "texte_eleve/panneau_texte_eleve.h"
#include "texte/decoupage.h"
#include "texte/espaces.h"
#include "texte/fichier_indisponible.h"
#include "ui/bouton_image.h"
#include "ui/controles_places.h"
#include "ui/dessins.h"
#include "ui/disposition_mots.h"
#include "ui/etiquettes_mots.h"
#include "ui/fenetre_aide.h"
#include "ui/intro.h"
#include "ui/mesures.h"
#include "ui/messages.h"
#include "ui/motpasse.h"
#include "ui/noms_controles.h"
#include "ui/pointeur.h"
#include "ui/polices.h"
#include "ui/porteur_mot.h"
#include "ui/sortie.h"
#include "ui/ordre_tabulation.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QToolButton>

void charger_dessins_noyau()
{
    // Kept outside namespace gravon because Q_INIT_RESOURCE cannot be used inside a namespace;
    // called from start-up and again from construire.
    Q_INIT_RESOURCE(dessins_noyau);
}

namespace gravon {

namespace {

// Colours are written 0x00BBGGRR, as couleur_vb reads them: 0x0000FFFF has full green and red, the
// yellow shown while a word hovers over the search panel.
constexpr quint32 gris_panneau = 0x00C0C0C0;
constexpr quint32 jaune_survol = 0x0000FFFF;

// With remplir false the palette's Window colour is set but not painted, as the word labels'
// release does.
void colorer(QWidget *w, quint32 fond_bbggrr, bool remplir = true)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, couleur_vb(fond_bbggrr));
    w->setPalette(p);
    w->setAutoFillBackground(remplir);
}

QFont police_indicateur()
{
    return police_sans_serif(8.25, true);
}

QFrame *panneau_3d(QWidget *parent)
{
    // Raised two-pixel panel filled grey; used for the two bars and the search box.
    auto *f = new QFrame(parent);
    f->setFrameStyle(QFrame::Panel | QFrame::Raised);
    f->setLineWidth(2);
    colorer(f, gris_panneau);
    return f;
}

// The tools speak through the workshop's voice: its sounding click and channel.
class parole_gravon : public parole_outils
{
public:
    // Holds a reference, so the state must outlive it: Gravon declares etat before ecran, so the
    // state is destroyed after the screen that owns this object.
    explicit parole_gravon(const EtatGravon &etat) : etat_(etat) {}
    bool clic_sonore() const override { return etat_.clic_sonore; }
    // The leading :: reaches the global speech function, not this member.
    void dire(const QString &texte) override { ::dire(texte); }

private:
    const EtatGravon &etat_;
};

} // namespace

// Each empty branchement is filled with the workshop's own before construire, so later code calls
// them without checking; the default editor reads the current page only when it is opened.
Form1::Form1(EtatGravon &etat, branchements_gravon branchements, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), etat_(etat), branchements_(std::move(branchements))
{
    tabulation_en_lecture(*this);
    if (!branchements_.ouvrir_editeur_pages)
        branchements_.ouvrir_editeur_pages = [this] { ouvrir_edit_corpus(etat_, livre_.page_courante(), this); };
    if (!branchements_.choix_police)
        branchements_.choix_police = police_du_dialogue;
    if (!branchements_.imprimante)
        branchements_.imprimante = imprimante_pour;
    setWindowTitle(QStringLiteral("Gravon"));
    construire();
}

Form1::~Form1()
{
    // Undoes the application-wide filter that charger installs, so no key reaches a destroyed
    // screen.
    qApp->removeEventFilter(this);
}

void Form1::construire()
{
    charger_dessins_noyau();
    colorer(this, 0x00404040);
    setFont(police_sans_serif(8.25, true));

    // Placed by disposer() once the screen's size is known.
    Allure etiree;
    // The background and the picture are created without geometry; placer sizes them once the
    // window's size is known.
    etiree.image_etiree = true;
    fond = nouvelle_image(this, {}, {}, etiree);

    Allure titre;
    titre.police = police(police_comic, 12);
    titre.couleur = Qt::red;
    nom_livre = nouvelle_etiquette(this, QString(), {}, titre);
    // A release on the title is taken in eventFilter and speaks the title.
    nom_livre->installEventFilter(this);

    // The page panel and its labels.
    Panel3D1 = new QWidget(this);
    // The instruction label asks for a book; effacer_mots hides it once a page is shown.
    colorer(Panel3D1, 0x00C0FFFF);
    Allure consigne;
    consigne.police = police(police_comic, 12);
    consigne.cadre = true;
    etiquette0 = nouvelle_etiquette(Panel3D1, QStringLiteral("Il faut cliquer sur le nom d'un livre!"), {}, consigne);
    colorer(etiquette0, 0x000000FF);
    etiquette0->adjustSize();
    etiquette0->move(px(105, 105));
    etiquette1 = new etiquettes_mots(Panel3D1, {Qt::black, false, QStringLiteral("clique pour prendre un mot"), {}});
    // On press, the pupil's text drops any word it carried and the label turns red. repaint paints
    // it now rather than later, so the red shows before dire runs when the sounding click is on.
    connect(etiquette1, &etiquettes_mots::appuyee, this, [this](int i) {
        if (texte_de_l_eleve)
            texte_de_l_eleve->mot_pris_ailleurs();
        etiquette_mot *e = etiquette1->etiquette(i);
        QPalette p = e->palette();
        p.setColor(QPalette::Window, couleur_vb(0x000000FF));
        e->setPalette(p);
        e->setAutoFillBackground(true);
        e->repaint();
        if (etat_.clic_sonore)
            dire(sans_espaces_autour(etiquette1->legende(i)));
    });
    // On release the colour goes back to the hover yellow but autofill is off, so no fill shows.
    connect(etiquette1, &etiquettes_mots::relachee, this, [this](int i) {
        etiquette_mot *e = etiquette1->etiquette(i);
        QPalette p = e->palette();
        p.setColor(QPalette::Window, couleur_vb(jaune_survol));
        e->setPalette(p);
        e->setAutoFillBackground(false);
    });
    // A click starts carrying the word under the hand pointer; porteur's depose signal later
    // reaches deposer.
    connect(etiquette1, &etiquettes_mots::cliquee, this, [this](int i) {
        if (texte_de_l_eleve)
            texte_de_l_eleve->mot_pris_ailleurs();
        porteur->porter(etiquette1->etiquette(i), pointeur_porte_);
    });

    Allure indicateur;
    indicateur.police = police_indicateur();
    indicateur.couleur = couleur_vb(0x000080FF);
    // The page indicator; a release on it asks for a page number through eventFilter.
    Command3d9 = nouvelle_etiquette(Panel3D1, QString(), px_rect(45, 2040, 780, 195), indicateur);
    Command3d9->setToolTip(QStringLiteral("aller page n° ?"));
    Command3d9->installEventFilter(this);

    // Holds the page count as text while staying hidden.
    nbre_enr = nouvelle_etiquette(this, QString(), {});
    nbre_enr->hide();

    Allure image = etiree;
    image.cadre = true;
    Image1 = nouvelle_image(this, {}, {}, image);

    // The bar under the page.
    barre_h = panneau_3d(this);
    barre_h->resize(px_taille(6765, 1005));
    // Builds an image button and places it in twips (left, top, width, height) inside its parent.
    auto bouton = [](QWidget *parent, const QString &d, const QString &infobulle, int g, int h, int l, int ht) {
        auto *b = new bouton_image(parent, d, infobulle, 30);
        b->placer(g, h, l, ht);
        return b;
    };
    Command3d3 = bouton(barre_h, QStringLiteral("precedent"), QStringLiteral("page précédente"), 75, 75, 550, 875);
    Command3 = new QToolButton(barre_h);
    Command3->setGeometry(px_rect(655, 75, 1100, 875));
    Command3->setText(QStringLiteral("???"));
    Command3->setFont(police(police_comic, 8.25));
    Command3->setIcon(QIcon(dessin(QStringLiteral("changer_livre"), px_taille(600, 550))));
    Command3->setIconSize(px_taille(600, 550));
    Command3->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    Command3->setToolTip(QStringLiteral("changer de livre"));
    // The book button's mouse events are taken in eventFilter: a left release opens the chooser,
    // and any other press opens the editor.
    Command3->installEventFilter(this);
    Command3d4 = bouton(barre_h, QStringLiteral("suivant"), QStringLiteral("page suivante"), 1785, 75, 550, 875);
    Frame2 = new panneau_voix(etat_, barre_h);
    Panel3D4 = panneau_3d(barre_h);
    Panel3D4->setGeometry(px_rect(4695, 135, 600, 745));
    Image5 = new bouton_image(Panel3D4, QStringLiteral("loupe"),
                              QStringLiteral("déposez un mot pour effectuer une recherche, puis clic pour voir les différents textes"), 0);
    Image5->placer(30, 30, 540, 685);
    Command3d5 = bouton(barre_h, QStringLiteral("imprimer"), QStringLiteral("imprimer le texte ci-dessus"), 5385, 135, 550, 745);
    Command3d7 = bouton(barre_h, QStringLiteral("ecouter"), QStringLiteral("écouter le texte ci-dessus"), 6030, 135, 550, 745);

    Panel3D2 = new QWidget(this);
    colorer(Panel3D2, 0x00C0FFC0);
    Panel3D2->resize(px_taille(6765, 3540));

    barre_b = panneau_3d(this);
    barre_b->resize(px_taille(6765, 810));
    ecrire = new QLineEdit(barre_b);
    ecrire->setProperty("Tag", QStringLiteral("ecrire"));
    // Above the letter searches' buttons (top 480): none of them covers what is typed.
    ecrire->setGeometry(px_rect(1380, 75, 2655, 375));
    ecrire->setFont(police(police_comic, 14.25));
    ecrire->setToolTip(QStringLiteral("zone d'écriture d'une étiquette"));
    Image10 = bouton(barre_b, QStringLiteral("aide"), QStringLiteral("aide"), 765, 195, 480, 480);
    // The save button stores the pupil's text through enregistrer_texte_eleve.
    Command3d1 = bouton(barre_b, QStringLiteral("enregistrer"), {}, 4860, 30, 550, 745);

    Command3d2 = bouton(this, QStringLiteral("quitter"), QStringLiteral("quitter"), 0, 0, 550, 550);

    Allure encadre;
    encadre.cadre = true;
    fic_son = nouvelle_etiquette(this, QString(), {}, encadre);
    fic_son->move(px(4635, 510));
    fic_son->hide();

    connect(Command3d3, &bouton_image::clique, this, &Form1::page_precedente);
    // Next page reacts to appuye (the press), previous page to clique.
    connect(Command3d4, &bouton_image::appuye, this, &Form1::page_suivante);
    connect(Image5, &bouton_image::clique, this, &Form1::cliquer_recherche);
    connect(Command3d5, &bouton_image::clique, this, &Form1::imprimer_page);
    connect(Command3d7, &bouton_image::clique, this, &Form1::ecouter_page);
    connect(Image10, &bouton_image::clique, this, &Form1::ouvrir_aide);
    connect(Command3d2, &bouton_image::clique, this, [this] { sortir(*this); });
    // The window manager's close (Alt+F4, a task bar) and Escape ask the quit question too.
    donner_sortie(*this, [this] { quitter(); });
    connect(Command3d1, &bouton_image::clique, this, &Form1::enregistrer_texte_eleve);

    porteur = new PorteurMot(this);
    // The 32x32 hand pointer shown while a word is carried, shared with the pupil's text.
    pointeur_porte_ = dessin(QStringLiteral("exo_main"), QSize(32, 32));
    // Only the magnifier or its panel light up yellow while a word passes over them; leaving turns
    // the panel grey again.
    connect(porteur, &PorteurMot::entre, this, [this](QWidget *cible) {
        if (cible == Image5 || cible == Panel3D4)
            colorer(Panel3D4, jaune_survol);
    });
    connect(porteur, &PorteurMot::quitte, this, [this](QWidget *cible) {
        if (cible == Image5 || cible == Panel3D4)
            colorer(Panel3D4, gris_panneau);
    });
    connect(porteur, &PorteurMot::depose, this, &Form1::deposer);

    // The word tools, beside the pupil's text; their binoculars and search
    // buttons go on the lower bar. They read the dictionary through dico_.
    parole_outils_ = std::make_unique<parole_gravon>(etat_);
    // parole_outils_ is created first because the tools panel keeps a reference to it.
    SSPanel1 = new panneau_outils(etat_, dico_, *ecrire, *porteur, *parole_outils_, this);
    colorer(SSPanel1, gris_panneau);
    connect(SSPanel1, &panneau_outils::mot_pris, this, [this](bool depuis_liste) {
        if (!texte_de_l_eleve)
            return;
        if (depuis_liste)
            texte_de_l_eleve->mot_de_liste_pris();
        else
            texte_de_l_eleve->mot_pris_ailleurs();
    });

    // Started by demarrer_apres_accueil: the reading chooser opens once, 200 ms after the screen
    // is shown.
    Timer1 = new QTimer(this);
    Timer1->setSingleShot(true);
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, &Form1::choisir_livre_a_lire);

    // An accepted file goes straight to ouvrir_livre.
    selec_corpus_ = new selec_corpus(etat_, [this](const QString &f) { ouvrir_livre(f); }, this);

    // Every widget gets its objectName from one table.
    nommer({{this, "Form1"}, {fond, "fond"}, {nom_livre, "nom_livre"}, {Panel3D1, "Panel3D1"}, {etiquette0, "etiquette0"},
            {etiquette1, "etiquette1"}, {Command3d9, "Command3d9"}, {nbre_enr, "nbre_enr"}, {Image1, "Image1"},
            {barre_h, "barre_h"}, {Command3d3, "Command3d3"}, {Command3, "Command3"}, {Command3d4, "Command3d4"},
            {Panel3D4, "Panel3D4"}, {Image5, "Image5"}, {Command3d5, "Command3d5"}, {Command3d7, "Command3d7"},
            {Panel3D2, "Panel3D2"}, {barre_b, "barre_b"}, {ecrire, "ecrire"}, {Image10, "Image10"},
            {Command3d1, "Command3d1"}, {Command3d2, "Command3d2"}, {fic_son, "fic_son"}, {Timer1, "Timer1"},
            {porteur, "porteur"}});
}

void Form1::charger(intro *splash)
{
    // The splash first, then the speech kit: its rate lights the voice panel at the end.
    etat_.parole_absente = 0;
    // The speech state is reset to 0 and the splash shown before the speech kit opens.
    splash->montrer();
    // Returns the kit's default rate, kept until the end to light the voice panel.
    const int vitesse_defaut = ouvrir_parole(etat_.chemin(QStringLiteral("Gravoni30.ini")));
    // A state below 1 marks speech absent (-1); listening then shows a message instead of
    // speaking.
    if (etat_parole() < 1)
        etat_.parole_absente = -1;
    // Every key goes to the writing zone.
    pointeur_normal();
    // From here eventFilter sees every event of the application.
    qApp->installEventFilter(this);

    // The template book, the dictionary and the themes; each missing one is told over the splash.
    etat_.base_courante = nom_modele_livre;
    // ouvrir_livre_lu_gravon opens whatever base_courante names, hence the reset to the template
    // just above. On failure texte_ and nom_image_ keep what they held.
    if (ouvrir_livre_lu_gravon(livre_, etat_)) {
        texte_ = livre_.texte();
        nom_image_ = livre_.image();
    } else {
        message_ok(splash,
                   message_avec_cause(QStringLiteral("Le livre modèle « %1 » est introuvable ou illisible!")
                                          .arg(nom_modele_livre),
                                      etat_.chemin(etat_.base_courante), livre_.erreur()),
                   icone_message::avertissement);
    }
    // Sizes Panel3D1 from whether the page has a picture, before placer reads its width.
    afficher_image();
    if (!dico_.ouvrir(etat_.dossier_appli))
        message_ok(splash, message_avec_cause(message_dico_absent, etat_.chemin(nom_base_dico), dico_.erreur()),
                   icone_message::avertissement);
    if (!themes_.ouvrir(etat_.dossier_appli))
        message_ok(splash,
                   message_avec_cause(message_themes_absents, etat_.chemin(nom_base_themes), themes_.erreur()),
                   icone_message::avertissement);

    // The working area laid out, and the themes grid filled: THEME.MDB is read once.
    limite_droite_ = 7000;
    // limite_droite_ is set to the picture layout's value just before; afficher_image below sets
    // it again from the page.
    placer();
    SSPanel1->remplir_themes(themes_);
    themes_.fermer();

    // The template's page shown, no search under way, the sounding click off.
    nbre_enr->setText(QString::number(livre_.nb_pages()));
    // The page count is shown, the sounding click set off and the search pattern dropped.
    etat_.clic_sonore = false;
    etat_.mot_cherche.reset();
    montrer_indicateur();
    liste_mots_ = decouper_texte(texte_, ModeFinDeLigne::ecriture);
    // Needs Panel3D2, barre_b and ecrire, all built in construire.
    creer_texte_eleve();
    afficher_mots();
    afficher_image();

    // The tools' start (the first theme's words, the headings, then the dictionary
    // on "animaux"), the rate pictures lit before the last.
    SSPanel1->premier_theme();
    SSPanel1->intitules_au_depart();
    Frame2->allumer_vitesse_depart(vitesse_defaut);
    SSPanel1->dictionnaire_de_mots();
}

void Form1::creer_texte_eleve()
{
    hote_texte_eleve hote{*Panel3D2, *barre_b, *ecrire, *porteur, pointeur_porte_};
    // Evaluated at each call, so a later change in the speech state is seen.
    hote.parole_absente = [this] { return !etat_.parole_disponible(); };
    // Read at each print: tests choose the font and the printer after the load.
    hote.police = branchements_.choix_police;
    hote.imprimante = branchements_.imprimante;
    texte_de_l_eleve = new panneau_texte_eleve(hote);
    // Hovering over the pupil's text or clicking the writing zone hides the letter searches.
    connect(texte_de_l_eleve, &panneau_texte_eleve::zone_cliquee, SSPanel1, &panneau_outils::cacher_recherches);
    connect(texte_de_l_eleve, &panneau_texte_eleve::panneau_survole, SSPanel1, &panneau_outils::cacher_recherches);
}

void Form1::demarrer_apres_accueil()
{
    // Maximized, then set to the primary screen's full geometry; Timer1 then opens the chooser 200
    // ms later.
    setWindowState(Qt::WindowMaximized);
    if (QScreen *ecran = QGuiApplication::primaryScreen())
        setGeometry(ecran->geometry());
    show();
    raise();
    activateWindow();
    Timer1->start();
}

void Form1::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    // Every resize lays the working area out again.
    placer();
}

void Form1::placer()
{
    // Before the window is shown its size is not final, so the screen's size is used; with no
    // screen at all, 800x600.
    QScreen *ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    const QSize taille = isVisible() ? size() : (ecran ? ecran->geometry().size() : QSize(800, 600));
    const int w = twips(taille.width()), h = twips(taille.height());
    fond->setGeometry(0, 0, taille.width(), taille.height());
    const QString d = grand_fond(w) ? QStringLiteral("fond_1024") : QStringLiteral("fond_800");
    // The background is redrawn only when its picture name (kept in the "dessin" property) or the
    // size changed.
    if (fond->property("dessin").toString() != d || fond->pixmap().size() != taille) {
        fond->setPixmap(dessin(d, taille));
        fond->setProperty("dessin", d);
    }
    // Kept under every other widget.
    fond->lower();
    // The quit button sits 600 twips in from the bottom-right corner.
    Command3d2->placer(w - 600, h - 600, 550, 550);
    // On a 15360 x 11520-twip screen the origin is (2467, 1837): (15360 - 10425) / 2 and (11520 -
    // 7845) / 2, rounded down.
    const QPoint o = origine_aire(w, h);
    const int l = o.x(), t = o.y();
    // Panel3D1 keeps the width afficher_image gave it (7250 or 10435 twips), or 7140 when its
    // width is 0.
    Panel3D1->setGeometry(px_rect(l, t, Panel3D1->width() > 0 ? twips(Panel3D1->width()) : 7140, 2355));
    Image1->setGeometry(px_rect(l + 7300, t, 3132, 2355));
    barre_h->move(px(l, t + 2400));
    SSPanel1->move(px(l + 6800, t + 2400));
    Panel3D2->move(px(l, t + 3450));
    barre_b->move(px(l, t + 7050));
    nom_livre->move(px(l, t - 500));
    nom_livre->adjustSize();
}

namespace {

// A key that moves the focus, or presses the button the focus is on.
bool touche_de_navigation(const QKeyEvent &touche)
{
    // Tab and Backtab always count; Space, Return and Enter count only when the focus is a button,
    // either a bouton_image taken by the keyboard or any QAbstractButton.
    const int t = touche.key();
    if (t == Qt::Key_Tab || t == Qt::Key_Backtab)
        return true;
    const QWidget *focus = QApplication::focusWidget();
    const auto *image = qobject_cast<const bouton_image *>(focus);
    const bool bouton = (image && image->pris_au_clavier()) || qobject_cast<const QAbstractButton *>(focus);
    return bouton && (t == Qt::Key_Space || t == Qt::Key_Return || t == Qt::Key_Enter);
}

} // namespace

// Example: "a" pressed while a theme button has the focus lands in ecrire, but Space there presses
// the button. Once ecrire has the focus, later keys pass untouched because the focus test fails.
bool Form1::eventFilter(QObject *objet, QEvent *e)
{
    // The screen sees every key first: typing goes to the writing zone, the key
    // that moved the focus included. A key that types nothing (an arrow) stays
    // where it is: it moves the themes grid's selection. Tab moves the focus,
    // and Space or Enter press the button that has it.
    if (e->type() == QEvent::KeyPress && objet->isWidgetType() && QApplication::focusWidget() != ecrire
        && !static_cast<QKeyEvent *>(e)->text().isEmpty() && static_cast<QWidget *>(objet)->window() == this
        && isActiveWindow() && !touche_de_navigation(*static_cast<QKeyEvent *>(e))) {
        ecrire->setFocus(Qt::OtherFocusReason);
        auto *touche = static_cast<QKeyEvent *>(e);
        // A copy is sent because returning true drops the original event.
        QKeyEvent copie(touche->type(), touche->key(), touche->modifiers(), touche->text(), touche->isAutoRepeat(),
                        ushort(touche->count()));
        QCoreApplication::sendEvent(ecrire, &copie);
        return true;
    }
    // Releases on the title and on the page indicator are consumed here, so nothing else acts on
    // them.
    if (objet == nom_livre && e->type() == QEvent::MouseButtonRelease) {
        dire_titre();
        return true;
    }
    if (objet == Command3d9 && e->type() == QEvent::MouseButtonRelease) {
        aller_a_la_page();
        return true;
    }
    if (objet == Command3 && e->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton) {
        // Released by hand since the release never reaches the button; the chooser opens only when
        // the release is still inside it, like a normal click.
        Command3->setDown(false);
        if (Command3->rect().contains(static_cast<QMouseEvent *>(e)->position().toPoint()))
            choisir_livre_a_lire();
        return true;
    }
    // Any non-left press, right or middle, opens the book editor at once, behind the password.
    if (objet == Command3 && e->type() == QEvent::MouseButtonPress
        && static_cast<QMouseEvent *>(e)->button() != Qt::LeftButton) {
        editer_livre();
        return true;
    }
    return QWidget::eventFilter(objet, e);
}

// ---- Page view ----

void Form1::afficher_page()
{
    // Reads the current page's text and picture, splits the words, and clears the old labels. The
    // picture is shown before the words because afficher_image sets limite_droite_, which
    // afficher_mots lays out within.
    texte_ = livre_.texte();
    nom_image_ = livre_.image();
    liste_mots_ = decouper_texte(texte_, ModeFinDeLigne::ecriture);
    effacer_mots();
    afficher_image();
    afficher_mots();
}

void Form1::effacer_mots()
{
    // The instruction label is cleared and hidden as soon as any page is shown.
    etiquette1->effacer();
    etiquette0->clear();
    etiquette0->hide();
}

void Form1::afficher_mots()
{
    // While a search is under way, its upper-case pattern is highlighted among the words.
    variante_disposition v = variante_ecriture(limite_droite_);
    if (etat_.mot_cherche)
        v.motif_surligne = *etat_.mot_cherche;
    etiquette1->disposer(liste_mots_, int(texte_.size()), v);
    // Raised again so the new labels do not cover the indicator.
    Command3d9->raise();
    nbre_enr->setText(QString::number(livre_.nb_pages()));
    // The sound file of the dictionary's current entry, shown only when longer than 4 characters:
    // "x.wav" (5) shows, ".wav" (4) does not.
    const QString son = dico_.courant().fichier_son_associe;
    fic_son->setText(son);
    fic_son->adjustSize();
    fic_son->setVisible(son.size() > 4);
}

void Form1::afficher_image()
{
    const int hauteur = 2355;
    // No picture: the panel widens over the picture's place to 10435 twips, and words may run to
    // 9050.
    if (nom_image_.isEmpty()) {
        Image1->clear();
        Panel3D1->resize(px_taille(10435, hauteur));
        Panel3D1->raise();
        limite_droite_ = 9050;
        return;
    }
    // A name leading out of the pictures folder is a picture that cannot be loaded, shown empty.
    const QImage image = lire_image_page(etat_.dossier_appli, nom_image_);
    if (image.isNull())
        Image1->clear();
    else
        Image1->setPixmap(QPixmap::fromImage(image));
    Image1->show();
    Image1->raise();
    // With a picture, the panel is 7250 twips wide and the words stop at 7000.
    Panel3D1->resize(px_taille(7250, hauteur));
    limite_droite_ = 7000;
}

// Called after every page change, so the indicator never shows a stale number.
void Form1::montrer_indicateur()
{
    // Its width is fixed: a large book's numbers are shown smaller, never cut.
    montrer_entier(*Command3d9, indicateur_page(livre_), police_indicateur());
}

void Form1::page_precedente()
{
    // Any speech under way stops before the page changes.
    arreter_parole();
    livre_.precedente();
    montrer_indicateur();
    afficher_page();
}

void Form1::page_suivante()
{
    // The free function ::page_suivante, not this slot, moves the book.
    arreter_parole();
    ::page_suivante(livre_);
    montrer_indicateur();
    afficher_page();
}

void Form1::aller_a_la_page()
{
    bool ok = false;
    // Cancel changes nothing. An answer page_demandee rejects leaves the page as it was, but the
    // view is still redrawn.
    const QString reponse = boite_saisie(this, QStringLiteral("Aller à la page:"), {}, &ok);
    if (!ok)
        return;
    // Asked in the book as it now stands: a page another program added since
    // is one to go to.
    if (const std::optional<int> page = page_demandee(reponse, livre_.relire()))
        livre_.aller_a_page(*page);
    montrer_indicateur();
    afficher_page();
}

void Form1::ouvrir_livre(const QString &fichier)
{
    Command3->setText(QStringLiteral("???"));
    etat_.base_courante = fichier;
    ouvrir_livre_lu_gravon(livre_, etat_);
    // A new book drops the search pattern, so nothing is highlighted.
    etat_.mot_cherche.reset();
    afficher_page();
    montrer_livre();
    montrer_indicateur();
    // Starts reading the page texts on another thread, ready for the next search.
    lire_textes_a_l_avance(livre_, etat_);
}

void Form1::montrer_livre()
{
    // "Les animaux de la ferme.txt" gives the button "Les animau" and the title label "Les animaux
    // de la ferme".
    Command3->setText(legende_bouton_livre(etat_.base_courante));
    nom_livre->setText(titre_livre(etat_.base_courante));
    nom_livre->adjustSize();
}

void Form1::relire_apres_editeur()
{
    // The same page number, or the last page when the book has fewer now.
    livre_.relire();
    montrer_indicateur();
    afficher_page();
}

void Form1::choisir_livre_a_lire()
{
    // Opens the chooser in read mode; its accepted file comes back through ouvrir_livre.
    selec_corpus_->montrer(but_choix::lire);
}

void Form1::editer_livre()
{
    // The template is never edited.
    if (etat_.modele_ouvert())
        return;
    // A wrong password shows "Incorrect!" and opens nothing. Otherwise the editor runs modal
    // through the branchement, and the book is read again afterwards so changed or added pages
    // show.
    if (!demander_mot_de_passe(etat_, this, variante_mot_de_passe::ecriture)) {
        message_ok(this, QStringLiteral("Incorrect!"));
        return;
    }
    branchements_.ouvrir_editeur_pages();
    relire_apres_editeur();
}

// ---- Carrying ----

QString Form1::mot_porte_par(const QWidget *source) const
{
    // The pupil's text knows the words its own labels carry; without it, mot_porte reads the
    // source.
    return texte_de_l_eleve ? texte_de_l_eleve->mot_porte_par(source) : mot_porte(source);
}

// A null target is a drop on nothing. The search zone is tried first, then the pupil's text, which
// returns true when it took the drop, then the themes grid; any other target ignores the word.
void Form1::deposer(QWidget *source, QWidget *cible)
{
    if (!cible)
        return;
    if (cible == Image5 || cible == Panel3D4)
        deposer_sur_recherche(source);
    else if (texte_de_l_eleve && texte_de_l_eleve->deposer(source, cible))
        return;
    else if (SSPanel1->est_grille_themes(cible))
        SSPanel1->deposer_sur_themes(mot_porte_par(source));
}

// ---- Search ----

void Form1::deposer_sur_recherche(QWidget *source)
{
    // The tools' pictures are hidden and the panel turns grey again. An empty word or a search
    // that finds no page leaves the view as it was.
    SSPanel1->cacher_images();
    colorer(Panel3D4, gris_panneau);
    const QString texte = mot_porte_par(source);
    if (texte.isEmpty())
        return;
    if (!chercher_page_mot(livre_, etat_, sans_espaces_autour(texte)))
        return;
    afficher_page();
    montrer_indicateur();
}

void Form1::cliquer_recherche()
{
    // With no search under way the current page is shown again, and an empty pattern does nothing.
    // Otherwise the stored pattern is searched once more and the page it lands on is shown.
    colorer(Panel3D4, gris_panneau);
    if (!etat_.mot_cherche)
        livre_.aller_a_page(livre_.page_courante());  // no search under way: the page shown again
    else if (etat_.mot_cherche->isEmpty())
        return;
    else
        chercher_page_mot(livre_, etat_, *etat_.mot_cherche);
    afficher_page();
    montrer_indicateur();
}

// ---- Sound, help, printing, quit ----

QString Form1::texte_de_la_page() const
{
    // The page's captions joined into one text, which is what the listen button speaks.
    return joindre_legendes(etiquette1->legendes_texte());
}

void Form1::ecouter_page()
{
    if (!etat_.parole_disponible()) {
        message_ok(this, message_parole_desactivee);
        return;
    }
    // The button stays disabled and the hourglass shows while dire runs, so the page cannot be
    // started twice.
    Command3d7->setEnabled(false);
    montrer_sablier();
    dire(texte_de_la_page());
    pointeur_normal();
    Command3d7->setEnabled(true);
}

// Reached by a release on the title; it speaks without checking whether speech is available.
void Form1::dire_titre()
{
    montrer_sablier();
    dire(nom_livre->text());
    pointeur_normal();
    Command3d7->setEnabled(true);
}

// aide_ is handed to ::ouvrir_aide along with the help file's name in the application folder;
// aide() returns the same pointer.
void Form1::ouvrir_aide()
{
    ::ouvrir_aide(aide_, this, etat_.dossier_appli, QStringLiteral("ouvrane.hlp"));
}

fenetre_aide *Form1::aide() const
{
    return aide_;
}

// The captions are printed one unit from the left, each at the font and on the printer the
// branchements give at this call.
void Form1::imprimer_page()
{
    // The wrap measures the next caption with its leading spaces.
    imprimer_legendes_ecran(this, etiquette1->legendes_texte(), branchements_.choix_police, branchements_.imprimante,
                            variante_impression{.gauche = 1, .suivante_entiere = true});
}

void Form1::quitter()
{
    // Also reached from a window close or Escape through donner_sortie. Only a yes shuts speech
    // and ends the event loop with 0.
    if (!message_oui_non(this, QStringLiteral("Voulez-vous vraiment quitter?"), icone_message::avertissement,
                         reponse_defaut::oui, QString()))
        return;
    fermer_parole();
    QCoreApplication::exit(0);
}

} // namespace gravon
