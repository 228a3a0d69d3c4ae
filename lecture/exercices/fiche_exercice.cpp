#include "fiche_exercice.h"

#include <algorithm>

int voyants_allumes(const CompteSlot &c)
{
    if (c.compte <= 0 || c.somme <= 0)
        return 0;
    return static_cast<int>(std::min<qint64>(c.somme / c.compte, nb_voyants_max));
}

std::optional<int> note_sur_dix(int reussis, int total)
{
    if (total <= 0)
        return std::nullopt;
    return reussis * 10 / total;
}

void FicheExercice::charger(const QString &eleve, std::optional<CompteSlot> trouvee)
{
    eleve_ = eleve;
    initial_ = trouvee;
    courant_ = trouvee.value_or(CompteSlot{});
    ecrite_ = false;
}

bool FicheExercice::enregistrer_note(std::optional<int> note)
{
    if (eleve_ == QLatin1String("?") || !trouvee() || !note)
        return false;
    courant_.somme += *note;
    courant_.compte += 1;
    return true;
}
