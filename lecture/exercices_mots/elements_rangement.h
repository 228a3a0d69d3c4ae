#pragma once

#include "exercices/decoupage_phrases.h"

#include <QString>
#include <QStringList>
#include <optional>

// The scrambled sentence's sentences: a line ends one, quotation marks stay.
ReglesPhrases regles_phrase_melangee();

// What the scrambled sentence and the syllables exercise lay out: the elements
// in order (one slot each) and the words or syllables shown as labels.
struct elements_rangement {
    QStringList jetons;      // words or syllables and marks, in order
    QStringList affiches;    // the labels' words, in the order they are shown
    QString mot_entier;      // the syllables joined (syllables only)

    int nb_elements() const { return int(jetons.size()); }
    int nb_a_placer() const { return int(affiches.size()); }
    int nb_signes() const { return nb_elements() - nb_a_placer(); }
};

// Each longest run of word characters is an element, and so is each character
// of `marques`; anything else only separates.
QStringList decouper_elements(const QString &texte, const QString &marques);

// An element that is not a word or a syllable: it stands in its slot from the start.
bool est_signe(const QString &jeton);

// A sentence: words and the marks ":,;.!?#"; the labels in sorted order.
elements_rangement decouper_mots_melanges(const QString &phrase);

// A line of the syllables list: syllables and the marks ",;.!?#" (the rest,
// "/" included, separates), at most the first 32; the labels in reverse sorted
// order; the word is its syllables joined.
elements_rangement decouper_syllabes(const QString &ligne);

constexpr int nb_elements_max = 32;

// A sentence can be offered when it has 4 to 32 elements, one of them a word.
bool phrase_utilisable(const elements_rangement &e);

struct phrase_choisie {
    int position = 0;
    QString phrase;
    elements_rangement elements;
};

// The first sentence that can be offered, from `num_phrase` on (from the first
// when it is past the end), going round once; `num_phrase` then names the one
// after it. Nothing, and `num_phrase` unchanged, when none can be offered.
std::optional<phrase_choisie> choisir_phrase(const QStringList &phrases, int &num_phrase);

// Caption of label i: " word " for the first words, two spaces for the rest.
QStringList legendes_etiquettes(const elements_rangement &e);
