#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

// Cutting a text into sentences and a sentence into words, for the exercises
// that offer the current text one sentence at a time. Pure string work.

// What ends a sentence and what line ends and quotation marks become.
struct ReglesPhrases {
    QString terminateurs = QStringLiteral(".?!;");
    enum class FinDeLigne {
        blanc,        // CR or LF gives one blank between the words it separates
        terminateur,  // CR ends the sentence (and stays its last character); LF is dropped
    };
    FinDeLigne fin_de_ligne = FinDeLigne::blanc;
    bool sans_guillemets = true;  // «, » and '"' are dropped
};

// The sentences of `texte` in text order. The text's last character always
// closes the last sentence, whatever it is. A piece of at most one character
// before its closing character gives no sentence ("M." in "M. Martin"). A
// sentence that begins with a lower-case letter after one that ends with
// ".", "?" or "!" is joined to it with one blank.
QStringList decouper_phrases(const QString &texte, const ReglesPhrases &regles = {});

// The maximal runs of word characters, in order, repeats kept.
QStringList decouper_mots(const QString &phrase);

// The sentence as the pupil gets it: every blank and every comma removed.
QString oter_espaces(const QString &phrase);

// The closing character drawn after the last word of a corrected row: none
// when the sentence ends on a letter, a blank or a line end (a text without
// final punctuation), or when it is empty.
QString ponctuation_finale(const QString &phrase);

// For each word of the pupil, in order: whether it is found in the sentence.
// Each occurrence of a word in the sentence is found once, so a wrong cut
// cannot find more words than the sentence has. Exact comparison.
QList<bool> mots_trouves(const QStringList &mots_phrase, const QStringList &mots_eleve);
