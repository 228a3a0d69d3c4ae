#pragma once

#include <QSet>
#include <QString>
#include <QStringList>

struct sqlite3;

// An index that finds a text field whatever its letter case, written so that
// any SQLite client (the sqlite3 shell, a database browser) can still write
// the table: its key folds the French capitals with replace() and ASCII with
// the NOCASE collation, which every client has and none redefines.
// A search that the index's fold cannot answer alone (a text holding another
// cased letter, Greek for instance) scans the table with the full fold.

// The key expression over a quoted column name: replace(…"mot"…) COLLATE NOCASE.
QString expression_pliee(const QString &colonne_sql);
// The key of a text, as expression_pliee() computes it.
QString plier_pour_index(const QString &texte);
// True when every cased letter of the text is one that the key folds.
bool index_plie_suffit(const QString &texte);
// The name of the index on `champ` of `table`.
QString nom_index_plie(const QString &table, const QString &champ);

// The fields of `table` that carry the index. An older file whose index
// needed the suite's own functions (other clients could not write the table)
// is brought up to date first, when the file may be written; a failure leaves
// it as it was, still usable by the suite.
QSet<QString> champs_indexes_plies(sqlite3 *base, const QString &table, const QStringList &champs);
