#include "parole.h"

#include "kit_parole.h"

#include "ui/attente.h"

namespace {

int poignee = 0;
int vitesse_lue = 0;
qint16 active = 0;

} // namespace

int ouvrir_parole(const QString &configuration)
{
    kit_fichier_configuration(configuration);
    poignee = kit_ouvrir();
    kit_charger_parametres(poignee);
    vitesse_lue = kit_lire_vitesse(poignee);
    active = 1;
    return vitesse_lue;
}

void dire(const QString &texte)
{
    kit_dire(poignee, texte);
}

void arreter_parole()
{
    kit_arreter(poignee);
}

void regler_vitesse(int vitesse)
{
    kit_regler_vitesse(poignee, vitesse);
}

void attendre_fin_parole()
{
    attendre_jusqu_a(
        [] {
            const int etat = kit_etat(poignee);
            return etat == kit_fini || etat < 1;
        },
        attente_parole_max_ms);
}

void fermer_parole()
{
    kit_fermer(poignee);
}

void changer_voix_parole(const QString &section)
{
    fermer_parole();
    kit_choisir_voix(section);
    poignee = kit_ouvrir();
    regler_vitesse(vitesse_lue);
}

int vitesse_defaut()
{
    return vitesse_lue;
}

int etat_parole()
{
    return kit_etat(poignee);
}

int poignee_parole()
{
    return poignee;
}

qint16 parole_active()
{
    return active;
}
