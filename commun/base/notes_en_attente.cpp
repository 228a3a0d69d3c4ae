/*
 * Keeps marks aside in a small SQLite file next to the pupils database and later adds them to the
 * pupils' records. mettre_en_attente opens or creates that side file, makes sure its table exists
 * and inserts one row. ajouter_notes_en_attente opens the pupils database, attaches the side file
 * as "attente" and refuses it if its schema holds foreign code. It then takes the write lock,
 * reads the kept marks in the order they were kept, adds each to its pupil's slot, empties the
 * side table and commits all of it at once. Every exit after the attach detaches the side file and
 * closes the connection.
 */
#include "notes_en_attente.h"

#include "champs_eleves.h"
#include "connexion_sqlite.h"
#include "instruction_sqlite.h"
#include "schema_etranger.h"

#include <QFileInfo>
#include <QList>
#include <QVariant>

#include <sqlite3.h>

namespace {

// The AUTOINCREMENT key "ordre" keeps the marks in the order they were kept. The same text also
// creates the table inside the attached schema, after "EXISTS notes" is rewritten.
const char *const schema_attente =
    "CREATE TABLE IF NOT EXISTS notes (ordre INTEGER PRIMARY KEY AUTOINCREMENT, cle INTEGER, groupe TEXT, "
    "eleve TEXT, n INTEGER, somme INTEGER, nombre INTEGER)";

// Doubles any inner quote so that a name can sit in SQL as an identifier: a"b becomes "a""b".
QString guillemets(const QString &nom)
{
    return u'"' + QString(nom).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// A NULL key becomes nullopt. The returned code is the one from walking through the rows.
int lire_notes(sqlite3 *base, QList<NoteEnAttente> &notes)
{
    Instruction r(base, "SELECT cle, groupe, eleve, n, somme, nombre FROM attente.notes ORDER BY ordre");
    return r.parcourir([&] {
        notes.append({r.nul(0) ? std::nullopt : std::optional<qint64>(r.entier(0)), r.valeur(1).toString(),
                      r.valeur(2).toString(), int(r.entier(3)), r.entier(4), r.entier(5)});
    });
}

// The pupil's record: the one read, if it still holds the pupil, or, when
// none was read, the pupil's first record. Nothing when there is none.
int trouver_ligne(sqlite3 *base, const NoteEnAttente &note, std::optional<qint64> &cle)
{
    // Both sides pass through the suite's folding function, so group and name compare as the suite
    // folds them. min(rowid) picks the first matching record. With a key, the search is limited to
    // that rowid, so a record that now holds another pupil gives nothing.
    const QString plier = QLatin1String(fonction_plier);
    const QString sql = QStringLiteral("SELECT min(rowid) FROM %2 WHERE %1(%3)=%1(?) AND %1(%4)=%1(?)%5")
                            .arg(plier, guillemets(champs_eleves::table), guillemets(champs_eleves::groupe),
                                 guillemets(champs_eleves::eleve),
                                 note.cle ? QStringLiteral(" AND rowid=?") : QString());
    Instruction r(base, sql.toUtf8());
    r.lier(1, QVariant(note.groupe)).lier(2, QVariant(note.eleve));
    if (note.cle)
        r.lier(3, *note.cle);
    // min() over no rows still returns one row holding NULL, which is why the key is cleared here
    // and NULL is checked below.
    cle.reset();
    bool lue = false;
    const int code = r.ligne(lue);
    if (lue && !r.nul(0))
        cle = r.entier(0);
    return code;
}

} // namespace

QString chemin_notes_en_attente(const QString &chemin_eleves)
{
    return chemin_eleves + QStringLiteral(".attente");
}

bool mettre_en_attente(const QString &chemin_eleves, const NoteEnAttente &note, QString *erreur)
{
    const QString chemin = chemin_notes_en_attente(chemin_eleves);
    // Creates the side file if it does not exist.
    sqlite3 *base = ouvrir_ou_creer_connexion(chemin, erreur);
    if (!base)
        return false;
    // The file may be new, so its table is created before the insert.
    int code = executer_instruction(base, schema_attente);
    if (code == SQLITE_OK)
        code = executer_instruction(base,
                                    "INSERT INTO notes (cle, groupe, eleve, n, somme, nombre) VALUES (?,?,?,?,?,?)",
                                    {note.cle ? QVariant(*note.cle) : QVariant(), note.groupe, note.eleve, note.n,
                                     note.somme, note.nombre});
    // On any failure the message is built before the connection closes. The connection is closed
    // on both paths.
    if (code != SQLITE_OK && erreur)
        *erreur = message_erreur_base(base, code, chemin);
    fermer_connexion(base);
    return code == SQLITE_OK;
}

int ajouter_notes_en_attente(const QString &chemin_eleves, QString *erreur, const std::function<void()> *pendant)
{
    const QString chemin = chemin_notes_en_attente(chemin_eleves);
    // With no side file, the function returns 0 without opening the pupils database.
    if (!QFileInfo::exists(chemin))
        return 0;
    sqlite3 *base = ouvrir_connexion(chemin_eleves, false, erreur, nullptr, pendant);
    if (!base)
        return -1;
    // On failure, finir records a message naming the pupils database, rolls back without checking
    // that step's result, and turns the count into -1.
    auto finir = [&](int code, int ajoutees) {
        if (code != SQLITE_OK) {
            if (erreur)
                *erreur = message_erreur_base(base, code, chemin_eleves);
            executer_instruction(base, "ROLLBACK");
            ajoutees = -1;
        }
        executer_instruction(base, "DETACH attente");
        fermer_connexion(base);
        return ajoutees;
    };
    int code =
        avec_fichier_attache(base, [&] { return executer_instruction(base, "ATTACH ? AS attente", {chemin}); });
    if (code != SQLITE_OK)
        return finir(code, 0);
    // The marks kept aside are a file too: one holding code of its own is not read.
    const QString cause = cause_schema_etranger(base, "attente", code);
    if (code != SQLITE_OK)
        return finir(code, 0);
    // A refusal skips finir, so this message is kept and no rollback is run; no transaction is
    // open yet.
    if (!cause.isEmpty()) {
        if (erreur)
            *erreur = message_fichier_etranger(chemin, cause);
        executer_instruction(base, "DETACH attente");
        fermer_connexion(base);
        return -1;
    }
    // The write lock is taken before the read, so no other writer can change the kept marks
    // between this read and the DELETE.
    code = executer_instruction(base, "BEGIN IMMEDIATE");
    if (code == SQLITE_OK)
        code = executer_instruction(base, QByteArray(schema_attente).replace("EXISTS notes", "EXISTS attente.notes"));
    if (code != SQLITE_OK)
        return finir(code, 0);

    QList<NoteEnAttente> notes;
    code = lire_notes(base, notes);
    int ajoutees = 0;
    // Stops at the first failure. A slot outside 1..nb_cases, or a pupil that is no longer found,
    // is skipped; the DELETE below then drops that mark.
    for (const NoteEnAttente &note : std::as_const(notes)) {
        if (code != SQLITE_OK)
            break;
        if (note.n < 1 || note.n > champs_eleves::nb_cases)
            continue;
        std::optional<qint64> cle;
        code = trouver_ligne(base, note, cle);
        if (code != SQLITE_OK || !cle)
            continue;
        // The values are bound in order: somme to the first expression, nombre to the second, and
        // the key to rowid.
        const QString sql = QStringLiteral("UPDATE %1 SET %2=%3, %4=%5 WHERE rowid=?")
                                .arg(guillemets(champs_eleves::table), champs_eleves::exo(note.n), ajout_sature_sql(champs_eleves::exo(note.n)),
                                     champs_eleves::freq(note.n), ajout_sature_sql(champs_eleves::freq(note.n)));
        code = executer_instruction(base, sql.toUtf8(), {note.somme, note.nombre, *cle});
        if (code == SQLITE_OK)
            ++ajoutees;
    }
    // Removes every kept mark, skipped ones included. The COMMIT then makes the updates and the
    // emptying permanent together.
    if (code == SQLITE_OK)
        code = executer_instruction(base, "DELETE FROM attente.notes");
    if (code == SQLITE_OK)
        code = executer_instruction(base, "COMMIT");
    return finir(code, ajoutees);
}
