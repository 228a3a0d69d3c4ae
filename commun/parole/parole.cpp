/*
 * Holds the single speech channel as file-level state: the kit handle, the rate read at opening,
 * and the active flag. Speaking, stopping, rate and status go to a substitute channel when one is
 * installed, and otherwise to the kit with the stored handle. Opening, closing, voice change and
 * sortie_parole always use the kit. changer_voix_parole reuses the rate that ouvrir_parole saved,
 * so ouvrir_parole must run first.
 */
#include "parole.h"

#include "configuration_kit.h"
#include "kit_parole.h"

#include "appli/attente.h"

namespace {

int poignee = 0;
int vitesse_lue = 0;
qint16 active = 0;
canal_parole_substitut *remplacant = nullptr;

} // namespace

void remplacer_canal_parole(canal_parole_substitut *canal)
{
    remplacant = canal;
}

int ouvrir_parole(const QString &configuration)
{
    kit_fichier_configuration(configuration);
    poignee = kit_ouvrir();
    kit_charger_parametres(poignee);
    vitesse_lue = kit_lire_vitesse(poignee);
    // Set to 1 whatever kit_ouvrir returned.
    active = 1;
    return vitesse_lue;
}

void dire(const QString &texte)
{
    if (remplacant)
        remplacant->dire(texte);
    else
        kit_dire(poignee, texte);
}

void arreter_parole()
{
    if (remplacant)
        remplacant->arreter();
    else
        kit_arreter(poignee);
}

void regler_vitesse(int vitesse)
{
    if (remplacant)
        remplacant->regler_vitesse(vitesse);
    else
        kit_regler_vitesse(poignee, vitesse);
}

void attendre_fin_parole()
{
    attendre_jusqu_a(
        [] {
            const int etat = etat_parole();
            // Status 1 (speaking) keeps the wait going; status 2 or anything below 1 ends it.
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
    // Goes through regler_vitesse, so an installed substitute receives the rate instead of the new
    // kit handle.
    regler_vitesse(vitesse_lue);
}

int vitesse_defaut()
{
    return vitesse_lue;
}

int etat_parole()
{
    return remplacant ? remplacant->etat() : kit_etat(poignee);
}

int poignee_parole()
{
    return poignee;
}

std::optional<reglage_sortie> sortie_parole()
{
    // The configuration file is read again at each call.
    const auto configuration = lire_configuration_kit(chemin_configuration_kit(kit_nom_configuration()));
    if (!configuration)
        return std::nullopt;
    return configuration->sortie;
}

qint16 parole_active()
{
    return active;
}
