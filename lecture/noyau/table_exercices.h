#pragma once

#include <QList>
#include <QString>

struct EtatSorbel;
class QWidget;

// One button of the exercise page and the screen it opens. Start-up hands the
// page the whole table: adding an exercise is adding its opener to a row.
struct LigneExercice {
    int slot;                // slot of the pupils table it records into (0: none)
    const char *controle;    // the button's name on the page
    QString dessin;          // its picture, in the forms kit's artwork
    QString info_bulle;
    int gauche;              // left edge on the page's row of buttons, in twips
    bool cadre_rouge;        // the red frame shows behind it while pressed
    // Opens the exercise over the page, without waiting; null while the
    // exercise is not available.
    void (*ouvrir)(EtatSorbel &etat, QWidget *page);
};

// The eight buttons of the page, left to right, with no opener yet.
QList<LigneExercice> boutons_exercices();
