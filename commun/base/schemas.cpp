#include "schemas.h"

#include "champs_dico.h"
#include "champs_livre.h"
#include "connexion_sqlite.h"
#include "index_plie.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QFile>
#include <QHash>
#include <QList>
#include <QPair>

#include <sqlite3.h>

namespace {

struct Colonne
{
    QString nom;
    const char *type;
};

// Each known table's fields: what a new file is made with, and what a file
// made by an older build gains at its first write.
struct DescriptionTable
{
    SorteBase sorte;
    QString table;
    QList<Colonne> colonnes;
};

const QList<DescriptionTable> &tables_connues()
{
    static const QList<DescriptionTable> tables = [] {
        QList<Colonne> eleves{{champs_eleves::groupe, "TEXT"}, {champs_eleves::eleve, "TEXT"}};
        for (int n = 1; n <= champs_eleves::nb_cases; ++n)
            eleves.append({champs_eleves::exo(n), "INTEGER"});
        for (int n = 1; n <= champs_eleves::nb_cases; ++n)
            eleves.append({champs_eleves::freq(n), "INTEGER"});
        return QList<DescriptionTable>{
            {SorteBase::livre,
             champs_livre::table,
             {{champs_livre::texte, "TEXT"}, {champs_livre::fichier_image, "TEXT"}, {champs_livre::fichier_wav, "TEXT"}}},
            {SorteBase::dico,
             champs_dico::table,
             {{champs_dico::mot, "TEXT"},
              {champs_dico::determinant, "TEXT"},
              {champs_dico::theme, "TEXT"},
              {champs_dico::categorie, "INTEGER"},
              {champs_dico::mot_marque, "TEXT"},
              {champs_dico::icone_integree, "BLOB"},
              {champs_dico::fichier_son_associe, "TEXT"}}},
            {SorteBase::themes, champs_themes::table, {{champs_themes::theme, "TEXT"}, {champs_themes::icone, "BLOB"}}},
            {SorteBase::eleves, champs_eleves::table, eleves},
        };
    }();
    return tables;
}

// A name as the engine reads it; plain names stay bare, as the suite always wrote them.
QByteArray nom_sql(const QString &nom)
{
    for (const QChar c : nom)
        if (!(c >= u'a' && c <= u'z') && !(c >= u'0' && c <= u'9') && c != u'_')
            return '"' + nom.toUtf8().replace('"', "\"\"") + '"';
    return nom.toUtf8();
}

QByteArray definition(const Colonne &c)
{
    return nom_sql(c.nom) + ' ' + c.type;
}

// Every table has a hidden key, "ordre", that keeps the record order: a new
// record takes the next key and comes last. A key is never given twice: a
// program still holding a deleted record's key must not reach a newer record.
QByteArray schema(SorteBase sorte)
{
    QByteArray sql;
    for (const DescriptionTable &t : tables_connues()) {
        if (t.sorte != sorte)
            continue;
        sql += "CREATE TABLE " + nom_sql(t.table) + " (ordre INTEGER PRIMARY KEY AUTOINCREMENT";
        for (const Colonne &c : t.colonnes)
            sql += ", " + definition(c);
        sql += ");";
    }
    // Every program looks words up by mot, whatever its letter case.
    if (sorte == SorteBase::dico)
        sql += QStringLiteral("CREATE INDEX %1 ON dico(%2);")
                   .arg(nom_index_plie(champs_dico::table, champs_dico::mot), expression_pliee(QStringLiteral("\"mot\"")))
                   .toUtf8();
    return sql;
}

} // namespace

QStringList champs_schema(const QString &table)
{
    QStringList champs;
    for (const DescriptionTable &t : tables_connues())
        if (t.table.compare(table, Qt::CaseInsensitive) == 0)
            for (const Colonne &c : t.colonnes)
                champs << c.nom;
    return champs;
}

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

// Every row of a query, as texts; `code` receives the engine's result code.
QList<QByteArrayList> lignes_requete(sqlite3 *base, const char *sql, int &code, const QByteArray &parametre = {})
{
    QList<QByteArrayList> lignes;
    sqlite3_stmt *r = nullptr;
    code = sqlite3_prepare_v2(base, sql, -1, &r, nullptr);
    if (code != SQLITE_OK)
        return lignes;
    if (!parametre.isNull())
        sqlite3_bind_text(r, 1, parametre.constData(), int(parametre.size()), SQLITE_TRANSIENT);
    while ((code = sqlite3_step(r)) == SQLITE_ROW) {
        QByteArrayList ligne;
        for (int i = 0; i < sqlite3_column_count(r); ++i)
            ligne << QByteArray(reinterpret_cast<const char *>(sqlite3_column_text(r, i)));
        lignes << ligne;
    }
    sqlite3_finalize(r);
    if (code == SQLITE_DONE)
        code = SQLITE_OK;
    return lignes;
}

// The tables whose key may be given again, with their creation text.
QList<QPair<QByteArray, QByteArray>> tables_a_mettre_a_niveau(sqlite3 *base, int &code)
{
    QList<QPair<QByteArray, QByteArray>> tables;
    const auto lignes = lignes_requete(base,
                                       "SELECT name, sql FROM sqlite_master WHERE type='table' AND name NOT LIKE "
                                       "'sqlite\\_%' ESCAPE '\\' AND sql NOT LIKE '%AUTOINCREMENT%'",
                                       code);
    for (const QByteArrayList &l : lignes)
        if (l.at(1).contains(cle_ancienne))
            tables.append({l.at(0), l.at(1)});
    return tables;
}

QList<QByteArray> index_de(sqlite3 *base, const QByteArray &table, int &code)
{
    QList<QByteArray> index;
    const auto lignes = lignes_requete(
        base, "SELECT sql FROM sqlite_master WHERE type='index' AND tbl_name=? AND sql IS NOT NULL", code, table);
    for (const QByteArrayList &l : lignes)
        index.append(l.at(0));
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

// The columns the suite's schema gives the file's known tables that they
// lack, each as its ALTER TABLE statement.
QList<QByteArray> colonnes_manquantes(sqlite3 *base, int &code)
{
    QList<QByteArray> ajouts;
    QHash<QString, QStringList> presentes;  // by the table's name in lower case
    const auto lignes = lignes_requete(
        base, "SELECT m.name, c.name FROM sqlite_master m, pragma_table_info(m.name) c WHERE m.type='table'", code);
    if (code != SQLITE_OK)
        return ajouts;
    for (const QByteArrayList &l : lignes)
        presentes[QString::fromUtf8(l.at(0)).toLower()] << QString::fromUtf8(l.at(1));
    for (const DescriptionTable &t : tables_connues()) {
        const auto table = presentes.constFind(t.table.toLower());
        if (table == presentes.cend())
            continue;
        for (const Colonne &c : t.colonnes)
            if (!table->contains(c.nom, Qt::CaseInsensitive))
                ajouts << "ALTER TABLE " + nom_sql(t.table) + " ADD COLUMN " + definition(c) + ";";
    }
    return ajouts;
}

} // namespace

int mettre_a_niveau_base(sqlite3 *base)
{
    int code = SQLITE_OK;
    if (tables_a_mettre_a_niveau(base, code).isEmpty() && code == SQLITE_OK
        && colonnes_manquantes(base, code).isEmpty())
        return code;
    if (code != SQLITE_OK)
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
    if (code == SQLITE_OK)
        for (const QByteArray &ajout : colonnes_manquantes(base, code)) {
            if (code != SQLITE_OK)
                break;
            code = sqlite3_exec(base, ajout.constData(), nullptr, nullptr, nullptr);
        }
    if (seule && code == SQLITE_OK)
        code = sqlite3_exec(base, "COMMIT", nullptr, nullptr, nullptr);
    if (seule && code != SQLITE_OK)
        sqlite3_exec(base, "ROLLBACK", nullptr, nullptr, nullptr);
    return code;
}
