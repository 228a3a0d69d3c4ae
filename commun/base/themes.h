#pragma once

#include "jeu_enregistrements.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// The themes database: table themes of "THEME.MDB", one record per theme,
// theme "/name/" and its picture icone. Read only by the programs.
inline const QString nom_base_themes = QStringLiteral("THEME.MDB");

bool ouvrir_themes(JeuEnregistrements &jeu, const QString &dossier_appli);

struct Theme
{
    QString theme;     // with its slashes
    QByteArray icone;  // image file bytes; empty for none
};

// The first `maximum` themes (all when negative) in record order; empty
// result on a failure.
std::optional<QList<Theme>> lire_themes(JeuEnregistrements &jeu, int maximum = -1);
