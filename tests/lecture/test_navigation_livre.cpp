#include "appli_essai.h"
#include "base_essai.h"
#include "pages_stockees.h"

#include "base/livre.h"

#include <QTemporaryDir>

#include <functional>

#include <gtest/gtest.h>

namespace {

QList<page_essai> pages(int n)
{
    QList<page_essai> l;
    for (int i = 1; i <= n; ++i)
        l.append({QStringLiteral("Page %1.").arg(i), QString()});
    return l;
}

class NavigationLivre : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dossier.isValid());
        chemin = dossier.filePath(QStringLiteral("livre.bib"));
        ASSERT_TRUE(creer_livre_essai(chemin, pages(4)));
        ASSERT_TRUE(data.ouvrir(chemin));
        ASSERT_EQ(data.nb_pages(), 4);
    }

    // Another program writing the same book.
    void ajouter_pages(int n)
    {
        Livre autre;
        ASSERT_TRUE(autre.ouvrir(chemin));
        const int depart = autre.nb_pages();
        for (int i = 1; i <= n; ++i)
            ASSERT_TRUE(autre.ajouter_page(QStringLiteral("Page %1.").arg(depart + i)));
    }
    void supprimer_pages(const QList<int> &numeros)
    {
        // Down to no page at all, which no program of the suite does.
        ASSERT_TRUE(supprimer_pages_stockees(chemin, numeros));
    }

    QTemporaryDir dossier;
    QString chemin;
    Livre data;
};

} // namespace

TEST_F(NavigationLivre, AvanceEtReculeDansLesBornes)
{
    EXPECT_EQ(data.texte(), "Page 1.");
    EXPECT_EQ(data.precedente(), 1);
    EXPECT_EQ(data.texte(), "Page 1.");

    for (int attendu = 2; attendu <= 4; ++attendu) {
        EXPECT_EQ(data.suivante(), attendu);
        EXPECT_EQ(data.texte(), QStringLiteral("Page %1.").arg(attendu));
    }
    // The last page of a book nobody changed: nothing moves.
    EXPECT_EQ(data.suivante(), 4);
    EXPECT_EQ(data.nb_pages(), 4);
    EXPECT_EQ(data.texte(), "Page 4.");

    EXPECT_EQ(data.precedente(), 3);
    EXPECT_EQ(data.texte(), "Page 3.");

    EXPECT_EQ(data.aller_a_page(2), 2);
    EXPECT_EQ(data.texte(), "Page 2.");
}

// What the reading screen's label shows after each first move once another
// program wrote the book: the page asked for, counted in the book as it is.
TEST_F(NavigationLivre, PagesAjouteesParUnAutreProgramme)
{
    data.aller_a_page(4);
    ajouter_pages(2);
    // 4 of 4, then 2 pages added: the next page is 5, of 6.
    EXPECT_EQ(data.suivante(), 5);
    EXPECT_EQ(data.nb_pages(), 6);
    EXPECT_EQ(data.texte(), "Page 5.");
    EXPECT_EQ(data.suivante(), 6);
    EXPECT_EQ(data.texte(), "Page 6.");
    EXPECT_EQ(data.precedente(), 5);
    EXPECT_EQ(data.texte(), "Page 5.");

    // Added while on page 2: "<", ">" and a jump each land where asked, the count new.
    const struct { const char *quoi; std::function<int(Livre &)> deplacer; int page; } cas[] = {
        {"<", [](Livre &l) { return l.precedente(); }, 1},
        {">", [](Livre &l) { return l.suivante(); }, 3},
        {"9", [](Livre &l) { return l.aller_a_page(9); }, 9},  // the page just added
    };
    int nombre = 6;
    for (const auto &c : cas) {
        data.aller_a_page(2);
        ajouter_pages(1);
        ++nombre;
        EXPECT_EQ(c.deplacer(data), c.page) << c.quoi;
        EXPECT_EQ(data.page_courante(), c.page) << c.quoi;
        EXPECT_EQ(data.nb_pages(), nombre) << c.quoi;
        EXPECT_EQ(data.texte(), QStringLiteral("Page %1.").arg(c.page)) << c.quoi;
    }
}

TEST_F(NavigationLivre, PagesSupprimeesParUnAutreProgramme)
{
    // On page 3 of 4, page 4 goes: "next" stays within the book, on its last page.
    data.aller_a_page(3);
    supprimer_pages({4});
    EXPECT_EQ(data.suivante(), 3);
    EXPECT_EQ(data.nb_pages(), 3);
    EXPECT_EQ(data.texte(), "Page 3.");

    // The page shown is removed: reading it again never crashes (the set may keep
    // what it had read).
    supprimer_pages({3});
    const QString reste = data.texte();
    EXPECT_TRUE(reste.isEmpty() || reste == "Page 3.");
    data.image();
    // The next move settles on what is left, counted again.
    EXPECT_EQ(data.precedente(), 2);
    EXPECT_EQ(data.texte(), "Page 2.");
    EXPECT_EQ(data.nb_pages(), 2);
    EXPECT_EQ(data.suivante(), 2);
    EXPECT_EQ(data.nb_pages(), 2);
    EXPECT_EQ(data.texte(), "Page 2.");

    // A jump past what is left lands on the last page.
    supprimer_pages({2});
    EXPECT_EQ(data.aller_a_page(2), 1);
    EXPECT_EQ(data.nb_pages(), 1);
    EXPECT_EQ(data.texte(), "Page 1.");

    // Every page gone: no page, nothing to read.
    supprimer_pages({1});
    data.suivante();
    data.precedente();
    EXPECT_EQ(data.page_courante(), 0);
    EXPECT_EQ(data.nb_pages(), 0);
    EXPECT_EQ(data.texte(), QString());
}
