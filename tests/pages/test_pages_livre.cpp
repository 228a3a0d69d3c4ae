/*
 * Tests page moves and text search of PagesLivre over a Livre opened for writing, and two helpers
 * that find a page's pictures or sounds in an application folder. The fixture creates a book from
 * a list of texts in a temporary folder and opens livre on it; pages wraps that same livre, so
 * each move made through pages is checked by reading livre's current page and text. Each move
 * returns an Insertion value telling whether the insert button is shown, hidden or left as it was.
 * The file tests build folders whose names differ in case, and place a file one level above, to
 * check lookups that ignore case and never leave the folder.
 */
#include "pages/fichiers_page.h"
#include "pages/pages_livre.h"

#include "base_essai.h"

#include "base/livre.h"

#include <QDir>
#include <QFileInfo>

using Insertion = PagesLivre::Insertion;

namespace {

// Members are built in declaration order, so livre exists when pages is bound to it.
struct PagesEditeur : ::testing::Test
{
    QTemporaryDir dossier;
    Livre livre;
    PagesLivre pages{livre};
    void ouvrir(const QStringList &textes)
    {
        const QString chemin = creer_livre(dossier, QStringLiteral("l.bib"), textes);
        ASSERT_TRUE(livre.ouvrir_pour_ecrire(chemin)) << livre.erreur().toStdString();
    }
};

} // namespace

TEST_F(PagesEditeur, DeplacementsSurCinqPages)
{
    ouvrir({"p1", "p2", "p3", "p4", "p5"});
    // Per the table, landing on the last page hides insertion, landing elsewhere shows it, and a
    // move that cannot happen leaves it, except suivante at the end, which still hides it.
    EXPECT_EQ(livre.nb_pages(), 5);
    EXPECT_EQ(livre.page_courante(), 1);
    // Each step: a move, the page afterwards, its text, what "insert" becomes.
    const struct { Insertion (PagesLivre::*bouton)(); int page; const char *texte; Insertion insertion; } etapes[] = {
        {&PagesLivre::precedente, 1, "p1", Insertion::inchangee},  // nothing at the start
        {&PagesLivre::suivante, 2, "p2", Insertion::montree},
        {&PagesLivre::derniere, 5, "p5", Insertion::cachee},
        {&PagesLivre::suivante, 5, "p5", Insertion::cachee},       // nothing at the end
        {&PagesLivre::precedente, 4, "p4", Insertion::montree},
        {&PagesLivre::suivante, 5, "p5", Insertion::cachee},       // reaching the last page hides it
        {&PagesLivre::premiere, 1, "p1", Insertion::montree},
    };
    // Each step calls its move through the member pointer, then checks the result, the page
    // reached and its text; the text names the failing step.
    for (const auto &e : etapes) {
        EXPECT_EQ((pages.*e.bouton)(), e.insertion) << e.texte;
        EXPECT_EQ(livre.page_courante(), e.page);
        EXPECT_EQ(livre.texte(), QString::fromUtf8(e.texte));
    }
}

TEST_F(PagesEditeur, DeplacementsSurUnePage)
{
    ouvrir({"seule"});
    EXPECT_EQ(pages.premiere(), Insertion::montree);  // shown although it is also the last page
    EXPECT_EQ(pages.suivante(), Insertion::cachee);
    EXPECT_EQ(pages.precedente(), Insertion::inchangee);
    EXPECT_EQ(livre.page_courante(), 1);
    EXPECT_EQ(livre.texte(), QStringLiteral("seule"));
}

TEST_F(PagesEditeur, LivreSansPage)
{
    // An empty book stays on page 0: every move leaves insertion unchanged and neither search
    // finds anything.
    ouvrir({});
    EXPECT_EQ(livre.nb_pages(), 0);
    EXPECT_EQ(livre.page_courante(), 0);
    for (auto bouton : {&PagesLivre::premiere, &PagesLivre::precedente, &PagesLivre::suivante, &PagesLivre::derniere})
        EXPECT_EQ((pages.*bouton)(), Insertion::inchangee);
    EXPECT_FALSE(pages.chercher(QStringLiteral("a")));
    EXPECT_FALSE(pages.suite_recherche(QString()));
    EXPECT_EQ(livre.page_courante(), 0);
    EXPECT_TRUE(livre.texte().isEmpty());
}

TEST_F(PagesEditeur, PagesRetireesParUnAutreProgramme)
{
    ouvrir({"p1", "p2", "p3"});
    {
        Livre autre;
        ASSERT_TRUE(autre.ouvrir(livre.chemin()));
        autre.derniere();
        ASSERT_EQ(autre.supprimer_page(), Livre::Resultat::fait);
        autre.premiere();
        ASSERT_EQ(autre.supprimer_page(), Livre::Resultat::fait);
    }
    // A move reads the book again: the page now at the place reached, counted again.
    pages.derniere();
    EXPECT_EQ(livre.page_courante(), 1);
    EXPECT_EQ(livre.nb_pages(), 1);
    EXPECT_EQ(livre.texte(), QStringLiteral("p2"));
    EXPECT_FALSE(pages.chercher(QStringLiteral("p1")));
    EXPECT_TRUE(pages.chercher(QStringLiteral("p2")));
    EXPECT_EQ(livre.page_courante(), 1);
}

TEST_F(PagesEditeur, Recherche)
{
    ouvrir({"un chien", "le chat dort", "", "un chien", "un chaton"});
    pages.derniere();
    pages.precedente();  // page 4
    // Starting from page 4, chercher still finds page 2, so it does not look only forward from the
    // current page.
    EXPECT_TRUE(pages.chercher(QStringLiteral("chat")));
    EXPECT_EQ(livre.page_courante(), 2);
    EXPECT_TRUE(pages.suite_recherche(QStringLiteral("chat")));  // "chaton" holds it
    EXPECT_EQ(livre.page_courante(), 5);
    EXPECT_EQ(livre.texte(), QStringLiteral("un chaton"));
    EXPECT_FALSE(pages.suite_recherche(QStringLiteral("chat")));  // from the last page: nothing
    EXPECT_EQ(livre.page_courante(), 5);

    // No match: back on the starting page.
    pages.precedente();
    pages.precedente();  // page 3
    // The texts hold chat only in lower case, so Chat finds nothing: the match respects case.
    EXPECT_FALSE(pages.chercher(QStringLiteral("Chat")));
    EXPECT_EQ(livre.page_courante(), 3);
    EXPECT_EQ(livre.texte(), QString());
    EXPECT_FALSE(pages.suite_recherche(QStringLiteral("oiseau")));
    EXPECT_EQ(livre.page_courante(), 3);
    // Page 3 has an empty text; moving on from it shows insertion again, on page 4.
    EXPECT_TRUE(pages.suivante() == Insertion::montree && livre.texte() == u"un chien");

    // An empty text searched: "chercher" does nothing, "suite" stops at the next
    // page that is not empty.
    pages.premiere();
    pages.suivante();  // page 2
    EXPECT_FALSE(pages.chercher(QString()));
    EXPECT_EQ(livre.page_courante(), 2);
    EXPECT_TRUE(pages.suite_recherche(QString()));
    EXPECT_EQ(livre.page_courante(), 4);
}

TEST(FichierDePage, SeulementDansSonDossier)
{
    QTemporaryDir d;
    QDir(d.path()).mkpath(QStringLiteral("Images"));
    QFile(d.filePath(QStringLiteral("Images/Chat.JPG"))).open(QIODevice::WriteOnly);
    QFile(d.filePath(QStringLiteral("secret.jpg"))).open(QIODevice::WriteOnly);
    // The application folder is passed with a trailing slash; the folder is asked for as images
    // although it is named Images.
    const QString appli = d.path() + u'/';
    EXPECT_EQ(fichier_de_page(appli, QStringLiteral("images"), QStringLiteral("chat.jpg")),
              d.filePath(QStringLiteral("Images/Chat.JPG")));
    // Empty names, names climbing out with .. or a backslash, and absent files all give an empty
    // path, so secret.jpg one level up is never reached.
    for (const char *nom : {"", "../secret.jpg", "..", "a/../../secret.jpg", "..\\secret.jpg", "absent.jpg"})
        EXPECT_TRUE(fichier_de_page(appli, QStringLiteral("images"), QString::fromUtf8(nom)).isEmpty()) << nom;
    EXPECT_TRUE(fichier_de_page(appli, QStringLiteral("sons"), QStringLiteral("chat.jpg")).isEmpty());
}

TEST(FichiersDuDossier, MotifsSansCasseEtDossierAbsent)
{
    QTemporaryDir d;
    // A folder named like a picture sits inside Images; the list below holds only files.
    QDir(d.path()).mkpath(QStringLiteral("Images/sous.jpg"));
    for (const char *nom : {"b.jpg", "A.GIF", "photo.JPG", "c.png", "image.bmp"})
        QFile(d.filePath(QStringLiteral("Images/") + QString::fromLatin1(nom))).open(QIODevice::WriteOnly);
    const QString appli = d.path() + u'/';
    const QStringList motifs = {QStringLiteral("*.jpg"), QStringLiteral("*.bmp"), QStringLiteral("*.gif")};
    // Patterns match whatever the case, c.png matches none, and the list comes sorted without
    // regard to case: A, b, i, p.
    EXPECT_EQ(fichiers_du_dossier(appli, QStringLiteral("images"), motifs),
              (QStringList{"A.GIF", "b.jpg", "image.bmp", "photo.JPG"}));
    EXPECT_TRUE(fichiers_du_dossier(appli, QStringLiteral("sons"), {QStringLiteral("*.wav")}).isEmpty());
    // A missing folder gives nothing and is not created.
    EXPECT_FALSE(QFileInfo::exists(d.filePath(QStringLiteral("sons"))));
}
