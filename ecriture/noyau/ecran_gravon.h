#pragma once

#include <QPoint>

// Geometry and first looks of the writing workshop's main screen, in twips.

// The working area's size; its origin L, T centres it on the screen, rounded
// down: on a small screen it starts off the left or top edge (nothing rescales).
constexpr int largeur_aire_gravon = 10425;
constexpr int hauteur_aire_gravon = 7845;
QPoint origine_aire(int largeur_ecran, int hauteur_ecran);

// The large background only on screens wider than 12000 twips.
bool grand_fond(int largeur_ecran);

// Rate pictures lit at start from the rate the kit reported: slow below 50,
// medium from 50, and fast too from 100.
struct voyants_vitesse {
    bool lent = false, moyen = false, rapide = false;
    bool operator==(const voyants_vitesse &) const = default;
};
voyants_vitesse voyants_depart(int vitesse_defaut);
