#include "schema_etranger.h"

#include "description_tables.h"
#include "instruction_sqlite.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QRegularExpression>

#include <sqlite3.h>

namespace {

// Whether a stored creation text holds more than its one statement: a
// semicolon outside quotes and comments. The engine reads the first statement
// only, so more can only have been written into the schema by hand.
bool plusieurs_instructions(const QByteArray &sql)
{
    for (qsizetype i = 0; i < sql.size(); ++i) {
        const char c = sql.at(i);
        if (c == ';')
            return true;
        qsizetype fin = -1;
        if (c == '\'' || c == '"' || c == '`') {
            // A quote doubled inside stands for itself.
            fin = sql.indexOf(c, i + 1);
            while (fin >= 0 && fin + 1 < sql.size() && sql.at(fin + 1) == c)
                fin = sql.indexOf(c, fin + 2);
        } else if (c == '[') {
            fin = sql.indexOf(']', i + 1);
        } else if (c == '-' && sql.mid(i, 2) == "--") {
            fin = sql.indexOf('\n', i);
        } else if (c == '/' && sql.mid(i, 2) == "/*") {
            fin = sql.indexOf("*/", i + 2);
            if (fin >= 0)
                ++fin;
        } else {
            continue;
        }
        if (fin < 0)
            return false;
        i = fin;
    }
    return false;
}

QString tr_schema(const char *texte)
{
    return QCoreApplication::translate("Base", texte);
}

// The engine's own comparisons; the suite defines none of its own.
bool collation_connue(const char *nom)
{
    for (const char *connue : {"BINARY", "NOCASE", "RTRIM"})
        if (memes_noms_sql(nom, connue))
            return true;
    return false;
}

// A default value as the engine reads it back: a number, a text, a blob, NULL,
// TRUE or FALSE. Anything else is an expression, run at each insertion.
bool constante(const QByteArray &valeur)
{
    static const QRegularExpression motif(QStringLiteral(
        R"(^(?:[+-]?(?:\d+(?:\.\d*)?|\.\d+)(?:[eE][+-]?\d+)?|[+-]?0[xX][0-9a-fA-F]+|'(?:[^']|'')*'|[xX]'[0-9a-fA-F]*'|NULL|TRUE|FALSE)$)"),
        QRegularExpression::CaseInsensitiveOption);
    return motif.match(QString::fromUtf8(valeur)).hasMatch();
}

// Whether the engine checks a CHECK constraint when it writes a record of
// `table`: its program for an insertion halts on one. The text only says
// where to look, since the engine describes no constraint otherwise.
int porte_check(sqlite3 *base, const char *schema, const QByteArray &table, const QByteArray &sql, bool &check)
{
    check = false;
    if (!sql.toUpper().contains("CHECK"))
        return SQLITE_OK;
    const QByteArray insertion = "EXPLAIN INSERT INTO " + guillemets_sql(QString::fromUtf8(schema)) + '.'
        + guillemets_sql(QString::fromUtf8(table)) + " DEFAULT VALUES";
    int code = SQLITE_OK;
    const auto programme = lignes_texte(base, insertion.constData(), code);
    for (const QByteArrayList &l : programme)
        check = check || (l.at(1) == "Halt" && l.at(2) == QByteArray::number(SQLITE_CONSTRAINT_CHECK));
    return code;
}

// What a table of the file holds that the suite never makes and that would
// run, or that the programs could not read: empty when nothing.
QString cause_table_etrangere(sqlite3 *base, const char *schema, const QByteArray &table, const QByteArray &sql,
                              int &code)
{
    const QString nom = QString::fromUtf8(table);
    const auto sans_rowid =
        lignes_texte(base, "SELECT 1 FROM pragma_table_list WHERE schema=?1 AND name=?2 AND wr", code,
                       {schema, table});
    if (code != SQLITE_OK)
        return {};
    if (!sans_rowid.isEmpty())
        return tr_schema("« %1 » y est une table WITHOUT ROWID, que ces programmes ne font jamais.").arg(nom);
    const auto champs =
        lignes_texte(base, "SELECT name, hidden, dflt_value IS NOT NULL, dflt_value FROM pragma_table_xinfo(?1, ?2)",
                       code, {table, schema});
    if (code != SQLITE_OK)
        return {};
    for (const QByteArrayList &c : champs) {
        const QString champ = QString::fromUtf8(c.at(0));
        if (c.at(1) == "2" || c.at(1) == "3")
            return tr_schema("le champ « %1 » de « %2 » y est calculé (colonne générée), du code qui s'exécuterait à "
                             "chaque écriture.")
                .arg(champ, nom);
        if (c.at(2) == "1" && !constante(c.at(3)))
            return tr_schema("le champ « %1 » de « %2 » y a pour valeur par défaut une expression (%3), du code qui "
                             "s'exécuterait à chaque ajout.")
                .arg(champ, nom, QString::fromUtf8(c.at(3)));
        QByteArray collation;
        if (decrire_champ(base, schema, table, c.at(0), &collation) == SQLITE_OK && !collation.isNull()
            && !collation_connue(collation.constData()))
            return tr_schema("le champ « %1 » de « %2 » y est comparé selon l'ordre « %3 », que ces programmes ne "
                             "connaissent pas.")
                .arg(champ, nom, QString::fromUtf8(collation));
    }
    bool check = false;
    code = porte_check(base, schema, table, sql, check);
    if (code != SQLITE_OK)
        return {};
    if (check)
        return tr_schema("« %1 » y porte une contrainte CHECK, du code qui s'exécuterait à chaque écriture.").arg(nom);
    return {};
}

} // namespace

QString cause_schema_etranger(sqlite3 *base, const char *schema, int &code)
{
    const QByteArray maitre = "SELECT type, name, tbl_name, sql FROM " + guillemets_sql(QString::fromUtf8(schema))
        + ".sqlite_master";
    const auto lignes = lignes_texte(base, maitre.constData(), code);
    if (code != SQLITE_OK)
        return {};
    // Made by a module's code, whatever its text says.
    const auto virtuelles = lignes_texte(
        base, "SELECT name FROM pragma_table_list WHERE schema=?1 AND type='virtual'", code, {schema});
    if (code != SQLITE_OK)
        return {};
    if (!virtuelles.isEmpty())
        return tr_schema("« %1 » y est une table virtuelle, faite par du code.")
            .arg(QString::fromUtf8(virtuelles.constFirst().at(0)));
    for (const QByteArrayList &l : lignes) {
        const QByteArray &type = l.at(0);
        const QString nom = QString::fromUtf8(l.at(1));
        const QByteArray &sql = l.at(3);
        if (type == "trigger")
            return tr_schema("il contient un déclencheur (« %1 »), du code qui s'exécuterait à chaque modification.")
                .arg(nom);
        if (type == "view")
            return table_connue(l.at(1)) ? tr_schema("« %1 » n'y est pas une table.").arg(nom)
                                         : tr_schema("il contient une vue (« %1 »), du code qui s'exécuterait à "
                                                     "chaque lecture.")
                                               .arg(nom);
        if (plusieurs_instructions(sql))
            return tr_schema("la description de « %1 » y contient d'autres instructions.").arg(nom);
        if (type == "table" && !l.at(1).startsWith("sqlite_")) {
            const QString cause = cause_table_etrangere(base, schema, l.at(1), sql, code);
            if (code != SQLITE_OK || !cause.isEmpty())
                return cause;
        }
        if (type != "index")
            continue;
        // The engine's own index of a UNIQUE field has no text, and the field's comparison.
        const auto collations = lignes_texte(
            base, "SELECT coll FROM pragma_index_xinfo(?1, ?2) WHERE key AND coll IS NOT NULL", code, {l.at(1), schema});
        if (code != SQLITE_OK)
            return {};
        for (const QByteArrayList &c : collations)
            if (!collation_connue(c.at(0).constData()))
                return tr_schema("l'index « %1 » y compare selon l'ordre « %2 », que ces programmes ne connaissent "
                                 "pas.")
                    .arg(nom, QString::fromUtf8(c.at(0)));
        if (sql.isEmpty())
            continue;
        // An index over an expression runs it at each write: only the suite's own.
        const auto calcule = lignes_texte(
            base,
            "SELECT 1 FROM pragma_index_xinfo(?1, ?3) WHERE cid=-2 UNION ALL "
            "SELECT 1 FROM pragma_index_list(?2, ?3) WHERE name=?1 AND partial",
            code, {l.at(1), l.at(2), schema});
        if (code != SQLITE_OK)
            return {};
        if (calcule.isEmpty())
            continue;
        const DescriptionTable *t = table_connue(l.at(2));
        bool du_suite = false;
        for (const QString &champ : t ? t->plies : QStringList())
            du_suite = du_suite || textes_index_plies(t->table, champ).contains(sql);
        if (!du_suite)
            return tr_schema("il contient un index calculé (« %1 »), du code qui s'exécuterait à chaque "
                             "modification.")
                .arg(nom);
    }
    return {};
}

