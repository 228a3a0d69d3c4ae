#pragma once

#include "fonctions_sql.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

struct sqlite3;

// Connections to the suite's database files, each with the suite's text
// comparison functions, a busy timeout and a rollback journal (the folder may
// be a network share), kept between writes ("<file>-journal", emptied at each
// commit). Every file is taken as from outside: no trigger or view of it
// runs, its schema is never written but by the suite's own statements, and
// no other file is attached but where the suite attaches its own.

// How long a connection waits for another program's lock before giving up.
inline constexpr int attente_verrou_ms = 5000;

// Opens an existing database file; never creates one. Null and a French message
// when the file is missing, is not one of our databases (garbage, old Access file,
// a schema holding code of its own: cause_schema_etranger()) or cannot be read.
// Called about every 50 ms while a connection waits for another program's
// lock, so that a screen stays painted during the wait.
using PendantAttente = std::function<void()>;

// `code`, when given, receives the engine's result code of a failure (0 when
// the engine was not asked). `pendant` must outlive the connection.
sqlite3 *ouvrir_connexion(const QString &chemin, bool lecture_seule, QString *erreur, int *code = nullptr,
                          const PendantAttente *pendant = nullptr);
void regler_attente(sqlite3 *base, const PendantAttente *pendant);
// Creates a new database file (the data tool, the tests); fails when it exists.
sqlite3 *creer_connexion(const QString &chemin, QString *erreur);
// Opens the file, creating an empty database when there is none (side files
// that several programs may create at the same moment).
sqlite3 *ouvrir_ou_creer_connexion(const QString &chemin, QString *erreur);
void fermer_connexion(sqlite3 *base);

// Runs `faire`, an engine result code, with ATTACH allowed on the connection:
// the suite's own statements that attach its own file (a copy made with
// VACUUM INTO, the pupils' marks kept aside).
int avec_fichier_attache(sqlite3 *base, const std::function<int()> &faire);

// "Le fichier « <name> » n'est pas un livre (un fichier) de Quobrel : <cause>".
QString message_fichier_etranger(const QString &chemin, const QString &cause);

// The engine's quick check: false with the damaged-file message for a file
// damaged inside (what opening finds only when the damage lies in the schema).
bool verifier_integrite(sqlite3 *base, const QString &chemin, QString *erreur);

// French message for an engine result code on the file `chemin`: its cause in
// French words, never the engine's own English text.
QString message_erreur_base(sqlite3 *base, int code, const QString &chemin);
bool executer_sql(sqlite3 *base, const char *sql, const QString &chemin, QString *erreur);

// No value longer than `octets` bytes is ever loaded or stored through the connection.
void borner_valeurs(sqlite3 *base, int octets);
// Whether another program deleted or moved the file since it was opened;
// nothing when the engine cannot tell.
std::optional<bool> fichier_deplace(sqlite3 *base);
// The file's change counter, which every commit moves, read through the
// engine's own descriptor: opening and closing another one on the file
// would drop the engine's locks. False when it cannot be read.
bool compteur_modifications(sqlite3 *base, quint32 &compteur);



// SQL adding one bound amount to `colonne` (a null counts as 0) that stays at
// the 64-bit limits instead of wrapping (the engine would turn the sum into a
// floating-point number).
QString ajout_sature_sql(const QString &colonne);
