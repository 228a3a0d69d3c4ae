#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What is said for a clicked syllable. `ligne_mot` is the drawn line without
// its end spaces. Some letter groups are respelt so that the voice says them as
// in the word: "IM", "AM", "EM", "OM" before a syllable starting with B or P,
// and a last syllable ending in "ER".
QString syllabe_parlee(const QString &legende, const QString &ligne_mot);

// The "hear the syllables" sequence: for each element in word order, the first
// label showing it (by number) and the element said; an element no label shows
// (a mark) is left out.
struct syllabe_entendue {
    int etiquette;
    QString texte;
};
QList<syllabe_entendue> syllabes_a_entendre(const QStringList &jetons, const QStringList &legendes);
