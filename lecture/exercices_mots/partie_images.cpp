/*
 * Screen-free logic of the picture test: grid size, word draws, twip positions, the arrow's lines,
 * and the PartieImages state. The state starts in exploration. commencer switches it to the test,
 * with every picture as a target. cliquer scores each click and asks the next target, and the test
 * is finished once no target is left.
 */
#include "partie_images.h"

#include <algorithm>

int nb_images_grille(int nb_mots)
{
    // Five words give 6 pictures; 19 words or more give 20.
    return nb_mots >= nb_images_max - 1 ? nb_images_max : nb_mots + 1;
}

QList<int> tirer_mots_grille(int nb_mots, const std::function<double()> &hasard)
{
    QList<int> mots;
    if (nb_mots <= 0)
        return mots;
    for (int i = 0; i < nb_images_grille(nb_mots); ++i)
        mots << std::clamp(static_cast<int>(hasard() * nb_mots), 0, nb_mots - 1);
    return mots;
}

QPoint place_image(int i)
{
    // Picture 13 sits in row 1, column 3, at (1470, 825).
    return {270 + 600 * (i % 10), 225 + 600 * (i / 10)};
}

QPoint place_mot_exploration(QPoint image)
{
    return image - QPoint(140, 90);
}

QPoint place_ombre_exploration(QPoint image)
{
    return image - QPoint(150, 100);
}

Fleche fleche_sous(const QRect &image)
{
    const int x = image.left() + image.width() / 2;
    const int y = image.top() + image.height();
    // A 500-long stem going down from the bottom middle, with two 100-by-100 strokes forming the
    // head at its top.
    return {QLine(x, y, x, y + 500), QLine(x, y, x - 100, y + 100), QLine(x, y, x + 100, y + 100)};
}

PartieImages::PartieImages(QStringList textes) : textes_(std::move(textes)) {}

void PartieImages::commencer(const std::function<double()> &hasard)
{
    // Only the first call counts; later calls leave the test as it is.
    if (!exploration_)
        return;
    exploration_ = false;
    cibles_.clear();
    for (int i = 0; i < nb_images(); ++i)
        cibles_ << i;
    score_ = 0;
    tirer_image(hasard);
}

void PartieImages::tirer_image(const std::function<double()> &hasard)
{
    fleche_.reset();
    rang_.reset();
    demandee_.reset();
    if (cibles_.isEmpty())
        return;
    rang_ = std::clamp(static_cast<int>(hasard() * cibles_.size()), 0, int(cibles_.size()) - 1);
    demandee_ = cibles_.at(*rang_);
}

PartieImages::Clic PartieImages::cliquer(int k, const std::function<double()> &hasard)
{
    if (!en_test() || k < 0 || k >= nb_images() || !visible(k))
        return Clic::ignore;
    const QString demande = texte_demande();
    if (textes_.at(k) != demande) {
        // A wrong click costs a point, never going below zero. The arrow goes under the last
        // picture carrying the asked text, found by scanning from the end.
        score_ = std::max(0, score_ - 1);
        for (int i = nb_images() - 1; i >= 0; --i)
            if (textes_.at(i) == demande) {
                fleche_ = i;
                break;
            }
        return Clic::faux;
    }
    // Another picture of the same word answers too; the one asked is taken off.
    cibles_.removeAt(*rang_);
    // The point is given only if no wrong click showed the arrow for this picture. tirer_image
    // then clears the arrow.
    if (!fleche_)
        ++score_;
    tirer_image(hasard);
    return Clic::juste;
}

std::optional<int> PartieImages::note() const
{
    if (!fini() || nb_images() == 0)
        return std::nullopt;
    // Integer division: 7 points over 20 pictures give 3.
    return 10 * score_ / nb_images();
}
