#include "ecoute_texte_eleve.h"

#include "ui/disposition_mots.h"

void ecouter_texte_eleve(const QStringList &legendes, const QString &zone, bool mot_a_mot,
                         const gestes_ecoute &gestes)
{
    if (!zone.isEmpty()) {
        gestes.dire(zone);
        return;
    }
    if (!mot_a_mot) {
        gestes.dire(joindre_legendes(legendes));
        return;
    }
    for (int i = 0; i < legendes.size(); ++i) {
        gestes.allumer(i);
        gestes.dire(legendes.at(i));
        // A wait that gives up moves on to the next word all the same.
        gestes.attendre_fin();
        gestes.eteindre(i);
    }
}
