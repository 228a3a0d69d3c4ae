#pragma once

#include <QString>

// The path of the file named `nom` in `dossier`, letter case ignored
// ("Eleves.mdb" finds "ELEVES.MDB"); the exact name wins when both exist.
// Empty when no entry of the folder has that name.
QString resoudre_nom(const QString &dossier, const QString &nom);

// A path whose last part is resolved as above; the path unchanged when nothing matches.
QString resoudre_chemin(const QString &chemin);

// The path of the regular file `nom` (a bare name, letter case ignored) of
// `dossier` — a page's picture or sound. Empty for a name that would leave the
// folder ("../x", "a/b"), a link leading out of it, and anything that is not a
// regular file (a folder, a FIFO that would block the reader forever, a device).
QString fichier_du_dossier(const QString &dossier, const QString &nom);
