/*
 * Builds the word-tools panel once in the constructor, with several grids and lists stacked on
 * shared rectangles; the handlers then choose which one is shown and raised. Themes read from
 * BaseThemes fill the themes grid and the theme-name list List2. A chosen theme name goes to the
 * dictionary and fills either the picture grid or the word list List1. The writing zone's text
 * drives the letter searches into List1, and outils.txt with its liste<k>.txt files drives the
 * lists mode. The label th holds the current theme or search caption, and choisir_option reads it
 * back. A click on a word writes into the writing zone and hands a source widget, whose
 * "mot_porte" property is set, to the PorteurMot with a picture.
 */
#include "panneau_outils.h"

#include "edit_listes.h"
#include "listes_personnelles.h"

#include "appli/etat_appli.h"
#include "base/dico.h"
#include "base/image_enregistrement.h"
#include "base/themes.h"
#include "texte/espaces.h"
#include "texte/fichier_indisponible.h"
#include "ui/bouton_image.h"
#include "ui/controles_places.h"
#include "ui/dessins.h"
#include "ui/mesures.h"
#include "ui/messages.h"
#include "ui/motpasse.h"
#include "ui/noms_controles.h"
#include "ui/pointeur.h"
#include "ui/polices.h"
#include "ui/porteur_mot.h"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

static void charger_ressources_outils()
{
    // Q_INIT_RESOURCE cannot be used inside a namespace, so it sits in this file-level function.
    // The constructor calls it first.
    Q_INIT_RESOURCE(dessins_outils);
}

namespace {

const QColor jaune(255, 255, 0);
const QColor blanc(255, 255, 255);
const QColor jaune_pale(255, 255, 192);
const QString animaux = QStringLiteral("animaux");

// Where the picture and the text of a grid cell are kept.
constexpr int role_texte = Qt::UserRole;

// Row 0 and column 0 get their own sizes, and the content starts at cell (1,1). remplir_themes
// puts theme k at row k+1, column 1, and premier_theme and dictionnaire_de_mots select (1,1).
QTableWidget *creer_grille(QWidget *parent, int lignes, int colonnes, int largeur_colonne)
{
    auto *g = new QTableWidget(lignes, colonnes, parent);
    g->horizontalHeader()->hide();
    g->verticalHeader()->hide();
    g->horizontalHeader()->setMinimumSectionSize(0);
    g->verticalHeader()->setMinimumSectionSize(0);
    g->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    g->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    g->verticalHeader()->setDefaultSectionSize(px(hauteur_ligne_grille));
    g->horizontalHeader()->setDefaultSectionSize(px(largeur_colonne));
    g->setColumnWidth(0, px(largeur_colonne_0));
    g->setRowHeight(0, px(hauteur_ligne_0));
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // One stop of the Tab order: the arrows move inside it.
    g->setTabKeyNavigation(false);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The icon size is the cell less 4 px each way. cellule() scales each picture to this size
    // through iconSize(), keeping its aspect ratio.
    g->setIconSize(QSize(px(largeur_colonne) - 4, px(hauteur_ligne_grille) - 4));
    g->setShowGrid(false);
    return g;
}

void colorer(QWidget *w, const QColor &fond)
{
    // Both Base (the cells' area) and Window are set, so the whole grid changes colour. This is
    // the yellow and white switch used while a word is carried over it.
    QPalette p = w->palette();
    p.setColor(QPalette::Base, fond);
    p.setColor(QPalette::Window, fond);
    w->setPalette(p);
}

// A picture cell: the stored picture fitted to the cell (none when its bytes do
// not decode) and the text the handlers read.
QTableWidgetItem *cellule(const QByteArray &octets, const QString &texte, QSize taille)
{
    auto *item = new QTableWidgetItem;
    const QImage image = decoder_image(octets);
    if (!image.isNull())
        item->setData(Qt::DecorationRole,
                      QPixmap::fromImage(image.scaled(taille, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    item->setData(role_texte, texte);
    return item;
}

QString sans_espaces_devant(const QString &texte)
{
    qsizetype i = 0;
    while (i < texte.size() && texte.at(i) == u' ')
        ++i;
    return texte.mid(i);
}

// A letter search's button on the lower bar, hidden until the binoculars show it.
QPushButton *bouton_recherche(QWidget *barre, const QString &legende, const QString &infobulle, int gauche)
{
    // The three buttons share top, width and height. Only `gauche` differs (1350, 2287, 3225),
    // which lines them up side by side on the bar.
    auto *b = nouveau_bouton(barre, legende, px_rect(gauche, 480, 750, 250), {.police = police_sans_serif(8.25, true)});
    b->setToolTip(infobulle);
    b->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;").arg(jaune_pale.name()));
    // Reached by Tab; a click leaves the keys in the writing zone.
    b->setFocusPolicy(Qt::TabFocus);
    b->hide();
    return b;
}

} // namespace

panneau_outils::panneau_outils(EtatAppli &etat, Dictionnaire &dico, QLineEdit &ecrire, PorteurMot &porteur,
                               parole_outils &parole, QWidget *parent)
    : QFrame(parent), etat_(etat), ecrire_(ecrire), porteur_(porteur), parole_(parole), dico_(dico)
{
    charger_ressources_outils();
    resize(px_taille(3630, 5460));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(2);
    setAutoFillBackground(true);
    setMouseTracking(true);
    // The hand picture carried with a word taken from List1 (cliquer_mot). Picture cells carry
    // their own picture instead.
    main_ = dessin(QStringLiteral("exo_main"), QSize(32, 32));

    liste_theme = creer_grille(this, nb_lignes_themes, nb_colonnes_themes, largeur_colonne_theme);
    liste_theme->setGeometry(px_rect(120, 95, 1110, 3880));
    liste_theme->setToolTip(QStringLiteral("clique sur une image pour voir la liste"));
    colorer(liste_theme, blanc);

    List1 = new QListWidget(this);
    List1->setFont(police(police_comic, 12));
    List1->setToolTip(QStringLiteral("clique sur un mot pour le prendre"));
    // One line a word: tens of thousands of words found by a search lay out at once.
    List1->setUniformItemSizes(true);
    // In dictionary mode, List1 takes the same place as the picture grid (1275 across, 2200 wide).
    // Showing and raising the grid covers it, and cacher_images uncovers it.
    placer_liste_mots(false);

    fenetre_icones = creer_grille(this, nb_lignes_images, nb_colonnes_images, largeur_colonne_image);
    fenetre_icones->setGeometry(px_rect(1275, 95, 2200, 3880));
    fenetre_icones->setToolTip(QStringLiteral("clique sur une image pour la prendre"));
    fenetre_icones->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    cacher_images();

    Liste_outils = new QListWidget(this);
    // Lies over the themes grid's place and is wider than it. It is shown only in lists mode,
    // while the grid is hidden.
    Liste_outils->setGeometry(px_rect(120, 95, 1695, 3880));
    Liste_outils->setFont(police(police_comic, 9));
    Liste_outils->setToolTip(QStringLiteral("clique sur un mot pour voir la liste"));
    Liste_outils->hide();

    Allure theme;
    theme.police = police_sans_serif(9.75, true);
    theme.alignement = Qt::AlignCenter;
    theme.cadre = true;
    th = nouvelle_etiquette(this, QStringLiteral("  "), px_rect(120, 3990, 3360, 315), theme);
    th->setAutoFillBackground(true);
    th->setStyleSheet(QStringLiteral("background-color: white; color: blue;"));
    // A press on the heading opens the theme-name list (cliquer_th). The filter lets the press go
    // on to the label.
    th->installEventFilter(this);

    Frame1 = new QFrame(this);
    Frame1->setGeometry(px_rect(120, 4725, 1200, 585));
    Frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Option3d1 = new QRadioButton(QStringLiteral("images"), Frame1);
    Option3d1->move(px(60, 45));
    Option3d2 = new QRadioButton(QStringLiteral("mots"), Frame1);
    Option3d2->move(px(60, 375 - 60));
    for (QRadioButton *o : {Option3d1, Option3d2}) {
        o->setFont(police_sans_serif(8.25, true));
        o->setFocusPolicy(Qt::TabFocus);
    }

    image11 = new bouton_image(this, QStringLiteral("dictionnaire_mots"), QStringLiteral("dictionnaire de mots"));
    image11->placer(1890, 4440, 720, 900);
    outils = new bouton_image(this, QStringLiteral("categories_mots"), QStringLiteral("catégories de mots"));
    outils->placer(2700, 4440, 720, 900);
    // The filter sends this button's non-left presses to the password-protected editor.
    outils->installEventFilter(this);

    // Covers the grids when shown, so it comes last.
    List2 = new QListWidget(this);
    List2->setGeometry(px_rect(120, 108, 3360, 3855));
    List2->setFont(police(police_comic, 12));
    List2->hide();

    // The search controls are children of the writing zone's parent, so their rectangles are in
    // that bar's coordinates and not the panel's.
    QWidget *barre = ecrire_.parentWidget();
    jumelle = new bouton_image(barre, QStringLiteral("jumelles"),
                               QStringLiteral("recherche les caractères de la zone d'écriture dans le dictionnaire"));
    jumelle->placer(4185, 135, 550, 550);
    commence_par = bouton_recherche(barre, QStringLiteral("ll-------"),
                                    QStringLiteral("liste des mots qui commencent par..."), 1350);
    contient = bouton_recherche(barre, QStringLiteral("---ll---"), QStringLiteral("liste des mots qui contiennent..."),
                                2287);
    termine_par = bouton_recherche(barre, QStringLiteral("------ll"),
                                   QStringLiteral("liste des mots qui se terminent  par..."), 3225);

    nommer({{this, "SSPanel1"}, {liste_theme, "liste_theme"}, {fenetre_icones, "fenetre_icones"},
            {List1, "List1"}, {List2, "List2"}, {Liste_outils, "Liste_outils"}, {th, "th"}, {Frame1, "Frame1"},
            {Option3d1, "Option3d1"}, {Option3d2, "Option3d2"}, {image11, "image11"}, {outils, "outils"},
            {jumelle, "jumelle"}, {commence_par, "commence_par"}, {contient, "contient"},
            {termine_par, "termine_par"}});

    // A current-cell change, by keyboard or by click, only updates the heading. A click is what
    // loads a theme. The lambdas drop the previous-cell arguments.
    connect(liste_theme, &QTableWidget::currentCellChanged, this,
            [this](int l, int c) { selection_theme(l, c); });
    connect(liste_theme, &QTableWidget::cellClicked, this, &panneau_outils::cliquer_theme);
    connect(fenetre_icones, &QTableWidget::currentCellChanged, this,
            [this](int l, int c) { selection_image(l, c); });
    connect(fenetre_icones, &QTableWidget::cellClicked, this, &panneau_outils::cliquer_image);
    connect(Option3d1, &QRadioButton::clicked, this, [this] { choisir_option(true); });
    connect(Option3d2, &QRadioButton::clicked, this, [this] { choisir_option(false); });
    // Lists pass the clicked row. cliquer_nom_theme relies on List2's rows being in the same order
    // as the themes grid's rows.
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem *i) { cliquer_mot(List1->row(i)); });
    connect(List2, &QListWidget::itemClicked, this, [this](QListWidgetItem *i) { cliquer_nom_theme(List2->row(i)); });
    connect(Liste_outils, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *i) { cliquer_intitule(Liste_outils->row(i)); });
    connect(image11, &bouton_image::clique, this, &panneau_outils::dictionnaire_de_mots);
    connect(outils, &bouton_image::clique, this, &panneau_outils::mode_listes);
    connect(jumelle, &bouton_image::clique, this, &panneau_outils::jumelles);
    connect(commence_par, &QPushButton::clicked, this, [this] { chercher(RechercheLettres::commence_par); });
    connect(contient, &QPushButton::clicked, this, [this] { chercher(RechercheLettres::contient); });
    connect(termine_par, &QPushButton::clicked, this, [this] { chercher(RechercheLettres::termine_par); });
    // The themes grid turns yellow while a carried word is over it.
    connect(&porteur_, &PorteurMot::entre, this, [this](QWidget *w) {
        if (est_grille_themes(w))
            colorer(liste_theme, jaune);
    });
    connect(&porteur_, &PorteurMot::quitte, this, [this](QWidget *w) {
        if (est_grille_themes(w))
            colorer(liste_theme, blanc);
    });
}

panneau_outils::~panneau_outils() = default;

void panneau_outils::premier_theme()
{
    // Selecting (1,1) also runs selection_theme through currentCellChanged and puts the first
    // theme into th. The words are then read from the same cell's text, trimmed.
    liste_theme->setCurrentCell(1, 1);
    remplir_mots_theme(sans_espaces_autour(texte_cellule(liste_theme, 1, 1)));
}

void panneau_outils::intitules_au_depart()
{
    remplir_outils();
    Option3d2->setChecked(true);
}

void panneau_outils::preparer_depart(BaseThemes &themes)
{
    // The themes must be in the grid before premier_theme reads cell (1,1). dictionnaire_de_mots
    // comes last, so the start-up ends on "animaux" whatever the first theme was.
    remplir_themes(themes);
    premier_theme();
    intitules_au_depart();
    dictionnaire_de_mots();
}

QString panneau_outils::texte_cellule(const QTableWidget *grille, int ligne, int colonne) const
{
    const QTableWidgetItem *item = grille->item(ligne, colonne);
    // An empty cell has no item and gives an empty string. Every handler treats an empty string as
    // a click on nothing.
    return item ? item->data(role_texte).toString() : QString();
}

bool panneau_outils::est_grille_themes(const QWidget *cible) const
{
    // A QTableWidget's cells are drawn on its viewport, a child widget. So the widget found under
    // the pointer is usually a descendant and not the grid itself, and isAncestorOf is needed.
    return cible && (cible == liste_theme || liste_theme->isAncestorOf(cible));
}

void panneau_outils::dire_si_sonore(const QString &texte)
{
    // When the sounding click is off, nothing is said and the pointer is left alone. When it is
    // on, the hourglass shows for the duration of dire().
    if (!parole_.clic_sonore())
        return;
    montrer_sablier();
    parole_.dire(texte);
    pointeur_normal();
}

void panneau_outils::remplir_themes(BaseThemes &themes)
{
    // List2 is emptied first, but the grid's cells are not. A failed read leaves the grid as it
    // was and List2 empty.
    List2->clear();
    const std::optional<QList<Theme>> lus = themes.lire(nb_themes_max);
    if (!lus)
        return;
    const QSize taille = liste_theme->iconSize();
    for (int k = 0; k < lus->size(); ++k) {
        const Theme &t = lus->at(k);
        // Theme k goes to row k+1 of column 1 and to row k of List2. For example, the third theme
        // read (k = 2) lands in row 3 of the grid and row 2 of List2.
        liste_theme->setItem(k + 1, 1, cellule(t.icone, texte_cellule_theme(t.theme), taille));
        List2->addItem(item_theme(t.theme));
    }
}

void panneau_outils::vider_images()
{
    // clearContents keeps the rows. The row count goes back to nb_lignes_images before a fill, and
    // remplir_icones_theme sets the final count from disposer_images afterwards.
    fenetre_icones->clearContents();
    fenetre_icones->setRowCount(nb_lignes_images);
    fenetre_icones->setRowHeight(0, px(hauteur_ligne_0));
}

void panneau_outils::remplir_icones_theme(const QString &theme)
{
    vider_images();
    // A failed read is treated like a theme without pictures.
    const QList<MotDico> images = dico_.images_du_theme(theme, nb_images_max).value_or(QList<MotDico>());
    if (images.isEmpty()) {
        // With no pictures, the panel falls back to the words. choisir_option rebuilds them from
        // th's text wrapped in slashes, not from `theme`.
        Option3d2->setChecked(true);
        choisir_option(false);
        return;
    }
    const QSize taille = fenetre_icones->iconSize();
    // Painting is suspended while up to nb_images_max cells are set, then turned back on before
    // the grid is shown.
    fenetre_icones->setUpdatesEnabled(false);
    for (int i = 0; i < images.size(); ++i) {
        const CelluleGrille c = cellule_image(i);
        fenetre_icones->setItem(c.ligne, c.colonne,
                                cellule(images.at(i).icone_integree, texte_cellule_image(images.at(i).mot), taille));
    }
    const DispositionImages d = disposer_images(int(images.size()));
    fenetre_icones->setRowCount(d.nb_lignes);
    // The scroll bar, once needed, stays on for every later theme. For example, a theme with
    // d.defilement true followed by one with false keeps ScrollBarAlwaysOn.
    defilement_garde_ = defilement_garde_ || d.defilement;
    fenetre_icones->setVerticalScrollBarPolicy(defilement_garde_ ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    fenetre_icones->setUpdatesEnabled(true);
    fenetre_icones->scrollToTop();
    fenetre_icones->show();
    // The grid is raised over List1, which shares its place. List2 is raised again afterwards,
    // because when it is open it must stay above both.
    fenetre_icones->raise();
    if (List2->isVisible())
        List2->raise();
}

void panneau_outils::remplir_mots_theme(const QString &theme)
{
    cacher_images();
    List1->clear();
    List1->addItems(mots_du_theme(dico_, theme));
}

void panneau_outils::montrer_mots(const QString &theme)
{
    if (Option3d1->isChecked())
        remplir_icones_theme(theme);
    else
        remplir_mots_theme(theme);
}

void panneau_outils::selection_theme(int ligne, int colonne)
{
    // Selection alone never loads words. Arrow keys in the grid only change the heading until a
    // click.
    const QString texte = sans_espaces_autour(texte_cellule(liste_theme, ligne, colonne));
    if (!texte.isEmpty())
        th->setText(item_theme(texte));
}

void panneau_outils::cliquer_theme(int ligne, int colonne)
{
    const QString texte = sans_espaces_autour(texte_cellule(liste_theme, ligne, colonne));
    if (texte.isEmpty())
        return;
    // The radio buttons are shown again because lists mode hides them.
    Option3d1->show();
    Option3d2->show();
    th->setText(item_theme(texte));
    dire_si_sonore(th->text());
    if (Option3d1->isChecked()) {
        remplir_icones_theme(texte);
    } else {
        remplir_mots_theme(texte);
        // Checks "mots" after the fill, keeping the radio buttons in line with the list now shown.
        Option3d2->setChecked(true);
    }
    Frame1->show();
}

void panneau_outils::choisir_option(bool images)
{
    if (th->text().isEmpty())
        return;
    // The leading spaces of th's text are dropped and the name is put between slashes. For
    // example, "  animaux" gives "/animaux/". Trailing spaces stay.
    const QString theme = u'/' + sans_espaces_devant(th->text()) + u'/';
    if (images)
        remplir_icones_theme(theme);
    else
        remplir_mots_theme(theme);
}

void panneau_outils::deposer_sur_themes(const QString &mot)
{
    const QString m = sans_espaces_autour(mot);
    // An incorrect word only raises a warning. The theme lookup still runs with it.
    if (mot_incorrect(m))
        message_ok(this, QStringLiteral("Mot incorrect!"));
    // A drop ends the carrying, so the yellow shown while the word was over the grid is removed
    // here.
    colorer(liste_theme, blanc);
    const std::optional<QString> theme = dico_.theme_comme(m);
    if (!theme || theme->isEmpty())
        return;
    const QString nom = nom_du_theme(*theme);
    // A theme whose name is empty or a single space shows nothing.
    if (nom.isEmpty() || nom == QStringLiteral(" "))
        return;
    th->setText(QStringLiteral("  ") + nom);
    Frame1->show();
    montrer_mots(nom);
}

void panneau_outils::dictionnaire_de_mots()
{
    // Puts the dictionary view back after lists mode. It resets List1's font and its narrow place,
    // and shows the grid and both radio buttons.
    List1->clear();
    List1->setFont(police(police_comic, 12));
    placer_liste_mots(false);
    Liste_outils->hide();
    liste_theme->show();
    Option3d1->show();
    Option3d2->show();
    // setCurrentCell may run selection_theme and write cell (1,1)'s theme into th. The setText
    // below comes after it, so "animaux" is what th shows.
    liste_theme->setCurrentCell(1, 1);
    remplir_mots_theme(animaux);
    th->setText(animaux);
}

void panneau_outils::placer_liste_mots(bool listes)
{
    // In lists mode List1 starts at 1820, just right of Liste_outils, which runs from 120 to 1815.
    // In dictionary mode it sits on the picture grid's place.
    List1->setGeometry(listes ? px_rect(1820, 108, 1672, 3850) : px_rect(1275, 108, 2200, 3850));
}

void panneau_outils::cliquer_th()
{
    // The theme-name list opens only in dictionary mode. In lists mode the heading shows a list
    // title and the press does nothing.
    if (!liste_theme->isVisible())
        return;
    List2->show();
    List2->raise();
}

void panneau_outils::cliquer_nom_theme(int rang)
{
    // The row in List2 is the theme's index. Its text, built by item_theme, is trimmed before use
    // as the theme name.
    const QString nom = sans_espaces_autour(List2->item(rang)->text());
    th->setText(nom);
    remplir_mots_theme(nom);
    List2->hide();
}

void panneau_outils::selection_image(int ligne, int colonne)
{
    const QString texte = sans_espaces_autour(texte_cellule(fenetre_icones, ligne, colonne));
    // Any current-cell change, including one caused by a focus move, writes the cell's word into
    // the writing zone. This is why cacher_images takes the focus off the grid.
    if (!texte.isEmpty())
        ecrire_.setText(item_mot(texte));
}

void panneau_outils::cliquer_image(int ligne, int colonne)
{
    const QString texte = sans_espaces_autour(texte_cellule(fenetre_icones, ligne, colonne));
    if (texte.isEmpty())
        return;
    // The signal goes out before the writing zone changes and before the carrying starts.
    emit mot_pris(false);
    ecrire_.setText(item_mot(texte));
    // Spoken first: the hourglass would take the carrying picture with it.
    dire_si_sonore(texte);
    const QTableWidgetItem *item = fenetre_icones->item(ligne, colonne);
    // The carried text is the cell's stored text, untrimmed. The writing zone gets the trimmed
    // word through item_mot.
    fenetre_icones->setProperty("mot_porte", texte_cellule(fenetre_icones, ligne, colonne));
    // The item exists here, because an empty cell already returned above.
    porteur_.porter(fenetre_icones, item->data(Qt::DecorationRole).value<QPixmap>());
}

void panneau_outils::cliquer_mot(int rang)
{
    // The writing zone is emptied and then given only the word's article when the dictionary has
    // one. The word itself travels with the carrier.
    const QString item = List1->item(rang)->text();
    dire_si_sonore(item);
    List1->setProperty("mot_porte", item);
    porteur_.porter(List1, main_);
    emit mot_pris(true);
    ecrire_.clear();
    if (const std::optional<QString> article = dico_.determinant_comme(sans_espaces_autour(item)))
        ecrire_.setText(*article);
}

void panneau_outils::jumelles()
{
    // Nothing happens with an empty writing zone. Otherwise the three captions are built from its
    // text, and the buttons are shown and raised above the bar's other children.
    const QString zone = ecrire_.text();
    if (zone.isEmpty())
        return;
    const LegendesRecherche l = legendes_recherche(zone);
    commence_par->setText(l.commence_par);
    contient->setText(l.contient);
    termine_par->setText(l.termine_par);
    for (QPushButton *b : {commence_par, contient, termine_par}) {
        b->show();
        b->raise();
    }
}

void panneau_outils::chercher(RechercheLettres sorte)
{
    const QString zone = ecrire_.text();
    if (zone.isEmpty())
        return;
    cacher_images();
    List1->clear();
    // The pattern is built from the search kind and the zone's text. An incorrect pattern only
    // warns, and the search still runs.
    const QString motif = motif_recherche(sorte, zone);
    if (mot_incorrect(motif))
        message_ok(this, QStringLiteral("Mot incorrect!"));
    List1->addItems(chercher_lettres(dico_, motif));
    const QPushButton *bouton = sorte == RechercheLettres::commence_par ? commence_par
                                : sorte == RechercheLettres::contient   ? contient
                                                                        : termine_par;
    // th takes the caption of the button matching `sorte`, so the heading shows which search
    // filled List1.
    th->setText(bouton->text());
    cacher_recherches();
}

void panneau_outils::cacher_recherches()
{
    commence_par->hide();
    contient->hide();
    termine_par->hide();
}

void panneau_outils::cacher_images()
{
    // A grid hidden while it holds the keyboard passes it on as a Tab key would,
    // moving its current cell, and the writing zone would take that cell's word:
    // the keyboard is taken from it first.
    if (fenetre_icones->hasFocus())
        fenetre_icones->clearFocus();
    fenetre_icones->hide();
}

void panneau_outils::mouseMoveEvent(QMouseEvent *e)
{
    // The constructor turns on mouse tracking, so any move over the panel's bare background, with
    // no child under the pointer, hides the search buttons.
    if (!childAt(e->position().toPoint()))
        cacher_recherches();
    QFrame::mouseMoveEvent(e);
}

void panneau_outils::remplir_outils()
{
    // A headings file that cannot be read leaves the list empty without a message, unlike
    // charger_liste.
    Liste_outils->clear();
    const std::optional<QStringList> intitules =
        lire_entrees(QDir(etat_.dossier_appli).filePath(nom_fichier_intitules));
    if (intitules)
        Liste_outils->addItems(items_liste(*intitules));
}

void panneau_outils::charger_liste(int k)
{
    List1->clear();
    cacher_images();
    const QString nom = fichier_liste(k);
    // k starts at 1. cliquer_intitule passes row + 1, so the first heading reads liste1.txt.
    const std::optional<QStringList> mots = lire_entrees(QDir(etat_.dossier_appli).filePath(nom));
    if (!mots) {
        message_ok(this, message_fichier_indisponible(nom), icone_message::avertissement, QStringLiteral("!"));
        return;
    }
    List1->addItems(items_liste(*mots));
}

void panneau_outils::mode_listes()
{
    // Lists mode hides the themes grid, the picture grid and the radio buttons. "mots" is checked
    // so that a later theme click, which shows the radio buttons again, fills the word list.
    Liste_outils->show();
    liste_theme->hide();
    cacher_images();
    Option3d2->setChecked(true);
    Option3d1->hide();
    Option3d2->hide();
    th->clear();
    List1->clear();
    placer_liste_mots(true);
    if (List2->isVisible())
        List2->raise();
}

void panneau_outils::cliquer_intitule(int rang)
{
    // The heading's text carries item_liste's leading space. For example, a heading "verbes" shows
    // th as "->  verbes", and speech gets "verbes".
    const QString intitule = Liste_outils->item(rang)->text();
    dire_si_sonore(sans_espaces_autour(intitule));
    charger_liste(rang + 1);
    th->setText(QStringLiteral("-> ") + intitule);
}

void panneau_outils::editer_listes()
{
    // A wrong password only shows "Incorrect!". The editor is modal, and the headings are read
    // again after it closes, whatever it did to the files.
    if (!demander_mot_de_passe(etat_, this, variante_mot_de_passe::ecriture)) {
        message_ok(this, QStringLiteral("Incorrect!"));
        return;
    }
    edit_listes editeur(etat_.dossier_appli, this);
    editeur.exec();
    remplir_outils();
}

bool panneau_outils::eventFilter(QObject *objet, QEvent *evenement)
{
    const QEvent::Type type = evenement->type();
    // A press on th runs cliquer_th and is then passed on normally. The left button on `outils` is
    // also passed on, to the bouton_image itself.
    if (type == QEvent::MouseButtonPress && objet == th) {
        cliquer_th();
    } else if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease) && objet == outils
               && static_cast<QMouseEvent *>(evenement)->button() != Qt::LeftButton) {
        // Any other button opens the lists editor, behind the password; its
        // release is no click on the button.
        if (type == QEvent::MouseButtonPress)
            editer_listes();
        return true;
    }
    return QFrame::eventFilter(objet, evenement);
}
