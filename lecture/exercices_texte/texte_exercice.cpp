/*
 * Gives the copied text together with its split in reading line-end mode.
 */
#include "texte_exercice.h"

#include "noyau/module1.h"
#include "texte/decoupage.h"

TexteExercice texte_exercice_courant()
{
    return {Module1::texte_copie, decouper_texte(Module1::texte_copie, ModeFinDeLigne::lecture)};
}
