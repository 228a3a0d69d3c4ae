#pragma once

// What the benchmarks share: the report of a series of measures, bulk filling
// of a database, and the 50,000 words of the bench dictionary.

#include "base/connexion_sqlite.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QSet>
#include <QStringList>
#include <QTextStream>

#include <sqlite3.h>

#include <algorithm>
#include <functional>
#include <vector>

inline QTextStream sortie(stdout);

inline double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

inline void rapport(const char *nom, std::vector<qint64> mesures, double limite_ms)
{
    std::sort(mesures.begin(), mesures.end());
    const double mediane = ms(mesures[mesures.size() / 2]);
    const double p90 = ms(mesures[std::min(mesures.size() - 1, mesures.size() * 9 / 10)]);
    const double pire = ms(mesures.back());
    sortie << QStringLiteral("%1: médiane %2 ms, p90 %3 ms, max %4 ms (%5 mesures)")
                  .arg(QString::fromUtf8(nom))
                  .arg(mediane, 0, 'f', 3)
                  .arg(p90, 0, 'f', 3)
                  .arg(pire, 0, 'f', 3)
                  .arg(mesures.size());
    // A negative limit marks a figure given for reference only.
    if (limite_ms >= 0)
        sortie << QStringLiteral(", cible ≤ %1 ms %2").arg(limite_ms).arg(mediane <= limite_ms ? u"OK" : u"TROP LENT");
    sortie << '\n';
}

// `fois` timings of `action`, each after `avant` (not timed).
inline std::vector<qint64> mesurer(int fois, const std::function<void()> &avant, const std::function<void()> &action)
{
    std::vector<qint64> mesures;
    for (int i = 0; i < fois; ++i) {
        if (avant)
            avant();
        QElapsedTimer chrono;
        chrono.start();
        action();
        mesures.push_back(chrono.nsecsElapsed());
    }
    return mesures;
}

// Bulk filling in one transaction (the programs add one record at a time;
// the figures measured are reads and single writes).
inline void inserer(const QString &chemin, const char *sql, int n, const std::function<void(sqlite3_stmt *, int)> &lier)
{
    sqlite3 *base = ouvrir_connexion(chemin, false, nullptr);
    sqlite3_exec(base, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt *r = nullptr;
    sqlite3_prepare_v2(base, sql, -1, &r, nullptr);
    for (int i = 0; i < n; ++i) {
        lier(r, i);
        sqlite3_step(r);
        sqlite3_reset(r);
    }
    sqlite3_finalize(r);
    sqlite3_exec(base, "COMMIT", nullptr, nullptr, nullptr);
    fermer_connexion(base);
}

// Word-like strings made of French syllables, some accented, some capitalised.
inline QStringList mots_generes(int n)
{
    static const char *syllabes[] = {"ba", "be", "bi", "bo", "ca", "ché", "cho", "da", "dé", "fa", "fi", "ga", "gè",
                                      "la", "le", "li", "lo", "ma", "mé", "mi", "mo", "na", "ni", "pa", "pe", "po",
                                      "ra", "ré", "ri", "ro", "sa", "se", "ta", "té", "to", "va", "vi", "ab", "on",
                                      "ou", "an", "in", "eau", "oi", "ê", "ç", "tre", "pla", "bra", "gri"};
    QRandomGenerator hasard(20261214);
    QStringList mots;
    QSet<QString> vus;
    while (mots.size() < n) {
        QString m;
        const int nb = 2 + int(hasard.bounded(3));
        for (int i = 0; i < nb; ++i)
            m += QString::fromUtf8(syllabes[hasard.bounded(int(std::size(syllabes)))]);
        if (hasard.bounded(20) == 0)
            m[0] = m[0].toUpper();
        if (!vus.contains(m)) {
            vus.insert(m);
            mots << m;
        }
    }
    return mots;
}

// 50,000 words spread over the system's French word list (package wfrench),
// or generated ones when it is missing.
inline QStringList mots_francais(int n)
{
    QFile f(QStringLiteral("/usr/share/dict/french"));
    if (!f.open(QIODevice::ReadOnly))
        return mots_generes(n);
    QStringList tous = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    if (tous.size() < n)
        return mots_generes(n);
    QStringList mots;
    const double pas = double(tous.size()) / n;
    for (int i = 0; i < n; ++i)
        mots << tous.at(qsizetype(i * pas));
    sortie << "mots de /usr/share/dict/french\n";
    return mots;
}

