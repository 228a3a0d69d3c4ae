#include "schemas.h"

#include "connexion_sqlite.h"
#include "index_plie.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QPair>

#include <sqlite3.h>

namespace {

// Every table has a hidden key, "ordre", that keeps the record order: a new
// record takes the next key and comes last. A key is never given twice: a
// program still holding a deleted record's key must not reach a newer record.
QByteArray schema(SorteBase sorte)
{
    switch (sorte) {
    case SorteBase::livre:
        return "CREATE TABLE textes (ordre INTEGER PRIMARY KEY AUTOINCREMENT, texte TEXT, \"fichier image\" TEXT, "
               "\"fichier wav\" TEXT);";
    case SorteBase::dico:
        // Every program looks words up by mot, whatever its letter case.
        return QByteArray("CREATE TABLE dico (ordre INTEGER PRIMARY KEY AUTOINCREMENT, mot TEXT, determinant TEXT, theme TEXT, "
                          "categorie INTEGER, \"mot marque\" TEXT, \"icone integree\" BLOB, "
                          "\"fichier son associe\" TEXT);")
            + QStringLiteral("CREATE INDEX %1 ON dico(%2);")
                  .arg(nom_index_plie(champs_dico::table, champs_dico::mot), expression_pliee(QStringLiteral("\"mot\"")))
                  .toUtf8();
    case SorteBase::themes:
        return "CREATE TABLE themes (ordre INTEGER PRIMARY KEY AUTOINCREMENT, theme TEXT, icone BLOB);";
    case SorteBase::eleves: {
        QByteArray sql = "CREATE TABLE eleves (ordre INTEGER PRIMARY KEY AUTOINCREMENT, groupe TEXT, \"élève\" TEXT";
        for (int n = 1; n <= champs_eleves::nb_cases; ++n)
            sql += ", exo" + QByteArray::number(n) + " INTEGER";
        for (int n = 1; n <= champs_eleves::nb_cases; ++n)
            sql += ", freq" + QByteArray::number(n) + " INTEGER";
        return sql + ");";
    }
    }
    return {};
}

} // namespace

QString champs_eleves::exo(int n)
{
    return QStringLiteral("exo%1").arg(n);
}

QString champs_eleves::freq(int n)
{
    return QStringLiteral("freq%1").arg(n);
}

bool creer_base(const QString &chemin, SorteBase sorte, QString *erreur)
{
    sqlite3 *base = creer_connexion(chemin, erreur);
    if (!base)
        return false;
    const bool ok = executer_sql(base, schema(sorte).constData(), chemin, erreur);
    fermer_connexion(base);
    if (!ok)
        QFile::remove(chemin);
    return ok;
}

namespace {

const char *const cle_ancienne = "ordre INTEGER PRIMARY KEY";
const char *const cle_sans_reemploi = "ordre INTEGER PRIMARY KEY AUTOINCREMENT";

// The tables whose key may be given again, with their creation text.
QList<QPair<QByteArray, QByteArray>> tables_a_mettre_a_niveau(sqlite3 *base, int &code)
{
    QList<QPair<QByteArray, QByteArray>> tables;
    sqlite3_stmt *r = nullptr;
    code = sqlite3_prepare_v2(base,
                              "SELECT name, sql FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite\\_%' "
                              "ESCAPE '\\' AND sql NOT LIKE '%AUTOINCREMENT%'",
                              -1, &r, nullptr);
    if (code != SQLITE_OK)
        return tables;
    while ((code = sqlite3_step(r)) == SQLITE_ROW) {
        const QByteArray sql(reinterpret_cast<const char *>(sqlite3_column_text(r, 1)));
        if (sql.contains(cle_ancienne))
            tables.append({QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(r, 0))), sql});
    }
    sqlite3_finalize(r);
    if (code == SQLITE_DONE)
        code = SQLITE_OK;
    return tables;
}

QList<QByteArray> index_de(sqlite3 *base, const QByteArray &table, int &code)
{
    QList<QByteArray> index;
    sqlite3_stmt *r = nullptr;
    code = sqlite3_prepare_v2(base, "SELECT sql FROM sqlite_master WHERE type='index' AND tbl_name=? AND sql IS NOT NULL",
                              -1, &r, nullptr);
    if (code != SQLITE_OK)
        return index;
    sqlite3_bind_text(r, 1, table.constData(), int(table.size()), SQLITE_TRANSIENT);
    while ((code = sqlite3_step(r)) == SQLITE_ROW)
        index.append(QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(r, 0))));
    sqlite3_finalize(r);
    if (code == SQLITE_DONE)
        code = SQLITE_OK;
    return index;
}

QByteArray guillemets(const QByteArray &nom)
{
    QByteArray n = nom;
    n.replace('"', "\"\"");
    return '"' + n + '"';
}

int mettre_a_niveau_table(sqlite3 *base, const QByteArray &table, const QByteArray &sql)
{
    int code = SQLITE_OK;
    const QList<QByteArray> index = index_de(base, table, code);
    if (code != SQLITE_OK)
        return code;
    const QByteArray ancienne = guillemets(table + "_avant_mise_a_niveau");
    QByteArray nouveau = sql;
    nouveau.replace(cle_ancienne, cle_sans_reemploi);
    // The rows keep their keys, hence their order; dropping the old table drops its index.
    QByteArray etapes = "ALTER TABLE " + guillemets(table) + " RENAME TO " + ancienne + ";" + nouveau + ";"
        + "INSERT INTO " + guillemets(table) + " SELECT * FROM " + ancienne + ";" + "DROP TABLE " + ancienne + ";";
    for (const QByteArray &i : index)
        etapes += i + ";";
    return sqlite3_exec(base, etapes.constData(), nullptr, nullptr, nullptr);
}

} // namespace

int mettre_a_niveau_cles(sqlite3 *base)
{
    int code = SQLITE_OK;
    if (tables_a_mettre_a_niveau(base, code).isEmpty())
        return code;
    // Inside the caller's write, or in a write of its own.
    const bool seule = sqlite3_get_autocommit(base);
    if (seule && (code = sqlite3_exec(base, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return code;
    // Read again under the write lock: another program may have done it meanwhile.
    const auto tables = tables_a_mettre_a_niveau(base, code);
    for (const auto &[table, sql] : tables) {
        if (code != SQLITE_OK)
            break;
        code = mettre_a_niveau_table(base, table, sql);
    }
    if (seule && code == SQLITE_OK)
        code = sqlite3_exec(base, "COMMIT", nullptr, nullptr, nullptr);
    if (seule && code != SQLITE_OK)
        sqlite3_exec(base, "ROLLBACK", nullptr, nullptr, nullptr);
    return code;
}
