#pragma once

#include "jeu_enregistrements.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The themes database: table themes of "THEME.MDB", one record per theme,
// theme "/name/" and its picture icone. Read only by the programs.
inline const QString nom_base_themes = QStringLiteral("THEME.MDB");
// What every program says when it cannot open the themes.
inline const QString message_themes_absents =
    QStringLiteral("Le fichier des thèmes THEME.MDB est introuvable ou illisible!");

bool ouvrir_themes(JeuEnregistrements &jeu, const QString &dossier_appli);

struct Theme
{
    QString theme;     // with its slashes
    QByteArray icone;  // image file bytes; empty for none
};

// The first `maximum` themes (all when negative) in record order; empty
// result on a failure.
std::optional<QList<Theme>> lire_themes(JeuEnregistrements &jeu, int maximum = -1);
