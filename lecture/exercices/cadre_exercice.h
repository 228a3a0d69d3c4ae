#pragma once

#include "base/eleves.h"
#include "fiche_exercice.h"
#include "figures_bonus.h"
#include "noyau/etat_sorbel.h"
#include "noyau/slot_exercice.h"
#include "ui/controles_places.h"
#include "ui/ecran_maximise.h"

#include <QColor>
#include <QList>
#include <optional>

class QFrame;
class QLabel;
class bouton_image;

// What a screen changes of the frame beyond the places of its pieces.
struct reglages_cadre {
    // The pupil's name centred in small blue Comic Sans, as the word exercises show it.
    bool nom_centre = false;
    // Where `sound` jumps while pressed, in twips (none: 30 right and down).
    QPoint saut_sound;
    // The reward figures created as right answers come, from `bonus(0)` at this
    // place: eight with random heights, then the mascot (none: the eight fixed figures).
    std::optional<QRect> figures_creees;
};

// The shell every exercise screen is built in: the maximised screen over the
// reading screen's background, the centred play area, the pupil's name, the ten
// lights of the screen's slot, results, exit, dice, `sound` and reward figures.
// The pupil's record is read at load and written once, when the screen closes.
// The pieces stand where the cloze with dragged words has them; a screen moves
// or hides what differs.
class cadre_exercice : public ecran_maximise
{
    Q_OBJECT
public:
    // `fond2`: the reading screen's background picture (none: the suite's own).
    cadre_exercice(EtatSorbel &etat, SlotExercice num_exo, const QPixmap &fond2, QWidget *parent = nullptr);
    ~cadre_exercice() override;

    int num_exo() const { return fiche_.num_exo(); }
    EtatSorbel &etat() const { return etat_; }
    const FicheExercice &fiche() const { return fiche_; }
    int voyants_verts() const { return voyants_verts_; }

    void ouvrir_cadre(const QColor &couleur_voyants);
    void trouver_fiche_eleve();
    void afficher_voyants();
    void enregistrer_note(std::optional<int> note);
    // Runs once, when the screen closes; a failure is told, never silent.
    bool ecrire_fiche_eleve();
    void voir_resultats();
    void quitter_exercice();
    void recommencer_exercice();
    // Said at the normal rate and waited for; clicks made meanwhile come afterwards.
    void dire_correction(const QString &texte);
    // The listen button: the whole text at the rate the kit had at start.
    void ecouter_texte(const QString &texte);
    // A word label pressed: what is being said stops and the word is said.
    void dire_mot(const QString &mot);
    // Said at `vitesse`, not waited for.
    void message_fin(const QString &texte, int vitesse);
    // Figure k (from 0) after the (k + 1)-th right answer.
    void montrer_bonus(int k);
    void cacher_bonus();

protected:
    // The frame's controls, which each screen places, shows or hides.
    QLabel *nom_eleve;
    QFrame *Panel3D1;          // the lights' panel
    QList<QLabel *> Image2;    // the ten lights, Image2_0 …
    bouton_image *Image1;      // results
    bouton_image *Image6;      // exit arrow
    bouton_image *de;          // new series
    bouton_image *sound;       // silences the end message
    QList<QLabel *> bonus;     // reward figures, bonus_0 …

    // Set by a screen's constructor, before it opens the exercise.
    void regler_cadre(const reglages_cadre &reglages);
    // The opening every exercise screen ends its construction with: the frame
    // in the lights' colour, the pupil's record, the run laid out, the lights.
    void ouvrir_exercice(const QColor &couleur_voyants);
    // The first run's layout, once the frame is open and the record read.
    virtual void preparer_partie() = 0;
    // Called by preparer_partie() when there is nothing to work on: the
    // lights stay off.
    void ouverture_manquee() { ouverture_manquee_ = true; }
    // The run's mark when the run is complete and has one.
    virtual std::optional<int> note_partie() const = 0;
    // Resets the screen and starts a new run on the same material: by default
    // the reward figures hidden and the run laid out again.
    virtual void nouvelle_partie();
    // Asked before the screen is left (its arrow, Escape, the window
    // manager's close): false keeps it open, as a screen with text typed
    // and not saved may answer.
    virtual bool sortie_acceptee() { return true; }

    void closeEvent(QCloseEvent *e) override;

private:
    EtatSorbel &etat_;
    FicheExercice fiche_;
    BaseEleves eleves_;
    int voyants_verts_ = 0;
    bool fermeture_faite_ = false;
    bool ouverture_manquee_ = false;
    std::optional<FiguresBonus> figures_;
};

// Pictures of the exercise screens, in the forms kit's artwork.
void charger_dessins_exercices();

// The score counter of the exercises, top right: large bold figures; or
// small ones in a box, beside the pupil's answer.
Allure allure_score();
Allure allure_score_encadre();

// An exercise screen opened over the exercise page without waiting; it goes
// when the pupil leaves it.
void montrer_exercice(cadre_exercice *ecran);
