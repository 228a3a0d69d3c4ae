/*
 * Pairs the saved copy of the text with its tokens, cut in reading mode.
 */
#include "texte_exercice.h"

#include "noyau/etat_sorbel.h"
#include "texte/decoupage.h"

TexteExercice texte_exercice(const EtatSorbel &etat)
{
    return {etat.texte_copie, decouper_texte(etat.texte_copie, ModeFinDeLigne::lecture)};
}
