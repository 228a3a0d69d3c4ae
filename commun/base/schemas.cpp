#include "schemas.h"

#include "champs_dico.h"
#include "champs_eleves.h"
#include "champs_livre.h"
#include "connexion_sqlite.h"
#include "index_plie.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QList>
#include <QPair>
#include <QRegularExpression>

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
    // The fields found whatever their letter case, through an index (index_plie.h).
    QStringList plies = {};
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
              {champs_dico::fichier_son_associe, "TEXT"}},
             // Every program looks words up by mot, whatever its letter case.
             {champs_dico::mot}},
            {SorteBase::themes, champs_themes::table, {{champs_themes::theme, "TEXT"}, {champs_themes::icone, "BLOB"}}},
            {SorteBase::eleves, champs_eleves::table, eleves},
        };
    }();
    return tables;
}

QByteArray guillemets_sql(const QString &nom)
{
    return '"' + nom.toUtf8().replace('"', "\"\"") + '"';
}

// A name as the engine reads it; plain names stay bare, as the suite always wrote them.
QByteArray nom_sql(const QString &nom)
{
    for (const QChar c : nom)
        if (!(c >= u'a' && c <= u'z') && !(c >= u'0' && c <= u'9') && c != u'_')
            return guillemets_sql(nom);
    return nom.toUtf8();
}

QByteArray definition(const Colonne &c)
{
    return nom_sql(c.nom) + ' ' + c.type;
}

// The folded index on `champ` of `table`, as a new file has it.
QByteArray creation_index_plie(const QString &table, const QString &champ)
{
    return QStringLiteral("CREATE INDEX %1 ON %2(%3)")
        .arg(QString::fromUtf8(nom_sql(nom_index_plie(table, champ))), QString::fromUtf8(nom_sql(table)),
             expression_pliee(QString::fromUtf8(guillemets_sql(champ))))
        .toUtf8();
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
        for (const QString &champ : t.plies)
            sql += creation_index_plie(t.table, champ) + ';';
    }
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

// The texts the suite has given its folded indexes: a new file's, the one the
// opening writes over an older index (index_plie.cpp), and the older one over
// the suite's own fold.
QList<QByteArray> textes_index_plies(const QString &table, const QString &champ)
{
    const QByteArray expression = expression_pliee(QString::fromUtf8(guillemets_sql(champ))).toUtf8();
    return {creation_index_plie(table, champ),
            "CREATE INDEX " + guillemets_sql(nom_index_plie(table, champ)) + " ON " + guillemets_sql(table) + '('
                + expression + ')',
            "CREATE INDEX " + (table + u'_' + champ).toUtf8() + " ON " + table.toUtf8() + '(' + fonction_plier + '('
                + champ.toUtf8() + "))"};
}

// The known table of that name (the engine's names ignore ASCII letter case).
const DescriptionTable *table_connue(const QByteArray &nom)
{
    for (const DescriptionTable &t : tables_connues())
        if (sqlite3_stricmp(t.table.toUtf8().constData(), nom.constData()) == 0)
            return &t;
    return nullptr;
}

// Every row of a query, as texts; `code` receives the engine's result code.
QList<QByteArrayList> lignes_requete(sqlite3 *base, const char *sql, int &code, const QByteArrayList &parametres = {})
{
    QList<QByteArrayList> lignes;
    sqlite3_stmt *r = nullptr;
    code = sqlite3_prepare_v2(base, sql, -1, &r, nullptr);
    if (code != SQLITE_OK)
        return lignes;
    for (int i = 0; i < parametres.size() && code == SQLITE_OK; ++i)
        code = sqlite3_bind_text(r, i + 1, parametres.at(i).constData(), int(parametres.at(i).size()),
                                 SQLITE_TRANSIENT);
    while (code == SQLITE_OK || code == SQLITE_ROW) {
        if ((code = sqlite3_step(r)) != SQLITE_ROW)
            break;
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
        if (sqlite3_stricmp(nom, connue) == 0)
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
    const auto programme = lignes_requete(base, insertion.constData(), code);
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
        lignes_requete(base, "SELECT 1 FROM pragma_table_list WHERE schema=?1 AND name=?2 AND wr", code,
                       {schema, table});
    if (code != SQLITE_OK)
        return {};
    if (!sans_rowid.isEmpty())
        return tr_schema("« %1 » y est une table WITHOUT ROWID, que ces programmes ne font jamais.").arg(nom);
    const auto champs =
        lignes_requete(base, "SELECT name, hidden, dflt_value IS NOT NULL, dflt_value FROM pragma_table_xinfo(?1, ?2)",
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
        const char *collation = nullptr;
        if (sqlite3_table_column_metadata(base, schema, table.constData(), c.at(0).constData(), nullptr, &collation,
                                          nullptr, nullptr, nullptr)
                == SQLITE_OK
            && collation && !collation_connue(collation))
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
    const auto lignes = lignes_requete(base, maitre.constData(), code);
    if (code != SQLITE_OK)
        return {};
    // Made by a module's code, whatever its text says.
    const auto virtuelles = lignes_requete(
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
        const auto collations = lignes_requete(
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
        const auto calcule = lignes_requete(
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

namespace {

const char *const cle = "ordre";

// The file's fields of a table, as the engine reads its schema.
struct ChampFichier
{
    QByteArray nom, type;
    bool cle;
    bool non_nul = false;
    QByteArray defaut = {};  // a constant, as the engine reads it back (cause_schema_etranger)
    QByteArray collation = {};
};

// The table of the file with the known table's name, when its key may be
// given again: its key is "ordre", the record's own, without AUTOINCREMENT.
// Its name as the file writes it and its fields; no name when none is to change.
QByteArray table_a_mettre_a_niveau(sqlite3 *base, const DescriptionTable &t, QList<ChampFichier> &champs, int &code)
{
    champs.clear();
    const auto table = lignes_requete(
        base, "SELECT name FROM sqlite_master WHERE type='table' AND name=?1 COLLATE NOCASE", code, {t.table.toUtf8()});
    if (code != SQLITE_OK || table.isEmpty())
        return {};
    const QByteArray nom = table.constFirst().at(0);
    const auto lignes = lignes_requete(
        base, "SELECT name, type, pk, \"notnull\", dflt_value FROM pragma_table_info(?1)", code, {nom});
    int cles = 0;
    bool ordre = false;
    for (const QByteArrayList &l : lignes) {
        const bool est_cle = l.at(2) != "0";
        const char *collation = nullptr;
        sqlite3_table_column_metadata(base, "main", nom.constData(), l.at(0).constData(), nullptr, &collation,
                                      nullptr, nullptr, nullptr);
        champs.append({l.at(0), l.at(1), est_cle, l.at(3) != "0", l.at(4), collation ? QByteArray(collation) : ""});
        cles += est_cle;
        ordre = ordre || (est_cle && sqlite3_stricmp(l.at(0).constData(), cle) == 0
                          && sqlite3_stricmp(l.at(1).constData(), "INTEGER") == 0);
    }
    if (code != SQLITE_OK || cles != 1 || !ordre)
        return {};
    // The engine knows whether the key is never given twice; the table's text is never read for it.
    int jamais_redonnee = 0;
    code = sqlite3_table_column_metadata(base, "main", nom.constData(), cle, nullptr, nullptr, nullptr, nullptr,
                                         &jamais_redonnee);
    return code == SQLITE_OK && !jamais_redonnee ? nom : QByteArray();
}

// The type word a field of the file's own keeps: its declared type's affinity.
QByteArray type_garde(const QByteArray &declare)
{
    const QByteArray t = declare.toUpper();
    if (t.contains("INT"))
        return " INTEGER";
    if (t.contains("CHAR") || t.contains("CLOB") || t.contains("TEXT"))
        return " TEXT";
    if (t.isEmpty() || t.contains("BLOB"))
        return {};
    if (t.contains("REAL") || t.contains("FLOA") || t.contains("DOUB"))
        return " REAL";
    return " NUMERIC";
}

// An index of the file over its table, as the suite writes it again: the
// suite's folded index in its form, any other over plain fields from what the
// engine read of it; nothing for another over an expression.
QByteArray index_refait(sqlite3 *base, const DescriptionTable &t, const QByteArray &table, const QByteArray &index,
                        const QByteArray &sql, int &code)
{
    for (const QString &champ : t.plies)
        if (textes_index_plies(t.table, champ).contains(sql))
            return creation_index_plie(t.table, champ);
    const auto colonnes = lignes_requete(
        base, "SELECT cid, name, desc, coll FROM pragma_index_xinfo(?1) WHERE key ORDER BY seqno", code, {index});
    const auto sorte = lignes_requete(base, "SELECT \"unique\", partial FROM pragma_index_list(?1) WHERE name=?2",
                                      code, {table, index});
    if (code != SQLITE_OK || colonnes.isEmpty() || sorte.size() != 1 || sorte.constFirst().at(1) != "0")
        return {};
    QByteArrayList termes;
    for (const QByteArrayList &c : colonnes) {
        if (c.at(0) == "-2")
            return {};
        termes << guillemets_sql(QString::fromUtf8(c.at(1))) + " COLLATE " + guillemets_sql(QString::fromUtf8(c.at(3)))
                + (c.at(2) == "0" ? "" : " DESC");
    }
    return QByteArray("CREATE ") + (sorte.constFirst().at(0) == "0" ? "" : "UNIQUE ") + "INDEX "
        + guillemets_sql(QString::fromUtf8(index)) + " ON " + guillemets_sql(QString::fromUtf8(table)) + '('
        + termes.join(',') + ')';
}

// The table made again with a key never given twice, from the suite's
// description: its fields, then the file's own, every record with its key.
int mettre_a_niveau_table(sqlite3 *base, const DescriptionTable &t, const QByteArray &table,
                          const QList<ChampFichier> &champs)
{
    int code = SQLITE_OK;
    const auto index = lignes_requete(
        base, "SELECT name, sql FROM sqlite_master WHERE type='index' AND tbl_name=?1 AND sql IS NOT NULL", code,
        {table});
    if (code != SQLITE_OK)
        return code;
    QList<QByteArray> refaits;
    for (const QByteArrayList &i : index) {
        const QByteArray refait = index_refait(base, t, table, i.at(0), i.at(1), code);
        if (code != SQLITE_OK)
            return code;
        if (!refait.isEmpty())
            refaits << refait;
    }
    const QString nom = QString::fromUtf8(table);
    // The old table's name for the time of the copy: one the file does not hold already.
    QString nom_ancienne = nom + QStringLiteral("_avant_mise_a_niveau");
    for (int n = 2;; ++n) {
        const auto prise = lignes_requete(base, "SELECT 1 FROM sqlite_master WHERE name=?1 COLLATE NOCASE", code,
                                          {nom_ancienne.toUtf8()});
        if (code != SQLITE_OK)
            return code;
        if (prise.isEmpty())
            break;
        nom_ancienne = nom + QStringLiteral("_avant_mise_a_niveau_%1").arg(n);
    }
    const QByteArray ancienne = guillemets_sql(nom_ancienne);
    QByteArray creation = "CREATE TABLE " + guillemets_sql(nom) + " (" + cle + " INTEGER PRIMARY KEY AUTOINCREMENT";
    QByteArrayList copies{cle};
    for (const Colonne &c : t.colonnes) {
        creation += ", " + definition(c);
        for (const ChampFichier &f : champs)
            if (!f.cle && QString::fromUtf8(f.nom).compare(c.nom, Qt::CaseInsensitive) == 0)
                copies << guillemets_sql(c.nom);
    }
    for (const ChampFichier &f : champs) {
        const QString champ = QString::fromUtf8(f.nom);
        if (f.cle || champs_schema(t.table).contains(champ, Qt::CaseInsensitive))
            continue;
        // A field of the file's own keeps what its values must be.
        creation += ", " + guillemets_sql(champ) + type_garde(f.type) + (f.non_nul ? " NOT NULL" : "")
            + (f.defaut.isEmpty() ? QByteArray() : " DEFAULT " + f.defaut)
            + (f.collation.isEmpty() ? QByteArray() : " COLLATE " + guillemets_sql(QString::fromUtf8(f.collation)));
        copies << guillemets_sql(champ);
    }
    // The file's UNIQUE constraints, as the engine read them: their indexes have no text.
    const auto uniques = lignes_requete(base, "SELECT name FROM pragma_index_list(?1) WHERE origin='u'", code, {table});
    for (const QByteArrayList &u : uniques) {
        QByteArrayList termes;
        for (const QByteArrayList &c : lignes_requete(
                 base, "SELECT name, desc, coll FROM pragma_index_xinfo(?1) WHERE key ORDER BY seqno", code, {u.at(0)}))
            termes << guillemets_sql(QString::fromUtf8(c.at(0))) + " COLLATE "
                    + guillemets_sql(QString::fromUtf8(c.at(2))) + (c.at(1) == "0" ? "" : " DESC");
        if (!termes.isEmpty())
            creation += ", UNIQUE (" + termes.join(',') + ')';
    }
    if (code != SQLITE_OK)
        return code;
    const QByteArray liste = copies.join(',');
    // The records keep their keys, hence their order; dropping the old table drops its indexes.
    QByteArrayList etapes{"ALTER TABLE " + guillemets_sql(nom) + " RENAME TO " + ancienne, creation + ')',
                          "INSERT INTO " + guillemets_sql(nom) + " (" + liste + ") SELECT " + liste + " FROM "
                              + ancienne,
                          "DROP TABLE " + ancienne};
    etapes << refaits;
    for (const QByteArray &e : std::as_const(etapes))
        if ((code = sqlite3_exec(base, e.constData(), nullptr, nullptr, nullptr)) != SQLITE_OK)
            break;
    return code;
}

// What the first write changes: the known tables whose key may be given
// again, and the fields of the suite's description the known tables lack,
// each as its ALTER TABLE statement. None for a table the suite does not know.
struct Changements
{
    QList<QPair<const DescriptionTable *, QByteArray>> tables;
    QList<QList<ChampFichier>> champs;
    QList<QByteArray> ajouts;
    bool vides() const { return tables.isEmpty() && ajouts.isEmpty(); }
};

Changements changements(sqlite3 *base, int &code)
{
    Changements c;
    code = SQLITE_OK;
    for (const DescriptionTable &t : tables_connues()) {
        QList<ChampFichier> champs;
        const QByteArray table = table_a_mettre_a_niveau(base, t, champs, code);
        if (code != SQLITE_OK)
            return {};
        if (!table.isEmpty()) {
            // Made again, it holds every field of the description.
            c.tables.append({&t, table});
            c.champs.append(champs);
            continue;
        }
        const auto presentes = lignes_requete(base, "SELECT name FROM pragma_table_info(?1)", code, {t.table.toUtf8()});
        if (code != SQLITE_OK)
            return {};
        if (presentes.isEmpty())
            continue;
        QStringList noms;
        for (const QByteArrayList &l : presentes)
            noms << QString::fromUtf8(l.at(0));
        for (const Colonne &col : t.colonnes)
            if (!noms.contains(col.nom, Qt::CaseInsensitive))
                c.ajouts << "ALTER TABLE " + nom_sql(t.table) + " ADD COLUMN " + definition(col);
    }
    return c;
}

} // namespace

int mettre_a_niveau_base(sqlite3 *base)
{
    int code = SQLITE_OK;
    if (changements(base, code).vides() || code != SQLITE_OK)
        return code;
    // Inside the caller's write, or in a write of its own.
    const bool seule = sqlite3_get_autocommit(base);
    if (seule && (code = sqlite3_exec(base, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return code;
    // Read again under the write lock: another program may have done it meanwhile.
    const Changements c = changements(base, code);
    for (qsizetype i = 0; i < c.tables.size() && code == SQLITE_OK; ++i)
        code = mettre_a_niveau_table(base, *c.tables.at(i).first, c.tables.at(i).second, c.champs.at(i));
    for (qsizetype i = 0; i < c.ajouts.size() && code == SQLITE_OK; ++i)
        code = sqlite3_exec(base, c.ajouts.at(i).constData(), nullptr, nullptr, nullptr);
    if (seule && code == SQLITE_OK)
        code = sqlite3_exec(base, "COMMIT", nullptr, nullptr, nullptr);
    if (seule && code != SQLITE_OK)
        sqlite3_exec(base, "ROLLBACK", nullptr, nullptr, nullptr);
    return code;
}
