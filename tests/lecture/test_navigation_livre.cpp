#include "appli_essai.h"
#include "base_essai.h"
#include "pages_stockees.h"
#include "noyau/navigation_livre.h"

#include "base/livre.h"

#include <QTemporaryDir>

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
        ASSERT_TRUE(ouvrir_livre_lu(data, chemin, nb));
        ASSERT_EQ(nb, 4);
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
    int num = 1, nb = 0;
};

} // namespace

TEST_F(NavigationLivre, AvanceEtReculeDansLesBornes)
{
    EXPECT_EQ(data.texte(), "Page 1.");
    EXPECT_EQ(texte_precedent(data, num, nb), effet_deplacement::aucun);
    EXPECT_EQ(num, 1);
    EXPECT_EQ(data.texte(), "Page 1.");

    for (int attendu = 2; attendu <= 4; ++attendu) {
        EXPECT_EQ(texte_suivant(data, num, nb), effet_deplacement::texte_change);
        EXPECT_EQ(num, attendu);
        EXPECT_EQ(data.texte(), QStringLiteral("Page %1.").arg(attendu));
    }
    // The last page of a book nobody changed: nothing moves.
    EXPECT_EQ(texte_suivant(data, num, nb), effet_deplacement::aucun);
    EXPECT_EQ(num, 4);
    EXPECT_EQ(nb, 4);
    EXPECT_EQ(data.texte(), "Page 4.");

    EXPECT_EQ(texte_precedent(data, num, nb), effet_deplacement::texte_change);
    EXPECT_EQ(data.texte(), "Page 3.");

    EXPECT_EQ(aller_au_texte(data, 2, num, nb), effet_deplacement::texte_change);
    EXPECT_EQ(num, 2);
    EXPECT_EQ(data.texte(), "Page 2.");
}

TEST_F(NavigationLivre, PagesAjouteesParUnAutreProgramme)
{
    aller_au_texte(data, 4, num, nb);
    ajouter_pages(2);
    // 4 of 4, then 2 pages added: the next page is 5, of 6.
    EXPECT_EQ(texte_suivant(data, num, nb), effet_deplacement::nombre_change);
    EXPECT_EQ(num, 5);
    EXPECT_EQ(nb, 6);
    EXPECT_EQ(data.texte(), "Page 5.");
    EXPECT_EQ(texte_suivant(data, num, nb), effet_deplacement::texte_change);
    EXPECT_EQ(data.texte(), "Page 6.");
    EXPECT_EQ(texte_precedent(data, num, nb), effet_deplacement::texte_change);
    EXPECT_EQ(data.texte(), "Page 5.");
}

TEST_F(NavigationLivre, PagesSupprimeesParUnAutreProgramme)
{
    // On page 3 of 4, pages 4 goes: "next" stays within the book, on its last page.
    aller_au_texte(data, 3, num, nb);
    supprimer_pages({4});
    EXPECT_EQ(texte_suivant(data, num, nb), effet_deplacement::nombre_change);
    EXPECT_EQ(nb, 3);
    EXPECT_EQ(num, 3);
    EXPECT_EQ(data.texte(), "Page 3.");
    EXPECT_EQ(data.page_courante(), 3);

    // The page shown is removed: reading it again never crashes (the set may keep
    // what it had read).
    supprimer_pages({3});
    const QString reste = data.texte();
    EXPECT_TRUE(reste.isEmpty() || reste == "Page 3.");
    data.image();
    // The next move settles on what is left, counted again.
    EXPECT_EQ(texte_precedent(data, num, nb), effet_deplacement::nombre_change);
    EXPECT_EQ(data.texte(), "Page 2.");
    EXPECT_EQ(nb, 2);
    EXPECT_EQ(texte_suivant(data, num, nb), effet_deplacement::aucun);
    EXPECT_EQ(nb, 2);
    EXPECT_EQ(num, 2);
    EXPECT_EQ(data.texte(), "Page 2.");

    // A jump past what is left lands on the last page.
    supprimer_pages({2});
    EXPECT_EQ(aller_au_texte(data, 2, num, nb), effet_deplacement::nombre_change);
    EXPECT_EQ(num, 1);
    EXPECT_EQ(nb, 1);
    EXPECT_EQ(data.texte(), "Page 1.");

    // Every page gone.
    supprimer_pages({1});
    texte_suivant(data, num, nb);
    texte_precedent(data, num, nb);
    EXPECT_EQ(num, 1);
    EXPECT_EQ(data.texte(), QString());
}
