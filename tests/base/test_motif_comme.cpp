/*
 * Tests for comme, a LIKE-style matcher, through the compiled pattern MotifComme. The table fixes
 * its grammar: case ignored but accents kept, "*" for any run, "?" for one character, "#" for one
 * digit, and brackets for sets, ranges and "!" negation, where a bracketed wildcard is literal.
 * Further tests cover bad patterns, escaping a text into a literal pattern, and case folding. A
 * brute-force test compares every short pattern of stars and letters with a plain recursive
 * definition.
 */
#include "base/motif_comme.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <functional>

TEST(MotifComme, GrammaireDeLAncienMoteur)
{
    const struct { const char *valeur, *motif; bool attendu; } cas[] = {
        {"chat", "chat", true},
        {"CHAT", "chat", true},
        {"École", "école", true},
        {"ÉCOLE", "*col*", true},
        {"Œuf", "œ*", true},
        {"ecole", "école", false},          // accents count
        {"chat", "ch*", true},
        {"chat", "*at", true},
        {"chat", "*h*", true},
        {"chat", "*", true},
        {"", "*", true},
        {"", "", true},
        {"chat", "", false},
        {"chat", "c?at", true},
        {"chat", "c?t", false},
        {"abc", "a**c", true},
        {"aab", "*ab", true},
        {"mississippi", "*iss*ppi", true},
        {"page 12", "page ##", true},
        {"page 1a", "page ##", false},
        {"bol", "[bc]ol", true},
        {"Col", "[bc]ol", true},
        {"mol", "[bc]ol", false},
        {"mol", "[!bc]ol", true},
        {"bol", "[!bc]ol", false},
        {"dol", "[a-f]ol", true},
        {"Dol", "[a-f]ol", true},
        {"xol", "[a-f]ol", false},
        {"a-b", "a[-]b", true},
        {"a-b", "a[x-]b", true},
        {"a*b", "a[*]b", true},
        {"axb", "a[*]b", false},
        {"a?b", "a[?]b", true},
        {"a#b", "a[#]b", true},
        {"a[b", "a[[]b", true},
        {"a]b", "a]b", true},
        {"ab", "a[]b", true},               // "[]" stands for nothing
        {"l'arbre", "l'*", true},
        {"aujourd'hui", "*'hui", true},
        {"/animaux//ferme/", "*/ferme/*", true},
        {"/animaux/", "*/ferme/*", false},
        // Runs of plain characters between stars: prefix, suffix and the runs
        // between them may not share characters.
        {"ab", "ab*ab", false},
        {"abab", "ab*ab", true},
        {"aab", "ab*ab", false},
        {"aaa", "*aa*aa", false},
        {"aaaa", "*aa*aa", true},
        {"xabyab", "*ab*ab", true},
        {"abcabd", "*ab*d", true},
        {"a*xyz", "a[*]*", true},
        {"ab", "a*b*", true},
        {"b", "a*b*", false},
    };
    // On failure the message shows the value and the pattern, as in "chat LIKE c?t".
    for (const auto &c : cas)
        EXPECT_EQ(comme(QString::fromUtf8(c.valeur), QString::fromUtf8(c.motif)), c.attendu)
            << c.valeur << " LIKE " << c.motif;
}

// An unclosed bracket or a reversed range fails to compile, with a message; comme given such a
// pattern just answers false.
TEST(MotifComme, MotifIncorrectEstUneErreur)
{
    for (const char *motif : {"[a", "ab[!c", "[z-a]", "*["}) {
        QString erreur;
        EXPECT_FALSE(MotifComme::compiler(QString::fromUtf8(motif), &erreur).has_value()) << motif;
        EXPECT_FALSE(erreur.isEmpty()) << motif;
        EXPECT_FALSE(comme(QStringLiteral("abc"), QString::fromUtf8(motif)));
    }
}

// echapper_motif makes every wildcard of a text literal, so the pattern matches that text alone;
// wrapping it in stars turns it into a "contains" test.
TEST(MotifComme, EchapperRendLesJokersLitteraux)
{
    const QString texte = QStringLiteral("a*b?c#d[e");
    EXPECT_TRUE(comme(texte, echapper_motif(texte)));
    EXPECT_FALSE(comme(QStringLiteral("aXb?c#d[e"), echapper_motif(texte)));
    EXPECT_TRUE(comme(QStringLiteral("/la [mer]/"), u'*' + echapper_motif(QStringLiteral("[mer]")) + u'*'));
}

// Folding lowers accented capitals too, Œ and Ÿ included, and leaves the apostrophe alone.
TEST(MotifComme, PliageDeCasse)
{
    EXPECT_EQ(plier_casse(QStringLiteral("ÉCOLE Œuf ÀÇÙ ÿŸ")), QStringLiteral("école œuf àçù ÿÿ"));
    EXPECT_EQ(plier_casse(QStringLiteral("l'Arbre")), QStringLiteral("l'arbre"));
}

// Patterns of stars and plain characters against every short text of a small
// alphabet, beside the plain recursive reading of what a star means.
TEST(MotifComme, EtoilesEtLettresCommeLaDefinition)
{
    // An empty pattern matches only an empty text. A star either matches nothing, or takes one
    // character and stays in place; any other character must equal the text's next one. The time
    // grows quickly with stars, but the sizes below keep it small, and with only lower-case
    // letters case plays no part.
    const std::function<bool(QStringView, QStringView)> definition = [&](QStringView texte, QStringView motif) {
        if (motif.isEmpty())
            return texte.isEmpty();
        if (motif.front() == u'*')
            return definition(texte, motif.sliced(1)) || (!texte.isEmpty() && definition(texte.sliced(1), motif));
        return !texte.isEmpty() && texte.front() == motif.front() && definition(texte.sliced(1), motif.sliced(1));
    };
    // Every word of up to `n` letters taken from `lettres`.
    auto mots = [](const QString &lettres, int n) {
        QStringList tous{QString()};
        for (qsizetype debut = 0, i = 0; i < n; ++i) {
            // fin is taken before appending, so the words added in this pass are not extended
            // again within it.
            const qsizetype fin = tous.size();
            for (qsizetype j = debut; j < fin; ++j)
                for (const QChar c : lettres)
                    tous << tous.at(j) + c;
            debut = fin;
        }
        return tous;
    };
    const QStringList textes = mots(QStringLiteral("ab"), 6);
    for (const QString &motif : mots(QStringLiteral("ab*"), 5))
        for (const QString &texte : textes)
            ASSERT_EQ(comme(texte, motif), definition(texte, motif)) << qPrintable(texte) << " LIKE " << qPrintable(motif);
}
