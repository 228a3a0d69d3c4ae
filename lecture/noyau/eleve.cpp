/*
 * A maximised teacher screen for groups and pupils: two lists with their names and pictures, and
 * buttons to add, delete, see results, see known words, change the password and switch teacher
 * mode. All data goes through gestion_. Each action calls it, passes the message it returns to
 * signaler, which shows only a non-empty one, then calls actualiser. actualiser refills the labels
 * and lists and hides the buttons gestion_ does not allow. Every way out emits quitte with the
 * pupil and group shown, then closes.
 */
#include "eleve.h"

#include "outils_classe.h"
#include "etat_sorbel.h"
#include "liste_mots_connus.h"
#include "ui/motpasse.h"
#include "ui/mp.h"
#include "results.h"
#include "ui/bouton_image.h"
#include "ui/controles_places.h"
#include "ui/dessins.h"
#include "ui/liste_sans_choix.h"
#include "ui/mesures.h"
#include "ui/messages.h"
#include "ui/noms_controles.h"
#include "ui/pointeur.h"
#include "ui/polices.h"
#include "ui/sortie.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

const QColor bleu_clair(128, 255, 255);
const QColor vert_clair(128, 255, 128);

// Setting Base as well as Window colours the inside of the lists too, not only plain widgets.
void colorer_fond(QWidget *w, const QColor &c)
{
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Window, c);
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
}

// The names and their pictures are drawn inside a thin box.
QLabel *encadree(QLabel *l)
{
    l->setFrameShape(QFrame::Box);
    return l;
}

QListWidget *liste(QWidget *parent, const QRect &place, const QColor &fond)
{
    auto *l = new QListWidget(parent);
    l->setGeometry(place);
    l->setFont(police(police_comic, 9.75));
    colorer_fond(l, fond);
    return l;
}

// The drawing is made at the label's size and kept scaled to it.
QLabel *image_encadree(QWidget *parent, const QRect &place, const QString &nom)
{
    QLabel *l = encadree(nouvelle_etiquette(parent, {}, place));
    l->setScaledContents(true);
    l->setPixmap(dessin(nom, place.size()));
    return l;
}

} // namespace

eleve::eleve(EtatSorbel &etat, QWidget *parent, const QPixmap &image_fond2)
    : ecran_maximise(parent), etat_(etat), gestion_(etat)
{
    charger_dessins_classe();
    pointeur_normal();
    setCursor(Qt::ArrowCursor);
    colorer_fond(this, QColor(128, 0, 0));
    if (!image_fond2.isNull())
        changer_image_fond2(image_fond2);
    changer_image_aire(QStringLiteral("papier"));
    QWidget *aire = fond();

    Allure noms;  // the shown group and pupil
    noms.police = police(police_comic, 9.75, true);
    noms.alignement = Qt::AlignCenter;
    Image1 = image_encadree(aire, px_rect(1170, 945, 510, 510), QStringLiteral("classe/groupe"));
    noms.nom = "nom_gr";
    noms.fond = bleu_clair;
    nom_gr = encadree(nouvelle_etiquette(aire, {}, px_rect(1800, 1035, 2400, 405), noms));
    List2 = liste(aire, px_rect(1800, 1540, 2400, 2730), bleu_clair);
    Image3 = image_encadree(aire, px_rect(5220, 945, 510, 510), QStringLiteral("classe/eleve"));
    noms.nom = "nom_eleve";
    noms.fond = vert_clair;
    nom_eleve = encadree(nouvelle_etiquette(aire, {}, px_rect(5850, 1035, 2400, 405), noms));
    List1 = liste(aire, px_rect(5850, 1540, 2400, 2730), vert_clair);

    Allure bouton;
    bouton.police = police_sans_serif(8.25, true);
    bouton.bouton_par_defaut = false;
    // A pointer to member per row lets one loop create and store all nine buttons. Their positions
    // are in the same units as the other px_rect calls.
    const struct {
        QPushButton *eleve::*membre;
        const char *nom;
        const char *texte;
        int gauche, haut, largeur, hauteur;
    } boutons[] = {
        {&eleve::ajout_gr, "ajout_gr", "ajouter un groupe", 1800, 4350, 2400, 400},
        {&eleve::effac_gr, "effac_gr", "effacer le groupe", 1800, 4815, 2400, 400},
        {&eleve::resul_groupe, "resul_groupe", "voir résultats du groupe", 1800, 5310, 2400, 400},
        {&eleve::Command2, "Command2", "Changer Mot de passe", 1800, 6030, 2400, 375},
        {&eleve::ajout, "ajout", "ajouter un élève", 5850, 4365, 2400, 400},
        {&eleve::effac, "effac", "effacer l'élève", 5850, 4815, 2400, 400},
        {&eleve::resultats, "resultats", "voir résultats de l'élève", 5850, 5280, 2400, 400},
        {&eleve::Command3, "Command3", "mots connus par l'élève", 5850, 5745, 2400, 400},
        {&eleve::Command1, "Command1", "Mode enseignant", 5850, 6240, 2385, 450},
    };
    for (const auto &b : boutons) {
        bouton.nom = b.nom;
        this->*b.membre = nouveau_bouton(aire, QString::fromUtf8(b.texte),
                                         px_rect(b.gauche, b.haut, b.largeur, b.hauteur), bouton);
    }
    // The prompt, report and refresh are shared by adding a group and adding a pupil; only the
    // gestion_eleves method passed in differs.
    connect(ajout_gr, &QPushButton::clicked, this, [this] {
        demander_nom(QStringLiteral("nom du groupe?"), &gestion_eleves::ajouter_groupe);
    });
    connect(effac_gr, &QPushButton::clicked, this, &eleve::effacer_groupe);
    connect(resul_groupe, &QPushButton::clicked, this, &eleve::resultats_groupe);
    connect(Command2, &QPushButton::clicked, this, &eleve::changer_mot_de_passe);
    connect(ajout, &QPushButton::clicked, this, [this] {
        demander_nom(QStringLiteral("nom de l'élève?"), &gestion_eleves::ajouter_eleve);
    });
    connect(effac, &QPushButton::clicked, this, &eleve::effacer_eleve);
    connect(resultats, &QPushButton::clicked, this, &eleve::resultats_eleve);
    connect(Command3, &QPushButton::clicked, this, &eleve::mots_connus);
    connect(Command1, &QPushButton::clicked, this, &eleve::basculer_mode);

    Image4 = new bouton_image(aire, QStringLiteral("aide"), {}, 30);
    Image4->placer(8580, 270, 480, 480);
    connect(Image4, &bouton_image::clique, this, &eleve::aide);
    Image6 = new bouton_image(aire, QStringLiteral("fleche_retour"), {}, 30);
    Image6->placer(8505, 5340, 480, 480);
    nommer({{Image1, "Image1"}, {List2, "List2"}, {Image3, "Image3"}, {List1, "List1"}, {Image4, "Image4"},
            {Image6, "Image6"}});
    connect(Image6, &bouton_image::clique, this, [this] { sortir(*this); });
    // Every road out tells the exercise page the pupil and group it now shows.
    donner_sortie(*this, [this] {
        // The signal is emitted before close(), so the receiver gets the pupil and the group label
        // as they stand now.
        emit quitte(etat_.eleve_courant, nom_gr->text());
        close();
    });

    nommer({{Image1, "Image1"}, {nom_gr, "nom_gr"}, {List2, "List2"}, {Image3, "Image3"}, {nom_eleve, "nom_eleve"},
            {List1, "List1"}, {ajout_gr, "ajout_gr"}, {effac_gr, "effac_gr"}, {resul_groupe, "resul_groupe"},
            {Command2, "Command2"}, {ajout, "ajout"}, {effac, "effac"}, {resultats, "resultats"},
            {Command3, "Command3"}, {Command1, "Command1"}, {Image4, "Image4"}, {Image6, "Image6"}});

    // A click or Enter chooses a group or a pupil; the arrows only move the highlight.
    choisir_au_clic_ou_entree(List2, [this](const QString &groupe) {
        gestion_.choisir_groupe(groupe);
        actualiser();
    });
    choisir_au_clic_ou_entree(List1, [this](const QString &eleve) {
        gestion_.choisir_eleve(eleve);
        actualiser();
    });

    // A non-empty message from opening is shown before the first refresh.
    signaler(gestion_.ouvrir(etat_.dossier_appli));
    actualiser();
}

void eleve::signaler(const QString &message)
{
    if (!message.isEmpty())
        message_ok(this, message, icone_message::avertissement);
}

// The single refresh after any change. Each list is refilled with the shown entry selected. The
// results, known-words and mode buttons are never hidden here; the first two check for a chosen
// pupil themselves.
void eleve::actualiser()
{
    nom_gr->setText(gestion_.groupe_affiche());
    nom_eleve->setText(gestion_.eleve_affiche());
    remplir_avec_choix(List2, gestion_.groupes(), gestion_.groupe_affiche());
    remplir_avec_choix(List1, gestion_.eleves(), gestion_.eleve_affiche());
    const auto &v = gestion_.visibles();
    ajout_gr->setVisible(v.ajout_gr);
    Command2->setVisible(v.mot_de_passe);
    effac_gr->setVisible(v.effac_gr);
    resul_groupe->setVisible(v.resul_groupe);
    ajout->setVisible(v.ajout);
    effac->setVisible(v.effac);
    // The button names the mode a click switches to.
    Command1->setText(gestion_.mode_enseignant() ? QStringLiteral("Mode élève") : QStringLiteral("Mode enseignant"));
}

// Leaving teacher mode needs no password; entering it does. A refused password shows a message and
// returns without a refresh.
void eleve::basculer_mode()
{
    if (gestion_.mode_enseignant()) {
        gestion_.quitter_mode_enseignant();
    } else if (demander_mot_de_passe(etat_, this)) {
        gestion_.activer_mode_enseignant();
    } else {
        message_mot_de_passe_incorrect(this);
        return;
    }
    actualiser();
}

// Whatever boite_saisie returns is passed to the add method unchecked, and the refresh follows in
// every case.
void eleve::demander_nom(const QString &question, QString (gestion_eleves::*ajouter)(const QString &))
{
    const QString reponse = boite_saisie(this, question);
    signaler((gestion_.*ajouter)(reponse));
    actualiser();
}

void eleve::effacer_eleve()
{
    const QString question = QStringLiteral("Voulez-vous vraiment effacer ") + gestion_.eleve_affiche() + QLatin1Char('?');
    // The default answer is no, so Enter on this box does not delete.
    const bool effacer = message_oui_non(this, question, icone_message::question, reponse_defaut::non, QString());
    // A refusal still re-reads the pupils and reports what that returns.
    signaler(effacer ? gestion_.effacer_eleve() : gestion_.relire_eleves());
    actualiser();
}

void eleve::effacer_groupe()
{
    const QString question = QStringLiteral("Voulez-vous vraiment effacer ") + gestion_.groupe_affiche() + QLatin1Char('?');
    // Unlike the pupil case, a refusal here changes nothing and skips the refresh.
    if (!message_oui_non(this, question, icone_message::question, reponse_defaut::non, QString()))
        return;
    signaler(gestion_.effacer_groupe());
    actualiser();
}

void eleve::resultats_eleve()
{
    // A pupil's results need a chosen pupil, while group results are opened without any check.
    if (!etat_.eleve_choisi()) {
        message_ok(this, QStringLiteral("il faut sélectionner un élève!"));
        return;
    }
    ouvrir_resultats(etat_, resultats_de::eleve, this);
}

void eleve::resultats_groupe()
{
    ouvrir_resultats(etat_, resultats_de::groupe, this);
}

void eleve::mots_connus()
{
    if (!etat_.eleve_choisi()) {
        message_ok(this, QStringLiteral("il faut sélectionner un élève!"));
        return;
    }
    ouvrir_liste_mots_connus(etat_, this);
}

void eleve::changer_mot_de_passe()
{
    // The password dialog runs modally over this screen.
    mp dialogue(etat_, this);
    dialogue.exec();
}

void eleve::aide()
{
    message_ok(this, QStringLiteral("1-Cliquez sur un groupe pour faire afficher les élèves\n"
                                    "2-Cliquez sur un élève de la liste\n"
                                    "\n"
                                    "3-Cliquez sur la flêche pour revenir aux exercices\n"
                                    "\n"
                                    "Pour gérer:\n"
                                    "-les groupes\n"
                                    "-les élèves\n"
                                    "-les résultats\n"
                                    "\n"
                                    "Vous devez activer le mode enseignant"));
}
