#pragma once

#include <QString>

// The theme chooser's rules: the pseudo-theme of the marked words and the
// dictionary's themes, each with the number of its words a dictation can show.

// Rows of the chooser's grid: the marked words, then the first 41 themes.
constexpr int nb_themes_montres = 41;

// What a pick shows and keeps.
struct ChoixTheme {
    QString nom_theme;     // the theme without its slashes
    QString nic_tr;        // the count after one blank
    QString mot_ou_mots;   // after the count: "mot" for none, otherwise "mots"
    QString theme_choisi;  // the theme, or empty when no word counts: no choice
    int nb_mots_theme = 0;
};
ChoixTheme choisir_theme(const QString &theme, int nb_mots);

inline const QString message_erreur_themes = QStringLiteral("erreur de lecture themes 0");
