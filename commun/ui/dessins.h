#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

// The suite's own artwork, drawn as SVG in the resources (commun/ui/images),
// rendered at the size a screen shows it so that it stays sharp.
QPixmap dessin(const QString &nom, QSize taille_px);
QPixmap dessin_twips(const QString &nom, int largeur_twips, int hauteur_twips);
bool dessin_existe(const QString &nom);
