// The books' door: pages counted, read, moved through and written while
// other programs change the book.

#include "base_essai.h"
#include "champs_livre_essai.h"
#include "pages_stockees.h"
#include "pages/pages_livre.h"

#include "base/connexion_sqlite.h"
#include "base/livre.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <atomic>
#include <functional>
#include <set>
#include <thread>

#include <sqlite3.h>

using Resultat = Livre::Resultat;

namespace {

using Page = ContenuPage;

void PrintTo(const Page &p, std::ostream *sortie)
{
    *sortie << '{' << p.texte.toStdString() << '|' << p.image.toStdString() << '|' << p.son.toStdString() << '}';
}

// The pages as stored, in the form the expectations below are written in.
std::vector<Page> pages_du_livre(const QString &chemin)
{
    const QList<Page> pages = pages_stockees(chemin);
    return {pages.begin(), pages.end()};
}

// The current page of `livre` with the text `texte`: the page screen's draft.
ContenuPage avec_texte(const Livre &livre, const QString &texte)
{
    return {texte, livre.image(), livre.son()};
}

struct LivreOuvert : ::testing::Test
{
    QTemporaryDir dossier;
    Livre livre;
    PagesLivre pages{livre};
    QString chemin;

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
        ASSERT_TRUE(livre.ouvrir_pour_ecrire(chemin)) << livre.erreur().toStdString();
    }
    void aller_a(int page)
    {
        pages.premiere();
        while (livre.page_courante() < page)
            pages.suivante();
    }
    // Another program adds a page at the end meanwhile.
    void page_ajoutee_ailleurs()
    {
        remplir(chemin, champs_livre::table, {QVariantMap{{champs_livre::texte, QStringLiteral("ailleurs")}}});
    }
};

const std::vector<Page> quatre = {
    {"un", "1.jpg", "1.wav"}, {"deux", "2.jpg", "2.wav"}, {"trois", "3.jpg", "3.wav"}, {"quatre", "4.jpg", " "}};

} // namespace

TEST(Livre, PagesEtLivreVide)
{
    QTemporaryDir dossier;
    const QString chemin = creer_livre(dossier, QStringLiteral("l.bib"), {"", "deuxième"});
    remplir(chemin, champs_livre::table,
            {{{champs_livre::texte, "troisième"}, {champs_livre::fichier_image, "chat.jpg"}, {champs_livre::fichier_wav, " "}},
             {{champs_livre::texte, "quatrième"}, {champs_livre::fichier_wav, "page.wav"}}});
    Livre livre;
    ASSERT_TRUE(livre.ouvrir(chemin));
    EXPECT_EQ(livre.nb_pages(), 4);
    EXPECT_FALSE(livre.vide());  // the first page has no text, the pages after it have
    EXPECT_EQ(livre.page(3), (ContenuPage{"troisième", "chat.jpg", ""}));
    EXPECT_EQ(livre.page_courante(), 3);
    EXPECT_EQ(livre.page(4).son, "page.wav");
    EXPECT_EQ(livre.aller_a_page(5), 4);  // past the end: the last page
    EXPECT_EQ(livre.textes(), (QStringList{"", "deuxième", "troisième", "quatrième"}));
    EXPECT_EQ(livre.page_courante(), 4);  // the texts read, the page stays

    ASSERT_TRUE(livre.remplacer_texte(1, QStringLiteral("première")));
    EXPECT_EQ(livre.page(1), (ContenuPage{"première", "", ""}));
    EXPECT_FALSE(livre.vide());
    // Empty pages alone: nothing to read.
    Livre blanc;
    ASSERT_TRUE(blanc.ouvrir(creer_livre(dossier, QStringLiteral("blanc.bib"), {"", ""})));
    EXPECT_TRUE(blanc.vide());

    EXPECT_EQ(titre_livre(QStringLiteral("Contes.du.soir.bib")), "Contes");
}

// Each move answers the page it reached; nothing moves past the bounds, nor in
// a book without any page.
TEST(Livre, DeplacementsRendentLaPageAtteinte)
{
    QTemporaryDir dossier;
    Livre livre;
    ASSERT_TRUE(livre.ouvrir(creer_livre(dossier, QStringLiteral("l.bib"), {"p1", "p2", "p3", "p4", "p5"})));
    EXPECT_EQ(livre.page_courante(), 1);
    const struct { const char *nom; std::function<int()> deplacer; int page; } etapes[] = {
        {"précédente sur la première", [&] { return livre.precedente(); }, 1},
        {"suivante", [&] { return livre.suivante(); }, 2},
        {"dernière", [&] { return livre.derniere(); }, 5},
        {"suivante sur la dernière", [&] { return livre.suivante(); }, 5},
        {"précédente", [&] { return livre.precedente(); }, 4},
        {"page 3", [&] { return livre.aller_a_page(3); }, 3},
        {"page 0", [&] { return livre.aller_a_page(0); }, 1},
        {"page 9", [&] { return livre.aller_a_page(9); }, 5},
        {"première", [&] { return livre.premiere(); }, 1},
        {"relire", [&] { livre.relire(); return livre.page_courante(); }, 1},
    };
    for (const auto &e : etapes) {
        EXPECT_EQ(e.deplacer(), e.page) << e.nom;
        EXPECT_EQ(livre.page_courante(), e.page) << e.nom;
        EXPECT_EQ(livre.texte(), QStringLiteral("p%1").arg(e.page)) << e.nom;
    }

    Livre vide;
    ASSERT_TRUE(vide.ouvrir(creer_livre(dossier, QStringLiteral("vide.bib"), {})));
    for (int page : {vide.premiere(), vide.precedente(), vide.suivante(), vide.derniere(), vide.aller_a_page(2),
                     vide.relire()})
        EXPECT_EQ(page, 0);
    EXPECT_EQ(vide.page(), ContenuPage());
    EXPECT_TRUE(vide.textes().isEmpty());
    EXPECT_TRUE(vide.vide());
}

// A whole page the file refuses (held by another program past the wait):
// nothing stored, nothing left pending, the first page current, and the cause
// told.
TEST(Livre, PageEntiereRefusee)
{
    QTemporaryDir dossier;
    const QString chemin = creer_livre(dossier, QStringLiteral("l.bib"), {"a", "b"});
    {
        Livre livre;
        ASSERT_TRUE(livre.ouvrir(chemin));
        livre.derniere();
        QProcess verrou;
        verrou.start(QStringLiteral(AIDE_BASE), {QStringLiteral("verrouiller"), chemin});
        ASSERT_TRUE(verrou.waitForReadyRead(10000));
        ASSERT_EQ(verrou.readLine().trimmed(), QByteArray("pret"));
        const QString occupe =
            QStringLiteral("Le fichier « l.bib » est occupé par un autre programme : réessayez dans un instant.");
        EXPECT_FALSE(livre.ajouter_page(QStringLiteral("c")));
        EXPECT_EQ(livre.erreur(), occupe);
        EXPECT_EQ(livre.page_courante(), 1);
        EXPECT_FALSE(livre.remplacer_texte(2, QStringLiteral("d")));
        EXPECT_EQ(livre.erreur(), occupe);
        EXPECT_EQ(livre.page_courante(), 1);
        verrou.closeWriteChannel();
        ASSERT_TRUE(verrou.waitForFinished(10000));
        EXPECT_EQ(livre.texte(), QStringLiteral("a"));
        // A move afterwards: its own outcome, no message left over.
        EXPECT_EQ(livre.suivante(), 2);
        EXPECT_EQ(livre.erreur(), QString());
    }
    EXPECT_EQ(textes_du_livre(chemin), (QStringList{"a", "b"}));
}

TEST_F(LivreOuvert, InsertionApresLaPageDeux)
{
    ouvrir(quatre);
    aller_a(2);
    ASSERT_EQ(livre.inserer_page(), Resultat::fait) << livre.erreur().toStdString();
    EXPECT_EQ(livre.page_courante(), 3);
    EXPECT_EQ(livre.nb_pages(), 5);
    EXPECT_EQ(livre.texte(), QStringLiteral(" "));
    EXPECT_EQ(pages_du_livre(chemin),
              (std::vector<Page>{quatre[0], quatre[1], {" ", "", ""}, quatre[2], quatre[3]}));
    // The set follows the book: the next page is old page 3.
    pages.suivante();
    EXPECT_EQ(livre.texte(), QStringLiteral("trois"));
    EXPECT_EQ(livre.image(), QStringLiteral("3.jpg"));

    // On the last page nothing happens.
    pages.derniere();
    EXPECT_EQ(livre.inserer_page(), Resultat::rien);
    EXPECT_EQ(pages_du_livre(chemin).size(), 5u);

    // A record deleted before the insertion never comes back under its key.
    aller_a(1);
    ASSERT_EQ(livre.supprimer_page(), Resultat::fait);
    aller_a(1);
    ASSERT_EQ(livre.inserer_page(), Resultat::fait);
    EXPECT_EQ(pages_du_livre(chemin),
              (std::vector<Page>{quatre[1], {" ", "", ""}, {" ", "", ""}, quatre[2], quatre[3]}));
    Livre autre;
    ASSERT_TRUE(autre.ouvrir(chemin));
    ASSERT_TRUE(autre.ajouter_page(QStringLiteral("fin")));
    EXPECT_EQ(pages_du_livre(chemin).back().texte, QStringLiteral("fin"));
}

// A reader of the book during insertions sees each page once, in its order.
TEST_F(LivreOuvert, LecteurPendantDesInsertions)
{
    std::vector<Page> contenu;
    QStringList textes;
    for (int i = 1; i <= 200; ++i) {
        contenu.push_back({QStringLiteral("page %1").arg(i), {}, {}});
        textes << contenu.back().texte;
    }
    ouvrir(contenu);
    std::atomic<bool> fini = false;
    std::atomic<int> lectures = 0, fautes = 0;
    std::thread lecteur([&] {
        QString erreur;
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
                if (t != u" ")
                    vus << t;
            }
            sqlite3_reset(r);
            if (code == SQLITE_DONE) {
                ++lectures;
                if (vus != textes)
                    ++fautes;
            }
        }
        sqlite3_finalize(r);
        fermer_connexion(base);
    });
    while (lectures == 0 && !fini)
        std::this_thread::yield();
    for (int i = 0; i < 40; ++i) {
        aller_a(1 + i % 3);
        ASSERT_EQ(livre.inserer_page(), Resultat::fait) << livre.erreur().toStdString();
    }
    fini = true;
    lecteur.join();
    EXPECT_GT(lectures, 1);
    EXPECT_EQ(fautes, 0);
    EXPECT_EQ(livre.nb_pages(), 240);
}

TEST_F(LivreOuvert, Suppression)
{
    ouvrir({{"a", {}, {}}, {"b", {}, {}}, {"c", {}, {}}, {"d", {}, {}}, {"e", {}, {}}});
    aller_a(3);
    ASSERT_EQ(livre.supprimer_page(), Resultat::fait);
    EXPECT_EQ(livre.nb_pages(), 4);
    EXPECT_EQ(livre.page_courante(), 4);
    EXPECT_EQ(livre.texte(), QStringLiteral("e"));
    EXPECT_EQ(textes_du_livre(chemin), (QStringList{"a", "b", "d", "e"}));
}

TEST_F(LivreOuvert, SuppressionDeLaSeulePage)
{
    ouvrir({{"seule", {}, {}}});
    EXPECT_EQ(livre.supprimer_page(), Resultat::rien);
    EXPECT_EQ(textes_du_livre(chemin), QStringList{"seule"});
}

// After each write the pages are counted from the book, so a page another
// program added meanwhile is counted.
TEST_F(LivreOuvert, PageAjouteeAilleursComptee)
{
    ouvrir(quatre);
    ASSERT_TRUE(livre.commencer_ajout());
    EXPECT_EQ(livre.nb_pages(), 5);
    page_ajoutee_ailleurs();
    ASSERT_TRUE(livre.enregistrer_ajout({QStringLiteral("nouvelle"), {}, {}}));
    EXPECT_EQ(livre.nb_pages(), 6);
    EXPECT_EQ(livre.page_courante(), 6);
    EXPECT_EQ(livre.texte(), QStringLiteral("nouvelle"));

    aller_a(1);
    page_ajoutee_ailleurs();
    ASSERT_EQ(livre.inserer_page(), Resultat::fait);
    EXPECT_EQ(livre.nb_pages(), 8);
    EXPECT_EQ(livre.page_courante(), 2);

    page_ajoutee_ailleurs();
    ASSERT_EQ(livre.supprimer_page(), Resultat::fait);
    EXPECT_EQ(livre.nb_pages(), 8);
    EXPECT_EQ(livre.page_courante(), 8);
    EXPECT_EQ(livre.texte(), QStringLiteral("ailleurs"));
}

TEST_F(LivreOuvert, AjoutAnnule)
{
    ouvrir(quatre);
    aller_a(2);
    ASSERT_TRUE(livre.commencer_ajout());
    EXPECT_EQ(livre.page_courante(), 5);
    livre.annuler_ajout();
    EXPECT_EQ(livre.nb_pages(), 4);
    EXPECT_EQ(livre.page_courante(), 4);
    EXPECT_EQ(livre.texte(), QStringLiteral("quatre"));
    EXPECT_EQ(pages_du_livre(chemin), quatre);
}

namespace {

// A second program on the same book: its own record set and page counters.
struct AutreProgramme
{
    Livre livre;
    PagesLivre pages{livre};

    explicit AutreProgramme(const QString &chemin) { EXPECT_TRUE(livre.ouvrir_pour_ecrire(chemin)) << livre.erreur().toStdString(); }
    void aller_a(int page) { pages.aller_a_page(page); }
    void inserer_apres(int page, const QString &texte)
    {
        aller_a(page);
        ASSERT_EQ(livre.inserer_page(), Resultat::fait) << livre.erreur().toStdString();
        ASSERT_TRUE(livre.enregistrer_modification(avec_texte(livre, texte))) << livre.erreur().toStdString();
    }
};

std::vector<Page> pages_numerotees(int n)
{
    std::vector<Page> pages;
    for (int i = 1; i <= n; ++i)
        pages.push_back({QStringLiteral("p%1").arg(i), {}, {}});
    return pages;
}

// Every page of the open book from page 1, as the page screen's moves show them.
QStringList pages_parcourues(Livre &livre)
{
    PagesLivre pages{livre};
    QStringList vues;
    pages.premiere();
    vues << livre.texte();
    while (livre.page_courante() < livre.nb_pages()) {
        pages.suivante();
        vues << livre.texte();
    }
    return vues;
}

// The keys in the file and the texts in ascending key order, read as any
// program reading the table in key order reads them.
std::vector<std::pair<qint64, QString>> lignes_par_cle(const QString &chemin)
{
    std::vector<std::pair<qint64, QString>> lignes;
    QString erreur;
    sqlite3 *base = ouvrir_connexion(chemin, true, &erreur);
    sqlite3_stmt *r = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(base, "SELECT ordre, texte FROM textes ORDER BY ordre", -1, &r, nullptr), SQLITE_OK)
        << erreur.toStdString();
    while (sqlite3_step(r) == SQLITE_ROW)
        lignes.emplace_back(sqlite3_column_int64(r, 0),
                            QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(r, 1))));
    sqlite3_finalize(r);
    fermer_connexion(base);
    return lignes;
}

} // namespace

// Two editors insert 10,000 pages after page 1 of a 1,000-page book, each
// insertion written with its text as the screen does (insert, then modify).
// On tmpfs: one durable commit per write, as the programs do, costs a disk
// flush each elsewhere.
TEST(LivrePartage, DixMilleInsertionsEnDebutDeLivre)
{
    QTemporaryDir dossier(QFileInfo(QStringLiteral("/dev/shm")).isWritable() ? QStringLiteral("/dev/shm/livre-XXXXXX")
                                                                            : QDir::tempPath() + QStringLiteral("/livre-XXXXXX"));
    ASSERT_TRUE(dossier.isValid());
    const QString chemin = dossier.filePath(QStringLiteral("l.bib"));
    ASSERT_TRUE(creer_base(chemin, SorteBase::livre));
    {
        Livre livre;
        ASSERT_TRUE(livre.ouvrir(chemin));
        const std::vector<Page> mille = pages_numerotees(1000);
        ASSERT_TRUE(livre.ajouter_pages(QList<Page>(mille.begin(), mille.end())));
    }
    AutreProgramme un(chemin), deux(chemin);
    constexpr int insertions = 10000;
    for (int i = 1; i <= insertions; ++i) {
        // Turns of a hundred, as two teachers would.
        AutreProgramme &editeur = (i / 100) % 2 ? un : deux;
        editeur.inserer_apres(1, QStringLiteral("n%1").arg(i));
        if (::testing::Test::HasFatalFailure())
            FAIL() << "insertion " << i;
    }
    // Page 1, the inserted pages (the last one first), the 999 others, in key order.
    QStringList attendus{QStringLiteral("p1")};
    for (int i = insertions; i >= 1; --i)
        attendus << QStringLiteral("n%1").arg(i);
    for (int i = 2; i <= 1000; ++i)
        attendus << QStringLiteral("p%1").arg(i);
    const auto apres = lignes_par_cle(chemin);
    QStringList lus;
    for (const auto &[cle, texte] : apres) {
        lus << texte;
        // Each insertion moved at most a few pages: the keys stay near the count of pages.
        EXPECT_LE(std::abs(cle), 1000 + 2 * insertions) << texte.toStdString();
    }
    EXPECT_EQ(lus, attendus);
    deux.pages.premiere();
    EXPECT_EQ(deux.livre.nb_pages(), 1000 + insertions);
    EXPECT_EQ(textes_du_livre(chemin), attendus);
}

// A page screen open while another program inserts and deletes pages shows,
// page after page, what the book holds: the page now at each place, never an
// empty one.
TEST_F(LivreOuvert, LecteurPendantInsertionEtSuppressionAilleurs)
{
    ouvrir(pages_numerotees(10));
    aller_a(6);
    {
        AutreProgramme autre(chemin);
        autre.inserer_apres(2, QStringLiteral("nouvelle"));  // moves pages 1 and 2
        autre.inserer_apres(8, QStringLiteral("autre"));     // moves pages 9 to 11
        autre.aller_a(5);
        ASSERT_EQ(autre.livre.supprimer_page(), Resultat::fait);  // p4
    }
    const QStringList attendus = textes_du_livre(chemin);
    ASSERT_EQ(attendus, (QStringList{"p1", "p2", "nouvelle", "p3", "p5", "p6", "p7", "autre", "p8", "p9", "p10"}));
    // The page shown stays shown until a move.
    EXPECT_EQ(livre.texte(), QStringLiteral("p6"));
    pages.suivante();
    EXPECT_EQ(livre.page_courante(), 7);
    EXPECT_EQ(livre.nb_pages(), 11);
    EXPECT_EQ(livre.texte(), attendus[6]);
    EXPECT_EQ(pages_parcourues(livre), attendus);

    // The shown page deleted by another program: the one that followed it.
    aller_a(4);
    {
        AutreProgramme autre(chemin);
        autre.aller_a(4);
        ASSERT_EQ(autre.livre.supprimer_page(), Resultat::fait);
        autre.inserer_apres(1, QStringLiteral("debut"));
    }
    EXPECT_EQ(pages.aller_a_page(5), PagesLivre::Insertion::montree);
    EXPECT_EQ(livre.texte(), QStringLiteral("p5"));
    pages.derniere();
    EXPECT_EQ(livre.page_courante(), 11);
    EXPECT_EQ(livre.texte(), QStringLiteral("p10"));
}

// An editor's change to a page that another program's insertion moved goes
// to that page, whichever side of the insertion it lies on.
TEST_F(LivreOuvert, ModificationDUnePageDeplaceeAilleurs)
{
    const struct {
        int pages, modifiee, insertion_apres, place_apres;
    } cas[] = {
        {3, 3, 2, 4},    // the pages after the insertion move
        {10, 3, 4, 3},   // the pages before it move
        {10, 8, 2, 9},   // the page keeps its key, not its place
        {10, 2, 2, 2},   // the insertion right after it
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.pages * 100 + c.modifiee * 10 + c.insertion_apres);
        QFile::remove(dossier.filePath(QStringLiteral("l.bib")));
        ouvrir(pages_numerotees(c.pages));
        aller_a(c.modifiee);
        ASSERT_EQ(livre.texte(), QStringLiteral("p%1").arg(c.modifiee));
        AutreProgramme(chemin).inserer_apres(c.insertion_apres, QStringLiteral("nouvelle"));
        ASSERT_TRUE(livre.enregistrer_modification(avec_texte(livre, QStringLiteral("changée")))) << livre.erreur().toStdString();
        QStringList attendus;
        for (const Page &p : pages_numerotees(c.pages))
            attendus << p.texte;
        attendus.insert(c.insertion_apres, QStringLiteral("nouvelle"));
        attendus[c.place_apres - 1] = QStringLiteral("changée");
        EXPECT_EQ(textes_du_livre(chemin), attendus);
        EXPECT_EQ(livre.page_courante(), c.place_apres);
        EXPECT_EQ(livre.nb_pages(), c.pages + 1);
        EXPECT_EQ(livre.texte(), QStringLiteral("changée"));
        livre.fermer();
    }
}

// A page that another program deleted is not found again: the change is
// refused as another program's change to the book (nothing was deleted here),
// and the typed text stays.
TEST_F(LivreOuvert, ModificationDUnePageSupprimeeAilleurs)
{
    ouvrir(pages_numerotees(5));
    aller_a(3);
    ASSERT_EQ(livre.texte(), QStringLiteral("p3"));
    {
        AutreProgramme autre(chemin);
        autre.aller_a(3);
        ASSERT_EQ(autre.livre.supprimer_page(), Resultat::fait);
    }
    EXPECT_FALSE(livre.enregistrer_modification(avec_texte(livre, QStringLiteral("changée"))));
    EXPECT_TRUE(livre.change_ailleurs());
    EXPECT_TRUE(livre.erreur().contains(QStringLiteral("autre programme a changé le livre"))) << livre.erreur().toStdString();
    EXPECT_FALSE(livre.erreur().contains(QStringLiteral("supprim"))) << livre.erreur().toStdString();
    EXPECT_EQ(livre.texte(), QStringLiteral("changée"));
    EXPECT_FALSE(livre.enregistrer_modification(avec_texte(livre, QStringLiteral("changée")))) << "a retry is refused too";
    EXPECT_EQ(textes_du_livre(chemin), (QStringList{"p1", "p2", "p4", "p5"}));
}

// Two editors validate the same page: the second one, which read the page
// before the first one's change, is refused and keeps its text; once it has
// read the page again, its change is written.
TEST_F(LivreOuvert, DeuxValidationsDUnePage)
{
    ouvrir(pages_numerotees(4));
    aller_a(2);
    AutreProgramme autre(chemin);
    autre.aller_a(2);
    ASSERT_EQ(livre.texte(), QStringLiteral("p2"));
    ASSERT_EQ(autre.livre.texte(), QStringLiteral("p2"));

    ASSERT_TRUE(autre.livre.enregistrer_modification(avec_texte(autre.livre, QStringLiteral("de l'autre")))) << autre.livre.erreur().toStdString();
    EXPECT_FALSE(livre.enregistrer_modification(avec_texte(livre, QStringLiteral("d'ici"))));
    EXPECT_TRUE(livre.change_ailleurs());
    EXPECT_TRUE(livre.erreur().contains(QStringLiteral("autre programme a changé cette page"))) << livre.erreur().toStdString();
    EXPECT_EQ(livre.texte(), QStringLiteral("d'ici"));
    EXPECT_FALSE(livre.enregistrer_modification(avec_texte(livre, QStringLiteral("d'ici")))) << "a retry without reading the page again";
    EXPECT_EQ(textes_du_livre(chemin), (QStringList{"p1", "de l'autre", "p3", "p4"}));

    // Read again (the modification left), then written.
    livre.abandonner_modification();
    EXPECT_EQ(livre.texte(), QStringLiteral("de l'autre"));
    ASSERT_TRUE(livre.enregistrer_modification(avec_texte(livre, QStringLiteral("d'ici")))) << livre.erreur().toStdString();
    EXPECT_EQ(textes_du_livre(chemin), (QStringList{"p1", "d'ici", "p3", "p4"}));
    // The first editor, which has not read the page since, is refused in turn.
    EXPECT_FALSE(autre.livre.enregistrer_modification(avec_texte(autre.livre, QStringLiteral("encore"))));
}

// A book damaged inside (one page's record overwritten), its size intact: the
// page editor does not open it, writes are refused, and its other pages can
// still be read.
TEST_F(LivreOuvert, LivreEndommageALInterieur)
{
    ouvrir(pages_numerotees(5));
    livre.fermer();
    {
        // The table's leaf page holds the five records; the third one's header is overwritten.
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray octets = f.readAll();
        const qint64 taille = octets.size();
        constexpr int taille_page = 4096;
        ASSERT_GE(taille, 2 * taille_page);
        const int debut = taille_page;  // page 2: the first table created
        ASSERT_EQ(octets[debut], char(13)) << "a leaf page of a table";
        const int cellule = (uchar(octets[debut + 8 + 4]) << 8) | uchar(octets[debut + 8 + 5]);
        for (int i = 2; i < 8; ++i)
            octets[debut + cellule + i] = char(0xff);
        f.seek(0);
        f.write(octets);
        f.close();
        ASSERT_EQ(QFileInfo(chemin).size(), taille);
    }
    EXPECT_FALSE(livre.ouvrir_pour_ecrire(chemin));
    EXPECT_TRUE(livre.erreur().contains(QStringLiteral("endommagé"))) << livre.erreur().toStdString();

    Livre lecteur;
    ASSERT_TRUE(lecteur.ouvrir(chemin)) << lecteur.erreur().toStdString();
    EXPECT_EQ(lecteur.texte(), QStringLiteral("p1"));
    ASSERT_EQ(lecteur.aller_a_page(5), 5);
    EXPECT_EQ(lecteur.texte(), QStringLiteral("p5"));
    EXPECT_FALSE(lecteur.ajouter_page(QStringLiteral("nouvelle")));
    EXPECT_TRUE(lecteur.erreur().contains(QStringLiteral("endommagé"))) << lecteur.erreur().toStdString();
}

namespace {

// A third program that has read the book and keeps its read open: a write
// can begin, never be committed while it lasts.
struct LecteurQuiTient
{
    sqlite3 *base = nullptr;
    explicit LecteurQuiTient(const QString &chemin)
    {
        QString erreur;
        base = ouvrir_connexion(chemin, true, &erreur);
        EXPECT_TRUE(base) << erreur.toStdString();
        EXPECT_EQ(sqlite3_exec(base, "BEGIN; SELECT count(*) FROM textes;", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    ~LecteurQuiTient()
    {
        sqlite3_exec(base, "COMMIT", nullptr, nullptr, nullptr);
        fermer_connexion(base);
    }
};

} // namespace

// Another program inserts a page; this one's insertion is then refused (the
// file held by a reader past the wait): the book as it stands is shown, every
// page of it, and a page modified afterwards is saved where it is.
TEST_F(LivreOuvert, InsertionRefuseeApresUneInsertionAilleurs)
{
    ouvrir(pages_numerotees(10));
    aller_a(5);
    AutreProgramme(chemin).inserer_apres(3, QStringLiteral("de l'autre"));  // moves pages 1 to 3
    {
        LecteurQuiTient lecteur(chemin);
        ASSERT_EQ(livre.inserer_page(), Resultat::echec);
        EXPECT_FALSE(livre.erreur().isEmpty());
    }
    const QStringList attendus = textes_du_livre(chemin);
    ASSERT_EQ(attendus.size(), 11);
    EXPECT_EQ(pages_parcourues(livre), attendus);
    EXPECT_EQ(livre.nb_pages(), 11);
    aller_a(2);
    ASSERT_TRUE(livre.enregistrer_modification(avec_texte(livre, QStringLiteral("deux")))) << livre.erreur().toStdString();
    EXPECT_EQ(textes_du_livre(chemin).mid(0, 4), (QStringList{"p1", "deux", "p3", "de l'autre"}));
}

// Another program inserts a page right after a move, before the screen reads
// the page reached (the insertion gives that page another key): the page the
// move reached is shown, whichever move it was.
TEST_F(LivreOuvert, PageAtteinteLueMalgreUneInsertionAussitotApres)
{
    const struct {
        const char *bouton;
        PagesLivre::Insertion (PagesLivre::*deplacer)();
        int depart, atteinte, insertion_apres;
    } cas[] = {
        {">", &PagesLivre::suivante, 3, 4, 4},    // pages 1 to 4 move
        {"<", &PagesLivre::precedente, 5, 4, 4},
        {"l<", &PagesLivre::premiere, 6, 1, 1},
        {">l", &PagesLivre::derniere, 2, 10, 9},  // pages 10 and on move
    };
    for (const auto &c : cas) {
        livre.fermer();
        QFile::remove(dossier.filePath(QStringLiteral("l.bib")));
        ouvrir(pages_numerotees(10));
        aller_a(c.depart);
        (pages.*c.deplacer)();
        AutreProgramme(chemin).inserer_apres(c.insertion_apres, QStringLiteral("ailleurs"));
        EXPECT_EQ(livre.page_courante(), c.atteinte) << c.bouton;
        EXPECT_EQ(livre.texte(), QStringLiteral("p%1").arg(c.atteinte)) << c.bouton;
    }
}

// The book held by another program past the wait just when a move must read
// it again: the page shown stays the one it was on, with its number and the
// count, and the next move once the file is free reads the book as it stands.
TEST_F(LivreOuvert, DeplacementPendantQuUnAutreProgrammeTientLeLivre)
{
    ouvrir(pages_numerotees(6));
    aller_a(3);
    AutreProgramme(chemin).inserer_apres(2, QStringLiteral("ailleurs"));  // pages 1 and 2 move
    QProcess verrou;
    verrou.start(QStringLiteral(AIDE_BASE), {QStringLiteral("verrouiller"), chemin});
    ASSERT_TRUE(verrou.waitForReadyRead(10000));
    ASSERT_EQ(verrou.readLine().trimmed(), QByteArray("pret"));
    pages.suivante();
    verrou.closeWriteChannel();
    ASSERT_TRUE(verrou.waitForFinished(10000));
    EXPECT_EQ(livre.page_courante(), 3);
    EXPECT_EQ(livre.nb_pages(), 6);
    EXPECT_EQ(livre.texte(), QStringLiteral("p3"));
    pages.suivante();
    EXPECT_EQ(livre.page_courante(), 4);
    EXPECT_EQ(livre.nb_pages(), 7);
    EXPECT_EQ(livre.texte(), QStringLiteral("p3"));
}

// An editor moves through a book while another program inserts pages: every
// page shown holds a text, its number within the count.
TEST_F(LivreOuvert, DeplacementsPendantDesInsertionsAilleurs)
{
    ouvrir(pages_numerotees(40));
    std::atomic<bool> fini = false;
    std::thread autre([&] {
        AutreProgramme ailleurs(chemin);
        for (int i = 0; !fini && i < 400; ++i)
            ailleurs.inserer_apres(1 + i % 30, QStringLiteral("n%1").arg(i));
        fini = true;
    });
    int vides = 0, deplacements = 0;
    while (!fini || deplacements < 200) {
        const auto bouton = deplacements % 7 == 0 ? &PagesLivre::premiere
            : (deplacements / 25) % 2                  ? &PagesLivre::precedente
                                                       : &PagesLivre::suivante;
        (pages.*bouton)();
        ++deplacements;
        if (livre.texte().isEmpty() || livre.page_courante() < 1 || livre.page_courante() > livre.nb_pages())
            ++vides;
    }
    autre.join();
    EXPECT_EQ(vides, 0) << "sur " << deplacements << " déplacements";
}

// A walk reads the pages after the one shown ahead of time; another
// program's write in between is read all the same: the next page is the
// book's next page as it now stands.
TEST_F(LivreOuvert, PageSuivanteEcriteAilleursApresUneLecture)
{
    struct Cas {
        const char *nom;
        std::function<void(AutreProgramme &)> ecriture;
        QString suivante;
        int nombre;
    };
    const std::vector<Cas> cas = {
        {"page suivante modifiée",
         [](AutreProgramme &a) {
             a.aller_a(2);
             EXPECT_TRUE(a.livre.enregistrer_modification(avec_texte(a.livre, QStringLiteral("changée"))));
         },
         QStringLiteral("changée"), 5},
        {"page insérée après", [](AutreProgramme &a) { a.inserer_apres(1, QStringLiteral("insérée")); },
         QStringLiteral("insérée"), 6},
        {"page suivante supprimée",
         [](AutreProgramme &a) {
             a.aller_a(2);
             EXPECT_EQ(a.livre.supprimer_page(), Resultat::fait);
         },
         QStringLiteral("p3"), 4},
    };
    for (const Cas &c : cas) {
        SCOPED_TRACE(c.nom);
        livre.fermer();
        QFile::remove(chemin);
        ouvrir(pages_numerotees(5));
        pages.premiere();
        ASSERT_EQ(livre.texte(), QStringLiteral("p1"));
        {
            AutreProgramme ailleurs(chemin);
            c.ecriture(ailleurs);
        }
        pages.suivante();
        EXPECT_EQ(livre.page_courante(), 2);
        EXPECT_EQ(livre.texte(), c.suivante);
        EXPECT_EQ(livre.nb_pages(), c.nombre);
    }
}

// Every road that writes a page stores its lines ending CR LF, whatever line
// ends it is handed (a text box gives LF), and a text already stored so is
// kept as it is.
TEST_F(LivreOuvert, FinsDeLigneStockeesCrLf)
{
    const struct {
        const char *nom;
        std::function<bool(Livre &, const QString &)> ecriture;
    } cas[] = {
        {"modification", [](Livre &l, const QString &t) { return l.enregistrer_modification(avec_texte(l, t)); }},
        {"page tapée", [](Livre &l, const QString &t) {
             return l.commencer_ajout() && l.enregistrer_ajout({t, {}, {}});
         }},
        {"page ajoutée", [](Livre &l, const QString &t) { return l.ajouter_page(t); }},
        {"texte remplacé", [](Livre &l, const QString &t) { return l.remplacer_texte(2, t); }},
    };
    for (const auto &c : cas)
        for (const QString &donne : {QStringLiteral("un\ndeux\n"), QStringLiteral("un\r\ndeux\r\n")}) {
            SCOPED_TRACE(c.nom);
            QFile::remove(dossier.filePath(QStringLiteral("l.bib")));
            ouvrir(pages_numerotees(3));
            aller_a(2);
            ASSERT_TRUE(c.ecriture(livre, donne)) << livre.erreur().toStdString();
            EXPECT_TRUE(textes_du_livre(chemin).contains(QStringLiteral("un\r\ndeux\r\n")));
            livre.fermer();
        }
}

// A page text past the bound, by every road that writes one: refused before
// anything is written, in the teacher's words (characters, what a page holds),
// the book as it was.
TEST_F(LivreOuvert, PageAuDelaDeLaBorneRefusee)
{
    const QString longue(taille_texte_page_max + 1, u'x');
    const struct {
        const char *nom;
        std::function<bool(Livre &)> ecriture;
    } cas[] = {
        {"modification", [&](Livre &l) {
             return l.enregistrer_modification(avec_texte(l, longue));
         }},
        {"page ajoutée", [&](Livre &l) { return l.ajouter_page(longue); }},
        {"page tapée", [&](Livre &l) {
             return l.commencer_ajout() && l.enregistrer_ajout({longue, {}, {}});
         }},
        {"texte remplacé", [&](Livre &l) { return l.remplacer_texte(2, longue); }},
        {"livre fait d'un coup", [&](Livre &l) {
             return l.ajouter_pages({{QStringLiteral("a")}, {longue}});
         }},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        QFile::remove(dossier.filePath(QStringLiteral("l.bib")));
        ouvrir(pages_numerotees(3));
        aller_a(2);
        EXPECT_FALSE(c.ecriture(livre));
        EXPECT_TRUE(livre.erreur().startsWith(QStringLiteral("Ce texte est trop long pour une page")))
            << livre.erreur().toStdString();
        EXPECT_FALSE(livre.change_ailleurs());
        EXPECT_EQ(textes_du_livre(chemin), (QStringList{"p1", "p2", "p3"}));
        // The page modified stays as stored; the text typed is the screen's draft.
        if (QLatin1String(c.nom) == QLatin1String("modification"))
            EXPECT_EQ(livre.texte(), QStringLiteral("p2"));
        livre.abandonner_modification();
        if (livre.en_ajout())
            livre.annuler_ajout();
        livre.fermer();
    }
    // At the bound, a page is written and read back whole.
    QFile::remove(dossier.filePath(QStringLiteral("l.bib")));
    ouvrir(pages_numerotees(3));
    const QString pleine(taille_texte_page_max, u'x');
    ASSERT_TRUE(livre.remplacer_texte(2, pleine)) << livre.erreur().toStdString();
    EXPECT_TRUE(textes_du_livre(chemin) == (QStringList{"p1", pleine, "p3"}));
}

// Page 1 deleted by another program while it was modified here, the text
// kept: it takes a key of its own before the first page, and every other
// page keeps its own. A second editor that showed old page 2 before the
// deletion writes into old page 2, and its deletion deletes old page 2, not
// the kept page.
TEST_F(LivreOuvert, GarderApresLaSuppressionDeLaPremierePage)
{
    ouvrir(pages_numerotees(4));
    aller_a(1);
    AutreProgramme second(chemin);
    second.aller_a(2);
    ASSERT_EQ(second.livre.texte(), QStringLiteral("p2"));
    {
        AutreProgramme effaceur(chemin);
        effaceur.aller_a(1);
        ASSERT_EQ(effaceur.livre.supprimer_page(), Resultat::fait);
    }
    ASSERT_FALSE(livre.enregistrer_modification(avec_texte(livre, QStringLiteral("gardée"))));
    ASSERT_EQ(livre.refus(), Livre::Conflit::introuvable);
    ASSERT_TRUE(livre.garder_saisie({QStringLiteral("gardée"), {}, {}})) << livre.erreur().toStdString();
    EXPECT_EQ(textes_du_livre(chemin), (QStringList{"gardée", "p2", "p3", "p4"}));
    EXPECT_EQ(livre.page_courante(), 1);
    EXPECT_EQ(livre.texte(), QStringLiteral("gardée"));

    EXPECT_TRUE(second.livre.enregistrer_modification(avec_texte(second.livre, QStringLiteral("deux")))) << second.livre.erreur().toStdString();
    EXPECT_EQ(textes_du_livre(chemin), (QStringList{"gardée", "deux", "p3", "p4"}));
    EXPECT_EQ(second.livre.page_courante(), 2);
    ASSERT_EQ(second.livre.supprimer_page(), Resultat::fait);
    EXPECT_EQ(textes_du_livre(chemin), (QStringList{"gardée", "p3", "p4"}));

    // The kept page's own modification goes on as any page's.
    livre.relire();
    aller_a(1);
    EXPECT_TRUE(livre.enregistrer_modification(avec_texte(livre, QStringLiteral("gardée encore")))) << livre.erreur().toStdString();
    EXPECT_EQ(textes_du_livre(chemin), (QStringList{"gardée encore", "p3", "p4"}));
}

// The book's file deleted by another program while a page is modified here:
// the validation says so (not "read-only"), at every try, the file is not
// made again, and the text typed stays until the teacher drops it.
TEST_F(LivreOuvert, LivreSupprimePendantUneModification)
{
    ouvrir(pages_numerotees(3));
    aller_a(2);
    ASSERT_TRUE(QFile::remove(chemin));
    for (int essai = 0; essai < 2; ++essai) {
        EXPECT_FALSE(livre.enregistrer_modification(avec_texte(livre, QStringLiteral("changée"))));
        EXPECT_TRUE(livre.supprime_ailleurs());
        EXPECT_TRUE(livre.change_ailleurs());
        EXPECT_EQ(livre.refus(), Livre::Conflit::aucun);
        EXPECT_EQ(livre.erreur(),
                  QStringLiteral("Un autre programme a supprimé ou déplacé le livre « l » : votre texte n'y a pas été enregistré."));
        EXPECT_EQ(livre.texte(), QStringLiteral("changée"));
    }
    EXPECT_FALSE(QFile::exists(chemin)) << "nothing is written again without the teacher's word";
    livre.abandonner_saisie();
    EXPECT_EQ(livre.refus(), Livre::Conflit::aucun);
    EXPECT_NE(livre.texte(), QStringLiteral("changée"));
    // Nothing is left to read: a move says so, as another program's doing.
    livre.aller_a_page(3);
    EXPECT_FALSE(livre.page_lue());
    EXPECT_TRUE(livre.erreur().startsWith(QStringLiteral("Un autre programme a supprimé"))) << livre.erreur().toStdString();
}
