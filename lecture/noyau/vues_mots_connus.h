#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What the known-words list window shows and prints, without a screen.

// The detailed list: the entries as stored, in alphabetical order, duplicates kept.
QStringList vue_detaillee(const QStringList &entrees);
// The simplified list: each entry cut after its first blank, then sorted.
QStringList vue_simplifiee(const QStringList &entrees);

// "12 mot(s)".
QString texte_nombre_mots(int nombre);
// "Léa du CP", before ", a écrit les mots suivants sans erreur :".
QString titre_mots_connus(const QString &eleve, const QString &groupe);
// A failed read: "Erreur=", the description, "manque le fichier CP_Léa.dat", run together.
QString message_lecture_mots_connus(const QString &description, const QString &groupe, const QString &eleve);

// Printing in character cells (120 × 240 twips, 12 points): each text at its
// page (from 0), column and line, in cells from the printable area's corner.
struct TexteImprime {
    int page = 0;
    int colonne = 0;
    int ligne = 0;
    QString texte;
    friend bool operator==(const TexteImprime &, const TexteImprime &) = default;
};

constexpr int largeur_cellule_twips = 120;
constexpr int hauteur_cellule_twips = 240;

// The printout of `entrees` (in the list's current view) on a printable area of
// `largeur` × `hauteur` cells: the three heading lines, then the entries in
// columns from line 5, a column full when the line passes the height less 5.
// The next column stands the second entry's length plus 25 further, and at
// least one cell past the longest entry of the column just filled; a column
// goes to a new page when the first entry, or its own longest entry, would
// pass the printable width there.
QList<TexteImprime> disposer_impression(const QString &eleve, const QString &groupe, const QStringList &entrees,
                                        double largeur, double hauteur);
