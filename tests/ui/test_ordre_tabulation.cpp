#include "ui/ordre_tabulation.h"

#include <gtest/gtest.h>

namespace {

QRect r(int x, int y, int l = 100, int h = 30) { return QRect(x, y, l, h); }

} // namespace

TEST(OrdreLecture, RangeesDeHautEnBasPuisDeGaucheADroite)
{
    struct cas {
        const char *nom;
        QList<QRect> places;
        QList<int> ordre;
    };
    const cas table[] = {
        {"rien", {}, {}},
        {"créés à rebours", {r(300, 200), r(0, 200), r(300, 0), r(0, 0)}, {3, 2, 1, 0}},
        // Tops a few points apart, as twips rounded to pixels leave them: one row.
        {"presque alignés", {r(400, 292), r(0, 290), r(200, 295)}, {1, 2, 0}},
        // Under the middle of the first: the next row, whatever its left.
        {"sous le milieu", {r(300, 0), r(0, 16)}, {0, 1}},
        // A tall list and the buttons beside its top read as one row, the
        // buttons from top to bottom; a button under its middle comes after it.
        {"liste et boutons à côté",
         {r(200, 70, 100, 30), r(0, 0, 150, 300), r(200, 0, 100, 30), r(200, 200, 100, 30)},
         {1, 2, 0, 3}},
        // The help picture in the top right corner comes first; the back arrow
        // beside the last row of buttons reads with it.
        {"écran à deux colonnes",
         {r(120, 100, 160, 180), r(390, 100, 160, 180), r(120, 290), r(390, 291), r(120, 354), r(390, 352),
          r(572, 18, 32, 32), r(567, 356, 32, 32)},
         {6, 0, 1, 2, 3, 4, 5, 7}},
        {"places égales gardent leur ordre", {r(0, 0), r(0, 0), r(0, 0)}, {0, 1, 2}},
    };
    for (const cas &c : table)
        EXPECT_EQ(ordre_lecture(c.places), c.ordre) << c.nom;
}
