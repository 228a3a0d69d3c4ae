#include "schemas.h"

#include "connexion_sqlite.h"
#include "description_tables.h"
#include "instruction_sqlite.h"

#include <QByteArray>
#include <QByteArrayList>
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
    const auto table = lignes_texte(
        base, "SELECT name FROM sqlite_master WHERE type='table' AND name=?1 COLLATE NOCASE", code, {t.table.toUtf8()});
    if (code != SQLITE_OK || table.isEmpty())
        return {};
    const QByteArray nom = table.constFirst().at(0);
    const auto lignes = lignes_texte(
        base, "SELECT name, type, pk, \"notnull\", dflt_value FROM pragma_table_info(?1)", code, {nom});
    int cles = 0;
    bool ordre = false;
    for (const QByteArrayList &l : lignes) {
        const bool est_cle = l.at(2) != "0";
        QByteArray collation;
        decrire_champ(base, "main", nom, l.at(0), &collation);
        champs.append({l.at(0), l.at(1), est_cle, l.at(3) != "0", l.at(4), collation});
        cles += est_cle;
        ordre = ordre || (est_cle && memes_noms_sql(l.at(0).constData(), cle)
                          && memes_noms_sql(l.at(1).constData(), "INTEGER"));
    }
    if (code != SQLITE_OK || cles != 1 || !ordre)
        return {};
    // The engine knows whether the key is never given twice; the table's text is never read for it.
    bool jamais_redonnee = false;
    code = decrire_champ(base, "main", nom, cle, nullptr, &jamais_redonnee);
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
    const auto colonnes = lignes_texte(
        base, "SELECT cid, name, desc, coll FROM pragma_index_xinfo(?1) WHERE key ORDER BY seqno", code, {index});
    const auto sorte = lignes_texte(base, "SELECT \"unique\", partial FROM pragma_index_list(?1) WHERE name=?2",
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
    const auto index = lignes_texte(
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
        const auto prise = lignes_texte(base, "SELECT 1 FROM sqlite_master WHERE name=?1 COLLATE NOCASE", code,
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
    const auto uniques = lignes_texte(base, "SELECT name FROM pragma_index_list(?1) WHERE origin='u'", code, {table});
    for (const QByteArrayList &u : uniques) {
        QByteArrayList termes;
        for (const QByteArrayList &c : lignes_texte(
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
        if ((code = executer_instruction(base, e)) != SQLITE_OK)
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
        const auto presentes = lignes_texte(base, "SELECT name FROM pragma_table_info(?1)", code, {t.table.toUtf8()});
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
    const bool seule = !transaction_ouverte(base);
    if (seule && (code = executer_instruction(base, "BEGIN IMMEDIATE")) != SQLITE_OK)
        return code;
    // Read again under the write lock: another program may have done it meanwhile.
    const Changements c = changements(base, code);
    for (qsizetype i = 0; i < c.tables.size() && code == SQLITE_OK; ++i)
        code = mettre_a_niveau_table(base, *c.tables.at(i).first, c.tables.at(i).second, c.champs.at(i));
    for (qsizetype i = 0; i < c.ajouts.size() && code == SQLITE_OK; ++i)
        code = executer_instruction(base, c.ajouts.at(i));
    if (seule && code == SQLITE_OK)
        code = executer_instruction(base, "COMMIT");
    if (seule && code != SQLITE_OK)
        executer_instruction(base, "ROLLBACK");
    return code;
}
