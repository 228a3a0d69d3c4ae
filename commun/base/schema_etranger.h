#pragma once

#include <QString>

struct sqlite3;

// Why the schema `schema` ("main", or an attached file's) holds what the suite
// never makes and would run code of the file, or could not be read by the
// programs: a trigger, a view, a virtual table, a stored text carrying more
// than its one statement, an index over an expression other than the suite's
// folded ones, a CHECK, a default that is not a constant, a generated column,
// a comparison the engine does not define, a table WITHOUT ROWID. In French,
// for the message that refuses the file; empty when it holds none, or on a
// failure (`code`).
QString cause_schema_etranger(sqlite3 *base, const char *schema, int &code);
