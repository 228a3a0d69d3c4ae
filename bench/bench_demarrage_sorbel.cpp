// From the start of the process to the splash painted: the parent starts this
// program again as Sorbel's start-up and reads the moment the splash was first
// painted (both on the system's monotonic clock). Median of 15 starts.
// Run under an X server (xvfb-run).

#include "lecture/exercices_sorbel.h"
#include "appli/une_seule_instance.h"
#include "noyau/demarrage.h"
#include "noyau/intro.h"
#include "ui/interface.h"

#include <QApplication>
#include <QLockFile>
#include <QProcess>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

qint64 maintenant_ns()
{
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
}

// Reports the first paint of the splash.
class guetteur : public QObject
{
public:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        auto *w = qobject_cast<QWidget *>(o);
        if (e->type() == QEvent::Paint && w && qobject_cast<intro *>(w->window())) {
            std::printf("%lld\n", static_cast<long long>(maintenant_ns()));
            std::fflush(stdout);
            std::_Exit(0);
        }
        return false;
    }
};

int demarrer()
{
    std::fprintf(stderr, "%lld\n", static_cast<long long>(maintenant_ns()));
    int argc = 1;
    char nom[] = "Sorbel";
    char *argv[] = {nom, nullptr};
    // As Sorbel's main does.
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Sorbel"));
    const auto verrou = une_seule_instance(QStringLiteral("Sorbel"));
    if (!verrou)
        return 1;
    guetteur g;
    app.installEventFilter(&g);
    preparer_interface();
    const auto sorbel = demarrer_sorbel(exercices_sorbel(), QStringLiteral(DOSSIER_APPLI_DEMO));
    return app.exec();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--enfant") == 0)
        return demarrer();

    std::vector<double> durees, avant_main;
    for (int i = 0; i < 15; ++i) {
        QProcess enfant;
        const qint64 depart = maintenant_ns();
        enfant.start(QString::fromLocal8Bit(argv[0]), {QStringLiteral("--enfant")});
        if (!enfant.waitForFinished(30000))
            return 1;
        const qint64 peint = enfant.readAllStandardOutput().trimmed().toLongLong();
        const qint64 entree = enfant.readAllStandardError().split('\n').first().trimmed().toLongLong();
        if (peint > depart && entree > depart) {
            durees.push_back(double(peint - depart) / 1e6);
            avant_main.push_back(double(entree - depart) / 1e6);
        }
    }
    if (durees.empty())
        return 1;
    std::sort(durees.begin(), durees.end());
    std::sort(avant_main.begin(), avant_main.end());
    std::printf("démarrage jusqu'à l'accueil peint : médiane %.1f ms, max %.1f ms (%zu démarrages) ;"
                " dont chargement du programme jusqu'à main : médiane %.1f ms\n",
                durees[durees.size() / 2], durees.back(), durees.size(), avant_main[avant_main.size() / 2]);
    return 0;
}
