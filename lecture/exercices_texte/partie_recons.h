#pragma once

#include <QString>
#include <QStringList>

#include "partie_saisie.h"

// Rules of the rebuilding of the text, without a screen: the longer words are
// hidden behind underscores and typed again one after the other.

// A caption " word " hides its word when the word has at least four characters
// and its first character's Windows code is above 96 (lower case, accented
// letters, accented capitals included).
bool legende_a_cacher(const QString &legende);

// The underscores a hidden word shows, cut to the word's width by the label.
inline const QString soulignes_recons(28, QLatin1Char('_'));

// The font size of the longest texts.
constexpr int taille_petite_recons = 10;

MessageFin message_fin_recons(const QString &eleve, int score_trous, int nb_caches);

class PartieRecons : public PartieSaisie
{
public:
    // The laid captions (label 0 first) and their font size.
    void disposer(const QStringList &legendes, int taille_etiquettes);
    // Starts the one run: every qualifying word but the first is hidden.
    void cacher_mots();

    int nb_caches() const { return nb_trous(); }
    // How far a clicked word raises the box, and how much shorter than the word
    // the box is when it moves on by itself: none for the long texts laid small.
    int decalage() const { return decalage_; }
    // Recorded at the exit once every hidden word is answered; a run without a
    // hidden word has no mark.
    std::optional<int> note_a_enregistrer() const { return complete() ? note() : std::nullopt; }

protected:
    Verdict juger(int etiquette, const QString &texte) const override;
    PlacementSaisie placement_depart(int etiquette) const override;
    PlacementSaisie placement_apres_reponse(int etiquette) const override;
    PlacementSaisie placement_clic(int etiquette) const override;
    MessageFin terminer(const QString &eleve) override;
    int bonus_max() const override { return 7; }

private:
    int decalage_ = decalage_saisie;
};
