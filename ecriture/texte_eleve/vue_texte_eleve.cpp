/*
 * Every change to the first line shown goes through aller_a, so it always stays between 0 and
 * premiere_max().
 */
#include "vue_texte_eleve.h"

#include <algorithm>

void vue_texte_eleve::disposer(int lignes, int visibles)
{
    lignes_ = std::max(1, lignes);
    visibles_ = std::max(1, visibles);
    aller_a(premiere_);
}

void vue_texte_eleve::montrer(int ligne)
{
    if (ligne < premiere_)
        aller_a(ligne);
    else if (ligne >= premiere_ + visibles_)
        aller_a(ligne - visibles_ + 1);
}

void vue_texte_eleve::aller_a(int premiere)
{
    premiere_ = std::clamp(premiere, 0, premiere_max());
}

int lignes_visibles(int hauteur, int haut, int interligne, int hauteur_ligne)
{
    // For example, 3540 high, top 0, spacing 400 and line height 300 give (3540 - 0 - 300) / 400 +
    // 1 = 9 lines.
    if (interligne <= 0 || haut + hauteur_ligne > hauteur)
        return 1;
    return (hauteur - haut - hauteur_ligne) / interligne + 1;
}
