#pragma once

#include <QRect>
#include <QSize>
#include <QList>
#include <functional>
#include <optional>

#include "appli/hasard.h"

// Reward figures, created as right answers come: the first is `bonus(0)` where it
// stands; the next eight stand 600 twips apart with tops drawn between 5501 and
// 5800, all ending on one line; the tenth is the mascot; later ones add none.
struct figure_bonus {
    QRect place;          // twips inside the play area
    bool mascotte = false;
};

class FiguresBonus
{
public:
    FiguresBonus(const QRect &bonus0, const QSize &mascotte) : bonus0_(bonus0), mascotte_(mascotte) {}

    // The figure of the k-th right drop (k from 1); nothing past the tenth.
    std::optional<figure_bonus> ajouter(int k, const std::function<double()> &hasard = tirage);
    void vider() { gauches_.clear(); }

private:
    QRect bonus0_;
    QSize mascotte_;
    QList<int> gauches_;
};
