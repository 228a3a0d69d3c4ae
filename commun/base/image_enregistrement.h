#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

class JeuEnregistrements;

// A picture stored in a record holds the bytes of an image file that QImage
// reads (PNG, BMP, ICO…); empty means none.

// The one decoding of a stored picture, for every reader: of a file holding
// several images (an icon's sizes) the largest. Null when the bytes are not a picture.
QImage decoder_image(const QByteArray &octets);
// Null image when the field is empty or its bytes are not a picture.
QImage lire_image(const JeuEnregistrements &jeu, const QString &champ);
// Sets the field (saved as any written value); empty bytes remove the picture.
// Refuses bytes that are not a picture.
bool ecrire_image(JeuEnregistrements &jeu, const QString &champ, const QByteArray &octets,
                  QString *erreur = nullptr);
// A picture file, turned as its camera says; null when it is no regular file,
// is longer than taille_image_max or is no picture.
QImage lire_fichier_image(const QString &chemin);
// The PNG file bytes of an image, as stored.
QByteArray octets_png(const QImage &image);
