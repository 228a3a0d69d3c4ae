/*
 * Builds the teacher's list editor at fixed positions and wires each widget to a handler. The
 * handler forwards the action to EditionListes and then redisplays that object's lists. Heading
 * rows become 1-based heading numbers (row + 1), while word rows are passed as they are, from 0.
 * Nothing on the word side can be edited until a heading is clicked, and each add, change or
 * delete empties its text box and turns its button group off again. done() is the one way out and
 * hands pending changes to the model once before closing.
 */
#include "edit_listes.h"

#include "texte/espaces.h"
#include "ui/controles_places.h"
#include "ui/mesures.h"
#include "ui/messages.h"
#include "ui/modal.h"
#include "ui/noms_controles.h"
#include "ui/polices.h"
#include "ui/ordre_tabulation.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// The dialog's captions wrap from their top left corner; its headings are blue.
Allure legende(bool bleue = false)
{
    // The captions wrap inside their rectangle, anchored at the top left corner.
    Allure a{.alignement = Qt::Alignment(Qt::AlignLeft | Qt::AlignTop), .retour_ligne = true};
    if (bleue)
        a.couleur = Qt::blue;
    return a;
}

// Enter in a text box must not press a button of the window.
const Allure sans_defaut{.bouton_par_defaut = false};

} // namespace

edit_listes::edit_listes(const QString &dossier_appli, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), edition_(dossier_appli)
{
    tabulation_en_lecture(*this);
    setWindowTitle(QStringLiteral("listes personnelles pour Ouvrane d'Ecriture"));
    setFixedSize(px_taille(6885, 5160));
    setFont(police_sans_serif(8.25));
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(192, 192, 192));
    setPalette(p);
    setAutoFillBackground(true);

    nouvelle_etiquette(this, QStringLiteral("Listes personnelles"), px_rect(165, 60, 2670, 315), legende(true));
    nouvelle_etiquette(this, QStringLiteral("intitulés qui apparaissent dans Le module d'écriture"),
                       px_rect(165, 345, 2685, 465), legende());
    Liste_outils = new QListWidget(this);
    Liste_outils->setGeometry(px_rect(165, 855, 2640, 2010));
    nouvelle_etiquette(this, QStringLiteral("édition de l'intitulé cliqué ou saisie d'un nouvel intitulé"),
                       px_rect(165, 2955, 2685, 360), legende());
    nom_outil = new QLineEdit(this);
    nom_outil->setGeometry(px_rect(165, 3420, 2640, 375));
    // The filter sees mouse presses here, which turn the heading add button back on after
    // boutons_intitules(false).
    nom_outil->installEventFilter(this);
    mod_outils = nouveau_bouton(this, QStringLiteral("modifier"), px_rect(180, 3855, 810, 315), sans_defaut);
    sup_outils = nouveau_bouton(this, QStringLiteral("supprimer *"), px_rect(1035, 3855, 930, 315), sans_defaut);
    ajout_outils = nouveau_bouton(this, QStringLiteral("ajouter"), px_rect(2025, 3855, 810, 315), sans_defaut);
    // One line, as long as its text: the place given is a little short for the font.
    QLabel *Label7 = nouvelle_etiquette(this, QStringLiteral("* dernier intitulé de la liste uniquement"),
                                        px_rect(285, 4290, 2715, 180),
                                        {.alignement = Qt::Alignment(Qt::AlignLeft | Qt::AlignTop)});
    Label7->adjustSize();
    Command1 = nouveau_bouton(this, QStringLiteral("Retour à l'Ouvrane"), px_rect(135, 4575, 1965, 510), sans_defaut);
    Command1->setStyleSheet(QStringLiteral("background-color: rgb(255, 128, 128); font-weight: bold;"));
    Command3 = nouveau_bouton(this, QStringLiteral("?"), px_rect(2775, 30, 285, 345), sans_defaut);
    auto *Frame1 = new QFrame(this);
    Frame1->setGeometry(px_rect(3135, 120, 105, 4815));
    Frame1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    nouvelle_etiquette(this, QStringLiteral("fichier correspondant à l'intitulé cliqué"), px_rect(3510, 75, 2175, 525),
                       legende(true));
    Allure nom;
    nom.cadre = true;
    nom_liste = nouvelle_etiquette(this, QString(), px_rect(5715, 90, 1020, 315), nom);
    nom_liste->setStyleSheet(QStringLiteral("background-color: white;"));
    Command2 = nouveau_bouton(this, QStringLiteral("vider liste"), px_rect(5700, 495, 1035, 315), sans_defaut);
    nouvelle_etiquette(this, QStringLiteral("mots de ce fichier"), px_rect(3510, 615, 3285, 315), legende());
    liste_mots = new QListWidget(this);
    liste_mots->setGeometry(px_rect(3510, 885, 2835, 2790));
    liste_mots->setUniformItemSizes(true);  // a list file may hold thousands of words
    nouvelle_etiquette(this, QStringLiteral("édition du mot cliqué ou saisie d'un mot nouveau"),
                       px_rect(3510, 3780, 2850, 420), legende());
    mot = new QLineEdit(this);
    mot->setGeometry(px_rect(3510, 4275, 2865, 360));
    mot->installEventFilter(this);
    modifier = nouveau_bouton(this, QStringLiteral("modifier"), px_rect(3525, 4695, 885, 360), sans_defaut);
    supprimer = nouveau_bouton(this, QStringLiteral("supprimer"), px_rect(4515, 4695, 885, 360), sans_defaut);
    ajouter = nouveau_bouton(this, QStringLiteral("ajouter"), px_rect(5505, 4695, 885, 360), sans_defaut);

    nommer({{this, "edit_listes"}, {Liste_outils, "Liste_outils"}, {nom_outil, "nom_outil"},
            {mod_outils, "mod_outils"}, {sup_outils, "sup_outils"}, {ajout_outils, "ajout_outils"},
            {Command1, "Command1"}, {Command2, "Command2"}, {Command3, "Command3"}, {nom_liste, "nom_liste"},
            {liste_mots, "liste_mots"}, {mot, "mot"}, {modifier, "modifier"}, {supprimer, "supprimer"},
            {ajouter, "ajouter"}});

    // The widget row is passed as is; cliquer_intitule adds 1 to get the heading number.
    connect(Liste_outils, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *i) { cliquer_intitule(Liste_outils->row(i)); });
    connect(ajout_outils, &QPushButton::clicked, this, &edit_listes::ajouter_intitule);
    connect(mod_outils, &QPushButton::clicked, this, &edit_listes::modifier_intitule);
    connect(sup_outils, &QPushButton::clicked, this, &edit_listes::supprimer_intitule);
    connect(liste_mots, &QListWidget::itemClicked, this,
            [this](QListWidgetItem *i) { cliquer_mot(liste_mots->row(i)); });
    // Any edit of the word text turns the add button on again, even after boutons_mots(false).
    connect(mot, &QLineEdit::textChanged, this, [this] { ajouter->setEnabled(true); });
    connect(ajouter, &QPushButton::clicked, this, &edit_listes::ajouter_mot);
    connect(modifier, &QPushButton::clicked, this, &edit_listes::modifier_mot);
    connect(supprimer, &QPushButton::clicked, this, &edit_listes::supprimer_mot);
    connect(Command2, &QPushButton::clicked, this, &edit_listes::vider_liste);
    connect(Command3, &QPushButton::clicked, this, &edit_listes::aide);
    // This goes through the overridden done, so pending changes are written before the window
    // closes.
    connect(Command1, &QPushButton::clicked, this, [this] { done(QDialog::Accepted); });

    // The headings must be loaded before montrer_intitules reads them.
    edition_.charger();
    montrer_intitules();
    boutons_intitules(false);
    // Words belong to a heading's file: nothing can be typed before one is clicked.
    boutons_mots(false);
    mot->setEnabled(false);
    // Emptying a list needs a chosen heading, so the button waits for the first heading click.
    Command2->setEnabled(false);
    centrer_sur_ecran(*this);
}

void edit_listes::montrer_intitules()
{
    Liste_outils->clear();
    Liste_outils->addItems(edition_.intitules());
}

void edit_listes::montrer_mots()
{
    liste_mots->clear();
    liste_mots->addItems(edition_.mots());
}

void edit_listes::boutons_intitules(bool actifs)
{
    mod_outils->setEnabled(actifs);
    sup_outils->setEnabled(actifs);
    ajout_outils->setEnabled(actifs);
}

void edit_listes::boutons_mots(bool actifs)
{
    modifier->setEnabled(actifs);
    supprimer->setEnabled(actifs);
    ajouter->setEnabled(actifs);
}

void edit_listes::signaler(const QString &erreur)
{
    message_ok(this, message_erreur_enregistrement + u'\n' + erreur);
}

void edit_listes::cliquer_intitule(int rang)
{
    // The first row gives k = 1, the heading whose file is liste1.txt.
    const int k = rang + 1;
    // The error is reported, but the screen still switches, because the model has switched to
    // heading k anyway.
    if (QString erreur; !edition_.choisir_intitule(k, &erreur))
        signaler(erreur);
    mod_outils->setEnabled(true);
    // Deleting is allowed only on the last heading: with 5 headings, row 4 gives k = 5 and turns
    // the button on, while any other row turns it off.
    sup_outils->setEnabled(edition_.suppression_permise(k));
    // The heading is shown trimmed in the box so that it can be edited.
    nom_outil->setText(sans_espaces_autour(Liste_outils->item(rang)->text()));
    nom_liste->setText(edition_.nom_liste());
    montrer_mots();
    mot->setEnabled(true);
    Command2->setEnabled(true);
}

void edit_listes::ajouter_intitule()
{
    // The text is taken untrimmed, unlike the text copied in from a clicked row.
    const QString texte = nom_outil->text();
    if (texte.isEmpty())
        return;
    // The model appends the heading before it writes its file, so the list is refreshed even when
    // that write fails.
    if (QString erreur; !edition_.ajouter_intitule(texte, &erreur))
        signaler(erreur);
    montrer_intitules();
    nom_outil->clear();
    // The add button stays off until the next mouse press in nom_outil.
    boutons_intitules(false);
}

void edit_listes::modifier_intitule()
{
    // currentRow() is -1 when no row is current, and then nothing happens.
    const int rang = Liste_outils->currentRow();
    if (nom_outil->text().isEmpty() || rang < 0)
        return;
    // Only the model's list changes here; the headings file is written when the window closes.
    edition_.modifier_intitule(rang + 1, nom_outil->text());
    montrer_intitules();
    nom_outil->clear();
    boutons_intitules(false);
}

void edit_listes::supprimer_intitule()
{
    const int rang = Liste_outils->currentRow();
    if (nom_outil->text().isEmpty() || rang < 0)
        return;
    // The model ignores every row but the last one, so a stale current row removes nothing.
    edition_.supprimer_intitule(rang + 1);
    montrer_intitules();
    nom_outil->clear();
    boutons_intitules(false);
}

void edit_listes::cliquer_mot(int rang)
{
    // The item " word " is shown without its spaces, so an edit starts from the bare word.
    mot->setText(sans_espaces_autour(liste_mots->item(rang)->text()));
    modifier->setEnabled(true);
    supprimer->setEnabled(true);
    // The model counts a mere click as a change, so this file will be rewritten, trimmed, when the
    // heading changes or the window closes.
    edition_.cliquer_mot(rang);
}

void edit_listes::ajouter_mot()
{
    if (mot->text().isEmpty())
        return;
    // The model stores the word as " word", with one leading space.
    edition_.ajouter_mot(mot->text());
    montrer_mots();
    mot->clear();
    boutons_mots(false);
}

void edit_listes::modifier_mot()
{
    // A row counts only when its item is both current and selected; otherwise rang is -1 and
    // nothing changes.
    const int rang = liste_mots->currentItem() && liste_mots->currentItem()->isSelected() ? liste_mots->currentRow() : -1;
    if (mot->text().isEmpty() || rang < 0)
        return;
    // Word positions go to the model from 0, unlike heading numbers.
    edition_.modifier_mot(rang, mot->text());
    montrer_mots();
    mot->clear();
    boutons_mots(false);
}

void edit_listes::supprimer_mot()
{
    const int rang = liste_mots->currentItem() && liste_mots->currentItem()->isSelected() ? liste_mots->currentRow() : -1;
    if (mot->text().isEmpty() || rang < 0)
        return;
    edition_.supprimer_mot(rang);
    montrer_mots();
    mot->clear();
    boutons_mots(false);
}

void edit_listes::vider_liste()
{
    // The default answer is "no", so pressing Enter at the prompt keeps the words.
    if (!message_oui_non(this, QStringLiteral("Êtes-vous sûr? "), icone_message::aucune, reponse_defaut::non))
        return;
    // Only the shown words are cleared; the model marks them changed, so the file is emptied when
    // the heading changes or the window closes.
    edition_.vider_mots();
    montrer_mots();
}

void edit_listes::aide()
{
    message_ok(this, QStringList{
                         QStringLiteral("Cet utilitaire, permet de créer et modifier les listes personnelles de mots,"),
                         QStringLiteral("pour l'Ouvrane d'écriture!"),
                         QStringLiteral("A gauche, vous avez le liste des INTITULES"),
                         QStringLiteral("A droite, les MOTS correspondant à chaque INTITULE"),
                         QString(49, u'-'),
                         QStringLiteral("On peut modifier les intitulés, mais ATTENTION,"),
                         QStringLiteral("chaque intitulé reste en relation avec son fichier:"),
                         QStringLiteral("Ainsi au premier intitulé correspond le fichier liste1.txt"),
                         QStringLiteral("au deuxième intitulé correspond le fichier liste2.txt"),
                         QStringLiteral("etc..."),
                     }.join(u'\n'));
}

void edit_listes::done(int resultat)
{
    // done can be reached more than once, through Command1 and through reject(). The flag lets
    // only the first call write the files.
    if (!fermeture_) {
        fermeture_ = true;
        QStringList erreurs;
        // Each failed write gets its own message box, and the window closes afterwards all the
        // same.
        edition_.fermer(&erreurs);
        for (const QString &erreur : erreurs)
            signaler(erreur);
    }
    QDialog::done(resultat);
}

bool edit_listes::eventFilter(QObject *objet, QEvent *evenement)
{
    if (evenement->type() == QEvent::MouseButtonPress) {
        if (objet == nom_outil)
            ajout_outils->setEnabled(true);
        else if (objet == mot && mot->isEnabled())
            ajouter->setEnabled(true);
    } else if (objet == mot && evenement->type() == QEvent::KeyPress) {
        const int touche = static_cast<QKeyEvent *>(evenement)->key();
        if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
            if (!mot->text().isEmpty())
                ajouter_mot();
            // Enter is consumed even when the box is empty, so no other handler of the dialog sees
            // it.
            return true;
        }
    }
    return QDialog::eventFilter(objet, evenement);
}
