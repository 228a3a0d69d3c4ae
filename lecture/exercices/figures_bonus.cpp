/*
 * Places reward figures in twips, one per right answer.
 */
#include "figures_bonus.h"

std::optional<figure_bonus> FiguresBonus::ajouter(int k, const std::function<double()> &hasard)
{
    if (k < 1 || k > 10)
        return std::nullopt;
    if (k == 1) {
        gauches_ = {bonus0_.left()};
        return figure_bonus{bonus0_, false};
    }
    // Figures must come in order. A k that skips a step, or repeats one, gives nothing.
    if (gauches_.size() != k - 1)
        return std::nullopt;
    const int gauche = gauches_.last() + 600;
    gauches_.append(gauche);
    if (k == 10)
        return figure_bonus{QRect(QPoint(gauche, 5500), mascotte_), true};
    // The top at 5500 + r and the height 1300 − r put every bottom at 6800.
    const int r = static_cast<int>(300 * hasard() + 1);
    return figure_bonus{QRect(gauche, 5500 + r, bonus0_.width(), 1300 - r), false};
}
