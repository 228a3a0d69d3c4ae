#pragma once

#include <QString>

// Why a page text cannot be stored, in the order the checks are made.
enum class RefusPage { aucun, vide, diese, trop_long };

// A new page holds at most this many tokens of the page editors' cutting
// (words and separator runs: about 90 words).
inline constexpr int jetons_max_page = 180;

// A new page: not empty (spaces are text), no "#" (the reading workshop's
// paragraph mark), at most jetons_max_page tokens counted on the text as typed.
RefusPage verifier_nouvelle_page(const QString &texte);
// A modified page: only "#" is refused.
RefusPage verifier_page_modifiee(const QString &texte);
