#include "notes_en_attente.h"

#include "champs_eleves.h"
#include "connexion_sqlite.h"
#include "schemas.h"

#include <QFileInfo>
#include <QList>
#include <QVariant>

#include <sqlite3.h>

namespace {

const char *const schema_attente =
    "CREATE TABLE IF NOT EXISTS notes (ordre INTEGER PRIMARY KEY AUTOINCREMENT, cle INTEGER, groupe TEXT, "
    "eleve TEXT, n INTEGER, somme INTEGER, nombre INTEGER)";

QString guillemets(const QString &nom)
{
    return u'"' + QString(nom).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// One statement, stepped to its end; an engine result code.
int executer(sqlite3 *base, const QByteArray &sql, const QVariantList &valeurs = {})
{
    sqlite3_stmt *r = nullptr;
    int code = sqlite3_prepare_v2(base, sql.constData(), int(sql.size()), &r, nullptr);
    if (code != SQLITE_OK)
        return code;
    for (int i = 0; i < valeurs.size() && code == SQLITE_OK; ++i)
        code = lier_valeur(r, i + 1, valeurs.at(i));
    if (code == SQLITE_OK)
        while ((code = sqlite3_step(r)) == SQLITE_ROW) {
        }
    sqlite3_finalize(r);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

int lire_notes(sqlite3 *base, QList<NoteEnAttente> &notes)
{
    sqlite3_stmt *r = nullptr;
    int code = sqlite3_prepare_v2(base, "SELECT cle, groupe, eleve, n, somme, nombre FROM attente.notes "
                                        "ORDER BY ordre", -1, &r, nullptr);
    if (code != SQLITE_OK)
        return code;
    while ((code = sqlite3_step(r)) == SQLITE_ROW)
        notes.append({sqlite3_column_type(r, 0) == SQLITE_NULL ? std::nullopt
                                                               : std::optional<qint64>(sqlite3_column_int64(r, 0)),
                      lire_colonne(r, 1).toString(), lire_colonne(r, 2).toString(),
                      sqlite3_column_int(r, 3), sqlite3_column_int64(r, 4), sqlite3_column_int64(r, 5)});
    sqlite3_finalize(r);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

// The pupil's record: the one read, if it still holds the pupil, or, when
// none was read, the pupil's first record. Nothing when there is none.
int trouver_ligne(sqlite3 *base, const NoteEnAttente &note, std::optional<qint64> &cle)
{
    const QString plier = QLatin1String(fonction_plier);
    const QString sql = QStringLiteral("SELECT min(rowid) FROM %2 WHERE %1(%3)=%1(?) AND %1(%4)=%1(?)%5")
                            .arg(plier, guillemets(champs_eleves::table), guillemets(champs_eleves::groupe),
                                 guillemets(champs_eleves::eleve),
                                 note.cle ? QStringLiteral(" AND rowid=?") : QString());
    const QByteArray texte = sql.toUtf8();
    sqlite3_stmt *r = nullptr;
    int code = sqlite3_prepare_v2(base, texte.constData(), int(texte.size()), &r, nullptr);
    if (code != SQLITE_OK)
        return code;
    code = lier_valeur(r, 1, note.groupe);
    if (code == SQLITE_OK)
        code = lier_valeur(r, 2, note.eleve);
    if (code == SQLITE_OK && note.cle)
        code = sqlite3_bind_int64(r, 3, *note.cle);
    cle.reset();
    if (code == SQLITE_OK)
        code = sqlite3_step(r);
    if (code == SQLITE_ROW && sqlite3_column_type(r, 0) != SQLITE_NULL)
        cle = sqlite3_column_int64(r, 0);
    sqlite3_finalize(r);
    return code == SQLITE_ROW || code == SQLITE_DONE ? SQLITE_OK : code;
}

} // namespace

QString chemin_notes_en_attente(const QString &chemin_eleves)
{
    return chemin_eleves + QStringLiteral(".attente");
}

bool mettre_en_attente(const QString &chemin_eleves, const NoteEnAttente &note, QString *erreur)
{
    const QString chemin = chemin_notes_en_attente(chemin_eleves);
    sqlite3 *base = ouvrir_ou_creer_connexion(chemin, erreur);
    if (!base)
        return false;
    int code = executer(base, schema_attente);
    if (code == SQLITE_OK)
        code = executer(base, "INSERT INTO notes (cle, groupe, eleve, n, somme, nombre) VALUES (?,?,?,?,?,?)",
                        {note.cle ? QVariant(*note.cle) : QVariant(), note.groupe, note.eleve, note.n, note.somme,
                         note.nombre});
    if (code != SQLITE_OK && erreur)
        *erreur = message_erreur_base(base, code, chemin);
    fermer_connexion(base);
    return code == SQLITE_OK;
}

int ajouter_notes_en_attente(const QString &chemin_eleves, QString *erreur, const std::function<void()> *pendant)
{
    const QString chemin = chemin_notes_en_attente(chemin_eleves);
    if (!QFileInfo::exists(chemin))
        return 0;
    sqlite3 *base = ouvrir_connexion(chemin_eleves, false, erreur, nullptr, pendant);
    if (!base)
        return -1;
    auto finir = [&](int code, int ajoutees) {
        if (code != SQLITE_OK) {
            if (erreur)
                *erreur = message_erreur_base(base, code, chemin_eleves);
            sqlite3_exec(base, "ROLLBACK", nullptr, nullptr, nullptr);
            ajoutees = -1;
        }
        sqlite3_exec(base, "DETACH attente", nullptr, nullptr, nullptr);
        fermer_connexion(base);
        return ajoutees;
    };
    int code = avec_fichier_attache(base, [&] { return executer(base, "ATTACH ? AS attente", {chemin}); });
    if (code != SQLITE_OK)
        return finir(code, 0);
    // The marks kept aside are a file too: one holding code of its own is not read.
    const QString cause = cause_schema_etranger(base, "attente", code);
    if (code != SQLITE_OK)
        return finir(code, 0);
    if (!cause.isEmpty()) {
        if (erreur)
            *erreur = message_fichier_etranger(chemin, cause);
        sqlite3_exec(base, "DETACH attente", nullptr, nullptr, nullptr);
        fermer_connexion(base);
        return -1;
    }
    code = sqlite3_exec(base, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (code == SQLITE_OK)
        code = executer(base, QByteArray(schema_attente).replace("EXISTS notes", "EXISTS attente.notes"));
    if (code != SQLITE_OK)
        return finir(code, 0);

    QList<NoteEnAttente> notes;
    code = lire_notes(base, notes);
    int ajoutees = 0;
    for (const NoteEnAttente &note : std::as_const(notes)) {
        if (code != SQLITE_OK)
            break;
        if (note.n < 1 || note.n > champs_eleves::nb_cases)
            continue;
        std::optional<qint64> cle;
        code = trouver_ligne(base, note, cle);
        if (code != SQLITE_OK || !cle)
            continue;
        const QString sql = QStringLiteral("UPDATE %1 SET %2=%3, %4=%5 WHERE rowid=?")
                                .arg(guillemets(champs_eleves::table), champs_eleves::exo(note.n), ajout_sature_sql(champs_eleves::exo(note.n)),
                                     champs_eleves::freq(note.n), ajout_sature_sql(champs_eleves::freq(note.n)));
        code = executer(base, sql.toUtf8(), {note.somme, note.nombre, *cle});
        if (code == SQLITE_OK)
            ++ajoutees;
    }
    if (code == SQLITE_OK)
        code = executer(base, "DELETE FROM attente.notes");
    if (code == SQLITE_OK)
        code = sqlite3_exec(base, "COMMIT", nullptr, nullptr, nullptr);
    return finir(code, ajoutees);
}
