/*
 * Builds and drives a fixed-size window for browsing and editing a book's pages: a text box, a
 * picture frame, a sound chooser, page counters and a column of buttons. It works in three modes:
 * consultation, ajout (a new page typed in Text2) and modification (the current page edited in
 * Text1). montrer_mode shows or hides every control from the mode, the Options and two offer
 * flags. Moves and searches go through pages_, whose Insertion result decides whether "insérer 1
 * page" is offered, and reads and writes go through livre_. After each change, montrer_page,
 * montrer_nombre, montrer_numero and afficher_image refresh the display. A draft is never stored
 * without a validation: closing, destruction, closing the book and sortir all abandon it, and
 * sortir asks first.
 */
#include "ecran_pages.h"

#include "fichiers_page.h"
#include "base/image_enregistrement.h"
#include "ui/indications_fenetre.h"
#include "ui/controles_places.h"
#include "ui/lisible.h"
#include "ui/mesures.h"
#include "ui/messages.h"
#include "ui/noms_controles.h"
#include "ui/polices.h"
#include "ui/pointeur.h"
#include "ui/sortie.h"
#include "ui/zone_texte.h"
#include "import_texte.h"
#include "mise_a_jour_dico.h"
#include "appli/attente.h"
#include "parole/parole.h"
#include "son/fichier_wav.h"
#include "son/son_wav.h"
#include "texte/decoupage.h"
#include "texte/ponctuation.h"
#include "texte/regles_page.h"
#include "ui/ordre_tabulation.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>

#include <QApplication>
#include <QEvent>

#include <atomic>
#include <limits>
#include <thread>

namespace {

// An invalid colour leaves that role as it is. A valid background also turns on autofill, because
// a child widget does not paint its Window colour without it.
void couleurs(QWidget *w, const QColor &fond, const QColor &texte = {})
{
    QPalette p = w->palette();
    if (fond.isValid()) {
        p.setColor(QPalette::Window, fond);
        p.setColor(QPalette::Base, fond);
        w->setAutoFillBackground(true);
    }
    if (texte.isValid()) {
        p.setColor(QPalette::WindowText, texte);
        p.setColor(QPalette::Text, texte);
    }
    w->setPalette(p);
}

// The page counters' font; a large book's numbers are shown smaller, never cut.
QFont police_numeros()
{
    return police(police_comic, 9.75);
}

void montrer_compteur(QLabel *compteur, const QString &texte)
{
    montrer_entier(*compteur, texte, police_numeros());
}

// A caption too wide for its button goes on several lines, as the old buttons did.
Allure bouton_page(const char *nom)
{
    return {.nom = nom, .legende_repliee = true};
}

// Both page boxes are made here, so they share the font and an always-shown vertical scroll bar.
// The caller sets their state, colours and bound.
zone_texte *zone_page(QWidget *parent, int gauche, int haut, int largeur, int hauteur, const char *nom)
{
    auto *t = new zone_texte(parent);
    t->setGeometry(px_rect(gauche, haut, largeur, hauteur));
    t->setObjectName(QString::fromLatin1(nom));
    t->setFont(police(police_comic, 13.5));
    t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    return t;
}

} // namespace

// With options_.controles_differes set, the controls wait for an explicit construire_controles.
// montrer_page alone checks for them, so the other display methods need them built first.
ecran_pages::ecran_pages(const QString &dossier_appli, Options options, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      dossier_appli_(dossier_appli), options_(std::move(options))
{
    tabulation_en_lecture(*this);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(options_.legende);
    setFont(police_sans_serif(8.25));
    setFixedSize(px_taille(7785, 6270));
    // No control box: its exit button is the way out, a close from the window
    // manager is refused (closeEvent).
    sans_boutons_de_fenetre(*this);
    couleurs(this, couleur_vb(0xC0C0C0));
    // Centred on the screen.
    if (const QScreen *ecran = QGuiApplication::primaryScreen())
        move(ecran->availableGeometry().center() - rect().center());
    if (!options_.controles_differes)
        construire_controles();
}

ecran_pages::~ecran_pages()
{
    // A page being typed or modified is dropped, never stored.
    abandonner_brouillon();
    // The book is closed only after the draft is dropped, because abandonner_brouillon still calls
    // into livre_.
    livre_.fermer();
}

// A second call does nothing, since fond_ is set as soon as the frame exists. Text1 and Text2
// share one place: Text2 holds only a new page's draft, Text1 the stored page and its edit, and
// montrer_mode shows one of them.
void ecran_pages::construire_controles()
{
    if (fond_)
        return;
    auto *fond = fond_ = new QFrame(this);
    fond->setObjectName(QStringLiteral("fond"));
    fond->setGeometry(px_rect(30, 75, 7710, 6150));
    fond->setFrameStyle(QFrame::Panel | QFrame::Raised);
    fond->setToolTip(bulle_consultation);

    titre_ = nouvelle_etiquette(fond, {}, px_rect(105, 45, 4905, 315), {.nom = "titre"});
    titre_->setFont(police(police_comic, 8.25));
    titre_->setWordWrap(true);
    couleurs(titre_, {}, QColor(Qt::yellow));
    titre_->setVisible(options_.titre);

    // Text1 starts disabled and read-only. modifier opens it, and valider_modification and
    // abandonner_brouillon close it again.
    Text1 = zone_page(fond, 75, 390, 5175, 2085, "Text1");
    Text1->setReadOnly(true);
    Text1->setEnabled(false);
    // Disabled takes no input; the page stays as readable as when it is edited.
    QPalette blanc_texte = Text1->palette();
    blanc_texte.setColor(QPalette::Base, Qt::white);
    Text1->setPalette(blanc_texte);
    lisible_inactif(*Text1);
    Text1->setToolTip(QStringLiteral("Pour valider cette page, clic sur le bouton <VALIDER MODIFICATION>"));
    Text2 = zone_page(fond, 45, 390, 5190, 2085, "Text2");
    QPalette blanc = Text2->palette();
    blanc.setColor(QPalette::Base, Qt::white);
    Text2->setPalette(blanc);
    Text2->hide();
    // A paste past what a page holds is refused at once, before it is laid out.
    for (zone_texte *zone : {Text1, Text2}) {
        zone->borner(refus_page_trop_grande);
        connect(zone, &zone_texte::collage_refuse, this, [this](const QString &pourquoi) { message_ok(this, pourquoi); });
    }

    gui_ouvre = nouveau_bouton(fond, QStringLiteral("«"), px_rect(3825, 75, 540, 315), bouton_page("gui_ouvre"));
    gui_ferme = nouveau_bouton(fond, QStringLiteral("»"), px_rect(4440, 75, 540, 315), bouton_page("gui_ferme"));
    for (QPushButton *b : {gui_ouvre, gui_ferme}) {
        b->setToolTip(QStringLiteral("permet la saisie des guillemets"));
        b->hide();
        // Each quote button inserts its own caption, so the caption is the character typed.
        connect(b, &QPushButton::clicked, this, [this, b] { guillemet(b->text()); });
    }
    importer_ = nouveau_bouton(fond, QStringLiteral("importer le texte"),
                               px_rect(90, 2505, 1545, 375), bouton_page("importer"));
    importer_->hide();
    connect(importer_, &QPushButton::clicked, this, &ecran_pages::importer);

    // The order is first, previous, next, last, and the connections below index deplacements_ by
    // it.
    deplacements_ = {nouveau_bouton(fond, QStringLiteral("l<"), px_rect(1635, 2580, 470, 470), bouton_page("prem_enr")),
                     nouveau_bouton(fond, QStringLiteral("<"), px_rect(2175, 2580, 470, 470), bouton_page("Command1")),
                     nouveau_bouton(fond, QStringLiteral(">"), px_rect(4215, 2580, 470, 470), bouton_page("Command2")),
                     nouveau_bouton(fond, QStringLiteral(">l"), px_rect(4785, 2580, 470, 470), bouton_page("der_enr"))};
    connect(deplacements_[0], &QPushButton::clicked, this, [this] { deplacer(&PagesLivre::premiere); });
    connect(deplacements_[1], &QPushButton::clicked, this, [this] { deplacer(&PagesLivre::precedente); });
    connect(deplacements_[2], &QPushButton::clicked, this, [this] { deplacer(&PagesLivre::suivante); });
    connect(deplacements_[3], &QPushButton::clicked, this, [this] { deplacer(&PagesLivre::derniere); });

    // The counters take the whole room between "<" and ">".
    enr_cour = nouvelle_etiquette(fond, {}, px_rect(2660, 2610, 900, 300), {.nom = "enr_cour"});
    enr_cour->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto *barre = nouvelle_etiquette(fond, QStringLiteral("/"), px_rect(3570, 2610, 105, 300), {.nom = "Label1"});
    nbre_enr = nouvelle_etiquette(fond, {}, px_rect(3690, 2610, 510, 300), {.nom = "nbre_enr"});
    for (QLabel *l : {enr_cour, barre, nbre_enr}) {
        l->setFont(police_numeros());
        couleurs(l, couleur_vb(0x80FFFF));
    }

    sono = nouveau_bouton(fond, QStringLiteral("fichier son"), px_rect(150, 2925, 1185, 390), bouton_page("sono"));
    sono->hide();
    connect(sono, &QPushButton::clicked, this, &ecran_pages::ouvrir_son);
    fic_son = nouvelle_etiquette(fond, {}, px_rect(1530, 3060, 2085, 180), {.nom = "fic_son"});
    couleurs(fic_son, {}, QColor(Qt::blue));
    // A click on the sound's name brings up the sound list (eventFilter).
    fic_son->installEventFilter(this);

    // The right-hand column.
    Command4 = nouveau_bouton(fond, QStringLiteral("valider"), px_rect(6000, 195, 1500, 500), bouton_page("Command4"));
    Command8 = nouveau_bouton(fond, QStringLiteral("VALIDER MODIFICATION"),
                              px_rect(6000, 195, 1500, 500), bouton_page("Command8"));
    Command6 = nouveau_bouton(fond, QStringLiteral("modifier"), px_rect(6000, 720, 1500, 500), bouton_page("Command6"));
    Command9 = nouveau_bouton(fond, QStringLiteral("annuler"), px_rect(6000, 690, 1500, 500), bouton_page("Command9"));
    Command5 = nouveau_bouton(fond, options_.texte_ajout,
                              px_rect(6000, 1245, 1500, options_.ajout_hauteur), bouton_page("Command5"));
    Command3 = nouveau_bouton(fond, QStringLiteral("supprimer page"),
                              px_rect(6000, 1770, 1500, 500), bouton_page("Command3"));
    Command10 = nouveau_bouton(fond, QStringLiteral("chercher"),
                               px_rect(6000, 2295, 1500, 500), bouton_page("Command10"));
    Command11 = nouveau_bouton(fond, QStringLiteral("suite recherche"),
                               px_rect(6000, 2820, 1500, 500), bouton_page("Command11"));
    Command15 = nouveau_bouton(fond, QStringLiteral("insérer 1 page"),
                               px_rect(6000, 3390, 1500, 500), bouton_page("Command15"));
    ana_corpus = nouveau_bouton(fond, QStringLiteral("analyse lexicale du livre"),
                                px_rect(6000, 4275, 1500, 510), bouton_page("ana_corpus"));
    connect(Command4, &QPushButton::clicked, this, &ecran_pages::valider);
    connect(Command8, &QPushButton::clicked, this, &ecran_pages::valider_modification);
    connect(Command6, &QPushButton::clicked, this, &ecran_pages::modifier);
    connect(Command9, &QPushButton::clicked, this, &ecran_pages::annuler);
    connect(Command5, &QPushButton::clicked, this, &ecran_pages::ajouter_page);
    connect(Command3, &QPushButton::clicked, this, &ecran_pages::supprimer_page);
    connect(Command10, &QPushButton::clicked, this, &ecran_pages::chercher);
    connect(Command11, &QPushButton::clicked, this, &ecran_pages::suite_recherche);
    connect(Command15, &QPushButton::clicked, this, &ecran_pages::inserer_page);
    // No signal is sent for an empty page.
    connect(ana_corpus, &QPushButton::clicked, this, [this] {
        if (!Text1->toPlainText().isEmpty())
            emit analyse_demandee();
    });

    auto *panneau = new QFrame(fond);
    panneau->setObjectName(QStringLiteral("SSPanel1"));
    panneau->setGeometry(px_rect(5880, 75, 1740, 6030));
    panneau->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // The panel is made after the column's buttons on the same parent, so it would stack over
    // them; lowering it puts it beneath them.
    panneau->lower();
    Command14 = nouveau_bouton(panneau, QStringLiteral("changer de livre"),
                               px_rect(120, 4740, 1500, 510), bouton_page("Command14"));
    connect(Command14, &QPushButton::clicked, this, &ecran_pages::changer_livre_demande);
    Command7 = nouveau_bouton(fond, options_.texte_sortie,
                              px_rect(6000, options_.sortie_haut, 1500, options_.sortie_hauteur),
                              bouton_page("Command7"));
    Command7->setFont(police_sans_serif(8.25, true));
    if (options_.couleur_sortie.isValid()) {
        QPalette p = Command7->palette();
        p.setColor(QPalette::Button, options_.couleur_sortie);
        Command7->setPalette(p);
        Command7->setAutoFillBackground(true);
    }
    connect(Command7, &QPushButton::clicked, this, &ecran_pages::sortir);
    // A way back to the program that opened it: Escape takes it while it is
    // shown. A way out that ends the program is never taken by a stray key.
    if (options_.sortie_ferme)
        donner_sortie(*this, [this] {
            if (Command7->isVisible())
                sortir();
        });

    // The sound controls lie under the picture frame, which covers them
    // until "fichier son" hides it.
    construire_son(fond);

    Frame1 = new QFrame(fond);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(px_rect(45, 3390, 5280, 2820));
    Frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    couleurs(Frame1, couleur_vb(0xC0C0C0));
    Image1 = nouvelle_etiquette(Frame1, {}, px_rect(135, 255, 2745, 2115), {.nom = "Image1"});
    Image1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Image1->setScaledContents(true);
    Image1->installEventFilter(this);
    File1 = new QListWidget(Frame1);
    File1->setObjectName(QStringLiteral("File1"));
    File1->setGeometry(px_rect(3000, 255, 2115, 1980));
    if (options_.bulle_images)
        File1->setToolTip(QStringLiteral("fichiers du dossier \"images\""));
    File1->hide();
    connect(File1, &QListWidget::itemClicked, this, [this](QListWidgetItem *i) { choisir_image(i->text()); });
    nom_image = new QLineEdit(Frame1);
    nom_image->setObjectName(QStringLiteral("nom_image"));
    nom_image->setGeometry(px_rect(1500, 2430, 1980, 285));
    nom_image->setEnabled(false);
    couleurs(nom_image, couleur_vb(0xC0C0C0), QColor(Qt::red));
    Command12 = nouveau_bouton(Frame1, QStringLiteral("pas d' image"),
                               px_rect(135, 2415, 1305, 315), bouton_page("Command12"));
    Command12->hide();
    connect(Command12, &QPushButton::clicked, this, &ecran_pages::pas_d_image);
    auto *Command18 = nouveau_bouton(Frame1, QStringLiteral("?"), px_rect(4770, 2340, 315, 270),
                                     bouton_page("Command18"));
    connect(Command18, &QPushButton::clicked, this, [this] {
        message_ok(this, QStringLiteral("Les illustrations de chaque page correspondent à des fichiers \n"
                                        "qui doivent se trouver dans le sous-dossier /images \n"
                                        "Leur nom ne doit pas dépasser 16 caractères!"));
    });

    // Every control it touches now exists, so the visibility rules take over from the hides above.
    montrer_mode();
    // Children made after their window was shown wait for their own show.
    if (isVisible())
        fond->show();
    tabulation_en_lecture(*this);
}

// Command16 ends the sound choice by showing Frame1 again over these controls. The list and the
// two other buttons stay hidden until ouvrir_son or a click on the sound's name.
void ecran_pages::construire_son(QWidget *fond)
{
    File2 = new QListWidget(fond);
    File2->setObjectName(QStringLiteral("File2"));
    File2->setGeometry(px_rect(150, 3480, 2400, 1980));
    File2->hide();
    connect(File2, &QListWidget::itemClicked, this, [this](QListWidgetItem *i) { choisir_son(i->text()); });
    Command13 = nouveau_bouton(fond, QStringLiteral("désactiver son WAV"),
                               px_rect(2760, 3540, 1800, 400), bouton_page("Command13"));
    Command13->hide();
    connect(Command13, &QPushButton::clicked, this, &ecran_pages::desactiver_son);
    Command17 = nouveau_bouton(fond, QStringLiteral("écouter"),
                               px_rect(2760, 4050, 1800, 400), bouton_page("Command17"));
    Command17->hide();
    connect(Command17, &QPushButton::clicked, this, &ecran_pages::ecouter);
    Command16 = nouveau_bouton(fond, QStringLiteral("Ok"), px_rect(2760, 4560, 1800, 400), bouton_page("Command16"));
    connect(Command16, &QPushButton::clicked, this, [this] { Frame1->show(); });
    nouvelle_etiquette(
        fond,
        QStringLiteral("Fichiers Wav qui doivent se trouver dans le sous-dossier /sons; le fichier que vous choisissez "
                       "sonorisera cette page, à la place de la voix synthétique."),
        px_rect(150, 5520, 5100, 600), {.nom = "Label2", .retour_ligne = true});
}

// In this code only sortir sets fermeture_permise_, so a close from outside is ignored until that
// way out was taken. The draft is dropped before the widget closes.
void ecran_pages::closeEvent(QCloseEvent *e)
{
    if (fermeture_permise_) {
        abandonner_brouillon();
        QWidget::closeEvent(e);
    } else {
        e->ignore();
    }
}

// Never consumes the event: it only switches which list shows, then passes the click on. A click
// on the picture counts only outside consultation (image_active_), when the picture list is
// offered.
bool ecran_pages::eventFilter(QObject *objet, QEvent *e)
{
    const bool clic = e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonDblClick;
    if (clic && objet == Image1 && image_active_) {
        // Brings the picture list back after a click on the sound's name.
        File2->hide();
        File1->show();
    } else if (clic && objet == fic_son) {
        File2->show();
        File1->hide();
        Command13->show();
    }
    return QWidget::eventFilter(objet, e);
}

void ecran_pages::changer_titre(const QString &titre)
{
    titre_->setText(titre);
}

// base_courante_ keeps the file name only while the book is open. The display is refreshed whether
// or not the book opened.
bool ecran_pages::ouvrir_livre(const QString &fichier, bool avec_mot_page)
{
    base_courante_ = fichier;
    const bool ouvert = livre_.ouvrir_pour_ecrire(dossier_appli_ + fichier);
    if (!ouvert)
        base_courante_.clear();
    montrer_page();
    montrer_nombre();
    montrer_numero(avec_mot_page);
    afficher_image();
    // A book without any page (a new one) opens ready to type its first.
    if (ouvert && livre_.nb_pages() == 0 && fond_)
        ajouter_page();
    return ouvert;
}

// A page of 1 or less keeps the page the opening left shown. A jump further still applies its
// Insertion result, so the insertion button follows the page reached.
bool ecran_pages::ouvrir_livre_a_la_page(const QString &fichier, int page)
{
    if (!ouvrir_livre(fichier, true))
        return false;
    if (page > 1) {
        appliquer(pages_.aller_a_page(page));
        montrer_numero(true);
        montrer_page();
        afficher_image();
    }
    return true;
}

// The draft goes before the book closes, since dropping it calls into livre_.
void ecran_pages::fermer_livre()
{
    abandonner_brouillon();
    livre_.fermer();
    montrer_page();
    base_courante_.clear();
}

void ecran_pages::montrer_numero(bool avec_mot_page)
{
    const QString n = QString::number(livre_.page_courante());
    montrer_compteur(enr_cour, avec_mot_page ? QStringLiteral("page ") + n : n);
}

// Any other Insertion value leaves the offer as it was. montrer_mode runs in every case.
void ecran_pages::appliquer(PagesLivre::Insertion effet)
{
    if (effet == PagesLivre::Insertion::montree)
        insertion_offerte_ = true;
    else if (effet == PagesLivre::Insertion::cachee)
        insertion_offerte_ = false;
    montrer_mode();
}

// Takes a member of PagesLivre, so that one method serves the four buttons, and comparing the
// pointer tells the step buttons from the jumps. Example: on page 1 of 5, "<" leaves page_courante
// at 1 and nothing is redrawn. "l<" from page 1 still redraws, reading the page again.
void ecran_pages::deplacer(PagesLivre::Insertion (PagesLivre::*bouton)())
{
    const int avant = livre_.page_courante();
    const PagesLivre::Insertion effet = (pages_.*bouton)();
    appliquer(effet);
    // "<" on page 1 and ">" on the last page move nothing, the label included.
    const bool pas_a_pas = bouton == &PagesLivre::precedente || bouton == &PagesLivre::suivante;
    if (pas_a_pas && livre_.page_courante() == avant)
        return;
    montrer_numero(true);
    // The book could not be read: the page it was on stays shown.
    if (!livre_.page_lue()) {
        montrer_nombre();
        return;
    }
    apres_deplacement();
}

void ecran_pages::apres_deplacement()
{
    // Another program may have changed the book meanwhile: the page reached
    // and the count, read again.
    montrer_page();
    montrer_nombre();
    // Leaves the box and the picture list as consultation shows them.
    Text1->setEnabled(false);
    File1->hide();
    afficher_image();
}

void ecran_pages::montrer_nombre()
{
    montrer_compteur(nbre_enr, QString::number(livre_.nb_pages()));
}

// Goes to the first page through livre_, not pages_, so no Insertion result is applied. The
// counter shows the bare number, without "page ".
void ecran_pages::revenir_au_debut()
{
    livre_.premiere();
    montrer_numero(false);
    apres_deplacement();
}

// The word asked is kept in mot_cherche_ for suite_recherche. An empty answer searches nothing.
void ecran_pages::chercher()
{
    suite_offerte_ = true;
    montrer_mode();
    mot_cherche_ = boite_saisie(this, QStringLiteral("mot cherché?"));
    if (mot_cherche_.isEmpty())
        return;
    pages_.chercher(mot_cherche_);
    apres_recherche();
}

void ecran_pages::suite_recherche()
{
    pages_.suite_recherche(mot_cherche_);
    apres_recherche();
}

// Refreshes after pages_ moved to a match or stayed. The counter shows the bare number, and Text1
// keeps its state.
void ecran_pages::apres_recherche()
{
    montrer_page();
    montrer_nombre();
    montrer_numero(false);
    afficher_image();
}

void ecran_pages::montrer_page()
{
    // Corpus may close its book before the screen's controls are built.
    if (!fond_)
        return;
    // montree_ keeps the page last shown, and saisie_en_cours compares the draft with it.
    // texte_a_jour_ false forces the box text to be set again even when it is equal.
    const ContenuPage page = livre_.page();
    // A text set again is laid out again: a long page only when it changed.
    if (!texte_a_jour_ || page.texte != montree_.texte)
        Text1->setPlainText(texte_en_zone(page.texte));
    nom_image->setText(page.image);
    fic_son->setText(page.son);
    montree_ = page;
    texte_a_jour_ = true;
}

// The text comes from the box the mode shows: Text2 for a new page, Text1 otherwise. The picture
// and sound names come from their fields in every mode.
ContenuPage ecran_pages::brouillon() const
{
    return {(mode_ == Mode::ajout ? Text2 : Text1)->toPlainText(), nom_image->text(), fic_son->text()};
}

// Without a name, the label is lowered under the frame's other controls. A name whose file reads
// as no picture still raises an empty label.
void ecran_pages::afficher_image()
{
    const QString nom = nom_image->text();
    Image1->clear();
    if (nom.isEmpty()) {
        Image1->lower();
        return;
    }
    const QImage image = lire_fichier_image(fichier_de_page(dossier_appli_, QStringLiteral("images"), nom));
    if (!image.isNull())
        Image1->setPixmap(QPixmap::fromImage(image));
    Image1->raise();
    Image1->show();
}

const QString ecran_pages::message_zone_vide = QStringLiteral("La zone texte est vide!");
const QString ecran_pages::message_diese = QStringLiteral("Le caractère # est réservé, vous ne pouvez l'utiliser!");
const QString ecran_pages::message_trop_long = QStringLiteral("Texte trop long! Maximum 90 mots!");
const QString ecran_pages::message_echec_ecriture = QStringLiteral("La page n'a pas pu être enregistrée!");
const QString ecran_pages::question_dictionnaire =
    QStringLiteral("Voulez-vous ajouter les mots de ce texte au dictionnaire?");
const QString ecran_pages::question_suppression = QStringLiteral("Supprimer le texte?");
// These come in pairs of answers for garder_la_saisie, one to keep and one to drop. regler_refus
// picks a pair from the conflict: a page not written, changed, gone, or a book deleted.
const QString ecran_pages::garder_page_non_ecrite =
    QStringLiteral("votre texte reste affiché, à valider à nouveau.");
const QString ecran_pages::abandonner_page_non_ecrite =
    QStringLiteral("votre texte est abandonné, et la page s'affiche telle qu'elle est enregistrée.");
const QString ecran_pages::garder_page_changee =
    QStringLiteral("votre texte remplace la page telle qu'elle est maintenant.");
const QString ecran_pages::abandonner_page_changee =
    QStringLiteral("votre texte est abandonné, et la page s'affiche telle qu'elle est maintenant.");
const QString ecran_pages::garder_page_disparue =
    QStringLiteral("votre texte est remis dans le livre comme une nouvelle page, à la place qu'avait cette page "
                   "(à la fin du livre s'il a maintenant moins de pages).");
const QString ecran_pages::abandonner_page_disparue =
    QStringLiteral("votre texte est abandonné, et la page qui est maintenant à cette place s'affiche.");
const QString ecran_pages::garder_livre_supprime =
    QStringLiteral("votre texte reste affiché, pour que vous puissiez le copier dans un autre livre.");
const QString ecran_pages::abandonner_livre_supprime =
    QStringLiteral("votre texte est abandonné.");
const QString ecran_pages::question_sortie_ajout =
    QStringLiteral("Cette nouvelle page n'a pas été validée : elle n'est pas dans le livre.");
const QString ecran_pages::question_sortie_modification =
    QStringLiteral("Cette page a été modifiée, mais la modification n'a pas été validée.");
const QString ecran_pages::bulle_consultation =
    QStringLiteral("Pour saisir ou modifier une page, clic sur le bouton <modifier>");
const QString ecran_pages::bulle_modification =
    QStringLiteral("Pour valider cette page, clic sur le bouton <VALIDER MODIFICATION>");

// Every visibility follows from mode_, options_, suite_offerte_ and insertion_offerte_, so a
// change to any of them must be followed by a call here. Consultation covers the sound controls
// with Frame1 again and hides "pas d' image". In ajout the tooltip is left as it was.
void ecran_pages::montrer_mode()
{
    const bool consultation = mode_ == Mode::consultation;
    const bool ajout = mode_ == Mode::ajout;
    const bool modification = mode_ == Mode::modification;
    Text1->setVisible(!ajout);
    Text2->setVisible(ajout);
    for (QPushButton *b : deplacements_)
        b->setVisible(consultation);
    Command5->setVisible(consultation);
    Command6->setVisible(consultation);
    Command3->setVisible(consultation && options_.suppression);
    Command10->setVisible(consultation && options_.recherche);
    Command11->setVisible(consultation && options_.recherche && suite_offerte_);
    Command15->setVisible(consultation && options_.insertion && insertion_offerte_);
    Command14->setVisible(consultation && options_.changement_livre);
    ana_corpus->setVisible(consultation && options_.analyse);
    Command4->setVisible(ajout);
    Command9->setVisible(ajout);
    Command8->setVisible(modification);
    importer_->setVisible(!consultation);
    gui_ouvre->setVisible(modification);
    gui_ferme->setVisible(modification);
    sono->setVisible(modification);
    File1->setVisible(!consultation);
    // Not setEnabled: a disabled label shows its picture greyed.
    image_active_ = !consultation;
    Command7->setVisible(!modification || options_.sortie_en_modification);
    if (consultation) {
        Command12->hide();
        Frame1->show();
        fond_->setToolTip(bulle_consultation);
    } else if (modification) {
        fond_->setToolTip(bulle_modification);
    }
}

// Returns true when the page was refused, after showing the matching message, and the caller stops
// on true. RefusPage::aucun alone returns false.
bool ecran_pages::refuser(RefusPage refus)
{
    switch (refus) {
    case RefusPage::aucun:
        return false;
    case RefusPage::vide:
        message_ok(this, message_zone_vide);
        break;
    case RefusPage::diese:
        message_ok(this, message_diese);
        break;
    case RefusPage::trop_long:
        message_ok(this, message_trop_long);
        break;
    }
    return true;
}

// The book is prepared for the new page before the mode changes, so a refusal leaves the screen in
// consultation. While typing, the number shown is nb_pages as read after commencer_ajout, in place
// of the current page's number.
void ecran_pages::ajouter_page()
{
    if (mode_ != Mode::consultation || !livre_.ouvert())
        return;
    if (!livre_.commencer_ajout()) {
        message_ok(this, message_echec_ecriture);
        return;
    }
    mode_ = Mode::ajout;
    nom_image->clear();
    fic_son->clear();
    lister_images();
    Image1->clear();
    Image1->raise();
    montrer_mode();
    Text2->clear();
    Text2->setFocus();
    montrer_compteur(enr_cour, QString::number(livre_.nb_pages()));
}

void ecran_pages::valider()
{
    if (mode_ != Mode::ajout)
        return;
    const QString tape = Text2->toPlainText();
    if (refuser(verifier_nouvelle_page(tape)))
        return;
    // The normalised text is shown before the write. A failed write puts the typed text back and
    // stays in ajout.
    const QString texte = normaliser_ponctuation(tape);
    if (texte != tape)
        Text2->setPlainText(texte);
    if (!livre_.enregistrer_ajout({texte, nom_image->text(), fic_son->text()})) {
        if (texte != tape)
            Text2->setPlainText(tape);
        dire_echec();
        return;
    }
    mode_ = Mode::consultation;
    suite_offerte_ = true;
    montrer_mode();
    montrer_nombre();
    // The words are cut from the text as stored, not from what was typed.
    const QStringList jetons = decouper_texte(texte, ModeFinDeLigne::edition);
    if (message_oui_non(this, question_dictionnaire, icone_message::question, reponse_defaut::oui, QString()))
        mettre_a_jour_dico(this, dossier_appli_, jetons);
    // Ends on the last page through two jumps. Each jump redraws the page and applies its
    // Insertion result.
    deplacer(&PagesLivre::premiere);
    deplacer(&PagesLivre::derniere);
}

void ecran_pages::annuler()
{
    if (mode_ != Mode::ajout)
        return;
    livre_.annuler_ajout();
    mode_ = Mode::consultation;
    // A cancelled page hides "suite recherche", while a validated one shows it.
    suite_offerte_ = false;
    montrer_mode();
    montrer_nombre();
    deplacer(&PagesLivre::derniere);
}

void ecran_pages::modifier()
{
    // Refused while page_courante is below 1.
    if (mode_ != Mode::consultation || livre_.page_courante() < 1)
        return;
    mode_ = Mode::modification;
    // Makes the next montrer_page set the box text again even when the stored text is unchanged,
    // so an abandoned edit is wiped.
    texte_a_jour_ = false;
    Text1->setEnabled(true);
    Text1->setReadOnly(false);
    lister_images();
    lister_sons();
    Image1->raise();
    montrer_mode();
    // "pas d' image" is offered only when the page has a picture to drop.
    Command12->setVisible(!nom_image->text().isEmpty());
    Text1->setFocus();
}

void ecran_pages::valider_modification()
{
    if (mode_ != Mode::modification)
        return;
    const QString tape = Text1->toPlainText();
    if (refuser(verifier_page_modifiee(tape)))
        return;
    const QString texte = normaliser_ponctuation(tape);
    const int page = livre_.page_courante();
    // A text set again is laid out again: only when the spaces changed it.
    if (texte != tape)
        Text1->setPlainText(texte);
    const ContenuPage saisie{texte, nom_image->text(), fic_son->text()};
    // Gives ecrite when the page was stored at once or after regler_refus kept it, abandonnee when
    // the teacher dropped it, and reprise when the text stays in the box for another try.
    const Issue issue = livre_.enregistrer_modification(saisie) ? Issue::ecrite : regler_refus(saisie);
    if (issue == Issue::reprise) {
        if (texte != tape)
            Text1->setPlainText(tape);
        return;
    }
    // The page as stored, where it now is (another program's insertion
    // before it moves it); the box already shows the text written.
    texte_a_jour_ = issue == Issue::ecrite;
    // After a write the box already shows the text, so montree_ takes the stored text and
    // montrer_page does not set it again. After an abandon, texte_a_jour_ stays false and the
    // stored page replaces the draft.
    if (texte_a_jour_)
        montree_.texte = livre_.texte();
    montrer_page();
    afficher_image();
    if (livre_.page_courante() != page)
        montrer_numero(true);
    montrer_nombre();
    mode_ = Mode::consultation;
    insertion_offerte_ = true;
    Text1->setReadOnly(true);
    Text1->setEnabled(false);
    montrer_mode();
}

// Example: another program removed the page (Conflit::introuvable) and the teacher keeps the text.
// garder_saisie puts it back as a new page and the result is ecrite; if that write fails too,
// dire_echec runs and the result is reprise.
ecran_pages::Issue ecran_pages::regler_refus(const ContenuPage &saisie)
{
    // A page that the file refuses (held, full, read-only, too long) can be
    // dropped too: the modification has no other way out in an editor
    // without its exit.
    using Conflit = Livre::Conflit;
    const Conflit refus = livre_.refus();
    // Nothing is left to write into: the text stays to be copied elsewhere.
    const bool supprime = livre_.supprime_ailleurs();
    const QString situation = refus == Conflit::aucun
        ? message_echec_ecriture + QStringLiteral("\n\n") + livre_.erreur()
        : livre_.erreur();
    const QString &si_garde = supprime         ? garder_livre_supprime
        : refus == Conflit::aucun              ? garder_page_non_ecrite
        : refus == Conflit::introuvable        ? garder_page_disparue
                                               : garder_page_changee;
    const QString &si_abandonne = supprime     ? abandonner_livre_supprime
        : refus == Conflit::aucun              ? abandonner_page_non_ecrite
        : refus == Conflit::introuvable        ? abandonner_page_disparue
                                               : abandonner_page_changee;
    if (!garder_la_saisie(this, situation, si_garde, si_abandonne)) {
        livre_.abandonner_saisie();
        return Issue::abandonnee;
    }
    // Refused by the file: the text stays for another try.
    if (refus == Conflit::aucun)
        return Issue::reprise;
    if (livre_.garder_saisie(saisie))
        return Issue::ecrite;
    dire_echec();
    return Issue::reprise;
}

// Only echec is told. A result that is neither fait nor echec returns false in silence.
bool ecran_pages::ecriture_faite(Livre::Resultat r)
{
    if (r == Livre::Resultat::echec)
        dire_echec();
    return r == Livre::Resultat::fait;
}

void ecran_pages::dire_echec()
{
    // Its cause told (another program's change, a full disk…): the teacher
    // knows what to do. A text past the bound is told with what a page holds.
    const QString cause = livre_.erreur();
    message_ok(this, livre_.trop_grand() ? cause
                     : cause.isEmpty()   ? message_echec_ecriture
                                         : message_echec_ecriture + QStringLiteral("\n\n") + cause);
}

// A successful insertion shows the new page and goes straight into modification. A failed one was
// already told by ecriture_faite.
void ecran_pages::inserer_page()
{
    if (mode_ != Mode::consultation)
        return;
    if (!ecriture_faite(livre_.inserer_page()))
        return;
    montrer_nombre();
    montrer_numero(false);
    montrer_page();
    afficher_image();
    modifier();
}

// Asks first, with "no" as the default. After the deletion, the two jumps land on the last page
// and redraw it.
void ecran_pages::supprimer_page()
{
    if (mode_ != Mode::consultation
        || !message_oui_non(this, question_suppression, icone_message::avertissement, reponse_defaut::non))
        return;
    if (!ecriture_faite(livre_.supprimer_page()))
        return;
    montrer_nombre();
    deplacer(&PagesLivre::premiere);
    deplacer(&PagesLivre::derniere);
}

// Works only while a draft is open. An empty import leaves the box alone; any other import
// replaces the box's whole content.
void ecran_pages::importer()
{
    if (mode_ == Mode::consultation)
        return;
    QString texte = importer_texte(this, dossier_import_);
    if (texte.isEmpty())
        return;
    // The boxes break lines at LF; the page is stored with CR LF again.
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // A modification takes the text into the page it edits.
    (mode_ == Mode::ajout ? Text2 : Text1)->setPlainText(texte);
}

// Quotes go into Text1 only, because their buttons show in modification alone.
void ecran_pages::guillemet(const QString &signe)
{
    Text1->insertPlainText(signe);
    Text1->setFocus();
}

// Does nothing in consultation, so the destructor, closeEvent, fermer_livre and sortir can all
// call it. A new page is cancelled in the book and an edit is abandoned before the screen returns
// to consultation.
void ecran_pages::abandonner_brouillon()
{
    if (mode_ == Mode::consultation)
        return;
    if (mode_ == Mode::ajout)
        livre_.annuler_ajout();
    else
        livre_.abandonner_modification();
    // The stored page again: nothing of the draft is left.
    mode_ = Mode::consultation;
    montrer_page();
    Text1->setReadOnly(true);
    Text1->setEnabled(false);
    montrer_mode();
}

// Example: in ajout, an empty box with no picture is no draft even with a sound chosen. In
// modification, any difference in text, picture or sound from montree_ is a draft.
bool ecran_pages::saisie_en_cours() const
{
    const ContenuPage saisie = brouillon();
    switch (mode_) {
    case Mode::consultation:
        break;
    case Mode::ajout:
        return !saisie.texte.isEmpty() || !saisie.image.isEmpty();
    case Mode::modification:
        // A sound of one space is no sound, as the book reads it.
        return saisie.texte != texte_en_zone(montree_.texte) || saisie.image != montree_.image
            || (saisie.son == u" " ? QString() : saisie.son) != montree_.son;
    }
    return false;
}

void ecran_pages::sortir()
{
    // Every way out (the button, Escape, the window manager's close) asks
    // before a page typed and not validated goes.
    if (saisie_en_cours()
        && garder_avant_de_sortir(this, mode_ == Mode::ajout ? question_sortie_ajout : question_sortie_modification))
        return;
    abandonner_brouillon();
    // The signal goes out in every case. Only with sortie_ferme does the window allow its own
    // close and then close.
    emit sortie_demandee();
    if (options_.sortie_ferme) {
        fermeture_permise_ = true;
        close();
    }
}

// Filled again at each ajout or modification, so files added meanwhile show up.
void ecran_pages::lister_images()
{
    File1->clear();
    File1->addItems(fichiers_du_dossier(dossier_appli_, QStringLiteral("images"),
                                        {QStringLiteral("*.jpg"), QStringLiteral("*.bmp"), QStringLiteral("*.gif")}));
}

void ecran_pages::lister_sons()
{
    File2->clear();
    File2->addItems(fichiers_du_dossier(dossier_appli_, QStringLiteral("sons"), {QStringLiteral("*.wav")}));
}

void ecran_pages::choisir_image(const QString &nom)
{
    // A file that is not a picture keeps its name, the box stays empty.
    nom_image->setText(nom);
    afficher_image();
    Command12->show();
    nom_image->show();
}

void ecran_pages::pas_d_image()
{
    // Clears only the name and the picture. The button stays until montrer_mode hides it in
    // consultation.
    nom_image->clear();
    Image1->clear();
}

void ecran_pages::ouvrir_son()
{
    // Hiding Frame1 uncovers the sound controls laid under it.
    Frame1->hide();
    File2->show();
    Command13->show();
}

void ecran_pages::choisir_son(const QString &nom)
{
    fic_son->setText(nom);
    // The sound name is already set. The renamed button only shows Frame1 again.
    Command16->setText(QStringLiteral("Valider le son"));
    Command13->show();
    Command17->show();
}

void ecran_pages::desactiver_son()
{
    // One space, as the books have always held for "no sound".
    fic_son->setText(QStringLiteral(" "));
    Command16->setText(QStringLiteral("OK"));
    Command13->hide();
}

// The file must read as a WAV before any output is opened; an empty path or an unreadable file
// beeps. Playing runs on its own thread while attendre_jusqu_a waits, with a bound far beyond any
// sound. The thread is joined before chemin, sortie and fini, which it uses by reference, go out
// of scope.
void ecran_pages::ecouter()
{
    const QString nom = fic_son->text();
    if (nom.isEmpty())
        return;
    const QString chemin = fichier_de_page(dossier_appli_, QStringLiteral("sons"), nom);
    if (chemin.isEmpty() || !lire_fichier_wav(chemin)) {
        QApplication::beep();
        return;
    }
    const auto sortie = sortie_parole();
    if (!sortie)
        return;
    // Played to its end; the screen stays painted and what the teacher
    // clicks meanwhile is handled afterwards.
    std::atomic<bool> fini = false;
    std::thread lecture([&] {
        jouer_son_wav(chemin, *sortie);
        fini = true;
    });
    attendre_jusqu_a([&] { return fini.load(); }, std::numeric_limits<qint64>::max() / 2);
    lecture.join();
}
