#pragma once

#include <QString>
#include <QStringList>

// The suite's four kinds of database files. Only the data tool (and tests)
// create them: the programs open existing files.
enum class SorteBase { livre, dico, themes, eleves };

// Creates a new, empty database file of that kind; fails when the file exists.
bool creer_base(const QString &chemin, SorteBase sorte, QString *erreur = nullptr);

struct sqlite3;
// A file made by an older build (or another tool) is changed in place before
// its first write, keeping every record and its key: its known tables' keys
// made never to be given twice, and every field the suite's schema gives a
// known table and the file's table lacks added, empty; a field of the file's
// own keeps its NOT NULL, UNIQUE, default and indexes. Every statement comes
// from the suite's description of its tables, never from the file's text; a
// table the suite does not know is left as it is. In the caller's write
// transaction, or in one of its own, undone whole on a failure. An engine
// result code.
int mettre_a_niveau_base(sqlite3 *base);
