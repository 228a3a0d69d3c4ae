#pragma once

#include <QString>

// How a word and a theme are stored: the table "dico" of "DICO.MDB", one
// record a word, and the table "themes" of "THEME.MDB", one record a theme.
// Named only by their doors (dico.cpp, themes.cpp), the schema that makes the
// files and the builder of the demo files.
namespace champs_dico {
inline const QString table = QStringLiteral("dico");
inline const QString mot = QStringLiteral("mot");
inline const QString determinant = QStringLiteral("determinant");
inline const QString theme = QStringLiteral("theme");
inline const QString categorie = QStringLiteral("categorie");
inline const QString mot_marque = QStringLiteral("mot marque");
inline const QString icone_integree = QStringLiteral("icone integree");
inline const QString fichier_son_associe = QStringLiteral("fichier son associe");
}

namespace champs_themes {
inline const QString table = QStringLiteral("themes");
inline const QString theme = QStringLiteral("theme");
inline const QString icone = QStringLiteral("icone");
}
