/*
 * Computes the main screen's placement and starting looks as plain functions over twips.
 */
#include "ecran_gravon.h"

namespace {

int moitie_par_defaut(int n)
{
    // Halves rounding towards minus infinity: 7 gives 3, -7 gives -4, so an area larger than the
    // screen starts further off the edge.
    return n >= 0 ? n / 2 : -((-n + 1) / 2);
}

} // namespace

QPoint origine_aire(int largeur_ecran, int hauteur_ecran)
{
    return {moitie_par_defaut(largeur_ecran - largeur_aire_gravon), moitie_par_defaut(hauteur_ecran - hauteur_aire_gravon)};
}

bool grand_fond(int largeur_ecran)
{
    return largeur_ecran > 12000;
}

voyants_vitesse voyants_depart(int vitesse_defaut)
{
    voyants_vitesse v;
    v.moyen = vitesse_defaut >= 50;
    v.lent = vitesse_defaut < 50;
    v.rapide = vitesse_defaut >= 100;
    return v;
}
