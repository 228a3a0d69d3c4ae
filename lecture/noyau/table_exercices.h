#pragma once

#include "slot_exercice.h"
#include "texte_exercice.h"

#include <QList>
#include <QString>

#include <functional>

struct EtatSorbel;
class QWidget;

// One button of the exercise page, the screen it opens and its row on the
// results page. The table itself is `exercices_sorbel()`
// (lecture/exercices_sorbel.cpp), above the exercises; start-up puts it in the
// state for the run (`EtatSorbel::exercices`).
struct LigneExercice {
    SlotExercice slot;       // slot of the pupils table it records into (0: none)
    const char *controle;    // the button's name on the page
    QString dessin;          // its picture, in the forms kit's artwork
    QString info_bulle;
    QString legende;         // its row's caption on the results page; empty without a slot
    int gauche;              // left edge on the page's row of buttons, in twips
    bool cadre_rouge;        // the red frame shows behind it while pressed
    // Opens the exercise over the page on the page's text, without waiting;
    // empty while the exercise is not available.
    std::function<void(EtatSorbel &etat, const TexteExercice &texte, QWidget *page)> ouvrir;
};

// The results page's caption of slot `slot`: that of the table's row recording
// into it; empty when no row does.
inline QString legende_du_slot(const QList<LigneExercice> &table, int slot)
{
    for (const LigneExercice &ligne : table)
        if (ligne.slot == slot)
            return ligne.legende;
    return {};
}
