#pragma once

#include <QString>

// What every screen says when a file it needs (a list, the syllables, the
// dictionary in the reading workshop) cannot be read or holds nothing.
QString message_fichier_indisponible(const QString &nom_fichier);
