#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>

// Screens are laid out in twips: 1440 per logical inch, 15 per pixel at 96 dpi.
constexpr int twips_par_pixel = 15;

constexpr int px(int twips) { return (twips + (twips >= 0 ? twips_par_pixel / 2 : -twips_par_pixel / 2)) / twips_par_pixel; }
constexpr int twips(int pixels) { return pixels * twips_par_pixel; }

inline QPoint px(int gauche, int haut) { return {px(gauche), px(haut)}; }
inline QSize px_taille(int largeur, int hauteur) { return {px(largeur), px(hauteur)}; }
inline QRect px_rect(int gauche, int haut, int largeur, int hauteur)
{
    return {px(gauche), px(haut), px(largeur), px(hauteur)};
}

// Colours written &H00BBGGRR: blue in the high byte, red in the low byte.
constexpr QRgb rgb_vb(quint32 bbggrr)
{
    return qRgb(int(bbggrr & 0xFF), int((bbggrr >> 8) & 0xFF), int((bbggrr >> 16) & 0xFF));
}
inline QColor couleur_vb(quint32 bbggrr) { return QColor(rgb_vb(bbggrr)); }
