#pragma once

// What the benchmarks share: the one wait for what the user sees (painted,
// then drawn by the X server), the timing loops and the report of a series
// (median and 90th percentile, its target held or missed, the exit code that
// fails a run missing one), resident memory, the machine's load, bulk
// filling of a database, and the words of the bench dictionary.

#include "base/connexion_sqlite.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>
#include <QStringList>
#include <QTextStream>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

inline QTextStream sortie(stdout);

// The steady clock, in milliseconds: what the benchmarks read beside other processes.
inline double maintenant_ms()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

inline double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

// The machine's load average over the last minute, printed beside the figures.
inline QString charge_machine()
{
    QFile f(QStringLiteral("/proc/loadavg"));
    f.open(QIODevice::ReadOnly);
    return QString::fromLatin1(f.readAll()).section(u' ', 0, 0);
}

inline long memoire_residente_ko()
{
    QFile f(QStringLiteral("/proc/self/status"));
    f.open(QIODevice::ReadOnly);
    for (const QByteArray &l : f.readAll().split('\n'))
        if (l.startsWith("VmRSS:"))
            return l.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

namespace banc {

// Counts the paints of the application: the widgets' and their windows'.
class compteur_peintures : public QObject
{
public:
    int n = 0;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint || e->type() == QEvent::UpdateRequest || e->type() == QEvent::Expose)
            ++n;
        return false;
    }
};

inline compteur_peintures &peintures()
{
    static compteur_peintures *c = [] {
        auto *c = new compteur_peintures;
        QCoreApplication::instance()->installEventFilter(c);
        return c;
    }();
    return *c;
}

inline bool fenetre_en_attente()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowHandle() && !w->windowHandle()->isExposed())
            return true;
    return false;
}

// A window just shown is painted when the X server exposes it: wait for that,
// woken by the server's events (no polling period added to the figure).
inline void attendre_exposition()
{
    if (!fenetre_en_attente())
        return;
    QTimer reveil;
    reveil.start(5);
    const QDeadlineTimer limite(3000);
    while (fenetre_en_attente() && !limite.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace banc

// The one wait for what the user sees: windows just shown exposed, every pending
// paint made as the event loop makes it, and the X server done drawing it (a
// round trip); again while a pass still paints. Returns the chrono's reading
// when the last drawing was done.
inline qint64 attendre_dessin(const QElapsedTimer &chrono)
{
    banc::compteur_peintures &p = banc::peintures();
    qint64 fin = chrono.nsecsElapsed();
    for (int passe = 0; passe < 50; ++passe) {
        const int avant = p.n;
        banc::attendre_exposition();
        QCoreApplication::processEvents();
        QGuiApplication::sync();
        if (passe > 0 && p.n == avant)
            break;
        fin = chrono.nsecsElapsed();
    }
    return fin;
}

inline void attendre_dessin()
{
    QElapsedTimer chrono;
    chrono.start();
    attendre_dessin(chrono);
}

namespace banc {

// The figures that missed their target in this run.
inline int manquees = 0;

// Counts a figure against its target; whether it held.
inline bool tenir(bool tenue)
{
    if (!tenue)
        ++manquees;
    return tenue;
}

} // namespace banc

// The median and the 90th percentile of a series.
struct chiffres {
    double mediane, p90, max;
};

inline chiffres resumer(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return {v[v.size() / 2], v[std::min(v.size() - 1, v.size() * 9 / 10)], v.back()};
}

// Which figure of a series its target holds.
enum class tenue_par { mediane, p90 };

// Prints a series in milliseconds; a negative target marks a figure given for reference only.
// With `premiere`, the series' first timing, what a run meets first, is
// printed too and held to the same target.
inline void rapport_ms(const QString &nom, const std::vector<double> &mesures, double cible_ms,
                       tenue_par tenue = tenue_par::mediane, bool premiere = false)
{
    if (mesures.empty()) {
        sortie << nom << QStringLiteral(" : aucune mesure\n");
        sortie.flush();
        return;
    }
    const chiffres c = resumer(mesures);
    sortie << nom << QStringLiteral(" : ");
    if (premiere)
        sortie << QStringLiteral("première %1 ms, ").arg(mesures.front(), 0, 'f', 2);
    sortie << QStringLiteral("médiane %1 ms, p90 %2 ms, max %3 ms (%4 mesures)")
                  .arg(c.mediane, 0, 'f', 2)
                  .arg(c.p90, 0, 'f', 2)
                  .arg(c.max, 0, 'f', 2)
                  .arg(mesures.size());
    if (cible_ms >= 0) {
        const bool p90 = tenue == tenue_par::p90;
        const bool tenue_ok = (p90 ? c.p90 : c.mediane) <= cible_ms && (!premiere || mesures.front() <= cible_ms);
        const QString quoi = p90 ? QStringLiteral("p90 ") : premiere ? QStringLiteral("médiane ") : QString();
        sortie << QStringLiteral(", cible %1%2≤ %3 ms %4")
                      .arg(premiere ? QStringLiteral("première et ") : QString(), quoi)
                      .arg(cible_ms)
                      .arg(banc::tenir(tenue_ok) ? u"OK" : u"TROP LENT");
    }
    sortie << '\n';
    sortie.flush();
}

// A start-up figure: the ratio of the program's median to its yardstick's.
inline void rapport_demarrage(const std::vector<double> &programme, const std::vector<double> &etalon, double cible)
{
    const double r = resumer(programme).mediane / resumer(etalon).mediane;
    sortie << QStringLiteral("rapport des médianes : %1 (cible ≤ %2) %3\n")
                  .arg(r, 0, 'f', 2)
                  .arg(cible, 0, 'f', 1)
                  .arg(banc::tenir(r <= cible) ? u"OK" : u"TROP LENT");
    sortie.flush();
}

// What a benchmark's main returns: 1 when a figure missed its target, so that
// a run that is too slow fails.
inline int fin_du_banc()
{
    if (banc::manquees == 0)
        return 0;
    sortie << QStringLiteral("%1 cible(s) manquée(s)\n").arg(banc::manquees);
    sortie.flush();
    return 1;
}

inline void rapport(const QString &nom, const std::vector<qint64> &mesures, double limite_ms,
                    tenue_par tenue = tenue_par::mediane, bool premiere = false)
{
    std::vector<double> v;
    for (const qint64 n : mesures)
        v.push_back(ms(n));
    rapport_ms(nom, v, limite_ms, tenue, premiere);
}

inline void rapport(const char *nom, const std::vector<qint64> &mesures, double limite_ms)
{
    rapport(QString::fromUtf8(nom), mesures, limite_ms);
}

// The event loop run for `duree_ms`, as a program runs while its user
// moves on to the screen that is timed next.
inline void laisser_tourner(int duree_ms)
{
    const QDeadlineTimer fin(duree_ms);
    while (!fin.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, int(std::max<qint64>(1, fin.remainingTime())));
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

// The same, each timing from the user's action to its result drawn on screen;
// what `avant` changed is drawn before the clock starts.
inline std::vector<qint64> mesurer_ecran(int fois, const std::function<void()> &avant,
                                         const std::function<void()> &action)
{
    std::vector<qint64> mesures;
    for (int i = 0; i < fois; ++i) {
        if (avant)
            avant();
        attendre_dessin();
        QElapsedTimer chrono;
        chrono.start();
        action();
        mesures.push_back(attendre_dessin(chrono));
    }
    return mesures;
}

// From `action` (which may run a modal window's loop) to the first shown
// window of type Fenetre drawn on screen; the window is then closed by
// `fermer` (by default as its title bar's close would, or hidden when it
// refuses). -1 when none showed.
template<class Fenetre>
qint64 mesurer_jusqu_a_fenetre(const std::function<void()> &action,
                               const std::function<void(Fenetre *)> &fermer = {})
{
    attendre_dessin();
    QElapsedTimer chrono;
    qint64 duree = -1;
    auto cherchee = [] () -> Fenetre * {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *f = qobject_cast<Fenetre *>(w); f && f->isVisible())
                return f;
        return nullptr;
    };
    // Looked for as soon as the event loop runs, inside the window's own loop.
    QTimer guet;
    guet.setInterval(0);
    QObject::connect(&guet, &QTimer::timeout, [&] {
        if (Fenetre *f = cherchee()) {
            guet.stop();
            duree = attendre_dessin(chrono);
            if (fermer)
                fermer(f);
            else if (!f->close())
                f->hide();
        }
    });
    guet.start();
    chrono.start();
    action();
    const QDeadlineTimer limite(10000);
    while (duree < 0 && !limite.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    return duree;
}

// `fois` times from `action` to the window of type Fenetre it opens drawn on
// screen; each window is closed and deleted before the next.
template<class Fenetre>
std::vector<qint64> mesurer_ouvertures(int fois, const std::function<void()> &action,
                                       const std::function<void(Fenetre *)> &fermer = {})
{
    std::vector<qint64> mesures;
    for (int i = 0; i < fois; ++i) {
        const qint64 d = mesurer_jusqu_a_fenetre<Fenetre>(action, fermer);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (d < 0) {
            std::printf("la fenêtre attendue ne s'est pas ouverte\n");
            break;
        }
        mesures.push_back(d);
    }
    return mesures;
}

// The demo application folder copied into `dossier`, its programs too when asked.
inline void copier_dossier_demo(const QString &dossier, bool avec_programmes)
{
    QDirIterator it(QStringLiteral(DOSSIER_APPLI_DEMO), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        const bool programme = QFileInfo(f).isExecutable();
        if (programme && !avec_programmes)
            continue;
        const QString c = QDir(dossier).filePath(QDir(QStringLiteral(DOSSIER_APPLI_DEMO)).relativeFilePath(f));
        QDir().mkpath(QFileInfo(c).absolutePath());
        QFile::copy(f, c);
    }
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

