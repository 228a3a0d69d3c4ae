#pragma once

#include "partie_memoire.h"

#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

// The three dialogs that close a memory game: one design, three tables of
// sizes, places and lines (twips). The computer speaks the three lines.

struct TexteFinMemoire {
    QString nom;               // the dialog's name
    QSize fenetre;
    QRect cadre;               // the white box
    QRect ligne1, ligne2, ligne3, ok;
    QString premiere, troisieme;
    QStringList secondes;      // lines 1 to 11
};

const TexteFinMemoire &texte_fin_memoire(FinMemoire fin);

constexpr int nb_secondes_lignes = 11;

// Int(11 × r + 1): 1 to 11, each with the same chance.
int tirer_seconde_ligne(double r);
// The three lines joined with nothing between them: the blanks that end some
// lines are the only separators.
QString texte_parle_fin(FinMemoire fin, int n);

