#pragma once

#include <QString>

// The path of the file named `nom` in `dossier`, letter case ignored
// ("Eleves.mdb" finds "ELEVES.MDB"); the exact name wins when both exist.
// Empty when no entry of the folder has that name.
QString resoudre_nom(const QString &dossier, const QString &nom);

// A path whose last part is resolved as above; the path unchanged when nothing matches.
QString resoudre_chemin(const QString &chemin);
