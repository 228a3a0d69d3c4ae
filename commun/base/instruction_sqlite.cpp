/*
 * Wraps one prepared SQLite statement in the Instruction class. The first failure, whether from
 * preparing or from binding, is stored in code_, and every later step returns it instead of
 * running. The run helpers (pas, ligne, parcourir, textes, executer) all go through pas().
 * reinitialiser resets the statement, clears its bindings and restores the preparation code, so a
 * kept statement can run again. The free functions build short-lived statements or read connection
 * state. lier_valeur and lire_colonne map between QVariant and the engine's types in both
 * directions.
 */
#include "instruction_sqlite.h"

#include <sqlite3.h>

Instruction::Instruction(sqlite3 *base, const QByteArray &sql, bool gardee)
{
    // The text's length is passed, so no terminating zero is needed. The tail pointer is null, so
    // only the first statement of the text is prepared.
    code_ = sqlite3_prepare_v3(base, sql.constData(), int(sql.size()), gardee ? SQLITE_PREPARE_PERSISTENT : 0, &r_,
                               nullptr);
    // A text holding no statement prepares to nothing: it never runs.
    if (code_ == SQLITE_OK && !r_)
        code_ = SQLITE_MISUSE;
    // Kept so that reinitialiser can restore it: a failed preparation fails every run, while a
    // refused value is forgotten after the reset.
    code_preparation_ = code_;
}

Instruction::~Instruction()
{
    // Finalizing a null statement is a no-op, which covers a moved-from or unprepared object.
    sqlite3_finalize(r_);
}

// The source's handle is set to null, so its destructor finalizes nothing.
Instruction::Instruction(Instruction &&autre) noexcept
    : r_(std::exchange(autre.r_, nullptr)), code_(autre.code_), code_preparation_(autre.code_preparation_)
{
}

Instruction &Instruction::operator=(Instruction &&autre) noexcept
{
    if (this != &autre) {
        // The current statement is finalized before the other one is taken over, so it does not
        // leak.
        sqlite3_finalize(r_);
        r_ = std::exchange(autre.r_, nullptr);
        code_ = autre.code_;
        code_preparation_ = autre.code_preparation_;
    }
    return *this;
}

Instruction &Instruction::lier(int indice, qint64 valeur)
{
    // After a first failure the later binds are skipped, so code() reports the first value
    // refused.
    if (code_ == SQLITE_OK)
        code_ = sqlite3_bind_int64(r_, indice, valeur);
    return *this;
}

Instruction &Instruction::lier(int indice, const QString &texte)
{
    return lier(indice, texte.toUtf8());
}

Instruction &Instruction::lier(int indice, const QByteArray &utf8)
{
    if (code_ == SQLITE_OK)
        code_ = sqlite3_bind_text64(r_, indice, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT,
                                    SQLITE_UTF8);
    return *this;
}

Instruction &Instruction::lier(int indice, const QVariant &valeur, qint64 octets_max)
{
    if (code_ == SQLITE_OK)
        code_ = lier_valeur(r_, indice, valeur, octets_max);
    return *this;
}

Instruction &Instruction::lier_tout(const QVariantList &valeurs, int premier, qint64 octets_max)
{
    for (const QVariant &v : valeurs)
        lier(premier++, v, octets_max);
    return *this;
}

int Instruction::pas()
{
    // A stored failure is returned without stepping, so a statement with a missing value never
    // runs.
    return code_ == SQLITE_OK ? sqlite3_step(r_) : code_;
}

int Instruction::ligne(bool &trouvee)
{
    const int code = pas();
    trouvee = code == SQLITE_ROW;
    // Both SQLITE_ROW and SQLITE_DONE count as success; only `trouvee` tells them apart.
    return code == SQLITE_ROW || code == SQLITE_DONE ? SQLITE_OK : code;
}

int Instruction::parcourir(const std::function<void()> &chaque)
{
    int code;
    while ((code = pas()) == SQLITE_ROW)
        chaque();
    // On a failure partway through, the rows already read have been passed to `chaque`.
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

QList<QByteArrayList> Instruction::textes(int &code)
{
    QList<QByteArrayList> lignes;
    code = parcourir([&] {
        QByteArrayList ligne;
        for (int i = 0; i < sqlite3_column_count(r_); ++i)
            ligne << texte(i);
        lignes << ligne;
    });
    return lignes;
}

int Instruction::executer()
{
    const int code = pas();
    // The statement is reset even after a failure, so it no longer holds the file.
    reinitialiser();
    // SQLITE_ROW also counts as success, for a statement that yields rows but is run only once.
    return code == SQLITE_DONE || code == SQLITE_ROW ? SQLITE_OK : code;
}

void Instruction::reinitialiser()
{
    if (r_) {
        sqlite3_reset(r_);
        sqlite3_clear_bindings(r_);
    }
    code_ = code_preparation_;
}

qint64 Instruction::entier(int colonne) const
{
    return sqlite3_column_int64(r_, colonne);
}

bool Instruction::nul(int colonne) const
{
    return sqlite3_column_type(r_, colonne) == SQLITE_NULL;
}

QByteArray Instruction::texte(int colonne) const
{
    const auto *t = reinterpret_cast<const char *>(sqlite3_column_text(r_, colonne));
    // A NULL column gives a null pointer and therefore an empty array. The length is read after
    // the text, so it counts the UTF-8 bytes just returned.
    return QByteArray(t, t ? sqlite3_column_bytes(r_, colonne) : 0);
}

QVariant Instruction::valeur(int colonne) const
{
    return lire_colonne(r_, colonne);
}

QList<QByteArrayList> lignes_texte(sqlite3 *base, const QByteArray &sql, int &code, const QByteArrayList &parametres)
{
    // Not kept prepared; the statement is finalized when this function returns.
    Instruction r(base, sql);
    for (int i = 0; i < parametres.size(); ++i)
        r.lier(i + 1, parametres.at(i));
    return r.textes(code);
}

int executer_instruction(sqlite3 *base, const QByteArray &sql, const QVariantList &valeurs)
{
    // Unlike executer(), every row is stepped through to the end.
    return Instruction(base, sql).lier_tout(valeurs).parcourir([] {});
}

bool transaction_ouverte(sqlite3 *base)
{
    // The engine leaves autocommit mode only while a transaction is open.
    return !sqlite3_get_autocommit(base);
}

qint64 lignes_changees(sqlite3 *base)
{
    return sqlite3_changes64(base);
}

qint64 cle_ajoutee(sqlite3 *base)
{
    return sqlite3_last_insert_rowid(base);
}

bool memes_noms_sql(const char *a, const char *b)
{
    return sqlite3_stricmp(a, b) == 0;
}

int decrire_champ(sqlite3 *base, const char *schema, const QByteArray &table, const QByteArray &champ,
                  QByteArray *collation, bool *autoincrement)
{
    const char *lue = nullptr;
    int auto_increment = 0;
    const int code = sqlite3_table_column_metadata(base, schema, table.constData(), champ.constData(), nullptr, &lue,
                                                   nullptr, nullptr, &auto_increment);
    if (collation)
        *collation = code == SQLITE_OK && lue ? QByteArray(lue) : QByteArray();
    if (autoincrement)
        *autoincrement = code == SQLITE_OK && auto_increment;
    return code;
}

int lier_valeur(sqlite3_stmt *requete, int indice, const QVariant &valeur, qint64 octets_max)
{
    // A negative octets_max turns the bound off.
    const auto trop_long = [octets_max](qsizetype octets) { return octets_max >= 0 && octets > octets_max; };
    switch (valeur.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        return sqlite3_bind_null(requete, indice);
    case QMetaType::QString: {
        const QString texte = valeur.toString();
        // A null QString binds NULL, while an empty non-null one binds ''.
        if (texte.isNull())
            return sqlite3_bind_null(requete, indice);
        const QByteArray utf8 = texte.toUtf8();
        if (trop_long(utf8.size()))
            return SQLITE_TOOBIG;
        return sqlite3_bind_text64(requete, indice, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT,
                                   SQLITE_UTF8);
    }
    case QMetaType::QByteArray: {
        const QByteArray octets = valeur.toByteArray();
        // An empty picture is no picture.
        if (octets.isEmpty())
            return sqlite3_bind_null(requete, indice);
        if (trop_long(octets.size()))
            return SQLITE_TOOBIG;
        return sqlite3_bind_blob64(requete, indice, octets.constData(), sqlite3_uint64(octets.size()),
                                   SQLITE_TRANSIENT);
    }
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
        // A Bool is stored as 0 or 1.
        return sqlite3_bind_int64(requete, indice, valeur.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return sqlite3_bind_double(requete, indice, valeur.toDouble());
    // Any other type binds its toString() text and is subject to the same bound.
    default: {
        const QByteArray utf8 = valeur.toString().toUtf8();
        if (trop_long(utf8.size()))
            return SQLITE_TOOBIG;
        return sqlite3_bind_text64(requete, indice, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT,
                                   SQLITE_UTF8);
    }
    }
}

QVariant lire_colonne(sqlite3_stmt *requete, int colonne)
{
    switch (sqlite3_column_type(requete, colonne)) {
    case SQLITE_INTEGER:
        return QVariant(qlonglong(sqlite3_column_int64(requete, colonne)));
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(requete, colonne));
    case SQLITE_TEXT:
        // Read as text, then as bytes, so the length matches the UTF-8 text.
        return QVariant(QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(requete, colonne)),
                                          sqlite3_column_bytes(requete, colonne)));
    case SQLITE_BLOB: {
        const void *octets = sqlite3_column_blob(requete, colonne);
        // An empty blob can come back as a null pointer with 0 bytes, which gives an empty
        // QByteArray.
        return QVariant(QByteArray(static_cast<const char *>(octets), sqlite3_column_bytes(requete, colonne)));
    }
    default:
        return QVariant();
    }
}
