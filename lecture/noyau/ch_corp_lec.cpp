/*
 * A frameless, application-modal window over the reading screen, in which a book is chosen and
 * validated. lister_livres fills the list from the book files and runs before montrer shows it.
 * choisir_livre test-opens the chosen file and passes it to the lecteur_livres, and valider_livre
 * asks that reader to open it. Label1's text marks a valid choice: it is cleared whenever a choice
 * fails, and both validation paths test it. The rows of List1 match the indices of livres_.
 */
#include "ch_corp_lec.h"

#include "quitter.h"
#include "ui/sortie.h"
#include "base/liste_livres.h"
#include "etat_sorbel.h"
#include "base/livre.h"
#include "parole/parole.h"
#include "texte/tri.h"
#include "ui/bouton_image.h"
#include "ui/controles_places.h"
#include "ui/dessins.h"
#include "ui/liste_sans_choix.h"
#include "ui/mesures.h"
#include "ui/noms_controles.h"
#include "ui/messages.h"
#include "ui/pointeur.h"
#include "ui/polices.h"
#include "ui/ordre_tabulation.h"

#include <QDir>
#include <QGuiApplication>
#include <QLabel>
#include <QKeyEvent>
#include <QListWidget>
#include <QScreen>

namespace {

// Changes one colour role on a copy of the widget's palette, then sets that copy back on the
// widget.
void couleur(QWidget *w, QPalette::ColorRole role, const QColor &c)
{
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}

} // namespace

ch_corp_lec::ch_corp_lec(EtatSorbel &etat, lecteur_livres &lecteur, QWidget *reading_screen)
    : QWidget(reading_screen, Qt::Dialog | Qt::FramelessWindowHint), etat_(etat), lecteur_(lecteur)
{
    tabulation_en_lecture(*this);
    setObjectName(QStringLiteral("ch_corp_lec"));
    // Application modal: the other windows take no input while this one shows.
    setWindowModality(Qt::ApplicationModal);
    setAutoFillBackground(true);
    couleur(this, QPalette::Window, couleur_vb(0x00C0FFFF));

    auto *consigne = nouvelle_etiquette(this, QStringLiteral("Clique sur le livre que tu veux lire!"),
                                        px_rect(1185, 135, 7000, 420),
                                        {.police = police(police_comic, 12), .couleur = QColor(0, 0, 255)});

    Command3d7 = new bouton_image(this, QStringLiteral("ecouter"), QStringLiteral("écouter le texte ci-dessus"), 30);
    Command3d7->placer(300, 105, 555, 555);
    connect(Command3d7, &bouton_image::clique, this, &ch_corp_lec::dire_consigne_livre);

    Label1 = nouvelle_etiquette(this, {}, px_rect(1035, 615, 7050, 870),
                                {.police = police(police_comic, 24), .fond = Qt::white, .alignement = Qt::AlignCenter});
    Label1->setFrameStyle(QFrame::Box | QFrame::Plain);

    List1 = new QListWidget(this);
    List1->setFont(police(police_comic, 21.75));
    List1->setGeometry(px_rect(1035, 1755, 7050, 3660));
    // A click chooses; Enter chooses the book highlighted and opens it.
    choisir_au_clic_ou_entree(List1, [this](int ligne) { choisir_livre(ligne); });
    valider_par_entree(List1, [this](int ligne) {
        // Enter on a row not yet chosen, or after a failed choice, chooses that row first.
        if (livres_.value(ligne) != livre_choisi_ || Label1->text().isEmpty())
            choisir_livre(ligne);
        // The book is opened only when that choice succeeded, since a failed one clears Label1.
        if (!Label1->text().isEmpty())
            valider_livre();
    });

    command1 = new bouton_image(this, QStringLiteral("fleche_rouge"), QStringLiteral("Valider et aller à la page principale"), 30);
    command1->placer(8100, 5985, 480, 480);
    command1->hide();
    connect(command1, &bouton_image::clique, this, &ch_corp_lec::valider_livre);

    // The way out when no book can be read: the reading screen's quit picture.
    quitter = new bouton_image(this, QStringLiteral("quitter"), QStringLiteral("quitter le programme"), 30);
    quitter->placer(300, 5865, 555, 600);
    connect(quitter, &bouton_image::clique, this, [] { quitter_programme(); });

    vide = new QWidget(this);
    vide->setAutoFillBackground(true);
    couleur(vide, QPalette::Window, couleur_vb(0x00FFC0FF));
    vide->setGeometry(px_rect(2505, 2475, 3915, 1665));
    nouvelle_etiquette(vide, QStringLiteral("Ce livre ne contient pas"), px_rect(150, 150, 3700, 420),
                       {.nom = "Label4", .police = police(police_comic, 15.75)});
    nouvelle_etiquette(vide, QStringLiteral("encore de texte !"), px_rect(150, 600, 3700, 420),
                       {.nom = "Label3", .police = police(police_comic, 15.75)});
    auto *fermer_vide = new bouton_image(vide, QStringLiteral("livre_vide"), {}, 0);
    fermer_vide->setObjectName(QStringLiteral("Image1"));
    // Bottom right of the panel: 3915 − 900 = 3015 and 1665 − 660 = 1005 twips.
    fermer_vide->placer(3915 - 900, 1665 - 660, 780, 600);
    connect(fermer_vide, &bouton_image::clique, vide, &QWidget::hide);
    vide->hide();

    nommer({{consigne, "Label2"}, {Command3d7, "Command3d7"}, {Label1, "Label1"}, {List1, "List1"},
            {command1, "command1"}, {quitter, "quitter"}, {vide, "vide"}});
    // Left only by a book validated (or, when none can be read, by quitting):
    // the window manager's close and Escape do nothing.
    sans_sortie(*this);
}

void ch_corp_lec::lister_livres()
{
    lecteur_.cacher_numeros();
    // Clears any earlier choice: there is no label text and no arrow until a book is chosen.
    command1->hide();
    Label1->clear();

    setGeometry(lecteur_.place_choix());

    livres_ = fichiers_livres(etat_.dossier_appli);
    QStringList noms;
    for (const QString &fichier : std::as_const(livres_))
        noms.append(fichier.left(fichier.size() - 4));
    // Nothing is chosen yet: nothing looks chosen, even once the list has the focus.
    remplir_sans_choix(List1, noms);
}

void ch_corp_lec::montrer()
{
    show();
    raise();
    activateWindow();
    // The keys go to the list: the arrows highlight a book, Enter opens it.
    List1->setFocus();
}

void ch_corp_lec::dire_consigne_livre()
{
    // The button stays disabled from before the call to dire until that call returns.
    Command3d7->setEnabled(false);
    montrer_sablier();
    dire(QStringLiteral("Clique sur le livre que tu veux lire! Puis sur la flêche rouge!"));
    pointeur_normal();
    Command3d7->setEnabled(true);
}

void ch_corp_lec::choisir_livre(int position)
{
    // An index outside the list, such as a negative one, does nothing.
    if (position < 0 || position >= livres_.size())
        return;
    livre_choisi_ = livres_.at(position);
    Label1->setText(livre_choisi_);
    // Shown before the trial opening and taken back if it fails.
    command1->show();
    vide->hide();

    // A file that is not a readable book leaves the open book as it was.
    Livre essai;
    if (!essai.ouvrir(etat_.chemin(livre_choisi_))) {
        const QString raison = essai.erreur();
        Label1->clear();
        command1->hide();
        message_ok(this, QStringLiteral("Le livre « %1 » ne peut pas être lu.\n%2")
                             .arg(livre_choisi_.left(livre_choisi_.size() - 4), raison),
                   icone_message::avertissement);
        return;
    }
    // The trial book is opened only to check the file, then closed before lecteur_.essayer_livre
    // receives the name.
    essai.fermer();

    lecteur_.essayer_livre(livre_choisi_);
    update();
}

void ch_corp_lec::valider_livre()
{
    if (Label1->text().isEmpty()) {
        message_ok(this, QStringLiteral("Il faut un livre!"));
        return;
    }
    // Hidden for every outcome; after an empty book it comes back only on a new choice.
    command1->hide();
    QString raison;
    // raison is passed by reference and shown in the unreadable case's message.
    switch (lecteur_.valider_livre(livre_choisi_, raison)) {
    case lecteur_livres::ouverture::illisible:
        // With Label1 cleared, validating asks for a book again.
        Label1->clear();
        message_ok(this, QStringLiteral("Le livre « %1 » ne peut pas être lu.\n%2")
                             .arg(livre_choisi_.left(livre_choisi_.size() - 4), raison),
                   icone_message::avertissement);
        return;
    case lecteur_livres::ouverture::ouvert:
        hide();
        Label1->clear();
        break;
    case lecteur_livres::ouverture::vide:
        // The window stays open, with the empty-book panel over the list.
        update();
        vide->show();
        vide->raise();
        break;
    }
}
