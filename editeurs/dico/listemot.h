#pragma once

#include "liste_mots.h"

#include <QSet>
#include <QString>
#include <QStringList>

// "listemot.txt", the teacher's list of words to add to the dictionary.
inline const QString nom_listemot = QStringLiteral("listemot.txt");
inline constexpr int max_items_listemot = 400;

// The items of a list's lines, as the free-format reading of a text file
// gives them: separated by line ends and commas, blanks before an item
// skipped, an item between double quotes taken without them (it may hold
// commas), an unquoted item without its trailing blanks ("chat " would be a
// word no search finds). An empty line is one empty item. At most `maximum`
// items, empty ones included.
QStringList items_listemot(const QStringList &lignes, int maximum = max_items_listemot);

struct ListeImport
{
    bool presente = false;  // at least one item read, empty or not, or a line left out
    QStringList mots;       // the non-empty items the dictionary takes, sorted
    int trop_longs = 0;     // items longer than a word of the dictionary, left out
    // Lines not read as written, left out whole: those holding a NUL (no
    // text, or an encoding not recognised), those holding bytes their
    // encoding cannot read, and the last one when the file ends within a
    // character.
    int lignes_nul = 0;
    int lignes_illisibles = 0;
    bool fin_coupee = false;
};

// The list file's first lines, read as every outside text file is
// (decoder_texte): a word's length counts its letters, an accent composed
// with its letter. A missing or unreadable file, or one whose first line is
// longer than a list's, gives no list and no message.
ListeImport lire_listemot(const QString &chemin);

// The words of `mots` to add, in their order: those the dictionary's list
// lacks (exact comparison), each once.
QStringList mots_nouveaux(const QStringList &mots, const ListeMots &liste);

// What the import says when it ends, the items and lines left out counted
// with their cause.
QString message_fin_import(int ajoutes, const ListeImport &liste = {});
