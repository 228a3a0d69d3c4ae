#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The teacher's personal word lists: the headings file "outils.txt", one heading
// a line, and for heading k the word file "liste<k>.txt", one word or expression
// a line. Heading k is the k-th non-empty line: its file follows its position.

inline const QString nom_fichier_intitules = QStringLiteral("outils.txt");
// The main screen reads no more than this many lines of a list file.
inline constexpr int lignes_lues_max = 400;

// "liste3.txt" for heading 3.
QString fichier_liste(int k);

// The non-empty lines among the first `maximum` lines of a list file (every line
// a list may hold when negative), as they stand; empty lines count against the
// maximum all the same. Nothing when the file cannot be read or its first line
// is longer than a list's.
std::optional<QStringList> lire_entrees(const QString &chemin, int maximum = lignes_lues_max);

// How the main screen shows a heading or a word: one space, then the line
// without its leading spaces (trailing ones stay).
QString item_liste(const QString &ligne);
QStringList items_liste(const QStringList &lignes);

// Both files are written as lists (ecrire_liste): a character Windows-1252
// cannot hold refuses the write, the old file kept, rather than becoming "?".
// "outils.txt" rewritten whole: each heading as it stands, then two empty lines.
bool ecrire_intitules(const QString &dossier_appli, const QStringList &intitules, QString *erreur = nullptr);
// A word file rewritten whole: each entry without its surrounding spaces, then
// one empty line.
bool ecrire_mots_liste(const QString &chemin, const QStringList &entrees, QString *erreur = nullptr);
