#pragma once

#include "schemas.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// The suite's one description of each of its tables: what a new file is made
// with (schemas.cpp), what a file made by an older build gains at its first
// write, and what a file's schema is checked against (schema_etranger.cpp).

struct Colonne
{
    QString nom;
    const char *type;
};

struct DescriptionTable
{
    SorteBase sorte;
    QString table;
    QList<Colonne> colonnes;
    // The fields found whatever their letter case, through an index (index_plie.h).
    QStringList plies = {};
};

const QList<DescriptionTable> &tables_connues();
// The known table of that name (the engine's names ignore ASCII letter case); null for another.
const DescriptionTable *table_connue(const QByteArray &nom);

// The fields the suite's schema gives `table` (whatever its letter case), in
// their order; empty for a table the suite does not know.
QStringList champs_schema(const QString &table);

QByteArray guillemets_sql(const QString &nom);
// A name as the engine reads it; plain names stay bare, as the suite always wrote them.
QByteArray nom_sql(const QString &nom);
QByteArray definition(const Colonne &c);
// The folded index on `champ` of `table`, as a new file has it.
QByteArray creation_index_plie(const QString &table, const QString &champ);
// The texts the suite has given its folded indexes: a new file's, the one the
// opening writes over an older index (index_plie.cpp), and the older one over
// the suite's own fold.
QList<QByteArray> textes_index_plies(const QString &table, const QString &champ);
