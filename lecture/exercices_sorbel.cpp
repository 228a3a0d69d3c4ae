/*
 * Builds the table of Sorbel's exercise buttons, one row per button. Each row holds the results
 * slot, widget name, picture, tooltip, results caption, left edge in twips, red-frame flag and the
 * function that opens its screen. Every opener has the same signature (state, current text, page),
 * so the page can call any row alike.
 */
#include "exercices_sorbel.h"

#include "exercices_mots/mem_ico.h"
#include "exercices_mots/mot_mel.h"
#include "exercices_mots/ph_mel.h"
#include "exercices_texte/Wespaces.h"
#include "exercices_texte/closure.h"
#include "exercices_texte/closureB.h"
#include "exercices_texte/defile.h"
#include "exercices_texte/eclairs.h"

#include <memory>

// The memory row is the only one with slot 0 and no results caption; every other row has a slot
// from 1 to 7 and a caption.
QList<LigneExercice> exercices_sorbel()
{
    // The scrambled sentence goes on, at each opening, after the sentence it
    // offered last, for as long as the table lives.
    auto num_phrase = std::make_shared<int>(0);
    auto ouvrir_phrase = [num_phrase](EtatSorbel &etat, const TexteExercice &texte, QWidget *page) {
        // The counter is dereferenced at each call, so ouvrir_ph_mel sees its current value rather
        // than the 0 it held when the table was built.
        ouvrir_ph_mel(etat, texte, *num_phrase, page);
    };
    // slot, button, picture, tooltip, results caption, left edge (twips), red frame, opener
    return {
        {1, "picture1", QStringLiteral("classe/closure"), QStringLiteral("closure sans écriture"),
         QStringLiteral("Closure sans écriture"), 665, true, ouvrir_closure},
        {2, "picture2", QStringLiteral("classe/closure_ecrite"), QStringLiteral("closure avec écriture"),
         QStringLiteral("Closure avec écriture"), 1649, true, ouvrir_closureB},
        {3, "picture4", QStringLiteral("classe/phrase_melangee"), QStringLiteral("phrase mélangée"),
         QStringLiteral("Phrase mélangée"), 2632, true, ouvrir_phrase},
        {4, "picture5", QStringLiteral("classe/sans_espaces"), QStringLiteral("phrase sans espaces"),
         QStringLiteral("Phrase sans espaces"), 3615, true, ouvrir_Wespaces},
        {5, "Image5", QStringLiteral("classe/mots_eclairs"), QStringLiteral("mots éclairs"),
         QStringLiteral("mots éclairs"), 4590, true, ouvrir_eclairs},
        {0, "picture6", QStringLiteral("classe/memory"), QStringLiteral("mémory"), {}, 5580, true, ouvrir_mem_ico},
        {6, "picture7", QStringLiteral("classe/syllabes"), QStringLiteral("combinaison de syllabes"),
         QStringLiteral("remise en ordre de mots"), 6555, true, ouvrir_mot_mel},
        {7, "Image10", QStringLiteral("classe/dictee"), QStringLiteral("dictée de mots"),
         QStringLiteral("Dictée de mots"), 7529, false, ouvrir_defile},
    };
}
