#pragma once

#include "texte_exercice.h"

#include <QList>
#include <QString>

#include <functional>

struct EtatSorbel;
class QWidget;

// One button of the exercise page and the screen it opens. The table itself is
// `exercices_sorbel()` (lecture/exercices_sorbel.cpp), above the exercises;
// start-up hands it to the page as data.
struct LigneExercice {
    int slot;                // slot of the pupils table it records into (0: none)
    const char *controle;    // the button's name on the page
    QString dessin;          // its picture, in the forms kit's artwork
    QString info_bulle;
    int gauche;              // left edge on the page's row of buttons, in twips
    bool cadre_rouge;        // the red frame shows behind it while pressed
    // Opens the exercise over the page on the page's text, without waiting;
    // empty while the exercise is not available.
    std::function<void(EtatSorbel &etat, const TexteExercice &texte, QWidget *page)> ouvrir;
};
