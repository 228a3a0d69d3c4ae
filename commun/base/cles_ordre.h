#pragma once

#include <QString>

struct sqlite3;

// The hidden keys that order a table's records (ascending "ordre"), as
// insertions move them. A key is never given twice: a program still holding the
// key of a deleted record must never reach another one. So an insertion moves
// the records on one side of the new one (the fewer) to keys never given,
// above the highest or below the lowest, packed: keys grow by at most the
// number of records moved. Every move is written down in the file (table
// qb_deplacements, one row per run of consecutive keys), so that a program
// holding a key read before the move finds its record again; so is a key
// given at the head with nothing moved, and the lowest key when its record is
// deleted (a move of nothing, offset 0). Keys may be any
// 64-bit value (a file converted or edited elsewhere): every key computed is
// checked against the range, and the moves written in the file are trusted
// only where they agree with one another.
//
// Each function runs inside the caller's transaction and returns an engine
// result code.

// What an insertion did: the new record's key, and the keys the moved records
// took (from `premiere` on, in their order): those up to the record inserted
// after, or those after it.
struct CleInseree {
    qint64 nouvelle = 0;
    bool avant_deplaces = false;
    qint64 premiere = 0;
};

// Not an engine result: no key is left on either side of the records for
// the new one (keys that reach both ends of the 64-bit range). Nothing was changed.
inline constexpr int cles_epuisees = 0x10000;

// Inserts a record with no value after the record of key `apres`. The side
// with the fewer records moves when its keys fit in the 64-bit range, else
// the other side; cles_epuisees when neither fits.
int inserer_cle_apres(sqlite3 *base, const QString &table, qint64 apres, CleInseree &faite);

// Inserts a record with no value before every other, at a key below every
// key ever given; none of them moves. cles_epuisees when the lowest key is
// the 64-bit range's.
int inserer_cle_en_tete(sqlite3 *base, const QString &table, qint64 &nouvelle);

// Run before the record of key `cle` is deleted, in the same write: the lowest
// key ever given is written down when its record goes, so that it is never
// given again whatever the file's range (a file converted or edited elsewhere
// may hold keys from 0 or below).
int noter_cle_supprimee(sqlite3 *base, const QString &table, qint64 cle);

// The next record added last would need a key past the largest there is.
bool derniere_cle_atteinte(sqlite3 *base, const QString &table);

// Where the moves made since `marque` (a value of marque_deplacements())
// took the key `cle`: itself when none moved it.
int suivre_cle(sqlite3 *base, const QString &table, qint64 marque, qint64 &cle);

// The last move written in the file, 0 before any: read before the keys, it
// tells which moves came after them. An engine result code; `marque` is left
// as it was on a failure (taken as 0, every move would be followed again).
int marque_deplacements(sqlite3 *base, qint64 &marque);
