#pragma once

#include <QString>

// How a page is stored: the table "textes", one record a page, three text
// fields. Named only by the book's door (livre.cpp), the schema that makes a
// book and the builder of the demo books.
namespace champs_livre {
inline const QString table = QStringLiteral("textes");
inline const QString texte = QStringLiteral("texte");
inline const QString fichier_image = QStringLiteral("fichier image");
inline const QString fichier_wav = QStringLiteral("fichier wav");
}
