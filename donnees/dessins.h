#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// The demo pictures, drawn at build time from the colour emoji font.
// An emoji is written as its code points in hexadecimal joined by "-"
// ("1F469-200D-1F3EB").

// The emoji in a square of `taille` pixels, transparent around it; a null
// image when the font lacks it.
QImage dessiner_emoji(const QString &codes, int taille);

// A page picture: a setting ("maison", "jardin", "ferme", "classe", "nuit",
// "pluie", "mer") with the emojis standing in it, the first one larger; an
// emoji written "^…" is in the sky.
QImage dessiner_page(const QString &fond, const QStringList &emojis);
