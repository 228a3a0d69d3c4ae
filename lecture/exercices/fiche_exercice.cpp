/*
 * Computes marks and lit lights from a pupil's record, and keeps the screen's copy of that record.
 */
#include "fiche_exercice.h"

#include <algorithm>

int voyants_allumes(const CaseExercice &c)
{
    if (c.nombre <= 0 || c.somme <= 0)
        return 0;
    // Integer division: a sum of 57 over 6 runs lights 9 lights.
    return static_cast<int>(std::min<qint64>(c.somme / c.nombre, nb_voyants_max));
}

std::optional<int> note_sur_dix(int reussis, int total)
{
    if (total <= 0)
        return std::nullopt;
    // Integer division: 7 right out of 9 gives 70 / 9 = 7.
    return reussis * 10 / total;
}

void FicheExercice::charger(const QString &eleve, std::optional<CaseExercice> trouvee)
{
    eleve_ = eleve;
    initial_ = trouvee;
    courant_ = trouvee.value_or(CaseExercice{});
    ecrite_ = false;
}

bool FicheExercice::enregistrer_note(std::optional<int> note)
{
    if (eleve_ == EtatSorbel::aucun || !trouvee() || !note)
        return false;
    courant_ += CaseExercice{*note, 1};
    return true;
}
