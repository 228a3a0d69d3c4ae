#pragma once

#include <QString>
#include <QStringList>

// Cutting a text into sentences and a sentence into its elements, for the
// exercises that work sentence by sentence.

// What each exercise does with line breaks and quotation marks.
struct regles_phrases {
    // A carriage return ends a sentence (a line feed is dropped); otherwise a
    // line break inside the text is one blank between the words it separates.
    bool retour_termine = true;
    // "«", "»" and '"' are dropped from the sentences.
    bool sans_guillemets = false;
};

// The scrambled sentence: a line is a sentence, quotation marks are kept.
inline constexpr regles_phrases regles_phrase_melangee{true, false};
// The sentence without spaces: sentences run across line breaks, without quotation marks.
inline constexpr regles_phrases regles_phrase_sans_espaces{false, true};

// Sentences in text order. ".", "?", "!", ";" (and the carriage return, by the
// rules) end one, and so does the text's last character, whatever it is; a
// stretch of fewer than two characters before it gives none. A sentence that
// starts with a lower-case letter right after one ended by ".", "?" or "!" is
// joined to it with one blank. Leading blanks are dropped.
QStringList decouper_phrases(const QString &texte, const regles_phrases &regles);

// Elements of a sentence in order: each longest run of word characters is a
// word; each character of `marques` is an element of its own; anything else
// only separates.
struct elements_phrase {
    QStringList elements;   // words and marks, in order
    QStringList mots;       // the words only, in order
};
elements_phrase decouper_elements(const QString &phrase, const QString &marques);
