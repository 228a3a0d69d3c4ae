#pragma once

// Sorbel's state as its start leaves it on the folder `dossier`: the
// dictionary made ready apart, and the program let run as long as a pupil
// takes to reach a screen that asks it (the machine's load printed first).

#include "noyau/etat_sorbel.h"

#include "dico_banc.h"
#include "outils_bench.h"

inline void preparer_comme_au_demarrage(EtatSorbel &etat, const QString &dossier)
{
    sortie << QStringLiteral("charge de la machine (1 min) : %1\n").arg(charge_machine());
    etat.dossier_appli = dossier + u'/';
    etat.dico->preparer(etat.dossier_appli);
    laisser_tourner(avance_dico_banc_ms);
}
