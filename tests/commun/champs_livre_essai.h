#pragma once

// The record-set tests run on a book's file, the suite's simplest table: its
// columns, which the programs reach only through the books' door.
#include "base/champs_livre.h"

// Record n (from 1) of the set current: the first, then n − 1 moves.
template <typename Jeu>
bool aller_au_rang(Jeu &jeu, int n)
{
    if (n < 1 || n > jeu.nombre() || !jeu.premier())
        return false;
    for (int i = 1; i < n; ++i)
        if (!jeu.suivant())
            return false;
    return true;
}
