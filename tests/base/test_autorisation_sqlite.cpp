// What a connection lets a statement do, its authorizer alone: no file
// attached but where the suite attaches its own, no trigger, view or virtual
// table created, and nothing a trigger or a view of the file would run. The
// engine's own switches for triggers and views are turned back on here, so
// that what refuses is the authorizer.

#include "base_essai.h"

#include "base/connexion_sqlite.h"

#include <QFile>

#include <sqlite3.h>

namespace {

// The engine's result code of `sql` on `base`, run whole.
int resultat(sqlite3 *base, const QByteArray &sql)
{
    return sqlite3_exec(base, sql.constData(), nullptr, nullptr, nullptr);
}

// A connection as another SQLite client opens the file: no check at all.
void sans_la_suite(const QString &chemin, const char *sql)
{
    sqlite3 *base = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(chemin).constData(), &base, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    EXPECT_EQ(sqlite3_exec(base, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(base);
    sqlite3_close(base);
}

qint64 compte(sqlite3 *base, const char *table)
{
    sqlite3_stmt *r = nullptr;
    sqlite3_prepare_v2(base, QByteArray("SELECT count(*) FROM ") + table, -1, &r, nullptr);
    const qint64 n = sqlite3_step(r) == SQLITE_ROW ? sqlite3_column_int64(r, 0) : -1;
    sqlite3_finalize(r);
    return n;
}

class Autorisation : public ::testing::Test
{
protected:
    QTemporaryDir dossier;
    QString chemin;
    sqlite3 *base = nullptr;

    void SetUp() override
    {
        chemin = creer_livre(dossier, QStringLiteral("l.bib"), {"a", "b"});
        QString erreur;
        base = ouvrir_connexion(chemin, false, &erreur);
        ASSERT_NE(base, nullptr) << erreur.toStdString();
        for (const int reglage : {SQLITE_DBCONFIG_ENABLE_TRIGGER, SQLITE_DBCONFIG_ENABLE_VIEW}) {
            int lu = 0;
            ASSERT_EQ(sqlite3_db_config(base, reglage, 1, &lu), SQLITE_OK);
            ASSERT_EQ(lu, 1);
        }
    }
    void TearDown() override { fermer_connexion(base); }
};

} // namespace

TEST_F(Autorisation, AttacheSeulementPourLaSuite)
{
    const QString fichier = creer_livre(dossier, QStringLiteral("autre.bib"), {"z"});
    const QByteArray autre = "ATTACH '" + QFile::encodeName(fichier) + "' AS autre";
    EXPECT_EQ(resultat(base, autre), SQLITE_AUTH);
    // The suite's own attach, then refused again once it is done.
    EXPECT_EQ(avec_fichier_attache(base, [&] { return resultat(base, autre); }), SQLITE_OK);
    EXPECT_EQ(resultat(base, "DETACH autre"), SQLITE_OK);
    EXPECT_EQ(resultat(base, autre), SQLITE_AUTH);
}

TEST_F(Autorisation, RienNeCreeDuCodeDansLeFichier)
{
    const char *const instructions[] = {
        "CREATE TRIGGER t AFTER INSERT ON textes BEGIN DELETE FROM textes; END",
        "CREATE TEMP TRIGGER t AFTER INSERT ON textes BEGIN DELETE FROM textes; END",
        "CREATE VIEW v AS SELECT texte FROM textes",
        "CREATE TEMP VIEW v AS SELECT texte FROM textes",
        "CREATE VIRTUAL TABLE v USING fts5(x)",
    };
    for (const char *sql : instructions) {
        EXPECT_EQ(resultat(base, sql), SQLITE_AUTH) << sql;
        EXPECT_EQ(compte(base, "sqlite_master WHERE type IN ('trigger', 'view') OR sql LIKE 'CREATE VIRTUAL%'")
                      + compte(base, "sqlite_temp_master"),
                  0)
            << sql;
    }
}

// Code another client put in the file after the connection was opened: the
// insertion its trigger would follow is refused whole, and its view reads nothing.
TEST_F(Autorisation, NiDeclencheurNiVueNeTournent)
{
    sans_la_suite(chemin, "CREATE TABLE trace (x); "
                          "CREATE TRIGGER t AFTER INSERT ON textes BEGIN INSERT INTO trace VALUES (new.texte); END; "
                          "CREATE VIEW v AS SELECT texte FROM textes");
    EXPECT_EQ(resultat(base, "INSERT INTO textes (texte) VALUES ('c')"), SQLITE_AUTH);
    EXPECT_EQ(compte(base, "trace"), 0);
    EXPECT_EQ(compte(base, "textes"), 2);
    EXPECT_EQ(resultat(base, "SELECT * FROM v"), SQLITE_AUTH);
    // What is not run by the file's code goes on.
    EXPECT_EQ(resultat(base, "UPDATE textes SET texte='A' WHERE texte='a'"), SQLITE_OK);
}
