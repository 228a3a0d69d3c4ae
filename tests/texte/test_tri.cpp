#include "texte/tri.h"

#include <gtest/gtest.h>

#include <QLocale>

#include <algorithm>
#include <clocale>
#include <ostream>

void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

TEST(Tri, PairesDansLOrdre)
{
    // Each pair: the first sorts strictly before the second.
    const struct { const char *avant, *apres; } cas[] = {
        {"abc", "ABD"},             // case ignored...
        {"abc", "ABC"},             // ...except to break a tie: lower first
        {"Abc", "abd"},
        {"ecole", "école"},         // accent only breaks the tie
        {"Ecole", "école"},         // accents weigh before case
        {"écolier", "ecoute"},      // é sorts with e
        {"eclair", "école"},
        {"école", "ecrire"},
        {"Zèbre", "zébu"},          // z-e-b-r < z-e-b-u whatever the accents
        {"é", "è"},                 // aigu, grave, circonflexe, tréma
        {"è", "ê"},
        {"ê", "ë"},
        {"oeuf", "œuf"},            // œ beside oe
        {"œil", "oeuf"},
        {"œuf", "ogre"},
        {"cœur", "cogner"},
        {"ça", "car"},              // ç with c
        {"ss", "ß"},
        {" b", "1"},                // blanks, then digits, then letters
        {"1", "a"},
        {"9", "A"},
        {"!", "0"},                 // other signs before digits
        {" ", "!"},
        {"10", "9"},                // digit by digit, as a list box does
        {"", " "},
        {"a", "a b"},               // a prefix comes first
        {"a b", "ab"},
        {"arcade", "arc-en-ciel"},  // hyphen and apostrophe ignored but for ties
        {"lui", "l'un"},
        {"grandmere", "grand-mère"},
        {"Léa", "Lucas"},
        {"zoé", "Ωmega"},           // other scripts after z
        {"   3-chat", "  12-x"},    // right-aligned numbers sort by value
        {"côte", "coter"},          // accented forms stay with their base word
        {"chat", "Chat"},
    };
    for (const auto &c : cas) {
        const QString a = QString::fromUtf8(c.avant), b = QString::fromUtf8(c.apres);
        EXPECT_LT(comparer_pour_liste(a, b), 0) << c.avant << " < " << c.apres;
        EXPECT_GT(comparer_pour_liste(b, a), 0) << c.apres << " > " << c.avant;
        EXPECT_TRUE(avant_dans_liste(a, b));
        EXPECT_FALSE(avant_dans_liste(b, a));
    }
    EXPECT_EQ(comparer_pour_liste("école", "école"), 0);
}

TEST(Tri, TrierUneListe)
{
    QStringList liste = {"zèbre", "Élodie", "arbre", "2 chats", "eau", "Œuf", "élève", "10 ans",
                         "ours", "Arbre", " espace", "à", "été", "ete", "oeil", "A"};
    trier_liste(liste);
    const QStringList attendu = {" espace", "10 ans", "2 chats", "A", "à", "arbre", "Arbre",
                                 "eau", "élève", "Élodie", "ete", "été", "oeil", "Œuf", "ours", "zèbre"};
    EXPECT_EQ(liste, attendu);

    // Same order from any starting order.
    QStringList renverse(attendu.rbegin(), attendu.rend());
    trier_liste(renverse);
    EXPECT_EQ(renverse, attendu);
}

TEST(Tri, UneLongueListeDansLOrdreDesPaires)
{
    // Many texts sharing long beginnings, with the signs that weigh only on a
    // tie, ligatures, other digits, and signs and letters of high code points;
    // long enough to be sorted in halves. Sorted: each text before the next in
    // the pairwise order, and the same texts as given.
    const QStringList morceaux = {" ", "-", "'", "a", "A", "é", "É", "e", "œ", "ß", "s", "1", "9", "\u0663",
                                  "\u20ac", "\u4e2d", "\u4e8c", "\u3000", "z", "!"};
    QStringList liste;
    quint32 graine = 12345;
    for (int i = 0; i < 60000; ++i) {
        QString t = i % 3 ? QStringLiteral("   ab") : QString();
        for (int n = int(graine % 12); n >= 0; --n) {
            graine = graine * 1103515245u + 12345u;
            t += morceaux.at(int((graine >> 16) % quint32(morceaux.size())));
        }
        liste << t;
    }
    QStringList triee = liste;
    trier_liste(triee);
    for (qsizetype i = 1; i < triee.size(); ++i)
        ASSERT_LE(comparer_pour_liste(triee.at(i - 1), triee.at(i)), 0) << i;
    std::sort(liste.begin(), liste.end());
    std::sort(triee.begin(), triee.end());
    EXPECT_EQ(triee, liste);
}

TEST(Tri, MemeOrdreQuelleQueSoitLaLangue)
{
    const QStringList attendu = {"cote", "coté", "côte", "coter", "île", "Iris", "zèbre", "ıpek"};
    for (const char *langue : {"C", "fr_FR.UTF-8", "tr_TR.UTF-8", "sv_SE.UTF-8"}) {
        std::setlocale(LC_ALL, langue);
        QLocale::setDefault(QLocale(QString::fromLatin1(langue).section(u'.', 0, 0)));
        QStringList liste(attendu.rbegin(), attendu.rend());
        trier_liste(liste);
        EXPECT_EQ(liste, attendu) << langue;
    }
    std::setlocale(LC_ALL, "C");
    QLocale::setDefault(QLocale::c());
}
