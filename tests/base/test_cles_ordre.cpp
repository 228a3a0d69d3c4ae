// The keys that order a table's records as insertions move them, and the
// messages of the database layer.

#include "base_essai.h"

#include "base/connexion_sqlite.h"
#include "base/livre.h"

#include <sqlite3.h>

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

// A book whose keys an earlier build doubled at each insertion is renumbered
// at its next opening, its pages in their order, and takes insertions again.
TEST(ClesOrdre, ClesDemesureesRenumeroteesALOuverture)
{
    QTemporaryDir dossier;
    const QString chemin = creer_livre(dossier, QStringLiteral("l.bib"), {"a", "b", "c", "d", "e"});
    // What 60 insertions after page 1 left: keys near the 64-bit limit.
    executer(chemin, "BEGIN; UPDATE textes SET ordre=ordre+4611686018427387904 WHERE ordre>2;"
                     "UPDATE textes SET ordre=ordre+2305843009213693952 WHERE ordre>4611686018427387904;"
                     "UPDATE sqlite_sequence SET seq=(SELECT max(ordre) FROM textes); COMMIT;");
    ASSERT_GT(cles(chemin).back(), qint64(1) << 62);

    JeuEnregistrements jeu;
    ASSERT_TRUE(ouvrir_livre(jeu, chemin)) << jeu.erreur().toStdString();
    for (const qint64 cle : cles(chemin))
        EXPECT_LE(std::abs(cle), 10);
    EXPECT_EQ(textes_du_livre(chemin), (QStringList{"a", "b", "c", "d", "e"}));
    ASSERT_TRUE(jeu.premier());
    ASSERT_TRUE(jeu.inserer_apres(jeu.cle_courante(), {{champs_livre::texte, QStringLiteral("x")}}))
        << jeu.erreur().toStdString();
    ASSERT_TRUE(jeu.ajouter());
    jeu.ecrire(champs_livre::texte, QStringLiteral("fin"));
    ASSERT_TRUE(jeu.mettre_a_jour()) << jeu.erreur().toStdString();
    EXPECT_EQ(textes_du_livre(chemin), (QStringList{"a", "x", "b", "c", "d", "e", "fin"}));
    for (const qint64 cle : cles(chemin))
        EXPECT_LE(std::abs(cle), 10);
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
