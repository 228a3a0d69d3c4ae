/*
 * Tracks which voice and rate buttons are lit and forwards each click to the actions it holds,
 * calling montrer after each change so the colours are redrawn. actions_canal binds them to the
 * speech channel of parole.h; another set can be passed to the constructor.
 */
#include "choix_son.h"

#include "parole.h"

choix_son::actions choix_son::actions_canal()
{
    return {[] {}, changer_voix_parole, regler_vitesse};
}

choix_son::choix_son(actions a, quint32 gris) : actions_(std::move(a)), gris_(gris) {}

quint32 choix_son::couleur(bouton_son b) const
{
    // Lit when it is the chosen voice, the chosen rate, or still among the start buttons.
    return (b == voix_ || b == vitesse_ || depart_.contains(b)) ? jaune_choix : gris_;
}

void choix_son::allumer_depart(std::initializer_list<bouton_son> boutons)
{
    depart_ = QList<bouton_son>(boutons);
    actions_.montrer();
}

void choix_son::changer_voix(bouton_son voix)
{
    voix_ = voix;
    depart_.clear();
    actions_.montrer();
    // homme selects voix_masculine; any other button selects voix_feminine.
    actions_.changer_voix(voix == bouton_son::homme ? voix_masculine : voix_feminine);
    changer_vitesse(vitesse_moyenne);
}

void choix_son::changer_vitesse(int vitesse)
{
    // The first click puts out every start-lit button.
    depart_.clear();
    switch (vitesse) {
    case vitesse_lente: vitesse_ = bouton_son::lent; break;
    case vitesse_moyenne: vitesse_ = bouton_son::moyen; break;
    case vitesse_rapide: vitesse_ = bouton_son::rapide; break;
    // An unknown rate lights no rate button but is still handed to regler_vitesse.
    default: vitesse_.reset(); break;
    }
    actions_.montrer();
    actions_.regler_vitesse(vitesse);
}
