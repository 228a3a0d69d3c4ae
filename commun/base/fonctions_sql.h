#pragma once

// The SQL names of the text functions each connection defines
// (connexion_sqlite.cpp): qb_plier(texte) folds letter case,
// qb_comme(motif, texte) is the old engine's LIKE.
inline constexpr const char *fonction_plier = "qb_plier";
inline constexpr const char *fonction_comme = "qb_comme";
