#include "cles_ordre.h"

#include <sqlite3.h>

#include <QByteArray>

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <vector>

namespace {

// Past this, keys were not made by insertions that move what they count.
constexpr qint64 cle_demesuree = qint64(1) << 40;

QByteArray guillemets(const QString &nom)
{
    QString n = nom;
    n.replace(u'"', QStringLiteral("\"\""));
    return (u'"' + n + u'"').toUtf8();
}

// One statement, finalized at the end of the scope.
class Requete
{
public:
    Requete(sqlite3 *base, const QByteArray &sql)
    {
        code_ = sqlite3_prepare_v2(base, sql.constData(), int(sql.size()), &r_, nullptr);
    }
    ~Requete() { sqlite3_finalize(r_); }
    Requete(const Requete &) = delete;
    Requete &operator=(const Requete &) = delete;

    Requete &lier(int i, qint64 v)
    {
        if (r_)
            sqlite3_bind_int64(r_, i, v);
        return *this;
    }
    Requete &lier(int i, const QString &v)
    {
        if (r_) {
            const QByteArray u = v.toUtf8();
            sqlite3_bind_text(r_, i, u.constData(), int(u.size()), SQLITE_TRANSIENT);
        }
        return *this;
    }
    // SQLITE_ROW, SQLITE_DONE or a failure (also that of the preparation).
    int pas()
    {
        if (code_ != SQLITE_OK)
            return code_;
        return sqlite3_step(r_);
    }
    // Runs the statement once, ready to run again.
    int executer()
    {
        const int code = pas();
        if (r_)
            sqlite3_reset(r_);
        return code == SQLITE_DONE || code == SQLITE_ROW ? SQLITE_OK : code;
    }
    qint64 entier(int colonne) const { return sqlite3_column_int64(r_, colonne); }
    bool nul(int colonne) const { return sqlite3_column_type(r_, colonne) == SQLITE_NULL; }

private:
    sqlite3_stmt *r_ = nullptr;
    int code_;
};

bool table_existe(sqlite3 *base, const char *nom, int &code)
{
    Requete r(base, "SELECT 1 FROM sqlite_master WHERE type='table' AND name=?");
    r.lier(1, QString::fromLatin1(nom));
    code = r.pas();
    const bool existe = code == SQLITE_ROW;
    code = code == SQLITE_ROW || code == SQLITE_DONE ? SQLITE_OK : code;
    return existe;
}

// A single integer read (null -> `defaut`).
int lire_entier(sqlite3 *base, const QByteArray &sql, std::initializer_list<qint64> parametres, qint64 &valeur,
                qint64 defaut, const QString &texte = {})
{
    Requete r(base, sql);
    int i = 1;
    for (qint64 p : parametres)
        r.lier(i++, p);
    if (!texte.isNull())
        r.lier(i, texte);
    const int code = r.pas();
    if (code == SQLITE_DONE) {
        valeur = defaut;
        return SQLITE_OK;
    }
    if (code != SQLITE_ROW)
        return code;
    valeur = r.nul(0) ? defaut : r.entier(0);
    return SQLITE_OK;
}

// The highest key ever given: a deleted record's key counts through the
// table's sequence.
int plus_haute_cle(sqlite3 *base, const QString &table, qint64 &haute)
{
    int code = lire_entier(base, "SELECT max(rowid) FROM " + guillemets(table), {}, haute, 0);
    if (code != SQLITE_OK || !table_existe(base, "sqlite_sequence", code))
        return code;
    qint64 sequence = 0;
    code = lire_entier(base, "SELECT seq FROM sqlite_sequence WHERE name=?", {}, sequence, 0, table);
    haute = std::max(haute, sequence);
    return code;
}

// The lowest key ever given: 1 for a table whose records never moved down
// (the engine numbers from 1), else the last place records moved down to
// (each move goes below the one before, and writes its lowest run last).
int plus_basse_cle(sqlite3 *base, const QString &table, qint64 &basse)
{
    int code = lire_entier(base, "SELECT min(rowid) FROM " + guillemets(table), {}, basse, 1);
    basse = std::min<qint64>(basse, 1);
    if (code != SQLITE_OK || !table_existe(base, "qb_deplacements", code))
        return code;
    qint64 descente = basse;
    code = lire_entier(base,
                       "SELECT premiere+decalage FROM qb_deplacements WHERE decalage<0 AND nom_table=? "
                       "ORDER BY rowid DESC LIMIT 1",
                       {}, descente, basse, table);
    basse = std::min(basse, descente);
    return code;
}

// The records of keys `de` to `a` take the keys from `premiere` on, in their
// order, one run of consecutive keys at a time, each run written down. The
// keys from `premiere` on are free: all above or all below the records'.
int deplacer(sqlite3 *base, const QString &table, qint64 de, qint64 a, qint64 premiere)
{
    const QByteArray t = guillemets(table);
    std::vector<std::pair<qint64, qint64>> suites;
    {
        Requete r(base, "SELECT min(rowid), max(rowid) FROM (SELECT rowid, rowid-row_number() OVER (ORDER BY rowid) "
                        "AS g FROM "
                            + t + " WHERE rowid BETWEEN ? AND ?) GROUP BY g ORDER BY 1");
        r.lier(1, de).lier(2, a);
        int code;
        while ((code = r.pas()) == SQLITE_ROW)
            suites.emplace_back(r.entier(0), r.entier(1));
        if (code != SQLITE_DONE)
            return code;
    }
    if (suites.empty())
        return SQLITE_OK;
    int code = sqlite3_exec(base,
                            "CREATE TABLE IF NOT EXISTS qb_deplacements (nom_table TEXT NOT NULL, premiere INTEGER "
                            "NOT NULL, derniere INTEGER NOT NULL, decalage INTEGER NOT NULL)",
                            nullptr, nullptr, nullptr);
    if (code != SQLITE_OK)
        return code;
    Requete deplacement(base, "UPDATE " + t + " SET rowid=rowid+? WHERE rowid BETWEEN ? AND ?");
    Requete note(base, "INSERT INTO qb_deplacements VALUES (?,?,?,?)");
    std::vector<qint64> cibles;
    for (const auto &[debut, fin] : suites) {
        cibles.push_back(premiere);
        premiere += fin - debut + 1;
    }
    // Runs never land on one another, so their order is free: a move down
    // writes its lowest run last, where plus_basse_cle() looks.
    const bool descente = cibles.front() < suites.front().first;
    for (size_t n = 0; n < suites.size(); ++n) {
        const size_t i = descente ? suites.size() - 1 - n : n;
        const auto [debut, fin] = suites[i];
        const qint64 decalage = cibles[i] - debut;
        code = deplacement.lier(1, decalage).lier(2, debut).lier(3, fin).executer();
        if (code == SQLITE_OK)
            code = note.lier(1, table).lier(2, debut).lier(3, fin).lier(4, decalage).executer();
        if (code != SQLITE_OK)
            return code;
    }
    return SQLITE_OK;
}

// The sequence follows records moved above it, so that a new record comes last.
int suivre_sequence(sqlite3 *base, const QString &table)
{
    int code;
    if (!table_existe(base, "sqlite_sequence", code))
        return code;
    Requete r(base, "UPDATE sqlite_sequence SET seq=(SELECT max(rowid) FROM " + guillemets(table) + ") WHERE name=?");
    return r.lier(1, table).executer();
}

} // namespace

int inserer_cle_apres(sqlite3 *base, const QString &table, qint64 apres, CleInseree &faite)
{
    const QByteArray t = guillemets(table);
    // Only the smaller side needs an exact count: each is counted up to a
    // bound first, so that an insertion near one end reads few records.
    const auto compter = [&](const char *condition, qint64 borne, qint64 &n) {
        return lire_entier(base, "SELECT count(*) FROM (SELECT 1 FROM " + t + " WHERE rowid" + condition + "? LIMIT ?)",
                           {apres, borne}, n, 0);
    };
    constexpr qint64 peu = 64;
    qint64 avant = 0, apres_elle = 0;
    int code = compter("<=", peu, avant);
    if (code == SQLITE_OK)
        code = compter(">", avant < peu ? avant + 1 : peu, apres_elle);
    if (code == SQLITE_OK && avant == peu && apres_elle == peu) {
        code = compter("<=", -1, avant);
        if (code == SQLITE_OK)
            code = compter(">", avant + 1, apres_elle);
    }
    if (code != SQLITE_OK)
        return code;
    faite.avant_deplaces = avant < apres_elle;
    if (faite.avant_deplaces) {
        // The records up to `apres` go below every key given, the new one just under the lowest.
        qint64 basse = 1;
        code = plus_basse_cle(base, table, basse);
        faite.nouvelle = basse - 1;
        faite.premiere = basse - avant - 1;
        if (code == SQLITE_OK)
            code = deplacer(base, table, std::numeric_limits<qint64>::min(), apres, faite.premiere);
    } else {
        qint64 haute = 0;
        code = plus_haute_cle(base, table, haute);
        faite.nouvelle = haute + 1;
        faite.premiere = haute + 2;
        if (code == SQLITE_OK)
            code = deplacer(base, table, apres + 1, std::numeric_limits<qint64>::max(), faite.premiere);
    }
    if (code != SQLITE_OK)
        return code;
    code = Requete(base, "INSERT INTO " + t + " (rowid) VALUES (?)").lier(1, faite.nouvelle).executer();
    if (code == SQLITE_OK)
        code = suivre_sequence(base, table);
    return code;
}

int renumeroter_cles_demesurees(sqlite3 *base, const QString &table)
{
    const QByteArray t = guillemets(table);
    qint64 haute = 0;
    int code = lire_entier(base, "SELECT max(rowid) FROM " + t, {}, haute, 0);
    if (code != SQLITE_OK || haute <= cle_demesuree)
        return code;
    code = sqlite3_exec(base, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK)
        return code;
    // Read again under the write lock: another program may have done it meanwhile.
    qint64 nombre = 0, basse = 1;
    code = lire_entier(base, "SELECT max(rowid) FROM " + t, {}, haute, 0);
    if (code == SQLITE_OK)
        code = lire_entier(base, "SELECT count(*) FROM " + t, {}, nombre, 0);
    if (code == SQLITE_OK)
        code = plus_basse_cle(base, table, basse);
    if (code == SQLITE_OK && haute > cle_demesuree && basse - nombre > -cle_demesuree) {
        code = deplacer(base, table, std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::max(),
                        basse - nombre);
        // New records follow the renumbered ones: the sequence comes down with them.
        if (code == SQLITE_OK && table_existe(base, "sqlite_sequence", code))
            code = Requete(base, "UPDATE sqlite_sequence SET seq=(SELECT coalesce(max(rowid),0) FROM " + t
                                     + ") WHERE name=?")
                       .lier(1, table)
                       .executer();
    }
    if (code == SQLITE_OK)
        code = sqlite3_exec(base, "COMMIT", nullptr, nullptr, nullptr);
    if (code != SQLITE_OK)
        sqlite3_exec(base, "ROLLBACK", nullptr, nullptr, nullptr);
    return code;
}

int suivre_cle(sqlite3 *base, const QString &table, qint64 marque, qint64 &cle)
{
    int code;
    if (!table_existe(base, "qb_deplacements", code))
        return code;
    Requete r(base, "SELECT premiere, derniere, decalage FROM qb_deplacements WHERE rowid>? AND nom_table=? "
                    "ORDER BY rowid");
    r.lier(1, marque).lier(2, table);
    while ((code = r.pas()) == SQLITE_ROW)
        if (cle >= r.entier(0) && cle <= r.entier(1))
            cle += r.entier(2);
    return code == SQLITE_DONE ? SQLITE_OK : code;
}

qint64 marque_deplacements(sqlite3 *base)
{
    int code;
    qint64 marque = 0;
    if (table_existe(base, "qb_deplacements", code))
        lire_entier(base, "SELECT max(rowid) FROM qb_deplacements", {}, marque, 0);
    return marque;
}
