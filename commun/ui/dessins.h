#pragma once

#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>

class QPainter;

// The suite's own artwork, drawn as SVG in the resources (commun/ui/images),
// rendered at the size a screen shows it so that it stays sharp.
QPixmap dessin(const QString &nom, QSize taille_px);
// The same, made for the caller alone: large pictures stay out of the shared cache.
QPixmap dessin_a_part(const QString &nom, QSize taille_px);
// The same as an image, on any thread: the drawing read anew, for `ratio`
// device pixels to a pixel.
QImage image_dessin(const QString &nom, QSize taille_px, qreal ratio);
// Paints the drawing over `zone`, keeping no picture.
void peindre_dessin(QPainter &peintre, const QString &nom, const QRectF &zone);
QPixmap dessin_twips(const QString &nom, int largeur_twips, int hauteur_twips);
bool dessin_existe(const QString &nom);
