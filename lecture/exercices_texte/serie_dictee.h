#pragma once

#include "partie_dictee.h"

#include <QStringList>
#include <optional>

class JeuEnregistrements;

// The dictation's words from the dictionary "DICO.MDB".

// The words of the dictation selection for `theme_choisi`, in table order;
// nothing when the dictionary cannot be read.
std::optional<QStringList> lister_mots_dico(JeuEnregistrements &dico, const QString &theme_choisi);

// The rows for the drawn entries of `liste_images`: each word looked up, with
// its article and its picture. A word no longer found keeps its row, bare.
QList<LigneDictee> lignes_dico(JeuEnregistrements &dico, const QStringList &liste_images, const QList<int> &tirage);
