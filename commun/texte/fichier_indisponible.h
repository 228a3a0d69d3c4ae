#pragma once

#include <QString>

// What every screen says when a file it needs (a list, the syllables, the
// dictionary in the reading workshop) cannot be read or holds nothing.
QString message_fichier_indisponible(const QString &nom_fichier);

// A program's own message for a file it could not open, followed by the
// opening's French cause when the file is there (refused for what it holds,
// damaged…): the teacher learns why.
QString message_avec_cause(const QString &message, const QString &chemin, const QString &cause);
