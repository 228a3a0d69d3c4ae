#pragma once

#include "base/eleves.h"

#include <QString>

// Slot `slot` of a pupil as the pupils database of `dossier` holds it, read
// through its door as another program would once the exercise has written it:
// {-1, -1} when the file or the pupil cannot be read. The run-through tests
// play Lina of "Les Hiboux", the demo folder's pupil.
inline CaseExercice case_lue(const QString &dossier, int slot, const QString &groupe = QStringLiteral("Les Hiboux"),
                             const QString &eleve = QStringLiteral("Lina"))
{
    BaseEleves base;
    if (!base.ouvrir(dossier) || !base.choisir(groupe, eleve))
        return {-1, -1};
    return base.lire_case(slot);
}
