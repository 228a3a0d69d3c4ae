#include "noyau/mots_connus.h"
#include "noyau/vues_mots_connus.h"

#include <gtest/gtest.h>

#include <ostream>

void PrintTo(const TexteImprime &t, std::ostream *os)
{
    *os << "{page " << t.page << ", col " << t.colonne << ", ligne " << t.ligne << ", \"" << t.texte.toStdString()
        << "\"}";
}

namespace {

const QString lea = QStringLiteral("Léa"), cp = QStringLiteral("CP");

QList<TexteImprime> mots_seulement(const QList<TexteImprime> &textes)
{
    return textes.mid(3);
}

} // namespace

TEST(ListeMotsConnus, Vues)
{
    const QStringList lues = lire_champs_mots_connus(
        QStringLiteral("le chat\r\nla souris\r\n\r\nle chat, la petite souris\r\nformidable\r\n"));
    EXPECT_EQ(vue_detaillee(lues), (QStringList{"formidable", "la petite souris", "la souris", "le chat", "le chat"}));
    EXPECT_EQ(vue_simplifiee(lues), (QStringList{"chat", "chat", "formidable", "petite souris", "souris"}));
    EXPECT_EQ(texte_nombre_mots(static_cast<int>(lues.size())), QStringLiteral("5 mot(s)"));
    EXPECT_EQ(titre_mots_connus(lea, cp) + QStringLiteral(", a écrit les mots suivants sans erreur :"),
              QStringLiteral("Léa du CP, a écrit les mots suivants sans erreur :"));
    EXPECT_EQ(message_lecture_mots_connus(QStringLiteral("accès refusé"), cp, lea),
              QStringLiteral("Erreur=accès refusémanque le fichier CP_Léa.dat"));
}

TEST(ListeMotsConnus, ImpressionEnTete)
{
    // An empty list: the three heading lines, the rule as wide as the page.
    const QList<TexteImprime> vide = disposer_impression(lea, cp, {}, 79.6, 60);
    ASSERT_EQ(vide.size(), 3);
    EXPECT_EQ(vide.at(0), (TexteImprime{0, 5, 1, "Léa du groupe CP"}));
    EXPECT_EQ(vide.at(1), (TexteImprime{0, 0, 2, QString(80, u'_')}));
    EXPECT_EQ(vide.at(2), (TexteImprime{0, 0, 3, " A écrit les  0 mots (ou groupe de mots) suivants, sans erreur!"}));

    const QList<TexteImprime> un = disposer_impression(lea, cp, {QStringLiteral("le chat")}, 80, 60);
    ASSERT_EQ(un.size(), 4);
    EXPECT_EQ(un.at(3), (TexteImprime{0, 5, 5, "le chat"}));
}

TEST(ListeMotsConnus, ImpressionColonnesEtPages)
{
    // Height 15: lines 5 to 10 (the line after the sixth passes 15 − 5).
    QStringList entrees;
    for (int k = 0; k < 14; ++k)
        entrees.append(QStringLiteral("mot%1").arg(k, 2, 10, QLatin1Char('0')));   // 5 characters each
    const QList<TexteImprime> t = mots_seulement(disposer_impression(lea, cp, entrees, 70, 15));
    ASSERT_EQ(t.size(), 14);
    EXPECT_EQ(t.at(0), (TexteImprime{0, 5, 5, "mot00"}));
    EXPECT_EQ(t.at(5), (TexteImprime{0, 5, 10, "mot05"}));
    // The next column: x + length of the second entry + 25.
    EXPECT_EQ(t.at(6), (TexteImprime{0, 35, 5, "mot06"}));
    // 65 + 5 fits in 70; past it, a new page at column 5, line 5.
    EXPECT_EQ(t.at(12), (TexteImprime{0, 65, 5, "mot12"}));
    EXPECT_EQ(t.at(13), (TexteImprime{0, 65, 6, "mot13"}));

    const QList<TexteImprime> suite = mots_seulement(disposer_impression(lea, cp, entrees, 69, 15));
    EXPECT_EQ(suite.at(12), (TexteImprime{1, 5, 5, "mot12"}));
}

TEST(ListeMotsConnus, ImpressionSansChevauchement)
{
    // Short first and second entries, long ones later: the step and the fit
    // test of the short ones alone would overlap columns and pass the page.
    const QStringList entrees = {"a", "b", QString(40, u'x'), "c", "d", QString(30, u'y'), "e"};
    const QList<TexteImprime> t = mots_seulement(disposer_impression(lea, cp, entrees, 80, 12));
    // Height 12: three lines a column.
    ASSERT_EQ(t.size(), 7);
    EXPECT_EQ(t.at(3), (TexteImprime{0, 46, 5, "c"}));        // 5 + max(1 + 25, 40 + 1)
    EXPECT_EQ(t.at(5).colonne + t.at(5).texte.size(), 76);   // y…y fits within 80
    // The third column would start at 46 + 31 = 77, where "e" fits but not a longer entry:
    EXPECT_EQ(t.at(6), (TexteImprime{0, 77, 5, "e"}));

    const QStringList longues = {"a", "b", "c", "d", "e", "f", QString(70, u'z'), "g"};
    const QList<TexteImprime> p = mots_seulement(disposer_impression(lea, cp, longues, 80, 12));
    // The column holding the 70-character entry would pass the width at 57: a new page.
    EXPECT_EQ(p.at(3), (TexteImprime{0, 31, 5, "d"}));
    EXPECT_EQ(p.at(6), (TexteImprime{1, 5, 5, QString(70, u'z')}));
    EXPECT_EQ(p.at(7), (TexteImprime{1, 5, 6, "g"}));
    for (const TexteImprime &x : p)
        EXPECT_LE(x.colonne + x.texte.size(), 80) << x.texte.toStdString();
}
