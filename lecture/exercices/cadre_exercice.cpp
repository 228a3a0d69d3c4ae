/*
 * Supplies the frame every exercise screen shares: the pupil's name, a panel of lights set from
 * fiche_, buttons for results, exit, a new round and stopping speech, and bonus pictures along the
 * bottom. ouvrir_exercice loads the pupil's row for this exercise into fiche_, prepares the round
 * and lights the panel. Notes go into fiche_ as rounds end, and closeEvent writes the change since
 * opening to the pupils file once, then closes it. The speech helpers wrap dire and arreter_parole
 * with the speed each use wants. regler_cadre lets an exercise recentre the name, move the sound
 * button's jump, or swap the fixed bonus row for figures placed one by one.
 */
#include "cadre_exercice.h"

#include "ui/sortie.h"

#include "base/eleves.h"
#include "noyau/etat_sorbel.h"
#include "noyau/results.h"
#include "parole/parole.h"
#include "ui/noms_controles.h"
#include "ui/bouton_image.h"
#include "ui/dessins.h"
#include "ui/mesures.h"
#include "ui/messages.h"
#include "ui/pointeur.h"
#include "ui/polices.h"
#include "ui/ressource_une_fois.h"

#include <QAbstractEventDispatcher>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFrame>
#include <QLabel>

void charger_dessins_exercices()
{
    RESSOURCE_UNE_FOIS(dessins_exercices);
}

Allure allure_score()
{
    Allure score;
    score.police = police(police_arial, 13.5, true);
    score.alignement = Qt::AlignCenter;
    return score;
}

Allure allure_score_encadre()
{
    Allure score;
    score.police = police(police_comic, 9.75);
    score.alignement = Qt::AlignCenter;
    score.cadre = true;
    return score;
}

namespace {

// Left edges, in twips, of the eight bonus pictures. The constructor alternates their tops by 60
// twips: 5550, 5610, 5550 and so on.
constexpr int gauches_bonus[] = {1485, 2175, 2970, 3750, 4530, 5310, 6090, 6855};
constexpr int taille_bonus = 570;

} // namespace

cadre_exercice::cadre_exercice(EtatSorbel &etat, SlotExercice num_exo, const QPixmap &fond2, QWidget *parent)
    : ecran_maximise(parent), etat_(etat), fiche_(num_exo)
{
    // While another program holds the pupils file the screen stays painted;
    // the pupil's clicks wait for the end of the wait.
    eleves_.pendant_attente([] {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (auto *boucle = QAbstractEventDispatcher::instance())
            boucle->wakeUp();
    });
    charger_dessins_exercices();
    // A null picture leaves the second background unchanged.
    if (!fond2.isNull())
        changer_image_fond2(fond2);
    image_aire()->setPixmap(dessin(QStringLiteral("exo_fond"), fond()->size()));
    image_aire()->show();

    Allure nom;
    nom.police = police(police_arial, 13.5, true);
    nom.couleur = Qt::blue;
    nom.alignement = Qt::AlignRight | Qt::AlignVCenter;
    nom_eleve = nouvelle_etiquette(fond(), QString(), px_rect(3690, 270, 1815, 360), nom);

    Panel3D1 = new QFrame(fond());
    Panel3D1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    Panel3D1->setLineWidth(2);
    Panel3D1->setAutoFillBackground(true);
    Panel3D1->setGeometry(px_rect(6300, 270, 2895, 465));
    // Lights are 270 twips apart, starting at 90: light 2 sits at 630.
    for (int k = 0; k < nb_voyants_max; ++k) {
        Image2.append(nouveau_dessin(Panel3D1, QStringLiteral("voyant_gris"), 90 + 270 * k, 90, 255, 285));
        Image2.last()->setObjectName(QStringLiteral("Image2_%1").arg(k));
    }

    Image1 = new bouton_image(fond(), QStringLiteral("exo_resultats"), QStringLiteral("résultats"), 0);
    Image1->placer(5670, 270, 480, 480);
    Image6 = new bouton_image(fond(), QStringLiteral("fleche_retour"), QString(), 30);
    Image6->placer(8505, 5430, 480, 480);
    de = new bouton_image(fond(), QStringLiteral("de"), QStringLiteral("nouvel exercice"), 50);
    de->placer(8160, 2880, 480, 480);
    // The die and the sound button start hidden; recommencer_exercice hides both again.
    de->hide();
    sound = new bouton_image(fond(), QStringLiteral("exo_sans_son"), QString(), 30);
    sound->placer(1320, 240, 480, 480);
    sound->hide();
    // The count matches gauches_bonus's eight entries; montrer_bonus shows one of them by index.
    for (int k = 0; k < 8; ++k) {
        QLabel *b = nouveau_dessin(fond(), QStringLiteral("exo_bonus"), gauches_bonus[k], 5550 + (k % 2) * 60,
                                   taille_bonus, taille_bonus);
        b->hide();
        b->setObjectName(QStringLiteral("bonus_%1").arg(k));
        bonus.append(b);
    }
    nommer({{nom_eleve, "nom_eleve"}, {Panel3D1, "Panel3D1"}, {Image1, "Image1"}, {Image6, "Image6"}, {de, "de"},
            {sound, "sound"}});

    connect(Image1, &bouton_image::clique, this, &cadre_exercice::voir_resultats);
    connect(Image6, &bouton_image::clique, this, &cadre_exercice::quitter_exercice);
    // The window manager's close and Escape leave as the exit arrow does: the
    // run's mark, then the pupil's row.
    donner_sortie(*this, [this] { quitter_exercice(); });
    connect(de, &bouton_image::clique, this, &cadre_exercice::recommencer_exercice);
    connect(sound, &bouton_image::clique, this, [] { arreter_parole(); });
}

cadre_exercice::~cadre_exercice() = default;

void cadre_exercice::ouvrir_cadre(const QColor &couleur_voyants)
{
    // The Window colour fills the panel because autoFillBackground was set in the constructor.
    QPalette p = Panel3D1->palette();
    p.setColor(QPalette::Window, couleur_voyants);
    Panel3D1->setPalette(p);
    // Every light is reset to grey here. afficher_voyants lights the earned ones later, and only
    // if the opening did not fail.
    for (QLabel *voyant : Image2)
        voyant->setPixmap(dessin(QStringLiteral("voyant_gris"), voyant->size()));
    nom_eleve->setText(etat_.eleve_courant);
}

void cadre_exercice::ouvrir_exercice(const QColor &couleur_voyants)
{
    ouvrir_cadre(couleur_voyants);
    trouver_fiche_eleve();
    preparer_partie();
    // When ouverture_manquee_ is set, the lights stay grey as ouvrir_cadre left them.
    if (!ouverture_manquee_)
        afficher_voyants();
}

void cadre_exercice::dire_mot(const QString &mot)
{
    // Speech still under way is stopped before the word is spoken.
    arreter_parole();
    dire(mot);
}

void cadre_exercice::trouver_fiche_eleve()
{
    const QString &eleve = etat_.eleve_courant;
    // trouvee stays empty when no pupil is chosen or the file cannot be used; fiche_.charger then
    // gets no row.
    std::optional<CaseExercice> trouvee;
    // Without a chosen pupil no row is looked for: nothing can be recorded.
    if (etat_.eleve_choisi()) {
        // Opened on first need and kept open until closeEvent closes it.
        if (!eleves_.est_ouverte())
            eleves_.ouvrir(etat_.dossier_appli);
        if (eleves_.choisir(etat_.groupe_courant, eleve)) {
            trouvee = eleves_.lire_case(num_exo());
        } else if (eleves_.occupee()) {
            // Held by another program: the marks earned now are kept and written later.
            trouvee = CaseExercice{};
        } else if (!eleves_.est_ouverte()) {
            message_ok(this, QStringLiteral("Le fichier des élèves ne peut pas être ouvert : les résultats ne seront pas enregistrés.\n")
                                 + eleves_.erreur(),
                       icone_message::avertissement);
        }
    }
    fiche_.charger(eleve, trouvee);
}

void cadre_exercice::afficher_voyants()
{
    // Example: with 3 from fiche_, lights 0, 1 and 2 turn green and the rest grey.
    voyants_verts_ = fiche_.voyants();
    for (int k = 0; k < Image2.size(); ++k) {
        QLabel *voyant = Image2.at(k);
        voyant->setPixmap(dessin(k < voyants_verts_ ? QStringLiteral("voyant_vert") : QStringLiteral("voyant_gris"),
                                 voyant->size()));
    }
    // repaint rather than update draws the lights at once, before any later work delays the event
    // loop.
    Panel3D1->repaint();
}

void cadre_exercice::enregistrer_note(std::optional<int> note)
{
    fiche_.enregistrer_note(note);
}

bool cadre_exercice::ecrire_fiche_eleve()
{
    // Nothing has changed since loading, so nothing is written, and that counts as success.
    if (!fiche_.a_ecrire())
        return true;
    const CaseExercice avant = fiche_.valeurs_initiales();
    const CaseExercice apres = fiche_.valeurs();
    // Only the increase since the row was read is added, not the totals. Example: read as 40 over
    // 5 runs, now 52 over 6, so 12 and 1 are added.
    switch (eleves_.ajouter_a_case(num_exo(), {apres.somme - avant.somme, apres.nombre - avant.nombre})) {
    case BaseEleves::Ecriture::ecrite:
        break;
    case BaseEleves::Ecriture::en_attente:
        message_ok(this, QStringLiteral("Un autre programme utilise le fichier des élèves. Les résultats de %1 sont gardés "
                                        "et seront enregistrés dès que possible : rien n'est perdu.")
                             .arg(etat_.eleve_courant),
                   icone_message::information);
        break;
    case BaseEleves::Ecriture::eleve_efface:
        // The teacher deleted the pupil meanwhile: there is no record left to
        // write into, and nothing to keep for later.
        message_ok(this, QStringLiteral("Les résultats de %1 ne sont pas enregistrés.\n").arg(etat_.eleve_courant)
                             + eleves_.erreur(),
                   icone_message::information);
        break;
    case BaseEleves::Ecriture::refusee:
        // Neither written nor kept for later (a full disk refuses both): said plainly.
        message_ok(this, QStringLiteral("Les résultats de %1 n'ont pas pu être enregistrés. Ils n'ont pas pu être gardés "
                                        "pour plus tard : les notes de cette visite sont perdues.\n")
                                 .arg(etat_.eleve_courant)
                             + eleves_.erreur(),
                   icone_message::avertissement);
        // Only a refusal returns false and leaves the fiche unmarked. The pending and deleted
        // cases are marked as written.
        return false;
    }
    fiche_.marquer_ecrite();
    return true;
}

void cadre_exercice::voir_resultats()
{
    // Without a chosen pupil, the button does nothing.
    if (!etat_.eleve_choisi())
        return;
    ouvrir_resultats(etat_, resultats_de::eleve, this);
    // The results page closed: a control that had the keys gets them back with
    // the window; with none, they go to the button that opened the page.
    if (!focusWidget())
        Image1->prendre_clavier();
}

void cadre_exercice::quitter_exercice()
{
    // A refused exit leaves the screen as it is, speech included.
    if (!sortie_acceptee())
        return;
    arreter_parole();
    montrer_sablier();
    // The round's note is stored before close, because closeEvent writes fiche_ to the file.
    enregistrer_note(note_partie());
    close();
    // Reset after close returns, by which time closeEvent has written the file.
    pointeur_normal();
}

void cadre_exercice::recommencer_exercice()
{
    sound->hide();
    arreter_parole();
    // The ending round's note is kept in fiche_ before another round starts; nothing reaches the
    // file until closing.
    enregistrer_note(note_partie());
    nouvelle_partie();
    de->hide();
    afficher_voyants();
}

void cadre_exercice::dire_correction(const QString &texte)
{
    // Corrections are spoken at normal speed and waited for, unlike ecouter_texte and message_fin,
    // which do not call attendre_fin_parole.
    regler_vitesse(vitesse_normale);
    dire(texte);
    attendre_fin_parole();
}

void cadre_exercice::ecouter_texte(const QString &texte)
{
    arreter_parole();
    regler_vitesse(vitesse_defaut());
    dire(texte);
}

void cadre_exercice::message_fin(const QString &texte, int vitesse)
{
    // Unlike ecouter_texte, this does not stop speech already under way.
    regler_vitesse(vitesse);
    dire(texte);
}

void cadre_exercice::regler_cadre(const reglages_cadre &r)
{
    if (r.nom_centre) {
        nom_eleve->setGeometry(px_rect(3690, 360, 1815, 285));
        nom_eleve->setAlignment(Qt::AlignCenter);
        nom_eleve->setFont(police(police_comic, 8.25));
    }
    if (!r.saut_sound.isNull())
        sound->regler_saut(r.saut_sound.x(), r.saut_sound.y());
    if (r.figures_creees) {
        // The eight fixed pictures give way to a single hidden one at the given place;
        // montrer_bonus makes the others.
        qDeleteAll(bonus);
        bonus.clear();
        const QRect &place = *r.figures_creees;
        QLabel *b0 = nouveau_dessin(fond(), QStringLiteral("exo_figure"), place.left(), place.top(), place.width(),
                                    place.height());
        b0->hide();
        b0->setObjectName(QStringLiteral("bonus_0"));
        bonus.append(b0);
        figures_.emplace(place, QSize(885, 1245));
    }
}

void cadre_exercice::montrer_bonus(int k)
{
    if (figures_) {
        // ajouter takes the 1-based bonus count; when it gives no figure, nothing is shown.
        const std::optional<figure_bonus> f = figures_->ajouter(k + 1);
        if (!f)
            return;
        // A new label is made when k reaches the end of the list, so with figures the list grows
        // one at a time.
        if (k >= bonus.size()) {
            bonus.append(nouvelle_image(fond(), {}));
            bonus.last()->setObjectName(QStringLiteral("bonus_%1").arg(bonus.size() - 1));
        }
        QLabel *b = bonus.at(k);
        b->setGeometry(px_rect(f->place.left(), f->place.top(), f->place.width(), f->place.height()));
        b->setPixmap(dessin_twips(f->mascotte ? QStringLiteral("exo_mascotte") : QStringLiteral("exo_figure"),
                                  f->place.width(), f->place.height()));
        b->show();
        b->raise();
        return;
    }
    // Without figures, an index outside the pictures is ignored.
    if (k >= 0 && k < bonus.size())
        bonus.at(k)->show();
}

void cadre_exercice::cacher_bonus()
{
    if (figures_) {
        // The created figures go; bonus(0) stays, hidden.
        while (bonus.size() > 1)
            delete bonus.takeLast();
        figures_->vider();
    }
    for (QLabel *b : bonus)
        b->hide();
}

void cadre_exercice::closeEvent(QCloseEvent *e)
{
    // fermeture_faite_ makes the write and the closing happen once, even if closeEvent runs again.
    if (!fermeture_faite_) {
        fermeture_faite_ = true;
        // The result is not used here: a refusal has already shown its own message.
        ecrire_fiche_eleve();
        eleves_.fermer();
    }
    ecran_maximise::closeEvent(e);
}

void montrer_exercice(cadre_exercice *ecran)
{
    // With WA_DeleteOnClose the screen deletes itself after closing, so callers must not keep the
    // pointer past the close.
    ecran->setAttribute(Qt::WA_DeleteOnClose);
    ecran->afficher_maximise();
}

void cadre_exercice::nouvelle_partie()
{
    // The bonuses are cleared before the next round is prepared.
    cacher_bonus();
    preparer_partie();
}
