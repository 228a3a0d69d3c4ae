#pragma once

#include <QString>

struct ResultatApostrophe {
    QString mot;          // the word, its one apostrophe doubled
    int nb_apostrophes;   // apostrophes found in the word given
};

// Prepares a word that will stand between apostrophes in a search criterion:
// with exactly one apostrophe it is doubled; with none or with two or more the
// word is left as it is (callers show "Mot incorrect!" for two or more).
ResultatApostrophe doubler_apostrophe(const QString &mot);
