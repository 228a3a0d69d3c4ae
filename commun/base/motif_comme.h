#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Text comparison of the databases: letter case ignored for every letter,
// accented capitals included (É = é), accents kept (é ≠ e).
char32_t plier_caractere(char32_t c);
QString plier_casse(const QString &texte);
// Folds UTF-8 text into code points (invalid bytes are taken one by one).
void plier_utf8(std::string_view utf8, std::u32string &sortie);

// A LIKE pattern in the old engine's grammar: "*" any run, "?" any character,
// "#" a digit, "[abc]", "[a-z]", "[!…]" one character of (not of) the list;
// "[*]", "[?]", "[#]", "[[]" stand for the character itself.
class MotifComme
{
public:
    // Empty result and a French message for a malformed pattern.
    static std::optional<MotifComme> compiler(const QString &motif, QString *erreur = nullptr);

    // `texte` already folded (plier_utf8).
    bool correspond(std::u32string_view texte) const;
    bool correspond(const QString &texte) const;

private:
    struct Element {
        enum Sorte { etoile, un, chiffre, caractere, ensemble } sorte;
        char32_t c = 0;
        bool negation = false;
        std::vector<std::pair<char32_t, char32_t>> plages;
    };
    bool accepte(const Element &e, char32_t c) const;
    // A pattern of stars and plain characters only (the usual "*mot*") is
    // matched by looking for its runs of characters, in order.
    void reperer_morceaux();
    bool morceaux_correspondent(std::u32string_view texte) const;

    std::vector<Element> elements_;
    bool par_morceaux_ = false;
    bool debut_libre_ = false, fin_libre_ = false;  // the pattern starts (ends) with "*"
    std::vector<std::u32string> morceaux_;          // the runs between stars
};

// `valeur` LIKE `motif`, for callers outside the databases; false for a malformed pattern.
bool comme(const QString &valeur, const QString &motif);

// The pattern that matches `texte` literally (its "*", "?", "#" and "[" lose their meaning).
QString echapper_motif(const QString &texte);
