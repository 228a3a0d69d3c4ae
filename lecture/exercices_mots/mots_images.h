#pragma once

#include "appli/hasard.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class Dictionnaire;

// What the picture test reads of the dictionary.

struct ImageGrille {
    QString texte;   // article, a space, the word
    QImage image;
};

// The word of every record holding a picture, in the suite's list order;
// nothing on a failure (the dictionary keeps the message). The pictures are
// not read.
std::optional<QStringList> lister_mots_images(Dictionnaire &dico);

// The grid: for each picture a word drawn from the list, shown with the
// picture and article of the word's first record.
std::optional<QList<ImageGrille>> remplir_grille(Dictionnaire &dico, const QStringList &liste,
                                                 const std::function<double()> &hasard = tirage);
