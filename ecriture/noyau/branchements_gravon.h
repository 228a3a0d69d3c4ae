#pragma once

#include "ui/impression_texte.h"

#include <QStringList>

#include <functional>

// What start-up may put in place of the main screen's own parts (tests do: a
// page editor that only counts, the pupil's text as a list, a fixed font and a
// PDF printer). Each one left empty keeps the workshop's own.
struct branchements_gravon {
    // The page editor of the open book, behind the teacher password; modal.
    std::function<void()> ouvrir_editeur_pages;
    // The pupil's text as the save reads it (its captions), and its emptying
    // once the page is stored.
    std::function<QStringList()> legendes_eleve;
    std::function<void()> vider_texte_eleve;
    // The font and the printer of the page's and the pupil's text's prints,
    // asked at each print.
    choisir_police choix_police;
    fournir_imprimante imprimante;
};
