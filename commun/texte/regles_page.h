#pragma once

#include <QString>
#include <QStringView>

// Why a page text cannot be stored, in the order the checks are made.
// (The page bound is the book's: its door refuses a text past it.)
enum class RefusPage { aucun, vide, diese, trop_long };

// A page's value holds at most this many bytes: far above what an import
// takes (1,700), and what every reader of pages still loads and lays out at once.
inline constexpr int taille_page_max = 1024 * 1024;
// A page text written holds at most this many bytes as stored (UTF-8, lines
// ending CR LF): its record, with its picture's and sound's names and its
// header, stays within taille_page_max, which the engine holds every record to.
inline constexpr int taille_texte_page_max = taille_page_max - 4096;

// How many of the first characters of `texte` (lines ending LF or CR LF) a
// page text holds as stored: all of them when it fits.
qsizetype caracteres_dans_une_page(const QString &texte);
// The letters of `texte` as the teacher counts them: a character beyond
// the basic plane is one, and so is a line end, CR LF or LF.
qsizetype lettres(QStringView texte);
// Why `texte` cannot be a page, in letters as the teacher counts them;
// empty when it fits.
QString refus_page_trop_grande(const QString &texte);

// A new page holds at most this many tokens of the page editors' cutting
// (words and separator runs: about 90 words).
inline constexpr int jetons_max_page = 180;

// A new page: not empty (spaces are text), no "#" (the reading workshop's
// paragraph mark), at most jetons_max_page tokens counted on the text as typed.
RefusPage verifier_nouvelle_page(const QString &texte);
// A modified page: only "#" is refused.
RefusPage verifier_page_modifiee(const QString &texte);
