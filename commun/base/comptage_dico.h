#pragma once

#include <QString>
#include <QStringList>

// Counting a text's words into the dictionary, the core of the update a page
// editor or the writing workshop runs after a text is stored. No message:
// the caller tells the teacher.

// The words the dictionary counts among a text's tokens, in text order: each
// token without its surrounding spaces, kept when its first character is a
// word character (numbers, "-" and an elided "l'" count; punctuation and line
// breaks do not).
QStringList mots_a_compter(const QStringList &jetons);

// Counts each word of the tokens into "DICO.MDB" of the application folder:
// a word found (letter case ignored) gets 1 more, a word missing is added as
// written with 1. The whole text is counted under one write lock, or nothing
// of it is: false with a French message when the dictionary is missing (it is
// never created), held by another program past the wait, or cannot be written.
bool compter_mots_dico(const QString &dossier_appli, const QStringList &jetons, QString *erreur = nullptr);
