#include "noyau/calcul_resultats.h"

#include <limits>

#include <gtest/gtest.h>

namespace {
compteurs_fiche fiche(int slot, qint64 exo, qint64 freq)
{
    compteurs_fiche f{};
    f[slot - 1] = {exo, freq};
    return f;
}
} // namespace

TEST(CalculResultats, Eleve)
{
    const struct { qint64 exo, freq, moyenne; int blancs; bool barre; } cas[] = {
        {17, 2, 8, 16, true},
        {30, 3, 10, 20, true},     // a full frame
        {0, 4, 0, 0, true},        // runs of 0 still show "0", an empty bar
        {0, 0, 0, 0, false},       // never run
        {40, 2, 20, 20, true},     // sentence without spaces can give 20: the bar stops at its frame
        {9, 10, 0, 0, true},       // rounded down
        {7, 2, 3, 6, true},        // a half rounded down
        {5'000'000'000LL, 1'000'000'000LL, 5, 10, true},
        // A negative sum, as a pupils' file edited by hand leaves it: rounded
        // down too, never toward zero; no bar.
        {-6, 2, -3, 0, true},      // exact
        {-7, 2, -4, 0, true},      // a half
        {-1, 3, -1, 0, true},
        {-9, 10, -1, 0, true},
        {-std::numeric_limits<qint64>::max(), 2, std::numeric_limits<qint64>::min() / 2, 0, true},
    };
    for (const auto &c : cas) {
        const page_resultats p = resultats_eleve(fiche(3, c.exo, c.freq));
        EXPECT_EQ(p.lignes[2].moyenne, c.moyenne) << c.exo << "/" << c.freq;
        EXPECT_EQ(p.lignes[2].blancs, c.blancs) << c.exo << "/" << c.freq;
        EXPECT_EQ(p.lignes[2].barre, c.barre) << c.exo << "/" << c.freq;
        EXPECT_EQ(p.frequences[2], c.freq);
        for (int r : {0, 1, 3, 4, 5, 6})
            EXPECT_FALSE(p.lignes[r].barre);
    }
}

TEST(CalculResultats, SansFicheToutEstAZero)
{
    const page_resultats p = resultats_eleve(std::nullopt);
    for (int r = 0; r < nb_lignes_resultats; ++r) {
        EXPECT_FALSE(p.lignes[r].barre);
        EXPECT_EQ(p.lignes[r].moyenne, 0);
        EXPECT_EQ(p.frequences[r], 0);
    }
}

TEST(CalculResultats, GroupeMoyenneDesPassagesPasDesEleves)
{
    // A 20/2 and B 3/1: 23/3 = 7, not (10 + 3) / 2; the group's own record adds nothing.
    const page_resultats p = resultats_groupe({compteurs_fiche{}, fiche(1, 20, 2), fiche(1, 3, 1)});
    EXPECT_TRUE(p.lignes[0].barre);
    EXPECT_EQ(p.lignes[0].moyenne, 7);
    EXPECT_EQ(p.lignes[0].blancs, 14);
    EXPECT_FALSE(p.lignes[6].barre);
    EXPECT_EQ(p.lignes[6].moyenne, 0);
}

TEST(CalculResultats, GroupeAdditionneChaqueLigne)
{
    // Every row its own figures, the last included: on slot n, A has 3n over one
    // run and B n over one run, an average of 2n over 2 runs.
    compteurs_fiche a{}, b{};
    for (int n = 1; n <= nb_lignes_resultats; ++n) {
        a[n - 1] = {3 * n, 1};
        b[n - 1] = {n, 1};
    }
    const page_resultats p = resultats_groupe({compteurs_fiche{}, a, b});
    for (int n = 1; n <= nb_lignes_resultats; ++n) {
        EXPECT_TRUE(p.lignes[n - 1].barre) << "slot " << n;
        EXPECT_EQ(p.lignes[n - 1].moyenne, 2 * n) << "slot " << n;
        EXPECT_EQ(p.frequences[n - 1], 2) << "slot " << n;
    }
}

TEST(CalculResultats, SommesDeGroupeSansDebordement)
{
    // Past 32767, where 16-bit sums would wrap.
    QList<compteurs_fiche> fiches;
    for (int i = 0; i < 40; ++i)
        fiches.append(fiche(5, 1000, 100));
    const page_resultats p = resultats_groupe(fiches);
    EXPECT_EQ(p.lignes[4].moyenne, 10);
    EXPECT_EQ(p.lignes[4].blancs, 20);
    EXPECT_TRUE(resultats_groupe({}).lignes[4].barre == false);

    // At the 64-bit limit the sums stay there instead of wrapping to a negative average.
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    const page_resultats plein = resultats_groupe({fiche(2, max, max / 9), fiche(2, max, 1), fiche(3, -max, 1),
                                                   fiche(3, -max, 1)});
    EXPECT_EQ(plein.lignes[1].moyenne, max / (max / 9 + 1));
    EXPECT_EQ(plein.frequences[1], max / 9 + 1);
    EXPECT_LT(plein.lignes[2].moyenne, 0);
    EXPECT_EQ(plein.lignes[2].blancs, 0);
}
