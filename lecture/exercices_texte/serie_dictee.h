#pragma once

#include "partie_dictee.h"

#include <QStringList>

class Dictionnaire;

// The dictation's words from the dictionary "DICO.MDB".

// The rows for the drawn entries of `liste_images`: each word looked up, with
// its article and its picture. A word no longer found keeps its row, bare.
QList<LigneDictee> lignes_dico(Dictionnaire &dico, const QStringList &liste_images, const QList<int> &tirage);
