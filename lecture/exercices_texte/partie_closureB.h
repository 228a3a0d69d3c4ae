#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "exercices/fiche_exercice.h"
#include "partie_closure.h"
#include "tirage_trous.h"

// Rules of the cloze with typed words, without a screen: blanks, the typing
// box's place, the verdicts and the end message.

enum class Verdict { Exact, Proche, Faux };

// `mot` is the blank's token, `legende` its caption (trailing space included).
// Exact: the typed text as it stands. Close: at least two thirds of the caption's
// positions hold a character that the typed text (lower case, trimmed) contains.
Verdict juger_reponse(const QString &tape, const QString &mot, const QString &legende);

MessageFin message_fin_closureB(const QString &eleve, int score_trous, int nb_trous);

// Where the typing box stands: over a label, raised by `decalage` twips, with its font size.
struct PlacementSaisie {
    int etiquette = -1;
    int decalage = 0;
    int taille = 0;
    friend bool operator==(const PlacementSaisie &, const PlacementSaisie &) = default;
};

constexpr int decalage_saisie = 50;

class PartieClosureB
{
public:
    enum class Role { Mot, Trou, Repondu };

    struct Jugement {
        Verdict verdict = Verdict::Faux;
        int etiquette = -1;
        int bonus = -1;                   // reward figure to show, or -1
        std::optional<MessageFin> fin;    // the last blank was answered
    };

    // A new layout: the captions and the tokens they show, and the font size.
    void disposer(const QStringList &legendes, const QStringList &mots, int taille_etiquettes);
    TirageTrous choisir_trous(const std::function<double()> &hasard = tirage);

    // Enter in the box, with its text.
    std::optional<Jugement> valider(const QString &texte, const QString &eleve);
    // Click on word label i, the box holding `texte`: may judge the current blank first.
    std::optional<Jugement> cliquer(int i, const QString &texte, const QString &eleve);
    // A key typed in the box brings its font back to the labels' size.
    void touche_pressee() { saisie_.taille = taille_; }

    bool saisie_visible() const { return saisie_visible_; }
    PlacementSaisie saisie() const { return saisie_; }
    // The box is emptied after a judgement and when it moves on a click.
    bool vider_saisie() const { return vider_; }
    bool de_visible() const { return de_visible_; }

    int nb_etiquettes() const { return static_cast<int>(legendes_.size()); }
    const QString &legende(int i) const { return legendes_.at(i); }
    const QString &mot(int i) const { return mots_.at(i); }
    Role role(int i) const { return roles_.at(i); }
    std::optional<Verdict> verdict(int i) const { return verdicts_.at(i); }
    int taille_etiquettes() const { return taille_; }

    int nb_trous() const { return nb_trous_; }
    int trous_restants() const { return trous_restants_; }
    int score_trous() const { return score_trous_; }
    bool complete() const { return trous_restants_ == 0; }
    std::optional<int> note() const { return note_sur_dix(score_trous_, nb_trous_); }

private:
    Jugement verifier_saisie(const QString &texte, const QString &eleve);
    int premier_trou() const;

    QStringList legendes_, mots_;
    QList<Role> roles_;
    QList<std::optional<Verdict>> verdicts_;
    int taille_ = 18;
    int nb_trous_ = 0;
    int trous_restants_ = 0;
    int score_trous_ = 0;
    bool saisie_visible_ = false;
    bool vider_ = false;
    bool de_visible_ = false;
    PlacementSaisie saisie_;
};
