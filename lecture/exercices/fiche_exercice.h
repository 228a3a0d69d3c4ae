#pragma once

#include "base/eleves.h"
#include "noyau/etat_sorbel.h"

#include <QString>
#include <optional>


constexpr int nb_voyants_max = 10;

// Lights lit for an average: Int(sum ÷ count), at most ten, none without a run.
int voyants_allumes(const CaseExercice &c);

// Int(reussis ÷ total × 10). A run with nothing to answer has no mark:
// it is never recorded, whatever the exercise.
std::optional<int> note_sur_dix(int reussis, int total);

// The screen's copy of the pupil's record for its slot. Runs are added to the
// copy only; the pupils table receives it once, when the screen closes.
class FicheExercice
{
public:
    explicit FicheExercice(int num_exo) : num_exo_(num_exo) {}

    int num_exo() const { return num_exo_; }

    // What the search for the pupil's row gave: its figures, or nothing found.
    void charger(const QString &eleve, std::optional<CaseExercice> trouvee);

    bool trouvee() const { return initial_.has_value(); }
    CaseExercice valeurs() const { return courant_; }
    CaseExercice valeurs_initiales() const { return initial_.value_or(CaseExercice{}); }
    int voyants() const { return voyants_allumes(courant_); }

    // One finished run. Nothing is recorded without a chosen pupil, without a
    // row of the table (never into another row) or without a mark.
    bool enregistrer_note(std::optional<int> note);

    // True once, after at least one run was recorded: the close then writes.
    bool a_ecrire() const { return trouvee() && courant_ != *initial_ && !ecrite_; }
    void marquer_ecrite() { ecrite_ = true; }

private:
    int num_exo_;
    QString eleve_ = EtatSorbel::aucun;
    std::optional<CaseExercice> initial_;
    CaseExercice courant_;
    bool ecrite_ = false;
};
