#include "application_banc.h"

#include "outils_bench.h"

#include <QFileInfo>

#include <cstdio>

namespace {

// What the user waits for is drawn by the X server: a benchmark runs on one
// (xvfb-run), never offscreen, where painting into memory flatters every figure.
bool sur_serveur_x()
{
    if (QGuiApplication::platformName() != u"xcb") {
        std::printf("à lancer sur un serveur X (xvfb-run), pas sur « %s »\n",
                    qPrintable(QGuiApplication::platformName()));
        return false;
    }
    std::printf("charge de la machine (1 min) : %s\n", qPrintable(charge_machine()));
    std::fflush(stdout);
    return true;
}

} // namespace

application_banc::application_banc(int &argc, char **argv, const QString &programme_imite)
    : programme_(argc, argv, QFileInfo(QString::fromLocal8Bit(argv[0])).fileName())
{
    if (!programme_.seule_copie()) {
        std::printf("ce banc tourne déjà : attendre qu'il finisse\n");
        return;
    }
    if (!programme_imite.isEmpty())
        QCoreApplication::setApplicationName(programme_imite);
    prete_ = sur_serveur_x();
}
