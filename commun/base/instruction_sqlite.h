#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

// One statement of the engine: prepared, its values bound, run, and
// finalized when it goes. With the connection (connexion_sqlite.h), the one
// speaker of the engine's statements. A failure to prepare or to bind is kept
// and returned by the run, which then never steps: a statement never runs
// without one of its values.
class Instruction
{
public:
    Instruction() = default;
    // `gardee`: prepared to run many times (a record set keeps it while open).
    Instruction(sqlite3 *base, const QByteArray &sql, bool gardee = false);
    ~Instruction();
    Instruction(Instruction &&autre) noexcept;
    Instruction &operator=(Instruction &&autre) noexcept;
    Instruction(const Instruction &) = delete;
    Instruction &operator=(const Instruction &) = delete;

    // The engine's result code of the preparation, or of the first value refused.
    int code() const { return code_; }
    bool preparee() const { return r_ != nullptr; }

    Instruction &lier(int indice, qint64 valeur);
    Instruction &lier(int indice, const QString &texte);
    // A text given in UTF-8.
    Instruction &lier(int indice, const QByteArray &utf8);
    // Any value as lier_valeur() binds it, a text or bytes past `octets_max` refused.
    Instruction &lier(int indice, const QVariant &valeur, qint64 octets_max = -1);
    // `valeurs` from the parameter `premier` on.
    Instruction &lier_tout(const QVariantList &valeurs, int premier = 1, qint64 octets_max = -1);

    // One step: SQLITE_ROW, SQLITE_DONE or a failure (also that of the
    // preparation or of a value bound).
    int pas();
    // One step of a read: SQLITE_OK with `trouvee` telling whether a row is
    // there (none: the record is gone, or the rows are all read), or the failure.
    int ligne(bool &trouvee);
    // Every row, `chaque` called on each: SQLITE_OK once they are all read, or the failure.
    int parcourir(const std::function<void()> &chaque);
    // Every row, as texts (a null as an empty one).
    QList<QByteArrayList> textes(int &code);
    // The statement run through once (a write), then made ready to run again:
    // SQLITE_OK or the failure.
    int executer();
    // Back to before its first step, its values unbound: a statement left
    // stepping would hold the file against the other programs.
    void reinitialiser();

    // The current row's values.
    qint64 entier(int colonne) const;
    bool nul(int colonne) const;
    QByteArray texte(int colonne) const;
    // Text: QString, numbers: qlonglong or double, bytes: QByteArray, null: invalid.
    QVariant valeur(int colonne) const;

private:
    sqlite3_stmt *r_ = nullptr;
    int code_ = 0;
    int code_preparation_ = 0;
};

// A run of a statement kept prepared: reset and its values unbound when the
// scope ends, whichever way it ends.
class Passage
{
public:
    explicit Passage(Instruction *instruction = nullptr) : i_(instruction) {}
    ~Passage()
    {
        if (i_)
            i_->reinitialiser();
    }
    Passage(Passage &&autre) noexcept : i_(std::exchange(autre.i_, nullptr)) {}
    Passage(const Passage &) = delete;
    Passage &operator=(const Passage &) = delete;
    Passage &operator=(Passage &&) = delete;

    explicit operator bool() const { return i_ != nullptr; }
    Instruction *operator->() const { return i_; }
    Instruction &operator*() const { return *i_; }

private:
    Instruction *i_;
};

// Every row of `sql` as texts, its parameters bound in order as texts;
// `code` receives the engine's result code.
QList<QByteArrayList> lignes_texte(sqlite3 *base, const QByteArray &sql, int &code, const QByteArrayList &parametres = {});

// One statement, its values bound in order, stepped to its end: SQLITE_OK or the failure.
int executer_instruction(sqlite3 *base, const QByteArray &sql, const QVariantList &valeurs = {});

// What the statements run leave on the connection: whether a transaction
// is open (outside one, each statement is a transaction of its own), the
// records the last write changed, the key of the last record added.
bool transaction_ouverte(sqlite3 *base);
qint64 lignes_changees(sqlite3 *base);
qint64 cle_ajoutee(sqlite3 *base);

// Two names of the schema as the engine compares them (ASCII letters without
// regard to case, every other byte as it is).
bool memes_noms_sql(const char *a, const char *b);
// What the engine knows of a field of `table` in `schema`: its comparison
// (null when it has none of its own) and whether its table's key is never
// given twice (AUTOINCREMENT). SQLITE_OK or the failure.
int decrire_champ(sqlite3 *base, const char *schema, const QByteArray &table, const QByteArray &champ,
                  QByteArray *collation, bool *autoincrement = nullptr);

// The engine's result code: a value past the connection's bound, or a text or
// bytes longer than `octets_max` (when 0 or more), is refused (SQLITE_TOOBIG)
// and the parameter left as it was, so a caller that went on would store NULL.
int lier_valeur(sqlite3_stmt *requete, int indice, const QVariant &valeur, qint64 octets_max = -1);
QVariant lire_colonne(sqlite3_stmt *requete, int colonne);
