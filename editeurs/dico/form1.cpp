/*
 * Builds the dictionary editor window, passes each user action to edition_, then redraws the
 * record, word list and buttons from its state. The constructor starts lire_debut on another
 * thread, which opens the dictionary and reads the themes, pictures and import list while
 * construire lays out the widgets. remplir is reached through demarrer or after the first paint;
 * it takes that result and only then fills the widgets. appliquer_mode shows and enables controls
 * for consultation, ajout or modification. Actions then call afficher_fiche and, as needed,
 * marquer_fiche_dans_liste and signaler with edition_'s IssueDico. eventFilter catches clicks on
 * fields, pictures and labels, and tracks mouse presses on List1.
 */
#include "form1.h"

#include "dossier_icones.h"
#include "resul_ch.h"

#include "appli/etat_appli.h"
#include "base/dico.h"
#include "base/image_enregistrement.h"
#include "base/themes.h"
#include "texte/fichier_indisponible.h"
#include "texte/lecture_bornee.h"
#include "texte/tri.h"
#include "texte/version.h"
#include "ui/controles_places.h"
#include "ui/dessins.h"
#include "ui/lisible.h"
#include "ui/mesures.h"
#include "ui/messages.h"
#include "ui/noms_controles.h"
#include "ui/pointeur.h"
#include "ui/polices.h"
#include "ui/ressource_une_fois.h"
#include "ui/ordre_tabulation.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScreen>
#include <QStringListModel>
#include <QStyledItemDelegate>

#include <utility>

// Outside any namespace, as the resource's own function is.
static void charger_dessins_dico()
{
    RESSOURCE_UNE_FOIS(dessins_dico);
}

namespace dico {

namespace {

QFont sans_serif(double points, bool gras)
{
    return police_sans_serif(points, gras);
}

// The folder list's tree, drawn as a margin: each entry's text is the folder's
// name alone, so that typing its first letters finds it.
constexpr int role_niveau = Qt::UserRole + 1;
// The left margin per tree level: a folder at level 3 starts 24 pixels in.
constexpr int retrait_par_niveau = 8;

// Draws each folder entry shifted right by its level and widens its size hint by the same amount,
// so the indent never clips the text.
class retrait_dossiers : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *peintre, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem decale(option);
        // Only the copied option's rectangle moves. The base painter then draws the selection and
        // the text inside the narrowed rectangle.
        decale.rect.setLeft(option.rect.left() + retrait(index));
        QStyledItemDelegate::paint(peintre, decale, index);
    }
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(retrait(index), 0);
    }

private:
    static int retrait(const QModelIndex &index) { return index.data(role_niveau).toInt() * retrait_par_niveau; }
};

} // namespace

Form1::Form1(const EtatAppli &etat, QWidget *parent)
    : QWidget(parent), dossier_appli_(etat.dossier_appli), dossier_icones_(QDir::currentPath())
{
    tabulation_en_lecture(*this);
    charger_dessins_dico();
    // The files are read, and the two drawings made, on a thread of their own
    // while the widgets are built: until demarrer() takes the result, only that
    // reading touches edition_.
    const qreal ratio = devicePixelRatio();
    // debut_.get() in remplir waits for this task. A std::future can be read only once, so remplir
    // must run a single time. The pixel ratio is read here, on the GUI thread.
    debut_ = std::async(std::launch::async, [this, ratio] { return lire_debut(ratio); });
    construire();
}

// Runs on the worker thread and returns everything in a Debut for the GUI thread to apply.
// Pictures come back as QImage, which may be built off the GUI thread, unlike QPixmap.
Form1::Debut Form1::lire_debut(qreal ratio)
{
    Debut d;
    d.livre_rouge = image_dessin(QStringLiteral("dico/livre_rouge"), QSize(32, 32), ratio);
    d.corbeille = image_dessin(QStringLiteral("dico/corbeille"), QSize(32, 32), ratio);
    d.dico_ouvert = edition_.ouvrir(dossier_appli_);
    d.icone = decoder_image(edition_.fiche().icone_integree);
    BaseThemes base_themes;
    // The themes stay nullopt when the base fails to open or to read. The base's error is then
    // kept for the message that remplir shows.
    if (base_themes.ouvrir(dossier_appli_))
        if (const std::optional<QList<Theme>> themes = base_themes.lire()) {
            QStringList noms;
            for (const Theme &t : *themes)
                noms << t.theme;
            trier_liste(noms);
            d.themes = std::move(noms);
        }
    if (!d.themes)
        d.erreur_themes = base_themes.erreur();
    // The import list is read here too, so remplir only has to decide whether Command10 shows.
    d.listemot = lire_listemot(QDir(dossier_appli_).filePath(nom_listemot));
    return d;
}

Form1::~Form1() = default;

void Form1::construire()
{
    setFixedSize(px_taille(7830, 6300));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, couleur_vb(0xC0C0C0));
    setPalette(p);
    setFont(sans_serif(8.25, true));

    // The captions of the record's fields, and buttons that Enter never presses.
    const Allure legende{.police = sans_serif(8.25, false), .couleur = QColor(255, 0, 0)};
    const Allure sans_defaut{.bouton_par_defaut = false};

    auto *fond = placer(new QFrame(this), 45, 45, 7650, 6210);
    fond->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto *cadre = placer(new QFrame(fond), 2745, 60, 4875, 5140);
    cadre->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    // List1 shows edition_'s entries through modele_List1. The entree_ajoutee and entree_retiree
    // connections below keep the model in step row by row instead of refilling it.
    List1 = placer(new QListView(fond), 135, 60, 2535, 4890);
    modele_List1 = new QStringListModel(this);
    List1->setModel(modele_List1);
    List1->setFont(police(police_comic, 12));
    List1->setUniformItemSizes(true);
    List1->setEditTriggers(QAbstractItemView::NoEditTriggers);

    nouvelle_etiquette(fond, QStringLiteral("article"), px_rect(2970, 45, 600, 240), legende);
    deter = placer(new QLineEdit(fond), 2970, 270, 555, 465);
    nouvelle_etiquette(fond, QStringLiteral("mot"), px_rect(3690, 45, 690, 240), legende);
    Text1 = placer(new QLineEdit(fond), 3645, 270, 2445, 465);
    for (QLineEdit *e : {deter, Text1})
        e->setFont(police(police_comic, 12));
    nouvelle_etiquette(fond, QStringLiteral("icône"), px_rect(6165, 30, 690, 240), legende);
    image1 = nouvelle_image(fond, px_rect(6150, 225, 555, 555), {}, {.alignement = Qt::AlignCenter});
    image1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    image1->setToolTip(QStringLiteral("icône"));
    Image4 = nouvelle_image(fond, px_rect(6915, 270, 480, 480), {}, {.alignement = Qt::AlignLeft | Qt::AlignTop});

    // Dir1 and File1 form the icon browser, hidden until montrer_navigateur(true).
    Dir1 = placer(new QListWidget(fond), 5760, 810, 1695, 930);
    File1 = placer(new QListWidget(fond), 5865, 1755, 1590, 1005);
    for (QListWidget *l : {Dir1, File1}) {
        l->setFont(sans_serif(8.25, false));
        l->hide();
    }
    Dir1->setItemDelegate(new retrait_dossiers(Dir1));

    nouvelle_etiquette(fond, QStringLiteral("thème"), px_rect(2970, 2475, 690, 240), legende);
    theme = placer(new QLineEdit(fond), 2970, 2790, 3795, 375);
    nouvelle_etiquette(fond, QStringLiteral("mot marqué"), px_rect(4035, 2475, 930, 240), legende);
    // One black line around it.
    mot_marque = nouvelle_etiquette(fond, QString(), px_rect(4905, 2445, 345, 285),
                                    {.police = sans_serif(9.75, true), .alignement = Qt::AlignCenter, .cadre = true});
    Command11 = nouveau_bouton(fond, QStringLiteral("raz"), px_rect(5265, 2430, 450, 300), sans_defaut);
    // List2 holds the theme names. Clicking one appends it to the theme field.
    List2 = placer(new QListWidget(fond), 2985, 3285, 1905, 1005);
    List2->hide();
    nouvelle_etiquette(fond, QStringLiteral("fréquence"), px_rect(2970, 4275, 1095, 285), legende);
    cat = placer(new QLineEdit(fond), 2970, 4545, 1095, 375);
    cat->setFont(sans_serif(8.25, false));
    // Digits only, at most nine: any such number fits the field.
    cat->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), cat));

    Command8 = nouveau_bouton(fond, QStringLiteral("Valider modification"),
                              px_rect(5400, 3285, 1905, 555), sans_defaut);
    Command1 = nouveau_bouton(fond, QStringLiteral("Annuler modification"),
                              px_rect(5400, 3870, 1905, 555), sans_defaut);
    // Command4 and Command9 sit over Command8 and Command1. appliquer_mode never shows both pairs
    // at once, since one pair is for ajout and the other for modification.
    Command4 = nouveau_bouton(fond, QStringLiteral("Valider ajout"), px_rect(5400, 3915, 1905, 525), sans_defaut);
    Command9 = nouveau_bouton(fond, QStringLiteral("annuler"), px_rect(5400, 4500, 1905, 525), sans_defaut);
    Command6 = nouveau_bouton(fond, QStringLiteral("modifier"), px_rect(6345, 3645, 960, 480), sans_defaut);
    Command3 = nouveau_bouton(fond, QStringLiteral("suppr"), px_rect(6345, 4140, 960, 435), sans_defaut);
    Command5 = nouveau_bouton(fond, QStringLiteral("nouveau"), px_rect(6345, 4590, 960, 435), sans_defaut);
    Command7 = nouveau_bouton(fond, QStringLiteral("Fin"), px_rect(6345, 5460, 1290, 690), sans_defaut);

    Allure compte{.police = sans_serif(8.25, false), .alignement = Qt::AlignRight | Qt::AlignVCenter};
    nouvelle_etiquette(fond, QStringLiteral("Le dictionnaire contient:"), px_rect(810, 4995, 1740, 240), compte);
    // One Allure serves the three count labels. Only its alignment changes between them, and
    // reset() returns the last label to the default.
    compte.alignement = Qt::AlignCenter;
    nbre_enr = nouvelle_etiquette(fond, QString(), px_rect(1590, 5250, 555, 270), compte);
    compte.alignement.reset();
    nouvelle_etiquette(fond, QStringLiteral("mots"), px_rect(2220, 5235, 375, 240), compte);
    // Browsing shows the record read-only, yet as legible as while it is edited.
    for (QWidget *w : {static_cast<QWidget *>(deter), static_cast<QWidget *>(Text1), static_cast<QWidget *>(theme),
                       static_cast<QWidget *>(cat), static_cast<QWidget *>(mot_marque)})
        lisible_inactif(*w);
    // On two lines: the free font is wider than the one the layout was drawn for.
    Command2 = nouveau_bouton(fond, QStringLiteral("Extraire des mots\ndu dictionnaire"),
                              px_rect(165, 5550, 2505, 600), sans_defaut);
    // Left of "Fin", which it would otherwise hide.
    Command10 = nouveau_bouton(fond, QStringLiteral("intégrer listemot.txt au dico"),
                               px_rect(3705, 5820, 2535, 330), sans_defaut);
    Command10->hide();
    // The confirm and cancel buttons start hidden; appliquer_mode shows them according to the
    // mode.
    for (QPushButton *b : {Command8, Command1, Command4, Command9})
        b->hide();

    // Rows are inserted and removed one at a time, following edition_'s list, rather than
    // resetting the whole model.
    connect(&edition_, &EditionDico::entree_ajoutee, this, [this](int i, const QString &mot) {
        modele_List1->insertRows(i, 1);
        modele_List1->setData(modele_List1->index(i), mot);
    });
    connect(&edition_, &EditionDico::entree_retiree, this, [this](int i) { modele_List1->removeRows(i, 1); });
    connect(List1, &QListView::clicked, this, &Form1::choisir_entree);
    // Arrows and typed letters choose as a click does; a press waits for its click.
    connect(List1->selectionModel(), &QItemSelectionModel::currentChanged, this, [this](const QModelIndex &i) {
        // During a mouse press the change is left to the clicked signal, so the word is chosen
        // once, not twice.
        if (!pression_List1_)
            choisir_entree(i);
    });
    // Filters on both the viewport, which gets the mouse, and the view, which gets the keys, to
    // keep pression_List1_ up to date.
    List1->viewport()->installEventFilter(this);
    List1->installEventFilter(this);
    // A double click chooses the word, then opens it for modification in one step.
    connect(List1, &QListView::doubleClicked, this, [this](const QModelIndex &i) {
        choisir_entree(i);
        modifier();
    });
    // Each user edit copies the four fields back through saisir, so edition_ holds the draft as
    // typed.
    for (QLineEdit *e : {deter, Text1, theme, cat}) {
        connect(e, &QLineEdit::textEdited, this, &Form1::saisir);
        e->installEventFilter(this);
    }
    for (QWidget *w : {static_cast<QWidget *>(image1), static_cast<QWidget *>(Image4),
                       static_cast<QWidget *>(mot_marque)})
        w->installEventFilter(this);
    connect(List2, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) {
        // Appended as clicked: nothing checks that the word has it already.
        theme->setText(theme->text() + item->text());
        saisir();
    });
    // The item's path is kept in Qt::UserRole; its text is the bare name.
    connect(Dir1, &QListWidget::itemActivated, this,
            [this](QListWidgetItem *item) { ouvrir_dossier_icones(item->data(Qt::UserRole).toString()); });
    connect(File1, &QListWidget::itemClicked, this, &Form1::choisir_icone);

    connect(Command5, &QPushButton::clicked, this, &Form1::nouveau);
    connect(Command4, &QPushButton::clicked, this, &Form1::valider_ajout);
    connect(Command9, &QPushButton::clicked, this, &Form1::annuler_ajout);
    connect(Command6, &QPushButton::clicked, this, &Form1::modifier);
    connect(Command8, &QPushButton::clicked, this, &Form1::valider_modification);
    connect(Command1, &QPushButton::clicked, this, &Form1::annuler_modification);
    connect(Command3, &QPushButton::clicked, this, &Form1::supprimer);
    connect(Command11, &QPushButton::clicked, this, &Form1::raz);
    connect(Command10, &QPushButton::clicked, this, &Form1::importer);
    connect(Command2, &QPushButton::clicked, this, &Form1::extraire);
    // Ends at once: nothing pending is written, a draft is only a draft.
    connect(Command7, &QPushButton::clicked, qApp, &QApplication::quit, Qt::QueuedConnection);

    nommer({{List1, "List1"}, {deter, "deter"}, {Text1, "Text1"}, {theme, "theme"}, {cat, "cat"},
            {image1, "image1"}, {Image4, "Image4"}, {mot_marque, "mot_marque"}, {nbre_enr, "nbre_enr"},
            {Dir1, "Dir1"}, {File1, "File1"}, {List2, "List2"}, {Command1, "Command1"}, {Command2, "Command2"},
            {Command3, "Command3"}, {Command4, "Command4"}, {Command5, "Command5"}, {Command6, "Command6"},
            {Command7, "Command7"}, {Command8, "Command8"}, {Command9, "Command9"}, {Command10, "Command10"},
            {Command11, "Command11"}, {modele_List1, "modele_List1"}});
}

// Call either demarrer or montrer_et_demarrer, once only: both end in remplir, whose debut_.get()
// works a single time.
void Form1::demarrer()
{
    centrer();
    remplir();
}

// The window is shown first. remplir waits for the first paint, so the empty window appears before
// the thread's result is awaited.
void Form1::montrer_et_demarrer()
{
    centrer();
    remplir_apres_dessin_ = true;
    show();
}

void Form1::paintEvent(QPaintEvent *evenement)
{
    QWidget::paintEvent(evenement);
    // Queued: the drawing reaches the screen before the list is filled.
    if (std::exchange(remplir_apres_dessin_, false))
        QMetaObject::invokeMethod(this, &Form1::remplir, Qt::QueuedConnection);
}

void Form1::centrer()
{
    if (QScreen *ecran = screen()) {
        const QRect zone = ecran->geometry();
        // Centres on the screen's full geometry: a screen 1920 wide and a window 600 wide give x =
        // 660.
        move(zone.x() + (zone.width() - width()) / 2, zone.y() + (zone.height() - height()) / 2);
    }
    setWindowTitle(QStringLiteral("DICO ") + texte_version_programme());
}

void Form1::remplir()
{
    // The hourglass covers the wait in debut_.get(), which blocks until lire_debut returns.
    montrer_sablier();
    Debut debut = debut_.get();
    setWindowIcon(QIcon(QPixmap::fromImage(std::move(debut.livre_rouge))));
    Image4->setPixmap(QPixmap::fromImage(std::move(debut.corbeille)));
    dico_ouvert_ = debut.dico_ouvert;
    appliquer_mode();
    modele_List1->setStringList(edition_.liste().entrees());
    const bool themes_lus = remplir_themes(debut.themes);
    afficher_fiche(debut.icone);
    pointeur_normal();

    listemot_ = std::move(debut.listemot);
    // The import button shows only when listemot was found; importer hides it after a successful
    // import.
    Command10->setVisible(listemot_.presente);

    // Failures are reported after the window is filled, so the messages appear over the loaded
    // content.
    if (!dico_ouvert_) {
        tout_bloquer();
        message_ok(this, message_avec_cause(messages_dico::dico_absent, QDir(dossier_appli_).filePath(nom_base_dico),
                                            edition_.erreur()));
    }
    if (!themes_lus)
        message_ok(this, message_avec_cause(messages_dico::themes_absents,
                                            QDir(dossier_appli_).filePath(nom_base_themes), debut.erreur_themes));
}

bool Form1::remplir_themes(const std::optional<QStringList> &themes)
{
    // Cleared first, so on failure the list stays empty rather than stale.
    List2->clear();
    if (!themes)
        return false;
    List2->addItems(*themes);
    return true;
}

void Form1::tout_bloquer()
{
    // Without a dictionary only "Fin" acts.
    for (QWidget *w : findChildren<QWidget *>())
        if (w != Command7 && !qobject_cast<QFrame *>(w))
            w->setEnabled(false);
    // QLabel and the list views derive from QFrame, so the first loop passed over them. They are
    // disabled here.
    for (QWidget *w : findChildren<QFrame *>())
        if (qobject_cast<QLabel *>(w) || qobject_cast<QAbstractItemView *>(w))
            w->setEnabled(false);
}

void Form1::afficher_fiche()
{
    afficher_fiche(decoder_image(edition_.fiche().icone_integree));
}

void Form1::afficher_fiche(const QImage &image)
{
    const MotDico &f = edition_.fiche();
    deter->setText(f.determinant);
    Text1->setText(f.mot);
    theme->setText(f.theme);
    // A missing category shows an empty field, not 0.
    cat->setText(f.categorie ? QString::number(*f.categorie) : QString());
    mot_marque->setText(f.mot_marque);
    if (image.isNull()) {
        image1->clear();
    } else {
        // Only pictures larger than the area are scaled down, keeping their proportions. For
        // example, 96x48 in a 37x37 area becomes 37x18; smaller pictures keep their size.
        const QSize place = image1->contentsRect().size();
        const QImage montree = image.width() > place.width() || image.height() > place.height()
            ? image.scaled(place, Qt::KeepAspectRatio, Qt::SmoothTransformation)
            : image;
        image1->setPixmap(QPixmap::fromImage(montree));
    }
    nbre_enr->setText(QString::number(edition_.nbre_mots()));
}

void Form1::saisir()
{
    // Starts from the current record, so the fields this method does not read carry over
    // unchanged.
    MotDico f = edition_.fiche();
    f.determinant = deter->text();
    f.mot = Text1->text();
    f.theme = theme->text();
    // Digits only (the field's validator); none when empty.
    f.categorie = cat->text().isEmpty() ? std::nullopt : std::optional<qint64>(cat->text().toLongLong());
    edition_.saisir(f);
}

void Form1::appliquer_mode()
{
    const ModeDico mode = edition_.mode();
    const bool consultation = mode == ModeDico::consultation;
    // The list works only while browsing, so no other word can be chosen in the middle of an edit.
    List1->setEnabled(consultation);
    for (QWidget *w : {static_cast<QWidget *>(deter), static_cast<QWidget *>(Text1), static_cast<QWidget *>(theme)})
        w->setEnabled(!consultation);
    // Not setEnabled: a disabled label shows its picture greyed. Its clicks wait for an editing mode.
    image_active_ = !consultation;
    // The frequency can be edited only when adding, and the mark only while modifying. eventFilter
    // ignores clicks on a disabled control.
    cat->setEnabled(mode == ModeDico::ajout);
    mot_marque->setEnabled(mode == ModeDico::modification);
    for (QPushButton *b : {Command5, Command6, Command3})
        b->setVisible(consultation);
    Command4->setVisible(mode == ModeDico::ajout);
    Command9->setVisible(mode == ModeDico::ajout);
    Command8->setVisible(mode == ModeDico::modification);
    Command1->setVisible(mode == ModeDico::modification);
    // The button that opened the editing is gone: the keys go to the word, not
    // to whatever control follows it.
    if (!consultation)
        Text1->setFocus(Qt::OtherFocusReason);
}

void Form1::montrer_navigateur(bool montre)
{
    if (montre)
        ouvrir_dossier_icones(dossier_icones_);
    Dir1->setVisible(montre);
    File1->setVisible(montre);
}

void Form1::montrer_themes(bool montre)
{
    List2->setVisible(montre);
}

void Form1::ouvrir_dossier_icones(const QString &chemin)
{
    // The folder actually read, d.chemin, becomes the current folder that choisir_icone reads
    // files from.
    const DossierIcones d = lire_dossier_icones(chemin);
    dossier_icones_ = d.chemin;
    Dir1->clear();
    // The folders down to this one, indented, then its own folders.
    int niveau = 0;
    auto ajouter = [this, &niveau](const QString &nom, const QString &chemin) {
        auto *item = new QListWidgetItem(nom, Dir1);
        item->setData(Qt::UserRole, chemin);
        item->setData(role_niveau, niveau);
    };
    for (const QString &a : d.ancetres) {
        // The root "/" keeps its name; other ancestors show only their last part, so /a/b/icones
        // shows as icones.
        ajouter(a == u"/" ? a : a.section(u'/', -1), a);
        ++niveau;
    }
    // The last ancestor, the folder being shown, becomes the current row. After the loop niveau
    // equals the number of ancestors, so its subfolders are appended one level deeper.
    Dir1->setCurrentRow(Dir1->count() - 1);
    for (const QString &s : d.sous_dossiers)
        ajouter(s, QDir(d.chemin).filePath(s));
    File1->clear();
    File1->addItems(d.icones);
}

void Form1::choisir_icone(QListWidgetItem *item)
{
    const std::optional<QByteArray> octets =
        lire_octets_fichier(QDir(dossier_icones_).filePath(item->text()), taille_icone_max);
    // A file that is no picture changes nothing, with no message.
    if (octets && edition_.prendre_icone(*octets))
        afficher_fiche();
}

void Form1::choisir_entree(const QModelIndex &index)
{
    // Ignored while editing and for clicks outside any row.
    if (edition_.mode() != ModeDico::consultation || !index.isValid())
        return;
    montrer_navigateur(false);
    // The word is chosen by the text displayed in the row.
    edition_.choisir(index.data().toString());
    afficher_fiche();
}

void Form1::signaler(IssueDico issue)
{
    switch (issue) {
    case IssueDico::mot_vide: message_ok(this, messages_dico::mot_vide); break;
    case IssueDico::doublon: message_ok(this, messages_dico::doublon); break;
    case IssueDico::echec: {
        // Its cause after it (a full disk, a read-only file…).
        const QString cause = edition_.erreur();
        message_ok(this, cause.isEmpty() ? messages_dico::echec : messages_dico::echec + QStringLiteral("\n\n") + cause);
        break;
    }
    case IssueDico::change_ailleurs:
    // For conflicts, edition_ builds the message that describes the situation.
    case IssueDico::supprime_ailleurs: message_ok(this, edition_.situation(issue)); break;
    case IssueDico::fait:
    case IssueDico::rien: break;
    }
}

void Form1::nouveau()
{
    edition_.nouveau();
    // edition_ may not enter ajout; then nothing on screen changes.
    if (edition_.mode() != ModeDico::ajout)
        return;
    afficher_fiche();
    appliquer_mode();
    montrer_navigateur(true);
    montrer_themes(true);
}

void Form1::valider_ajout()
{
    // saisir runs first, so the last keystrokes reach edition_ before the validation.
    saisir();
    const IssueDico issue = edition_.valider_ajout();
    // On any other outcome the form stays in ajout with its draft, and only the message is shown.
    if (issue == IssueDico::fait) {
        montrer_navigateur(false);
        montrer_themes(false);
        afficher_fiche();
        marquer_fiche_dans_liste();
        appliquer_mode();
    }
    signaler(issue);
}

void Form1::annuler_ajout()
{
    edition_.annuler_ajout();
    montrer_navigateur(false);
    montrer_themes(false);
    afficher_fiche();
    marquer_fiche_dans_liste();
    appliquer_mode();
}

void Form1::modifier()
{
    const IssueDico issue = edition_.modifier();
    if (issue != IssueDico::fait) {
        // The word may have gone meanwhile: the list and the view as the file now is.
        afficher_fiche();
        marquer_fiche_dans_liste();
        signaler(issue);
        return;
    }
    afficher_fiche();
    appliquer_mode();
    montrer_navigateur(false);
    montrer_themes(false);
}

void Form1::valider_modification()
{
    saisir();
    IssueDico issue = edition_.valider_modification();
    if (issue == IssueDico::change_ailleurs || issue == IssueDico::supprime_ailleurs) {
        // Another program's change: the teacher keeps what they typed or drops it.
        const bool supprime = issue == IssueDico::supprime_ailleurs;
        if (garder_la_saisie(this, edition_.situation(issue),
                             supprime ? messages_dico::garder_mot_supprime : messages_dico::garder_mot_change,
                             supprime ? messages_dico::abandonner_mot_supprime : messages_dico::abandonner_mot_change)) {
            // The result of keeping replaces the conflict issue, so signaler reports that result
            // instead.
            issue = edition_.garder_modification();
        } else {
            edition_.annuler_modification();
            // Dropping the typed text counts as done, so no further message follows.
            issue = IssueDico::fait;
        }
    }
    // The mode decides here, not the issue: any outcome that has left modification gets the full
    // refresh.
    if (edition_.mode() == ModeDico::consultation) {
        montrer_navigateur(false);
        montrer_themes(false);
        afficher_fiche();
        marquer_fiche_dans_liste();
        appliquer_mode();
    }
    signaler(issue);
}

void Form1::annuler_modification()
{
    edition_.annuler_modification();
    montrer_navigateur(false);
    montrer_themes(false);
    afficher_fiche();
    marquer_fiche_dans_liste();
    appliquer_mode();
}

void Form1::supprimer()
{
    if (edition_.mode() != ModeDico::consultation || !edition_.fiche_presente())
        return;
    if (!message_oui_non(this, messages_dico::supprimer_mot, icone_message::avertissement))
        return;
    // The outcome is reported first. afficher_fiche then shows whatever record edition_ holds
    // afterwards.
    signaler(edition_.supprimer());
    afficher_fiche();
    marquer_fiche_dans_liste();
}

void Form1::marquer_fiche_dans_liste()
{
    // After an action that moved or changed the record shown, the list
    // highlights its word, or nothing; the record is shown already.
    const QSignalBlocker muet(List1->selectionModel());
    // The index is -1 when no record is shown or its word is not in the list.
    const int i = edition_.fiche_presente() ? edition_.liste().indice(edition_.fiche().mot) : -1;
    if (i < 0) {
        List1->selectionModel()->clear();
    } else {
        List1->setCurrentIndex(modele_List1->index(i));
        List1->scrollTo(modele_List1->index(i));
    }
    List1->viewport()->update();
}

void Form1::corbeille()
{
    if (edition_.mode() == ModeDico::consultation) {
        // Irreversible here: asked first, "Non" the default.
        if (!edition_.fiche_presente() || edition_.fiche().icone_integree.isEmpty())
            return;
        if (!message_oui_non(this, messages_dico::supprimer_icone, icone_message::avertissement, reponse_defaut::non))
            return;
    }
    // While editing, vider_icone is called without any question.
    signaler(edition_.vider_icone());
    afficher_fiche();
}

void Form1::raz()
{
    if (edition_.mode() != ModeDico::consultation || !dico_ouvert_)
        return;
    if (!message_oui_non(this, messages_dico::raz, icone_message::aucune))
        return;
    // The hourglass spans the whole reset, and pointeur_normal comes before any message box.
    montrer_sablier();
    const IssueDico issue = edition_.raz();
    pointeur_normal();
    afficher_fiche();
    marquer_fiche_dans_liste();
    signaler(issue);
}

void Form1::importer()
{
    if (edition_.mode() != ModeDico::consultation || !dico_ouvert_)
        return;
    if (!message_oui_non(this, messages_dico::importer, icone_message::aucune))
        return;
    montrer_sablier();
    // ajoutes receives the number of words added, used in the closing message.
    int ajoutes = 0;
    const IssueDico issue = edition_.importer(listemot_.mots, &ajoutes);
    pointeur_normal();
    afficher_fiche();
    marquer_fiche_dans_liste();
    if (issue != IssueDico::fait) {
        // The button stays for another try.
        signaler(issue);
        return;
    }
    message_ok(this, message_fin_import(ajoutes, listemot_));
    Command10->hide();
}

void Form1::extraire()
{
    if (edition_.mode() != ModeDico::consultation || !dico_ouvert_)
        return;
    // Modal. The dialog is built on first use and kept for later calls.
    extraction()->exec();
}

resul_ch *Form1::extraction()
{
    if (!resul_ch_)
        resul_ch_ = new resul_ch(dossier_appli_, this);
    return resul_ch_;
}

bool Form1::eventFilter(QObject *objet, QEvent *evenement)
{
    if (objet == List1->viewport() || objet == List1) {
        const QEvent::Type t = evenement->type();
        // A double click counts as a press too, so currentChanged waits for its click.
        if (t == QEvent::MouseButtonPress || t == QEvent::MouseButtonDblClick)
            pression_List1_ = true;
        // A release taken by a message box opened meanwhile never comes: a key ends the press too.
        else if (t == QEvent::MouseButtonRelease || t == QEvent::KeyPress)
            pression_List1_ = false;
        // List1's events always pass on; they are only observed here.
        return QWidget::eventFilter(objet, evenement);
    }
    if (evenement->type() != QEvent::MouseButtonPress)
        return QWidget::eventFilter(objet, evenement);
    auto *w = static_cast<QWidget *>(objet);
    // A disabled control takes no click.
    if (!w->isEnabled())
        return false;
    if (objet == deter || objet == Text1) {
        montrer_navigateur(false);
        montrer_themes(false);
    } else if (objet == theme) {
        montrer_themes(true);
        montrer_navigateur(false);
    } else if (objet == image1) {
        // While browsing, the picture does nothing and its click is swallowed.
        if (!image_active_)
            return true;
        montrer_navigateur(true);
        montrer_themes(false);
    } else if (objet == Image4) {
        // A click on the bin is always consumed, but it acts only when the dictionary is open.
        if (dico_ouvert_)
            corbeille();
        return true;
    } else if (objet == mot_marque) {
        // The mark toggles in edition_, and only its label is refreshed.
        edition_.basculer_marque();
        mot_marque->setText(edition_.fiche().mot_marque);
        return true;
    }
    return QWidget::eventFilter(objet, evenement);
}

void Form1::closeEvent(QCloseEvent *evenement)
{
    // The title bar's close ends the program as "Fin" does.
    evenement->accept();
    // Queued, so the close event finishes before the event loop ends.
    QMetaObject::invokeMethod(qApp, &QApplication::quit, Qt::QueuedConnection);
}

} // namespace dico
