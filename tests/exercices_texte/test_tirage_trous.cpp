/*
 * Checks how blanks are drawn for the text exercises: how many blanks a label count gets, which
 * labels each of the two screens (closure and closureB) accepts, and how a draw skips the first
 * word, redraws rejected or repeated labels and stops at its limit. Scripted chance values make
 * each draw predictable, and a fixed seed shows the real draw repeats.
 */
#include "exercices_texte/tirage_trous.h"
#include "hasard_scripte.h"

#include <gtest/gtest.h>

TEST(TirageTrous, NombreDeTrous)
{
    // Every case fits half the label count rounded down, capped at six: 9 gives 4, 13 gives 6, 100
    // stays at 6.
    const struct { int etiquettes, trous; } cas[] = {{13, 6}, {12, 6}, {100, 6}, {9, 4}, {3, 1}, {2, 1}, {1, 0}, {0, 0}};
    for (const auto &c : cas)
        EXPECT_EQ(nb_trous_pour(c.etiquettes), c.trous) << c.etiquettes;
}

TEST(TirageTrous, Eligibilite)
{
    // Each label ends in a space, as the split text gives it; "Dis" has none and "     " is only
    // spaces.
    const struct { const char *legende; bool closure, closureB; } cas[] = {
        {"chat ", true, true},
        {"le ", true, false},
        {"a ", false, false},
        {"l' ", true, false},
        {"... ", true, true},
        {", ", false, false},
        {"viens! ", false, false},
        {"qui? ", false, true},
        {"\"oui\" ", false, false},
        {"Dis", true, true},
        {"     ", false, false},
    };
    for (const auto &c : cas) {
        const QString l = QString::fromUtf8(c.legende);
        EXPECT_EQ(legende_eligible_closure(l), c.closure) << c.legende;
        EXPECT_EQ(legende_eligible_closureB(l), c.closureB) << c.legende;
    }
}

// Appends the trailing space each label carries, so "chat" becomes "chat ".
static QStringList legendes(std::initializer_list<const char *> mots)
{
    QStringList l;
    for (const char *m : mots)
        l.append(QString::fromUtf8(m) + QLatin1Char(' '));
    return l;
}

TEST(TirageTrous, RetireTantQueLeTirageNeConvientPas)
{
    // 0 Le, 1 petit, 2 a, 3 chat, 4 dort, 5 ", ", 6 il, 7 rêve
    const QStringList l = legendes({"Le", "petit", "a", "chat", "dort", ",", "il", "rêve"});
    // 2 "a" too short, 5 a comma, 3 already a blank: each is drawn again.
    HasardScripte h = HasardScripte::etiquettes({3, 2, 5, 3, 7, 1, 4}, 8);
    // Trace: 3 is taken, 2 and 5 are not eligible, the second 3 is already a blank, then 7, 1 and
    // 4 fill the four blanks, so all seven scripted values are read.
    const TirageTrous t = tirer_trous(l, 4, legende_eligible_closure, limite_closure, h.fonction());
    EXPECT_EQ(t.trous, (QList<int>{3, 7, 1, 4}));
    EXPECT_FALSE(t.interrompu);
    EXPECT_EQ(h.lus, 7);
}

TEST(TirageTrous, LePremierMotNEstJamaisTire)
{
    const QStringList l = legendes({"Maman", "mange", "une", "pomme"});
    HasardScripte h;
    // With four words only 1 to 3 can be drawn: the first 0.0 gives word 1, the second gives word
    // 1 again and is redrawn, and 0.999999 gives word 3.
    h.valeurs = {0.0, 0.0, 0.999999};
    const TirageTrous t = tirer_trous(l, 2, legende_eligible_closure, limite_closure, h.fonction());
    EXPECT_EQ(t.trous, (QList<int>{1, 3}));
}

TEST(TirageTrous, LimiteDesTirages)
{
    // Only one word can be a blank in either screen: the second blank exhausts the limit.
    const QStringList l = legendes({"Oh", "!", "maison", "!", "a", "!"});
    // Each screen uses its own limit with its own eligibility test; the expected read counts are
    // 902 for closure and 1501 for closureB.
    for (const auto &[limite, eligible, tirages] :
         {std::tuple{limite_closure, &legende_eligible_closure, 1 + 900 + 1},
          std::tuple{limite_closureB, &legende_eligible_closureB, 1 + 1500}}) {
        // The script keeps giving word 2, so after the first blank every draw repeats it until the
        // limit stops the draw.
        HasardScripte h = HasardScripte::etiquettes({2}, 6);
        const TirageTrous t = tirer_trous(l, 3, eligible, limite, h.fonction());
        EXPECT_EQ(t.trous, QList<int>{2});
        EXPECT_TRUE(t.interrompu);
        EXPECT_EQ(h.lus, tirages);
    }
}

TEST(TirageTrous, UnMemeGermeRejoueLeMemeTirage)
{
    const QStringList l = legendes({"Le", "petit", "chat", "gris", "dort", "sur", "le", "vieux", "tapis", "rouge"});
    // Reseeding with the same value before each draw must give the same blanks, all five past the
    // first word.
    semer_hasard(42);
    const TirageTrous a = tirer_trous(l, 5, legende_eligible_closure, limite_closure);
    semer_hasard(42);
    const TirageTrous b = tirer_trous(l, 5, legende_eligible_closure, limite_closure);
    EXPECT_EQ(a.trous, b.trous);
    EXPECT_EQ(a.trous.size(), 5);
    for (int k : a.trous)
        EXPECT_GE(k, 1);
}
