#include "parole.h"

#include "configuration_kit.h"
#include "kit_parole.h"

#include "appli/attente.h"

namespace {

int poignee = 0;
int vitesse_lue = 0;
int vitesse_reglee = 0;
std::function<void(const geste_parole &)> suivi_parole;

} // namespace

int ouvrir_parole(const QString &configuration)
{
    kit_fichier_configuration(configuration);
    poignee = kit_ouvrir();
    kit_charger_parametres(poignee);
    vitesse_lue = kit_lire_vitesse(poignee);
    vitesse_reglee = vitesse_lue;
    return vitesse_lue;
}

void dire(const QString &texte)
{
    if (suivi_parole)
        suivi_parole({geste_parole::dit, texte, vitesse_reglee});
    kit_dire(poignee, texte);
}

void arreter_parole()
{
    if (suivi_parole)
        suivi_parole({geste_parole::arret, QString(), vitesse_reglee});
    kit_arreter(poignee);
}

void regler_vitesse(int vitesse)
{
    vitesse_reglee = vitesse;
    kit_regler_vitesse(poignee, vitesse);
}

void suivre_parole(std::function<void(const geste_parole &)> suivi)
{
    suivi_parole = std::move(suivi);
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

std::optional<reglage_sortie> sortie_parole()
{
    const auto configuration = lire_configuration_kit(chemin_configuration_kit(kit_nom_configuration()));
    if (!configuration)
        return std::nullopt;
    return configuration->sortie;
}
