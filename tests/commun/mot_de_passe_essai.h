#pragma once

#include "appli/etat_appli.h"
#include "motdepasse/code_maitre.h"

#include <QString>

// `mot` made the teacher password of the state's folder as the change dialog
// makes it ("pw.dat"), and read back as start-up reads it.
inline bool poser_mot_de_passe(EtatAppli &etat, const QString &mot)
{
    const bool ecrit = ecrire_code_maitre(etat.dossier_appli, qint32(calculer_code(mot)));
    etat.code_maitre = lire_code_maitre(etat.dossier_appli);
    return ecrit;
}
