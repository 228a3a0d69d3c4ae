/*
 * Holds the suite's single list of known tables and the helpers that turn names and columns into
 * SQL text. The list is built once. table_connue searches it as the engine compares names, and
 * champs_schema searches it ignoring letter case. nom_sql and definition shape names and column
 * definitions, and the index builders give the statement texts a new file's folded index is
 * created with and that existing indexes are compared to.
 */
#include "description_tables.h"

#include "champs_dico.h"
#include "champs_eleves.h"
#include "champs_livre.h"
#include "fonctions_sql.h"
#include "index_plie.h"
#include "instruction_sqlite.h"

const QList<DescriptionTable> &tables_connues()
{
    // Built on the first call and kept for the program's life; a function-local static is
    // initialised only once, even with several threads.
    static const QList<DescriptionTable> tables = [] {
        QList<Colonne> eleves{{champs_eleves::groupe, "TEXT"}, {champs_eleves::eleve, "TEXT"}};
        // All exo(n) columns come first, then all freq(n) columns. The order is therefore groupe,
        // eleve, exo(1)…exo(nb_cases), freq(1)…freq(nb_cases).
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
    // Doubles each inner double quote, then wraps the name: a"b becomes "a""b".
    return '"' + nom.toUtf8().replace('"', "\"\"") + '"';
}

QByteArray nom_sql(const QString &nom)
{
    // Only lower-case ASCII letters, digits and underscore keep a name bare. Any other character,
    // an upper-case letter included, quotes the whole name: mot stays mot, Mot becomes "Mot".
    for (const QChar c : nom)
        if (!(c >= u'a' && c <= u'z') && !(c >= u'0' && c <= u'9') && c != u'_')
            return guillemets_sql(nom);
    return nom.toUtf8();
}

QByteArray definition(const Colonne &c)
{
    return nom_sql(c.nom) + ' ' + c.type;
}

QByteArray creation_index_plie(const QString &table, const QString &champ)
{
    // The index and table names go through nom_sql, but the field is always quoted inside the
    // folding expression.
    return QStringLiteral("CREATE INDEX %1 ON %2(%3)")
        .arg(QString::fromUtf8(nom_sql(nom_index_plie(table, champ))), QString::fromUtf8(nom_sql(table)),
             expression_pliee(QString::fromUtf8(guillemets_sql(champ))))
        .toUtf8();
}

QList<QByteArray> textes_index_plies(const QString &table, const QString &champ)
{
    const QByteArray expression = expression_pliee(QString::fromUtf8(guillemets_sql(champ))).toUtf8();
    // Three texts, in order: the form creation_index_plie gives now, the same with every name
    // quoted, and a form with bare names, the index named table_champ and fonction_plier applied
    // straight to the field.
    return {creation_index_plie(table, champ),
            "CREATE INDEX " + guillemets_sql(nom_index_plie(table, champ)) + " ON " + guillemets_sql(table) + '('
                + expression + ')',
            "CREATE INDEX " + (table + u'_' + champ).toUtf8() + " ON " + table.toUtf8() + '(' + fonction_plier + '('
                + champ.toUtf8() + "))"};
}

const DescriptionTable *table_connue(const QByteArray &nom)
{
    // Uses memes_noms_sql rather than QString equality. The pointer returned points into the
    // static list, so it stays valid for the program's life.
    for (const DescriptionTable &t : tables_connues())
        if (memes_noms_sql(t.table.toUtf8().constData(), nom.constData()))
            return &t;
    return nullptr;
}

QStringList champs_schema(const QString &table)
{
    QStringList champs;
    // Every table matching without regard to letter case adds its columns in declaration order.
    for (const DescriptionTable &t : tables_connues())
        if (t.table.compare(table, Qt::CaseInsensitive) == 0)
            for (const Colonne &c : t.colonnes)
                champs << c.nom;
    return champs;
}

