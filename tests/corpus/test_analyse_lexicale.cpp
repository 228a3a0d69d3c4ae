/*
 * Tests the word counter of the corpus editor. Each page goes through compter_mots in turn, and
 * the totals are read back through nombre_mots, compte and three formatted lists: alphabetical, by
 * frequency and by length. A table of sentences fixes how apostrophes, hyphens, punctuation and
 * overlong words are cut. The last test runs analyser_livre over an open Livre whose file another
 * Livre has changed.
 */
#include "base_essai.h"
#include "corpus/analyse_lexicale.h"
#include "base/jeu_enregistrements.h"
#include "base/livre.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Calls compter_mots once per page on one object, so the counts add up across pages; a word seen
// on two pages is counted twice.
AnalyseLexicale analyser(const std::vector<const char *> &pages)
{
    AnalyseLexicale a;
    for (const char *p : pages)
        a.compter_mots(QString::fromUtf8(p));
    return a;
}

} // namespace

TEST(AnalyseLexicale, DecoupageEtComptes)
{
    const QString mot30 = QStringLiteral("abcdefghijklmnopqrstuvwxyzabcd");
    // Each case gives its pages and the full list of distinct words, since nombre_mots must equal
    // the list's size. Cases show that "l'l'" counts "l'" twice and that a lone "'" or "-" is a
    // word of its own. "va-t-il" gives two "-", while "porte-monnaie" stays whole. Guillemets
    // vanish, and 30 letters keep only their first 25. Pages of only whitespace and punctuation
    // give no word.
    const struct Cas {
        std::vector<const char *> pages;
        std::vector<std::pair<const char *, int>> mots;  // every distinct word, with its count
    } cas[] = {
        {{"Le chat et le chien."}, {{"Le", 1}, {"chat", 1}, {"et", 1}, {"le", 1}, {"chien", 1}}},
        {{"aujourd'hui, quelqu'un grimpe à l'arbre"},
         {{"aujourd'hui", 1}, {"quelqu'un", 1}, {"grimpe", 1}, {"à", 1}, {"l'", 1}, {"arbre", 1}}},
        {{"AUJOURD'HUI l'l'"}, {{"AUJOURD'HUI", 1}, {"l'", 2}}},
        {{"oui ' non"}, {{"oui", 1}, {"'", 1}, {"non", 1}}},
        {{"dit-il"}, {{"dit", 1}, {"-", 1}, {"il", 1}}},
        {{"va-t-il"}, {{"va", 1}, {"-", 2}, {"t", 1}, {"il", 1}}},
        {{"porte-monnaie, peut-être, arc-en-ciel"}, {{"porte-monnaie", 1}, {"peut-être", 1}, {"arc-en-ciel", 1}}},
        {{"oui - non"}, {{"oui", 1}, {"-", 1}, {"non", 1}}},
        {{"-Bonjour dit-elle"}, {{"-", 2}, {"Bonjour", 1}, {"dit", 1}, {"elle", 1}}},
        {{"-a"}, {{"-a", 1}}},
        {{"École 2001 Ça « œuf »"}, {{"École", 1}, {"2001", 1}, {"Ça", 1}, {"œuf", 1}}},
        {{"abcdefghijklmnopqrstuvwxyzabcd"}, {{"abcdefghijklmnopqrstuvwxy", 1}}},
        {{"D'abord"}, {{"D'abord", 1}}},
        {{"d'un chat", "d'abord"}, {{"d'", 2}, {"un", 1}, {"chat", 1}, {"abord", 1}}},
        {{"un chat d' d'abord"}, {{"un", 1}, {"chat", 1}, {"d'abord", 1}}},  // the merge takes both "d'"
        {{"", "\r\n\t ,;"}, {}},
    };
    for (const Cas &c : cas) {
        const AnalyseLexicale a = analyser(c.pages);
        // The first page only labels a failing check.
        const char *page = c.pages.front();
        // Checked first, so an extra word that the table does not list still fails the case.
        EXPECT_EQ(a.nombre_mots(), int(c.mots.size())) << page;
        for (const auto &[mot, compte] : c.mots)
            EXPECT_EQ(a.compte(QString::fromUtf8(mot)), compte) << page << " : " << mot;
    }
    // A word never counted gives 0; here "D'" is not seen, because "D'abord" is kept as one word.
    EXPECT_EQ(analyser({"D'abord"}).compte(QStringLiteral("D'")), 0);
}

TEST(AnalyseLexicale, LesTroisVues)
{
    // Worked counts: page 1 gives chat 2, x 6, le 1, y 4; page 2 gives chat 1, y 6, x 6. The
    // totals are chat 3, x 12, y 10, le 1 and the long word 1, so 5 distinct words.
    const AnalyseLexicale a = analyser({"chat x x x x x x le chat y y y y", "chat y y y y y x x x x x x y",
                                        "anticonstitutionnelles"});
    EXPECT_EQ(a.nombre_mots(), 5);
    // Each line is three spaces, then the word padded with spaces to 20 columns, then a space and
    // the count. "chat" plus 17 spaces makes 21 characters; the 22-letter word gets only the
    // single space.
    EXPECT_EQ(a.vue_alphabetique(), (QStringList{
                                        QStringLiteral("   anticonstitutionnelles 1"),
                                        QStringLiteral("   chat                 3"),
                                        QStringLiteral("   le                   1"),
                                        QStringLiteral("   x                    12"),
                                        QStringLiteral("   y                    10"),
                                    }));
    // Counts and lengths sort by value through their leading spaces.
    EXPECT_EQ(a.vue_frequence(), (QStringList{
                                     QStringLiteral("   1-anticonstitutionnelles"),
                                     QStringLiteral("   1-le"),
                                     QStringLiteral("   3-chat"),
                                     QStringLiteral("  10-y"),
                                     QStringLiteral("  12-x"),
                                 }));
    // The length is right-aligned in four columns, then "- " and the word. The two one-letter
    // words come x before y.
    EXPECT_EQ(a.vue_longueur(), (QStringList{
                                    QStringLiteral("   1- x"),
                                    QStringLiteral("   1- y"),
                                    QStringLiteral("   2- le"),
                                    QStringLiteral("   4- chat"),
                                    QStringLiteral("  22- anticonstitutionnelles"),
                                }));
}

// "D'abord" is one word in every list the teacher reads: its "D'" shows nowhere.
TEST(AnalyseLexicale, DAbordSeulDansLesVues)
{
    // "D'abord" appears on both pages, so its count is 2. In the alphabetical list it sits between
    // "chat" and "le", whatever its capital.
    const AnalyseLexicale a = analyser({"D'abord le chat", "D'abord"});
    EXPECT_EQ(a.vue_alphabetique(), (QStringList{
                                        QStringLiteral("   chat                 1"),
                                        QStringLiteral("   D'abord              2"),
                                        QStringLiteral("   le                   1"),
                                    }));
    EXPECT_EQ(a.vue_frequence(), (QStringList{QStringLiteral("   1-chat"), QStringLiteral("   1-le"),
                                              QStringLiteral("   2-D'abord")}));
    EXPECT_EQ(a.vue_longueur(), (QStringList{QStringLiteral("   2- le"), QStringLiteral("   4- chat"),
                                             QStringLiteral("   7- D'abord")}));
}

TEST(AnalyseLexicale, MotsQuiNeDifferentQueParLaCasse)
{
    // The three spellings are three distinct words, each counted once. Among equal counts the
    // expected order is le, Le, LE.
    const AnalyseLexicale a = analyser({"Le le LE"});
    EXPECT_EQ(a.vue_frequence(), (QStringList{QStringLiteral("   1-le"), QStringLiteral("   1-Le"),
                                              QStringLiteral("   1-LE")}));
}

TEST(AnalyseLexicale, LivreCompteToutesSesPages)
{
    QTemporaryDir dossier;
    const QString chemin = creer_livre(dossier, QStringLiteral("a.bib"),
                                       {QStringLiteral("un chat"), QStringLiteral("un chien"),
                                        QStringLiteral("trois chats"), QStringLiteral("quatre")});
    // The book is moved to page 3 before the count, so the test can check that analyser_livre
    // leaves the shown page where it was.
    Livre livre;
    ASSERT_TRUE(livre.ouvrir(chemin));
    ASSERT_EQ(livre.aller_a_page(3), 3);
    // Every page, the page shown staying.
    const AnalyseLexicale tout = analyser_livre(livre);
    // Six distinct words: un, chat, chien, trois, chats, quatre. Only "un" is on two pages.
    EXPECT_EQ(tout.nombre_mots(), 6);
    EXPECT_EQ(tout.compte(QStringLiteral("un")), 2);
    EXPECT_EQ(tout.compte(QStringLiteral("quatre")), 1);
    EXPECT_EQ(livre.texte(), QStringLiteral("trois chats"));

    // A page removed by another program since the book was read: the others counted.
    {
        // A second Livre on the same file moves to page 2 and deletes it. It is closed at the end
        // of the block, before the first Livre is analysed again.
        Livre autre;
        ASSERT_TRUE(autre.ouvrir(chemin));
        ASSERT_EQ(autre.suivante(), 2);
        ASSERT_EQ(autre.supprimer_page(), Livre::Resultat::fait);
    }
    // The first Livre was read before the deletion, yet its new count drops "chien" and one "un"
    // and still finds "quatre" on the last page.
    const AnalyseLexicale reste = analyser_livre(livre);
    EXPECT_EQ(reste.compte(QStringLiteral("chien")), 0);
    EXPECT_EQ(reste.compte(QStringLiteral("un")), 1);
    EXPECT_EQ(reste.compte(QStringLiteral("quatre")), 1);
}
