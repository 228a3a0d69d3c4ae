#pragma once

#include "appli/hasard.h"
#include "noyau/mots_connus.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <optional>

// Rules of the word dictation, without a screen: the draw of a series, the
// typing rule of a row's box, the judgement and the mark.

constexpr int nb_lignes_max = 6;

// The entries of a source of `n` entries shown by the rows of a series: six
// different ones drawn at random when there are more than six, otherwise all
// of them in the source's order.
QList<int> tirer_indices(int n, const std::function<double()> &hasard = tirage);

// One row of a series: the article box's text, the word to type and, in a
// dictionary series, the word's picture.
struct LigneDictee {
    QString article;
    QString attendu;
    QByteArray image;
    friend bool operator==(const LigneDictee &, const LigneDictee &) = default;
};

// What a key typed in a row's box does.
enum class EffetTouche {
    Ignoree,          // the row is answered: nothing changes, not even the colour
    Acceptee,         // typed as usual, in black
    PremiereLettre,   // dropped; the box shows the word's first letter in red
    Validation,       // Enter: the row is judged
};

class PartieDictee
{
public:
    struct Jugement {
        bool juste = false;
        QString texte;          // what the box shows: the expected word
        int suivante = -1;      // the row that takes the focus after Enter, or -1
    };

    void commencer(const QList<LigneDictee> &lignes);

    int nb_lignes() const { return static_cast<int>(lignes_.size()); }
    int nb_repondues() const { return nb_repondues_; }
    int score() const { return score_; }
    const LigneDictee &ligne(int i) const { return lignes_.at(i); }
    bool repondue(int i) const { return repondues_.at(i); }
    // Every row answered; a series without a row is never complete.
    bool complete() const { return nb_lignes() > 0 && nb_repondues_ == nb_lignes(); }
    bool de_visible() const { return complete(); }
    std::optional<int> note() const;

    // A key whose character is `caractere` (Enter '\r', Backspace '\b') in row
    // i's box, which holds `texte`.
    EffetTouche touche(int i, const QString &texte, QChar caractere) const;
    // What the box shows after a dropped first key.
    QString premiere_lettre(int i) const { return lignes_.at(i).attendu.left(1); }

    // Judges row i on `texte` (letter case ignored) and updates the known words.
    // Nothing for a row already answered.
    std::optional<Jugement> verifier_mot(int i, const QString &texte, MotsConnus &connus);
    // The focus left row i's box for another control: judged when it holds text.
    std::optional<Jugement> quitter_ligne(int i, const QString &texte, MotsConnus &connus);

    // Said when row i's box takes the focus: article, two blanks, word; nothing
    // once the row is answered.
    std::optional<QString> a_dire_en_entrant(int i) const;

private:
    QList<LigneDictee> lignes_;
    QList<bool> repondues_;
    int nb_repondues_ = 0;
    int score_ = 0;
};
