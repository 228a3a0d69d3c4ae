// Editing a book's pages through the page counters, without a screen.

#include "pages/pages_livre.h"

#include "../base/base_test.h"

#include "base/connexion_sqlite.h"
#include "base/livre.h"

#include <atomic>
#include <thread>

#include <sqlite3.h>

using Resultat = PagesLivre::Resultat;

namespace {

// Holds the three text columns of one book row; the defaulted == lets EXPECT_EQ compare whole
// vectors of pages.
struct Page {
    QString texte, image, son;
    bool operator==(const Page &) const = default;
};

// GoogleTest finds this through argument lookup, so a failing comparison prints each page as
// {text|image|sound}.
void PrintTo(const Page &p, std::ostream *sortie)
{
    *sortie << '{' << p.texte.toStdString() << '|' << p.image.toStdString() << '|' << p.son.toStdString() << '}';
}

// Reads the file through a record set of its own, so it shows what was stored rather than what the
// record set under test holds; EXPECT is used because ASSERT needs a function returning void.
std::vector<Page> pages_du_livre(const QString &chemin)
{
    JeuEnregistrements jeu;
    std::vector<Page> pages;
    EXPECT_TRUE(ouvrir_livre(jeu, chemin));
    for (bool ok = jeu.premier(); ok; ok = jeu.suivant())
        pages.push_back({jeu.valeur(champs_livre::texte).toString(), jeu.valeur(champs_livre::fichier_image).toString(),
                         jeu.valeur(champs_livre::fichier_wav).toString()});
    return pages;
}

struct Livre : DossierEtJeu
{
    // The base class is built before this member, so pages is bound to the fixture's jeu, whose
    // erreur() the tests print.
    PagesLivre pages{jeu};
    QString chemin;

    // A failed ASSERT here returns from this helper only, and the test goes on.
    void ouvrir(const std::vector<Page> &contenu)
    {
        chemin = dossier.filePath(QStringLiteral("l.bib"));
        QString erreur;
        ASSERT_TRUE(creer_base(chemin, SorteBase::livre, &erreur));
        QList<QVariantMap> lignes;
        for (const Page &p : contenu)
            lignes << QVariantMap{{champs_livre::texte, p.texte}, {champs_livre::fichier_image, p.image},
                                  {champs_livre::fichier_wav, p.son}};
        remplir(chemin, champs_livre::table, lignes);
        ASSERT_TRUE(pages.ouvrir(chemin)) << jeu.erreur().toStdString();
    }
    // Page numbers are 1-based; stepping forward from the first page gives a known start whatever
    // the previous step did.
    void aller_a(int page)
    {
        pages.premiere();
        while (pages.page_courante() < page)
            pages.suivante();
    }
    // Another program adds a page at the end meanwhile.
    void page_ajoutee_ailleurs()
    {
        // Writes straight to the file, not through jeu, so pages learns of the row only when it
        // reads the book again.
        remplir(chemin, champs_livre::table, {QVariantMap{{champs_livre::texte, QStringLiteral("ailleurs")}}});
    }
};

const std::vector<Page> quatre = {
    {"un", "1.jpg", "1.wav"}, {"deux", "2.jpg", "2.wav"}, {"trois", "3.jpg", "3.wav"}, {"quatre", "4.jpg", " "}};

} // namespace

TEST_F(Livre, InsertionApresLaPageDeux)
{
    ouvrir(quatre);
    aller_a(2);
    // From page 2 the new page goes after it: it becomes page 3, with a single space as text and
    // no image or sound, and old pages 3 and 4 move to 4 and 5.
    ASSERT_EQ(pages.inserer_page(), Resultat::fait) << jeu.erreur().toStdString();
    EXPECT_EQ(pages.page_courante(), 3);
    EXPECT_EQ(pages.nb_pages(), 5);
    EXPECT_EQ(pages.texte(), QStringLiteral(" "));
    EXPECT_EQ(pages_du_livre(chemin),
              (std::vector<Page>{quatre[0], quatre[1], {" ", "", ""}, quatre[2], quatre[3]}));
    // The set follows the book: the next page is old page 3.
    pages.suivante();
    EXPECT_EQ(pages.texte(), QStringLiteral("trois"));
    EXPECT_EQ(pages.image(), QStringLiteral("3.jpg"));

    // On the last page nothing happens.
    pages.derniere();
    EXPECT_EQ(pages.inserer_page(), Resultat::rien);
    EXPECT_EQ(pages_du_livre(chemin).size(), 5u);

    // A record deleted before the insertion never comes back under its key.
    aller_a(1);
    ASSERT_EQ(pages.supprimer_page(), Resultat::fait);
    // Deleting page 1 leaves deux, blank, trois, quatre; inserting after deux adds a second blank
    // before trois.
    aller_a(1);
    ASSERT_EQ(pages.inserer_page(), Resultat::fait);
    EXPECT_EQ(pages_du_livre(chemin),
              (std::vector<Page>{quatre[1], {" ", "", ""}, {" ", "", ""}, quatre[2], quatre[3]}));
    // A second record set appends a row after these insertions and deletions; it must still read
    // back as the last page.
    JeuEnregistrements autre;
    ASSERT_TRUE(ouvrir_livre(autre, chemin));
    ASSERT_TRUE(autre.ajouter());
    autre.ecrire(champs_livre::texte, QStringLiteral("fin"));
    ASSERT_TRUE(autre.mettre_a_jour());
    EXPECT_EQ(pages_du_livre(chemin).back().texte, QStringLiteral("fin"));
}

// A reader of the book during insertions sees each page once, in its order.
TEST_F(Livre, LecteurPendantDesInsertions)
{
    std::vector<Page> contenu;
    QStringList textes;
    for (int i = 1; i <= 200; ++i) {
        contenu.push_back({QStringLiteral("page %1").arg(i), {}, {}});
        textes << contenu.back().texte;
    }
    ouvrir(contenu);
    // The reader also sets fini when it cannot start, so the wait below cannot hang.
    std::atomic<bool> fini = false;
    std::atomic<int> lectures = 0, fautes = 0;
    std::thread lecteur([&] {
        QString erreur;
        // The reader has its own SQLite connection and a raw query, apart from the record set the
        // insertions use.
        sqlite3 *base = ouvrir_connexion(chemin, true, &erreur);
        sqlite3_stmt *r = nullptr;
        if (!base || sqlite3_prepare_v2(base, "SELECT texte FROM textes ORDER BY ordre", -1, &r, nullptr) != SQLITE_OK) {
            ADD_FAILURE() << erreur.toStdString();
            fini = true;
        }
        while (!fini) {
            QStringList vus;
            int code;
            while ((code = sqlite3_step(r)) == SQLITE_ROW) {
                const QString t = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(r, 0)));
                // Inserted pages hold a single space, so dropping them must leave the 200 original
                // texts, each once and in order.
                if (t != u" ")
                    vus << t;
            }
            sqlite3_reset(r);
            // Only a scan that reached the end is judged; one stopped by another result code is
            // retried.
            if (code == SQLITE_DONE) {
                ++lectures;
                if (vus != textes)
                    ++fautes;
            }
        }
        sqlite3_finalize(r);
        fermer_connexion(base);
    });
    // Insertions start after one full read, so reads overlap the writes.
    while (lectures == 0 && !fini)
        std::this_thread::yield();
    for (int i = 0; i < 40; ++i) {
        // i % 3 cycles 0, 1, 2, so insertions follow pages 1, 2 and 3 in turn; 40 of them take 200
        // pages to 240.
        aller_a(1 + i % 3);
        ASSERT_EQ(pages.inserer_page(), Resultat::fait) << jeu.erreur().toStdString();
    }
    fini = true;
    lecteur.join();
    EXPECT_GT(lectures, 1);
    EXPECT_EQ(fautes, 0);
    EXPECT_EQ(pages.nb_pages(), 240);
}

TEST_F(Livre, Suppression)
{
    ouvrir({{"a", {}, {}}, {"b", {}, {}}, {"c", {}, {}}, {"d", {}, {}}, {"e", {}, {}}});
    aller_a(3);
    // Deleting c leaves a, b, d, e, and the page reached is 4, the last, showing e.
    ASSERT_EQ(pages.supprimer_page(), Resultat::fait);
    EXPECT_EQ(pages.nb_pages(), 4);
    EXPECT_EQ(pages.page_courante(), 4);
    EXPECT_EQ(pages.texte(), QStringLiteral("e"));
    EXPECT_EQ(textes_du_livre(chemin), (QStringList{"a", "b", "d", "e"}));
}

TEST_F(Livre, SuppressionDeLaSeulePage)
{
    ouvrir({{"seule", {}, {}}});
    EXPECT_EQ(pages.supprimer_page(), Resultat::rien);
    EXPECT_EQ(textes_du_livre(chemin), QStringList{"seule"});
}

// After each write the pages are counted from the book, so a page another
// program added meanwhile is counted.
TEST_F(Livre, PageAjouteeAilleursComptee)
{
    ouvrir(quatre);
    // Starting an addition already counts the new page: 4 becomes 5 before anything is saved.
    ASSERT_TRUE(pages.commencer_ajout());
    EXPECT_EQ(pages.nb_pages(), 5);
    page_ajoutee_ailleurs();
    // The outside row was written before saving, so the saved page lands after it: 4 + 1 + 1 = 6,
    // and it is current.
    ASSERT_TRUE(pages.enregistrer_ajout(QStringLiteral("nouvelle")));
    EXPECT_EQ(pages.nb_pages(), 6);
    EXPECT_EQ(pages.page_courante(), 6);
    EXPECT_EQ(pages.texte(), QStringLiteral("nouvelle"));

    aller_a(1);
    page_ajoutee_ailleurs();
    // Seven rows plus the inserted one make 8; the new page follows page 1.
    ASSERT_EQ(pages.inserer_page(), Resultat::fait);
    EXPECT_EQ(pages.nb_pages(), 8);
    EXPECT_EQ(pages.page_courante(), 2);

    page_ajoutee_ailleurs();
    // Nine rows less the deleted one make 8; as in Suppression, the page reached is the last, here
    // the row added outside.
    ASSERT_EQ(pages.supprimer_page(), Resultat::fait);
    EXPECT_EQ(pages.nb_pages(), 8);
    EXPECT_EQ(pages.page_courante(), 8);
    EXPECT_EQ(pages.texte(), QStringLiteral("ailleurs"));
}

TEST_F(Livre, AjoutAnnule)
{
    ouvrir(quatre);
    aller_a(2);
    // From page 2 the addition moves to the new page 5; cancelling lands on the last page, 4, not
    // on page 2, and leaves the file unchanged.
    ASSERT_TRUE(pages.commencer_ajout());
    EXPECT_EQ(pages.page_courante(), 5);
    pages.annuler_ajout();
    EXPECT_EQ(pages.nb_pages(), 4);
    EXPECT_EQ(pages.page_courante(), 4);
    EXPECT_EQ(pages.texte(), QStringLiteral("quatre"));
    EXPECT_EQ(pages_du_livre(chemin), quatre);
}
