#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include "appli/hasard.h"

// Rules of the flash words, without a screen: the words offered, the flashes,
// the answers and the flash duration.

constexpr int nb_etiquettes_eclairs = 10;

// Tokens of more than two characters without '"', '!', '#', '«' or '»', every
// occurrence kept, in French list order with letter case ignored (the suite's
// one order: an accented letter beside its base letter, signs before letters).
QStringList candidats_eclairs(const QStringList &jetons);

class PartieEclairs
{
public:
    enum class Etat { Neutre, Juste, Faux };

    explicit PartieEclairs(const QStringList &jetons);

    // Up to ten words; label i shows `mots()[i]`, the others are empty and disabled.
    const QStringList &mots() const { return mots_; }
    int nb_mots_eclairs() const { return int(mots_.size()); }
    int nb_mots_restants() const { return int(ordre_mots_.size()); }
    Etat etat(int i) const { return etats_.at(i); }

    // Draws a word not yet found: the word to show for `duree_flash()` seconds;
    // nothing once every word is found. `par_etiquette`: asked with the flash
    // label, which allows an answer; a flash by the Space bar does not change that.
    std::optional<QString> flasher(bool par_etiquette, const std::function<double()> &hasard = tirage);

    // A click on word label i; false when no answer is allowed.
    bool repondre(int i);

    const QString &mot_flashe() const { return mot_flashe_; }
    bool reponse_permise() const { return reponse_permise_; }
    double duree_flash() const { return duree_flash_; }
    int score() const { return score_; }
    int nb_essais() const { return nb_essais_; }
    bool dernier_juste() const { return dernier_juste_; }
    bool finie() const { return score_ >= nb_mots_eclairs(); }
    // Int(right ÷ answers × 10), recorded when the pupil leaves after an answer.
    std::optional<int> note() const;

    static constexpr double duree_depart = 1.0;
    static constexpr double pas_duree = 0.05;

private:
    QStringList mots_;
    QList<Etat> etats_;
    QList<int> ordre_mots_;    // words not yet found, by number
    int position_tiree_ = -1;  // in ordre_mots_
    QString mot_flashe_;
    bool reponse_permise_ = false;
    bool dernier_juste_ = false;
    int score_ = 0;
    int nb_essais_ = 0;
    double duree_flash_ = duree_depart;
};
