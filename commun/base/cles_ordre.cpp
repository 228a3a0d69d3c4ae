#include "cles_ordre.h"

#include "instruction_sqlite.h"

#include <sqlite3.h>

#include <QByteArray>

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <optional>
#include <vector>

namespace {

constexpr qint64 cle_min = std::numeric_limits<qint64>::min();
constexpr qint64 cle_max = std::numeric_limits<qint64>::max();

// a + b, nothing past the 64-bit range.
std::optional<qint64> somme(qint64 a, qint64 b)
{
    qint64 s;
    if (__builtin_add_overflow(a, b, &s))
        return std::nullopt;
    return s;
}

std::optional<qint64> difference(qint64 a, qint64 b)
{
    qint64 d;
    if (__builtin_sub_overflow(a, b, &d))
        return std::nullopt;
    return d;
}

QByteArray guillemets(const QString &nom)
{
    QString n = nom;
    n.replace(u'"', QStringLiteral("\"\""));
    return (u'"' + n + u'"').toUtf8();
}

bool table_existe(sqlite3 *base, const char *nom, int &code)
{
    Instruction r(base, "SELECT 1 FROM sqlite_master WHERE type='table' AND name=?");
    bool existe = false;
    code = r.lier(1, QString::fromLatin1(nom)).ligne(existe);
    return existe;
}

// A single integer read (null -> `defaut`).
int lire_entier(sqlite3 *base, const QByteArray &sql, std::initializer_list<qint64> parametres, qint64 &valeur,
                qint64 defaut, const QString &texte = {})
{
    Instruction r(base, sql);
    int i = 1;
    for (qint64 p : parametres)
        r.lier(i++, p);
    if (!texte.isNull())
        r.lier(i, texte);
    bool lue = false;
    const int code = r.ligne(lue);
    if (code == SQLITE_OK)
        valeur = lue && !r.nul(0) ? r.entier(0) : defaut;
    return code;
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
// (the engine numbers from 1), or its lowest key, or the lowest place the
// moves written in the file took records to, or the lowest key written down
// as given (at the head, or as the lowest when its record was deleted). Each
// move took records that held keys given before it: a move from keys below
// every key given until then (a row written by hand) agrees with nothing and
// is passed over, as is one whose keys would leave the 64-bit range. A key
// written down only lowers the keys given after it: even one written by hand
// can never have a key given twice.
int plus_basse_cle(sqlite3 *base, const QString &table, qint64 &basse)
{
    int code = lire_entier(base, "SELECT min(rowid) FROM " + guillemets(table), {}, basse, 1);
    basse = std::min<qint64>(basse, 1);
    if (code != SQLITE_OK || !table_existe(base, "qb_deplacements", code))
        return code;
    Instruction r(base, "SELECT premiere, derniere, decalage FROM qb_deplacements WHERE decalage<=0 AND nom_table=? "
                        "ORDER BY rowid");
    return r.lier(1, table).parcourir([&] {
        const qint64 premiere = r.entier(0), derniere = r.entier(1), decalage = r.entier(2);
        if (decalage == 0) {
            if (premiere == derniere)
                basse = std::min(basse, premiere);
            return;
        }
        const std::optional<qint64> cible = somme(premiere, decalage);
        if (premiere <= derniere && premiere >= basse && cible && somme(derniere, decalage))
            basse = std::min(basse, *cible);
    });
}

int creer_deplacements(sqlite3 *base)
{
    return executer_instruction(base, "CREATE TABLE IF NOT EXISTS qb_deplacements (nom_table TEXT NOT NULL, premiere "
                                      "INTEGER NOT NULL, derniere INTEGER NOT NULL, decalage INTEGER NOT NULL)");
}

// `cle` written down as given: a move of nothing.
int noter_cle(sqlite3 *base, const QString &table, qint64 cle)
{
    const int code = creer_deplacements(base);
    if (code != SQLITE_OK)
        return code;
    return Instruction(base, "INSERT INTO qb_deplacements VALUES (?,?,?,0)").lier(1, table).lier(2, cle).lier(3, cle)
        .executer();
}

// Where the records on one side of an insertion go: their runs of
// consecutive keys, each with what moves it, and the new record's key.
struct Deplacement
{
    std::vector<std::pair<qint64, qint64>> suites;
    std::vector<qint64> decalages;
    bool descente = false;
    qint64 nouvelle = 0;
    qint64 premiere = 0;  // the first moved record's new key
};

// The move of the records up to `apres` below the lowest key given (descente),
// or of those after it above the highest, packed from the new record on.
// `possible` is false when a key would leave the 64-bit range.
int preparer(sqlite3 *base, const QString &table, qint64 apres, bool descente, qint64 basse, qint64 haute,
             Deplacement &d, bool &possible)
{
    d = {};
    d.descente = descente;
    possible = false;
    qint64 nombre = 0;
    {
        Instruction r(base, "SELECT rowid FROM " + guillemets(table) + " WHERE rowid BETWEEN ? AND ? ORDER BY rowid");
        if (descente)
            r.lier(1, cle_min).lier(2, apres);
        else
            r.lier(1, apres == cle_max ? cle_max : apres + 1).lier(2, apres == cle_max ? cle_min : cle_max);
        const int code = r.parcourir([&] {
            const qint64 cle = r.entier(0);
            if (!d.suites.empty() && d.suites.back().second != cle_max && d.suites.back().second + 1 == cle)
                d.suites.back().second = cle;
            else
                d.suites.emplace_back(cle, cle);
            ++nombre;
        });
        if (code != SQLITE_OK)
            return code;
    }
    // The new record right under the lowest key, the moved ones under it; or
    // the new record right above the highest, the moved ones above it.
    const std::optional<qint64> nouvelle = descente ? difference(basse, 1) : somme(haute, 1);
    if (!nouvelle)
        return SQLITE_OK;
    const std::optional<qint64> premiere = descente ? difference(*nouvelle, nombre) : somme(*nouvelle, 1);
    if (nombre > 0 && (!premiere || (!descente && !somme(*nouvelle, nombre))))
        return SQLITE_OK;
    d.nouvelle = *nouvelle;
    d.premiere = premiere.value_or(*nouvelle);
    qint64 cible = d.premiere;
    for (size_t i = 0; i < d.suites.size(); ++i) {
        const auto [debut, fin] = d.suites[i];
        const std::optional<qint64> decalage = difference(cible, debut);
        if (!decalage)
            return SQLITE_OK;
        d.decalages.push_back(*decalage);
        // A run holds consecutive keys: the next one's place stays within the range checked above.
        if (i + 1 < d.suites.size())
            cible += fin - debut + 1;
    }
    possible = true;
    return SQLITE_OK;
}

// Moves the runs, each written down. They never land on one another (all go
// above or all below every key given), so their order is free.
int deplacer(sqlite3 *base, const QString &table, const Deplacement &d)
{
    if (d.suites.empty())
        return SQLITE_OK;
    int code = creer_deplacements(base);
    if (code != SQLITE_OK)
        return code;
    Instruction deplacement(base, "UPDATE " + guillemets(table) + " SET rowid=rowid+? WHERE rowid BETWEEN ? AND ?");
    Instruction note(base, "INSERT INTO qb_deplacements VALUES (?,?,?,?)");
    for (size_t i = 0; i < d.suites.size(); ++i) {
        const auto [debut, fin] = d.suites[i];
        code = deplacement.lier(1, d.decalages[i]).lier(2, debut).lier(3, fin).executer();
        if (code == SQLITE_OK)
            code = note.lier(1, table).lier(2, debut).lier(3, fin).lier(4, d.decalages[i]).executer();
        if (code != SQLITE_OK)
            return code;
    }
    return SQLITE_OK;
}

// The sequence follows records moved above it, so that a new record comes
// last; it never comes down (a deleted record's key is not given again).
int suivre_sequence(sqlite3 *base, const QString &table)
{
    int code;
    if (!table_existe(base, "sqlite_sequence", code))
        return code;
    Instruction r(base, "UPDATE sqlite_sequence SET seq=max(seq, coalesce((SELECT max(rowid) FROM " + guillemets(table)
                            + "), seq)) WHERE name=?");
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
    qint64 basse = 1, haute = 0;
    if (code == SQLITE_OK)
        code = plus_basse_cle(base, table, basse);
    if (code == SQLITE_OK)
        code = plus_haute_cle(base, table, haute);
    // The fewer records move; the others when the fewer have no room.
    Deplacement d;
    bool possible = false;
    for (const bool descente : {avant < apres_elle, avant >= apres_elle}) {
        if (code == SQLITE_OK && !possible)
            code = preparer(base, table, apres, descente, basse, haute, d, possible);
    }
    if (code != SQLITE_OK)
        return code;
    if (!possible)
        return cles_epuisees;
    code = deplacer(base, table, d);
    if (code == SQLITE_OK)
        code = Instruction(base, "INSERT INTO " + t + " (rowid) VALUES (?)").lier(1, d.nouvelle).executer();
    if (code == SQLITE_OK)
        code = suivre_sequence(base, table);
    faite = {d.nouvelle, d.descente, d.premiere};
    return code;
}

int inserer_cle_en_tete(sqlite3 *base, const QString &table, qint64 &nouvelle)
{
    qint64 basse = 1;
    int code = plus_basse_cle(base, table, basse);
    if (code != SQLITE_OK)
        return code;
    const std::optional<qint64> cle = difference(basse, 1);
    if (!cle)
        return cles_epuisees;
    // Written down: once its record is deleted, the key is still known as given.
    code = noter_cle(base, table, *cle);
    if (code == SQLITE_OK)
        code = Instruction(base, "INSERT INTO " + guillemets(table) + " (rowid) VALUES (?)").lier(1, *cle).executer();
    if (code == SQLITE_OK)
        nouvelle = *cle;
    return code;
}

int noter_cle_supprimee(sqlite3 *base, const QString &table, qint64 cle)
{
    // Keys from 1 up need nothing: 1 is taken as given whatever the table holds.
    if (cle >= 1)
        return SQLITE_OK;
    qint64 basse = 1;
    const int code = plus_basse_cle(base, table, basse);
    return code != SQLITE_OK || cle > basse ? code : noter_cle(base, table, cle);
}

bool derniere_cle_atteinte(sqlite3 *base, const QString &table)
{
    qint64 haute = 0;
    return plus_haute_cle(base, table, haute) == SQLITE_OK && haute == cle_max;
}

int suivre_cle(sqlite3 *base, const QString &table, qint64 marque, qint64 &cle)
{
    int code;
    if (!table_existe(base, "qb_deplacements", code))
        return code;
    Instruction r(base, "SELECT premiere, derniere, decalage FROM qb_deplacements WHERE rowid>? AND nom_table=? "
                        "ORDER BY rowid");
    return r.lier(1, marque).lier(2, table).parcourir([&] {
        if (cle >= r.entier(0) && cle <= r.entier(1))
            cle = somme(cle, r.entier(2)).value_or(cle);
    });
}

int marque_deplacements(sqlite3 *base, qint64 &marque)
{
    int code;
    qint64 lue = 0;
    if (table_existe(base, "qb_deplacements", code))
        code = lire_entier(base, "SELECT max(rowid) FROM qb_deplacements", {}, lue, 0);
    if (code == SQLITE_OK)
        marque = lue;
    return code;
}
