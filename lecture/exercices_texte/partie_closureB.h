#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "exercices/fiche_exercice.h"
#include "partie_closure.h"
#include "partie_saisie.h"
#include "tirage_trous.h"

// Rules of the cloze with typed words, without a screen: blanks, the typing
// box's place, the verdicts and the end message.

// `mot` is the blank's token, `legende` its caption (trailing space included).
// Exact: the typed text as it stands. Close: at least two thirds of the caption's
// positions hold a character that the typed text (lower case, trimmed) contains.
Verdict juger_reponse(const QString &tape, const QString &mot, const QString &legende);

MessageFin message_fin_closureB(const QString &eleve, int score_trous, int nb_trous);

class PartieClosureB : public PartieSaisie
{
public:
    TirageTrous choisir_trous(const std::function<double()> &hasard = tirage);
    bool de_visible() const { return de_visible_; }

protected:
    Verdict juger(int etiquette, const QString &texte) const override;
    PlacementSaisie placement_depart(int etiquette) const override;
    PlacementSaisie placement_apres_reponse(int etiquette) const override;
    PlacementSaisie placement_clic(int etiquette) const override;
    MessageFin terminer(const QString &eleve) override;
    int bonus_max() const override { return nb_trous_max; }
    // No blank left: the dice shows.
    void clic_apres_fin() override { de_visible_ = true; }

private:
    bool de_visible_ = false;
};
