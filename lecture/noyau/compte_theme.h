#pragma once

#include <QString>
#include <optional>

class JeuEnregistrements;

// The theme chooser's rules: the pseudo-theme of the marked words and the
// dictionary's themes, each with the number of its words a dictation can show.

// Rows of the chooser's grid: the marked words, then the first 41 themes.
constexpr int nb_themes_montres = 41;

// The words of `theme` (slashes included, or "/mots marqués/") with a picture
// or a sound; nothing when the dictionary cannot be read.
std::optional<int> compter_mots_theme(JeuEnregistrements &dico, const QString &theme);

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
