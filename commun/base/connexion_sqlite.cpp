#include "connexion_sqlite.h"

#include "garde_fichiers.h"
#include "motif_comme.h"
#include "instruction_sqlite.h"
#include "schema_etranger.h"
#include "verrou_livre.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <memory>

namespace {

QString tr_base(const char *texte)
{
    return QCoreApplication::translate("Base", texte);
}

QString nom_court(const QString &chemin)
{
    return QFileInfo(chemin).fileName();
}

void fonction_plier_sql(sqlite3_context *contexte, int, sqlite3_value **arguments)
{
    sqlite3_value *v = arguments[0];
    if (sqlite3_value_type(v) != SQLITE_TEXT) {
        sqlite3_result_value(contexte, v);
        return;
    }
    const auto *texte = reinterpret_cast<const char *>(sqlite3_value_text(v));
    const int n = sqlite3_value_bytes(v);
    bool deja_plie = true;
    for (int i = 0; i < n; ++i) {
        const unsigned char o = texte[i];
        if (o >= 0x80 || (o >= 'A' && o <= 'Z')) { deja_plie = false; break; }
    }
    if (deja_plie) {
        sqlite3_result_value(contexte, v);
        return;
    }
    thread_local std::u32string plie;
    plier_utf8(std::string_view(texte, size_t(n)), plie);
    const QByteArray utf8 = QString::fromUcs4(plie.data(), qsizetype(plie.size())).toUtf8();
    sqlite3_result_text(contexte, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

void detruire_motif(void *p)
{
    delete static_cast<MotifComme *>(p);
}

void fonction_comme_sql(sqlite3_context *contexte, int, sqlite3_value **arguments)
{
    if (sqlite3_value_type(arguments[0]) == SQLITE_NULL || sqlite3_value_type(arguments[1]) == SQLITE_NULL) {
        sqlite3_result_int(contexte, 0);
        return;
    }
    thread_local std::u32string plie;
    const auto *texte = reinterpret_cast<const char *>(sqlite3_value_text(arguments[1]));
    plier_utf8(std::string_view(texte, size_t(sqlite3_value_bytes(arguments[1]))), plie);

    // The pattern is the same for every row of one search: it is compiled once
    // and kept by the engine beside the statement.
    if (const auto *motif = static_cast<const MotifComme *>(sqlite3_get_auxdata(contexte, 0))) {
        sqlite3_result_int(contexte, motif->correspond(plie) ? 1 : 0);
        return;
    }
    QString erreur;
    auto motif = MotifComme::compiler(
        QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_value_text(arguments[0])),
                          sqlite3_value_bytes(arguments[0])),
        &erreur);
    if (!motif) {
        const QByteArray message = erreur.toUtf8();
        sqlite3_result_error(contexte, message.constData(), int(message.size()));
        return;
    }
    sqlite3_result_int(contexte, motif->correspond(plie) ? 1 : 0);
    sqlite3_set_auxdata(contexte, 0, new MotifComme(std::move(*motif)), detruire_motif);
}

void enregistrer_fonctions(sqlite3 *base)
{
    const int drapeaux = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    sqlite3_create_function_v2(base, fonction_plier, 1, drapeaux, nullptr, fonction_plier_sql, nullptr, nullptr, nullptr);
    sqlite3_create_function_v2(base, fonction_comme, 2, drapeaux, nullptr, fonction_comme_sql, nullptr, nullptr, nullptr);
}

// What a file that the engine refuses is, for the message.
QString message_fichier_illisible(const QString &chemin)
{
    QFile f(chemin);
    QByteArray debut;
    if (f.open(QIODevice::ReadOnly))
        debut = f.read(64);
    if (debut.contains("Standard Jet DB") || debut.contains("Standard ACE DB"))
        return tr_base("Le fichier « %1 » est une ancienne base Access, que ce programme ne lit pas.")
            .arg(nom_court(chemin));
    return tr_base("Le fichier « %1 » n'est pas une base de données lisible.").arg(nom_court(chemin));
}

QString message_fichier_endommage(const QString &chemin)
{
    return tr_base("Le fichier « %1 » est endommagé (incomplet ou abîmé) : il ne peut pas être lu.")
        .arg(nom_court(chemin));
}

qint64 valeur_pragma(sqlite3 *base, const char *pragma)
{
    Instruction r(base, pragma);
    return r.pas() == SQLITE_ROW ? r.entier(0) : -1;
}

// A file cut short (a copy that stopped, a full disk) still opens and reads
// its first pages: the size its header gives tells it apart.
bool tronque(sqlite3 *base, const QString &chemin)
{
    const qint64 pages = valeur_pragma(base, "PRAGMA page_count");
    const qint64 taille_page = valeur_pragma(base, "PRAGMA page_size");
    if (pages < 0 || taille_page <= 0)
        return true;
    return QFileInfo(chemin).size() < pages * taille_page;
}

// Retries a held lock every 2 ms up to the wait limit. The engine's own timeout
// backs off to 100 ms between tries, so a program writing steadily can starve
// another one; short even tries find the gaps between its writes.
int attendre_verrou(void *pendant, int essais)
{
    constexpr int pas_ms = 2;
    if (essais >= attente_verrou_ms / pas_ms)
        return 0;
    // A screen waiting on the file keeps itself painted.
    constexpr int essais_entre_appels = 25;
    if (pendant && essais % essais_entre_appels == essais_entre_appels - 1)
        (*static_cast<const PendantAttente *>(pendant))();
    sqlite3_sleep(pas_ms);
    return 1;
}

// Refuses what no statement of the suite does: an ATTACH outside
// avec_fichier_attache(), creating a trigger, a view or a virtual table, and
// anything a trigger or a view of the file would do.
int autoriser(void *attache_permise, int action, const char *, const char *, const char *, const char *declencheur)
{
    if (declencheur)
        return SQLITE_DENY;
    switch (action) {
    case SQLITE_ATTACH:
        return attache_permise ? SQLITE_OK : SQLITE_DENY;
    case SQLITE_CREATE_TRIGGER:
    case SQLITE_CREATE_TEMP_TRIGGER:
    case SQLITE_CREATE_VIEW:
    case SQLITE_CREATE_TEMP_VIEW:
    case SQLITE_CREATE_VTABLE:
        return SQLITE_DENY;
    default:
        return SQLITE_OK;
    }
}

// The engine's safe form for files from outside: nothing of the file's
// schema runs but the plain functions of an index, no trigger or view of it
// at all, the schema not writable by any statement.
bool rendre_sure(sqlite3 *base)
{
    const std::pair<int, int> reglages[] = {{SQLITE_DBCONFIG_DEFENSIVE, 1},
                                            {SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0},
                                            {SQLITE_DBCONFIG_ENABLE_TRIGGER, 0},
                                            {SQLITE_DBCONFIG_ENABLE_VIEW, 0},
                                            {SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0}};
    for (const auto &[reglage, valeur] : reglages) {
        int lu = -1;
        if (sqlite3_db_config(base, reglage, valeur, &lu) != SQLITE_OK || lu != valeur)
            return false;
    }
    return sqlite3_set_authorizer(base, autoriser, nullptr) == SQLITE_OK;
}

// What the file guard refused while the engine opened or first read the
// file at `chemin`, in French; empty when it refused nothing.
QString message_refus_garde(const QString &chemin)
{
    const std::optional<RefusGarde> refus = prendre_refus_garde();
    if (!refus)
        return {};
    const QFileInfo fichier(refus->fichier);
    // A file of the same folder by its name, any other by its full path.
    const QString nom = fichier.absolutePath() == QFileInfo(chemin).absolutePath() ? fichier.fileName()
                                                                                  : fichier.absoluteFilePath();
    const bool lui_meme = fichier.absoluteFilePath() == QFileInfo(chemin).absoluteFilePath();
    if (refus->sorte == RefusGarde::Sorte::pas_ordinaire && lui_meme)
        return tr_base("Le fichier « %1 » n'a pas été ouvert : ce n'est pas un fichier ordinaire.")
            .arg(nom_court(chemin));
    if (refus->sorte == RefusGarde::Sorte::pas_ordinaire)
        return tr_base("Le fichier « %1 » n'a pas été ouvert : « %2 », à côté de lui, n'est pas un fichier "
                       "ordinaire.")
            .arg(nom_court(chemin), nom);
    return tr_base("Le fichier « %1 » n'a pas été ouvert : son journal « %2 » désigne un autre fichier, « %3 », "
                   "auquel le programme ne touche pas.")
        .arg(nom_court(chemin), nom_court(chemin) + QStringLiteral("-journal"), nom);
}

sqlite3 *ouvrir(const QString &chemin, int drapeaux, QString *erreur)
{
    sqlite3 *base = nullptr;
    const QByteArray nom = QFile::encodeName(chemin);
    const char *garde = garde_pour(chemin);
    prendre_refus_garde();
    const int code = garde ? sqlite3_open_v2(nom.constData(), &base, drapeaux | SQLITE_OPEN_NOMUTEX, garde)
                           : SQLITE_CANTOPEN;
    if (code != SQLITE_OK) {
        if (erreur) {
            *erreur = message_refus_garde(chemin);
            if (erreur->isEmpty())
                *erreur = message_erreur_base(base, code, chemin);
        }
        sqlite3_close_v2(base);
        return nullptr;
    }
    if (!rendre_sure(base)) {
        if (erreur)
            *erreur = message_erreur_base(base, SQLITE_MISUSE, chemin);
        sqlite3_close_v2(base);
        return nullptr;
    }
    sqlite3_extended_result_codes(base, 0);
    sqlite3_busy_handler(base, attendre_verrou, nullptr);
    enregistrer_fonctions(base);
    return base;
}

} // namespace

void regler_attente(sqlite3 *base, const PendantAttente *pendant)
{
    sqlite3_busy_handler(base, attendre_verrou,
                         const_cast<void *>(static_cast<const void *>(pendant && *pendant ? pendant : nullptr)));
}

sqlite3 *ouvrir_connexion(const QString &chemin, bool lecture_seule, QString *erreur, int *code_echec,
                          const PendantAttente *pendant)
{
    if (code_echec)
        *code_echec = 0;
    const QFileInfo info(chemin);
    if (!info.exists() || info.isDir()) {
        if (erreur)
            *erreur = tr_base("Le fichier « %1 » est introuvable.").arg(nom_court(chemin));
        return nullptr;
    }
    // The engine takes an empty file for an empty database: it is not one of ours.
    if (info.size() == 0) {
        if (erreur)
            *erreur = tr_base("Le fichier « %1 » n'est pas une base de données lisible.").arg(nom_court(chemin));
        return nullptr;
    }
    sqlite3 *base = ouvrir(chemin, lecture_seule ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE, erreur);
    if (!base)
        return nullptr;
    regler_attente(base, pendant);

    // Reading the schema is where a file that is not a database shows itself.
    int code = sqlite3_exec(base, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK && code_echec)
        *code_echec = code;
    if (code != SQLITE_OK) {
        const QString refus = message_refus_garde(chemin);
        if (erreur)
            *erreur = !refus.isEmpty()            ? refus
                    : code == SQLITE_NOTADB ? message_fichier_illisible(chemin)
                    : code == SQLITE_CORRUPT      ? message_fichier_endommage(chemin)
                                                                       : message_erreur_base(base, code, chemin);
        sqlite3_close_v2(base);
        return nullptr;
    }
    if (tronque(base, chemin)) {
        if (erreur)
            *erreur = message_fichier_endommage(chemin);
        sqlite3_close_v2(base);
        return nullptr;
    }
    // Whatever would run the file's own code refuses the file, whoever opens it.
    const QString cause = cause_schema_etranger(base, "main", code);
    if (code != SQLITE_OK || !cause.isEmpty()) {
        if (erreur)
            *erreur = cause.isEmpty() ? message_erreur_base(base, code, chemin) : message_fichier_etranger(chemin, cause);
        if (code_echec)
            *code_echec = code;
        sqlite3_close_v2(base);
        return nullptr;
    }
    // A rollback journal kept from one write to the next: creating and deleting
    // it at every commit costs the file system's metadata flushes, four times
    // the price of the write itself, for the same durability.
    // A commit flushes the journal once, the database, then the emptied journal
    // header (the commit itself): what durability needs. The full mode's second
    // flush of the journal only orders its header after its records, which the
    // records' checksums already guard.
    if (!lecture_seule) {
        code = sqlite3_exec(base,
                            "PRAGMA journal_mode=PERSIST; PRAGMA journal_size_limit=1048576; PRAGMA synchronous=NORMAL",
                            nullptr, nullptr, nullptr);
        if (code != SQLITE_OK) {
            if (erreur)
                *erreur = message_erreur_base(base, code, chemin);
            if (code_echec)
                *code_echec = code;
            sqlite3_close_v2(base);
            return nullptr;
        }
    }
    return base;
}

sqlite3 *creer_connexion(const QString &chemin, QString *erreur)
{
    if (QFileInfo::exists(chemin)) {
        if (erreur)
            *erreur = tr_base("Le fichier « %1 » existe déjà.").arg(nom_court(chemin));
        return nullptr;
    }
    sqlite3 *base = ouvrir(chemin, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, erreur);
    if (base && !executer_sql(base, "PRAGMA journal_mode=DELETE", chemin, erreur)) {
        fermer_connexion(base);
        return nullptr;
    }
    return base;
}

sqlite3 *ouvrir_ou_creer_connexion(const QString &chemin, QString *erreur)
{
    if (QFileInfo(chemin).size() > 0)
        return ouvrir_connexion(chemin, false, erreur);
    return ouvrir(chemin, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, erreur);
}

int avec_fichier_attache(sqlite3 *base, const std::function<int()> &faire)
{
    sqlite3_set_authorizer(base, autoriser, base);
    const int code = faire();
    sqlite3_set_authorizer(base, autoriser, nullptr);
    return code;
}

QString message_fichier_etranger(const QString &chemin, const QString &cause)
{
    return (est_livre(chemin) ? tr_base("Le fichier « %1 » n'est pas un livre de Quobrel : %2")
                              : tr_base("Le fichier « %1 » n'est pas un fichier de Quobrel : %2"))
        .arg(nom_court(chemin), cause);
}

void fermer_connexion(sqlite3 *base)
{
    if (base)
        sqlite3_close_v2(base);
}

QString message_erreur_base([[maybe_unused]] sqlite3 *base, int code, const QString &chemin)
{
    const QString nom = nom_court(chemin);
    switch (code & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return tr_base("Le fichier « %1 » est occupé par un autre programme : réessayez dans un instant.").arg(nom);
    case SQLITE_READONLY:
        return tr_base("Le fichier « %1 » ne peut pas être modifié (lecture seule).").arg(nom);
    case SQLITE_NOTADB:
        return tr_base("Le fichier « %1 » n'est pas une base de données lisible.").arg(nom);
    case SQLITE_CORRUPT:
        return message_fichier_endommage(chemin);
    case SQLITE_CANTOPEN:
        return tr_base("Le fichier « %1 » ne peut pas être ouvert.").arg(nom);
    case SQLITE_FULL:
        return tr_base("Le disque est plein : « %1 » n'a pas pu être écrit.").arg(nom);
    case SQLITE_IOERR:
        return tr_base("Erreur de lecture ou d'écriture du fichier « %1 ».").arg(nom);
    case SQLITE_NOMEM:
        return tr_base("La mémoire a manqué pour lire ou écrire le fichier « %1 ».").arg(nom);
    case SQLITE_TOOBIG:
        return tr_base("Une valeur est trop grande pour le fichier « %1 » : elle n'a été ni lue ni écrite.").arg(nom);
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return tr_base("L'accès au fichier « %1 » est refusé.").arg(nom);
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH:
        return tr_base("Le fichier « %1 » a refusé une valeur qui ne lui convient pas : rien n'a été écrit.").arg(nom);
    case SQLITE_SCHEMA:
    case SQLITE_ERROR:
        return tr_base("Le fichier « %1 » n'a pas la forme attendue (table ou champ absent).").arg(nom);
    case SQLITE_INTERRUPT:
    case SQLITE_ABORT:
        return tr_base("L'opération sur le fichier « %1 » a été interrompue : rien n'a été écrit.").arg(nom);
    case SQLITE_PROTOCOL:
    case SQLITE_NOLFS:
        return tr_base("Le système ne permet pas d'utiliser le fichier « %1 » à cet endroit.").arg(nom);
    default:
        break;
    }
    return tr_base("Erreur inattendue sur le fichier « %1 » (code %2).").arg(nom).arg(code);
}

bool verifier_integrite(sqlite3 *base, const QString &chemin, QString *erreur)
{
    Instruction r(base, "PRAGMA quick_check(1)");
    const int code = r.pas();
    if (code == SQLITE_ROW && r.texte(0) == "ok")
        return true;
    if (erreur)
        *erreur = code == SQLITE_ROW || (code & 0xFF) == SQLITE_CORRUPT ? message_fichier_endommage(chemin)
                                                                     : message_erreur_base(base, code, chemin);
    return false;
}

bool executer_sql(sqlite3 *base, const char *sql, const QString &chemin, QString *erreur)
{
    const int code = sqlite3_exec(base, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK && erreur)
        *erreur = message_erreur_base(base, code, chemin);
    return code == SQLITE_OK;
}

void borner_valeurs(sqlite3 *base, int octets)
{
    sqlite3_limit(base, SQLITE_LIMIT_LENGTH, octets);
}

std::optional<bool> fichier_deplace(sqlite3 *base)
{
    int deplace = 0;
    if (sqlite3_file_control(base, "main", SQLITE_FCNTL_HAS_MOVED, &deplace) != SQLITE_OK)
        return std::nullopt;
    return deplace != 0;
}

bool compteur_modifications(sqlite3 *base, quint32 &compteur)
{
    sqlite3_file *fichier = nullptr;
    if (sqlite3_file_control(base, "main", SQLITE_FCNTL_FILE_POINTER, &fichier) != SQLITE_OK || !fichier
        || !fichier->pMethods)
        return false;
    unsigned char octets[4];
    if (fichier->pMethods->xRead(fichier, octets, 4, 24) != SQLITE_OK)
        return false;
    compteur = quint32(octets[0]) << 24 | quint32(octets[1]) << 16 | quint32(octets[2]) << 8 | octets[3];
    return true;
}

QString ajout_sature_sql(const QString &colonne)
{
    return QStringLiteral("max(min(coalesce(%1,0)+?,9223372036854775807),-9223372036854775807-1)").arg(colonne);
}
