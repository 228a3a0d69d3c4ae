/*
 * Changing the group always resets the pupil, who belonged to the old group.
 */
#include "etat_sorbel.h"

void EtatSorbel::changer_groupe(const QString &groupe)
{
    groupe_courant = groupe;
    eleve_courant = aucun;
}
