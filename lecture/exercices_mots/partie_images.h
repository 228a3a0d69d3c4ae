#pragma once

#include "appli/hasard.h"

#include <QLine>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>
#include <optional>

// The picture test, without a screen: a grid of dictionary pictures, explored
// first, then asked one by one; a wrong click leaves only the right picture
// on view with an arrow under it, and that picture then brings no point.

constexpr int nb_images_max = 20;

// 20 from 19 words on, otherwise one more than the words: a small list puts
// at least one word on two pictures.
int nb_images_grille(int nb_mots);

// A position in the word list for each picture of the grid, drawn with
// repetitions. Needs at least one word.
QList<int> tirer_mots_grille(int nb_mots, const std::function<double()> &hasard = tirage);

// Places in twips: the pictures inside their panel, two rows of ten.
QPoint place_image(int i);
// The exploration's word label (blue) and its grey shadow, off the picture's corner.
QPoint place_mot_exploration(QPoint image);
QPoint place_ombre_exploration(QPoint image);

// The red arrow pointing up at a picture from under the middle of its bottom edge.
struct Fleche {
    QLine tige, gauche, droite;
    friend bool operator==(const Fleche &, const Fleche &) = default;
};
Fleche fleche_sous(const QRect &image);

class PartieImages
{
public:
    // The text of each picture: its word's article, a space and the word.
    explicit PartieImages(QStringList textes);

    int nb_images() const { return int(textes_.size()); }
    const QString &texte(int i) const { return textes_.at(i); }
    bool exploration() const { return exploration_; }
    bool en_test() const { return !exploration_ && !cibles_.isEmpty(); }
    bool fini() const { return !exploration_ && cibles_.isEmpty(); }

    // The start button: the first picture is asked.
    void commencer(const std::function<double()> &hasard = tirage);

    enum class Clic { ignore, faux, juste };
    // A click on picture k during the test; a right one asks the next picture.
    Clic cliquer(int k, const std::function<double()> &hasard = tirage);

    std::optional<int> image_demandee() const { return demandee_; }
    QString texte_demande() const { return demandee_ ? textes_.at(*demandee_) : QString(); }
    bool visible(int i) const { return !fleche_ || textes_.at(i) == texte_demande(); }
    // The picture the arrow stands under: the last one carrying the word asked.
    std::optional<int> fleche() const { return fleche_; }
    int score() const { return score_; }
    int nb_cibles() const { return int(cibles_.size()); }

    // Once the test is over: Int(10 × points ÷ pictures), 10 for a perfect
    // test whatever the size of the grid.
    std::optional<int> note() const;

private:
    void tirer_image(const std::function<double()> &hasard);

    QStringList textes_;
    QList<int> cibles_;           // pictures not found yet, in grid order
    std::optional<int> rang_;     // position of the one asked in cibles_
    std::optional<int> demandee_;
    std::optional<int> fleche_;
    int score_ = 0;
    bool exploration_ = true;
};
