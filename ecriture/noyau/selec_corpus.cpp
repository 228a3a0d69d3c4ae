/*
 * Runs the modal book chooser: a list of the book files found in the application folder, with an
 * instruction that depends on the purpose (reading or adding). choisir fills the list, shows the
 * window and waits in a modal loop, then returns the file taken or nothing. A click or Enter on a
 * row has the book examined for that purpose; only an accepted one is kept, handed to the ouvrir_
 * callback and the window hidden, while a refused one only brings up a message. Closing without a
 * choice is blocked on the first opening while some book can be accepted.
 */
#include "selec_corpus.h"

#include "choix_livres.h"
#include "etat_gravon.h"
#include "base/liste_livres.h"
#include "parole/parole.h"
#include "ui/bouton_image.h"
#include "ui/controles_places.h"
#include "ui/indications_fenetre.h"
#include "ui/liste_sans_choix.h"
#include "ui/mesures.h"
#include "ui/messages.h"
#include "ui/modal.h"
#include "ui/noms_controles.h"
#include "ui/pointeur.h"
#include "ui/polices.h"
#include "ui/sortie.h"
#include "ui/ordre_tabulation.h"

#include <QLabel>
#include <QListWidget>

namespace {

void couleurs(QWidget *w, const QColor &fond, const QColor &texte = Qt::black)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, fond);
    p.setColor(QPalette::Base, fond);
    p.setColor(QPalette::WindowText, texte);
    p.setColor(QPalette::Text, texte);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

} // namespace

selec_corpus::selec_corpus(const EtatGravon &etat, std::function<void(const QString &)> ouvrir, QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), etat_(etat), ouvrir_(std::move(ouvrir))
{
    tabulation_en_lecture(*this);
    setWindowTitle(QStringLiteral("Gravon"));
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(px_taille(6555, 4425));
    couleurs(this, Qt::white);

    const QColor vert = couleur_vb(0x00C0FFC0);
    Allure bandeau;
    bandeau.fond = vert;
    bandeau.couleur = Qt::black;
    bandeau.cadre = true;
    // bandeau is changed only after Label1 is made: Label1 is a framed green band, and Label2 the
    // centred, wrapped instruction inside it.
    Label1 = nouvelle_etiquette(this, QString(), px_rect(0, 0, 6555, 825), bandeau);
    bandeau.cadre = false;
    bandeau.police = police(police_comic, 12);
    bandeau.alignement = Qt::AlignCenter;
    bandeau.retour_ligne = true;
    Label2 = nouvelle_etiquette(this, QString(), px_rect(900, 90, 4770, 690), bandeau);

    Command3d7 = new bouton_image(this, QStringLiteral("ecouter"), QStringLiteral("écouter le texte ci-dessus"), 30);
    Command3d7->placer(105, 90, 555, 555);
    connect(Command3d7, &bouton_image::clique, this, &selec_corpus::dire_consigne);

    Command1 = new bouton_image(this, QStringLiteral("fleche_retour"), QStringLiteral("fermer"), 30);
    Command1->placer(5910, 90, 555, 555);
    connect(Command1, &bouton_image::clique, this, &selec_corpus::fermer_sans_choix);

    List1 = new QListWidget(this);
    List1->setGeometry(px_rect(0, 765, 6555, 3660));
    List1->setFont(police(police_comic, 21.75));
    couleurs(List1, couleur_vb(0x0000FFFF), couleur_vb(0x00C00000));
    // The row index is also the index into livres_, since charger builds the titles in the same
    // order.
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem *item) { choisir_livre(List1->row(item)); });

    // Enter opens the book highlighted, as its click does.
    valider_par_entree(List1, [this](int ligne) { choisir_livre(ligne); });

    nommer({{this, "selec_corpus"}, {Label1, "Label1"}, {Label2, "Label2"}, {Command3d7, "Command3d7"},
            {Command1, "Command1"}, {List1, "List1"}});
    // No window button: the way out is Command1 alone, which the window
    // manager's close and Escape take while it is enabled.
    sans_boutons_de_fenetre(*this);
    donner_sortie(*this, [this] {
        if (Command1->isEnabled())
            fermer_sans_choix();
    });
}

void selec_corpus::charger()
{
    // Cleared on every load, so a window closed without a choice makes choisir return nothing.
    livre_choisi_.reset();
    livres_ = fichiers_livres(etat_.dossier_appli);
    // The first opening cannot be closed without a choice, unless no book can be
    // chosen at all: the pupil is never trapped.
    const bool fermable = !premiere_ouverture_ || !livre_acceptable_parmi(etat_.dossier_appli, livres_, but_);
    Command1->setEnabled(fermable);
    const bool lecture = but_ == but_choix::lire;
    Label2->setText(lecture ? consigne_lecture : consigne_ajout);
    Command3d7->setVisible(lecture);
    QStringList titres;
    // One title per file, in order, which keeps list rows and livres_ aligned for choisir_livre.
    for (const QString &f : std::as_const(livres_))
        titres << titre_liste(f);
    remplir_sans_choix(List1, titres);
}

void selec_corpus::montrer(but_choix but)
{
    but_ = but;
    charger();
    centrer_sur_ecran(*this);
    show();
    raise();
    activateWindow();
    // The keys go to the list: the arrows highlight a book, Enter opens it.
    List1->setFocus();
}

std::optional<QString> selec_corpus::choisir(but_choix but)
{
    montrer(but);
    montrer_modal(*this);
    // Read only after montrer_modal returns: a file when choisir_livre accepted one, nothing when
    // the window was closed without a choice.
    return livre_choisi_;
}

void selec_corpus::choisir_livre(int position)
{
    // Rows outside the list, such as -1, are ignored and the window stays open.
    if (position < 0 || position >= livres_.size())
        return;
    // Cleared before the examination, so even after a refused book the next load lets the window
    // be closed.
    premiere_ouverture_ = false;
    const QString fichier = livres_.at(position);
    // A refused book is never opened: the book shown stays the open one.
    QString raison;
    switch (examiner_livre(etat_.chemin(fichier), but_, &raison)) {
    case accueil_livre::illisible:
        message_ok(this, QStringLiteral("Ce livre ne peut pas être ouvert!\n") + raison, icone_message::avertissement);
        return;
    case accueil_livre::vide:
        message_ok(this, QStringLiteral("Il n'y a pas encore de texte dans ce livre!"));
        return;
    case accueil_livre::accepte:
        break;
    }
    // The choice is recorded before the callback and the hide, so choisir returns it once the
    // modal wait ends.
    livre_choisi_ = fichier;
    ouvrir_(fichier);
    hide();
}

void selec_corpus::fermer_sans_choix()
{
    livre_choisi_.reset();
    hide();
}

void selec_corpus::dire_consigne()
{
    // The button is disabled and the hourglass shown while dire runs, then both restored.
    Command3d7->setEnabled(false);
    montrer_sablier();
    dire(consigne_lecture);
    pointeur_normal();
    Command3d7->setEnabled(true);
}
