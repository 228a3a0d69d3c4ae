#pragma once

#include "appli/etat_appli.h"

#include <QString>

// What the corpus editor's screens share for the whole run; start-up owns it.
struct EtatCorpus : EtatAppli {
    QString livre_choisi;  // file name of the book last clicked in the chooser
    bool fin = false;      // "Quitter Editeur" was asked: nothing more opens
};
