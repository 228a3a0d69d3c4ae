// The keys that order a table's records as insertions move them, and the
// messages of the database layer.

#include "base_essai.h"

#include "base/connexion_sqlite.h"
#include "base/livre.h"
#include "champs_livre_essai.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>

namespace {

void executer(const QString &chemin, const char *sql)
{
    QString erreur;
    sqlite3 *base = ouvrir_connexion(chemin, false, &erreur);
    ASSERT_NE(base, nullptr) << erreur.toStdString();
    EXPECT_EQ(sqlite3_exec(base, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(base);
    fermer_connexion(base);
}

std::vector<qint64> cles(const QString &chemin)
{
    std::vector<qint64> resultat;
    QString erreur;
    sqlite3 *base = ouvrir_connexion(chemin, true, &erreur);
    sqlite3_stmt *r = nullptr;
    sqlite3_prepare_v2(base, "SELECT ordre FROM textes ORDER BY ordre", -1, &r, nullptr);
    while (sqlite3_step(r) == SQLITE_ROW)
        resultat.push_back(sqlite3_column_int64(r, 0));
    sqlite3_finalize(r);
    fermer_connexion(base);
    return resultat;
}

} // namespace

// Insertions into books whose keys lie anywhere in the 64-bit range: the
// fewer pages move to keys never given when they fit, the others when they do
// not, and when neither side fits nothing changes and the message says why.
TEST(ClesOrdre, InsertionsAuxBornesDesCles)
{
    constexpr qint64 min = std::numeric_limits<qint64>::min();
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    const struct {
        const char *nom;
        std::vector<qint64> cles;  // of pages a, b, c, d
        int apres;                 // the page inserted after, from 0
        bool possible;
    } cas[] = {
        {"clés ordinaires", {1, 2, 3, 4}, 0, true},
        {"la plus basse à −2⁶³ : la page d'avant ne descend plus", {min, 2, 3, 4}, 0, true},
        {"la plus haute à 2⁶³−1 : celles d'après ne montent plus", {1, 2, 3, max}, 2, true},
        {"juste la place en haut", {1, 2, 3, max - 2}, 2, true},
        {"juste la place en bas", {min + 2, 2, 3, 4}, 0, true},
        {"après la dernière, à 2⁶³−1 : toutes descendent", {1, 2, 3, max}, 3, true},
        {"aux deux bornes", {min, 2, 3, max}, 1, false},
        {"aux deux bornes, après la première", {min, 2, 3, max}, 0, false},
        {"plus de 2⁶³ entre une page et sa place", {-(qint64(3) << 61), qint64(3) << 61, max - 1, max}, 1, false},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir dossier;
        const QString chemin = creer_livre(dossier, QStringLiteral("l.bib"), {"a", "b", "c", "d"});
        QByteArray sql = "BEGIN; UPDATE textes SET ordre=-ordre;";
        for (size_t i = 0; i < c.cles.size(); ++i)
            sql += "UPDATE textes SET ordre=" + QByteArray::number(c.cles[i]) + " WHERE ordre=-"
                + QByteArray::number(qulonglong(i + 1)) + ";";
        executer(chemin, sql + "UPDATE sqlite_sequence SET seq=(SELECT max(ordre) FROM textes); COMMIT;");
        const std::vector<qint64> avant = cles(chemin);
        ASSERT_EQ(avant, c.cles);

        JeuEnregistrements jeu;
        ASSERT_TRUE(jeu.ouvrir(chemin, champs_livre::table)) << jeu.erreur().toStdString();
        ASSERT_TRUE(aller_au_rang(jeu, c.apres + 1));
        const bool fait = jeu.inserer_apres(*jeu.cle_courante(), {{champs_livre::texte, QStringLiteral("x")}});
        EXPECT_EQ(fait, c.possible) << jeu.erreur().toStdString();
        QStringList attendu = {"a", "b", "c", "d"};
        if (c.possible) {
            attendu.insert(c.apres + 1, QStringLiteral("x"));
            EXPECT_EQ(jeu.valeur(champs_livre::texte).toString(), "x");
        } else {
            EXPECT_TRUE(jeu.erreur().contains(QStringLiteral("« l.bib » n'a plus de numéro libre")))
                << jeu.erreur().toStdString();
        }
        jeu.fermer();
        EXPECT_EQ(textes_du_livre(chemin), attendu);
        // Every key that changed is new: outside what the book held.
        const std::vector<qint64> apres = cles(chemin);
        for (const qint64 cle : apres)
            if (!std::binary_search(avant.begin(), avant.end(), cle))
                EXPECT_TRUE(cle < avant.front() || cle > avant.back()) << cle;
    }
}

// A key is never given again once its record is deleted: the page with the
// highest key, or one placed before the first, deleted, then pages inserted
// at each end, after a page in the middle and at place 1. A program still
// holding a deleted page's key never reaches another page.
TEST(ClesOrdre, CleDUnePageSupprimeeJamaisRedonnee)
{
    const struct {
        const char *nom;
        int supprimee;  // its place, after the insertion at place 1 when `en_tete`
        bool en_tete;   // a page placed first beforehand
    } cas[] = {
        {"la page de la clé la plus haute", 4, false},
        {"la page mise avant la première", 1, true},
        {"la première page d'origine", 1, false},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir dossier;
        const QString chemin = creer_livre(dossier, QStringLiteral("l.bib"), {"a", "b", "c", "d"});
        JeuEnregistrements jeu;
        ASSERT_TRUE(jeu.ouvrir(chemin, champs_livre::table)) << jeu.erreur().toStdString();
        if (c.en_tete)
            ASSERT_TRUE(jeu.inserer_a_la_place(1, {{champs_livre::texte, QStringLiteral("tête")}}));
        std::vector<qint64> donnees = cles(chemin);
        ASSERT_TRUE(aller_au_rang(jeu, c.supprimee));
        ASSERT_TRUE(jeu.supprimer()) << jeu.erreur().toStdString();
        ASSERT_TRUE(jeu.rafraichir());
        // Pages inserted everywhere a new key is computed.
        for (const int place : {1, 3, 99}) {
            ASSERT_TRUE(jeu.inserer_a_la_place(place, {{champs_livre::texte, QStringLiteral("x")}}))
                << jeu.erreur().toStdString();
        }
        ASSERT_TRUE(jeu.dernier());
        ASSERT_TRUE(jeu.inserer_apres(*jeu.cle_courante(), {{champs_livre::texte, QStringLiteral("fin")}}));
        ASSERT_TRUE(jeu.premier());
        ASSERT_TRUE(jeu.inserer_apres(*jeu.cle_courante(), {{champs_livre::texte, QStringLiteral("après")}}));
        // Every key the book holds now that it did not hold before the
        // deletion is new: none is a key already given.
        const std::vector<qint64> apres = cles(chemin);
        for (const qint64 cle : apres)
            if (!std::binary_search(donnees.begin(), donnees.end(), cle))
                EXPECT_TRUE(cle < donnees.front() || cle > donnees.back()) << cle;
    }
}

// Every failure of the engine is told in French, the file named: never the
// engine's own English text.
TEST(ClesOrdre, MessagesDeLaBaseEnFrancais)
{
    const QString chemin = QStringLiteral("/dossier/Mon livre.bib");
    for (int code = SQLITE_ERROR; code <= SQLITE_NOTADB; ++code) {
        const QString message = message_erreur_base(nullptr, code, chemin);
        SCOPED_TRACE(code);
        EXPECT_TRUE(message.contains(QStringLiteral("« Mon livre.bib »"))) << message.toStdString();
        EXPECT_FALSE(message.contains(QString::fromUtf8(sqlite3_errstr(code)), Qt::CaseInsensitive))
            << message.toStdString();
    }
    EXPECT_FALSE(message_erreur_base(nullptr, SQLITE_MISMATCH, chemin).contains(QStringLiteral("mismatch")));
}
