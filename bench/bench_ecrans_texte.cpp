// Opening the sentence-without-spaces and rebuilding screens on a page of 300
// words, from the construction to the screen shown and painted. Prints the
// median and the 90th percentile in milliseconds. Run under an X server.
#include "exercices_texte/Wespaces.h"
#include "exercices_texte/recons.h"
#include "noyau/etat_sorbel.h"
#include "ui/interface.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

const QStringList mots = {
    "le", "petit", "chat", "dort", "sur", "la", "chaise", "bleue", "et", "il", "rêve", "d'une", "souris",
    "grise", "qui", "court", "dans", "le", "jardin", "sous", "les", "grands", "arbres", "verts", "du", "matin"};

QString page_de_300_mots()
{
    QRandomGenerator g{7};
    QString t = QStringLiteral("Le");
    for (int i = 1; i < 300; ++i) {
        t += (i % 12 == 0) ? QStringLiteral(". Puis ") : (i % 7 == 0 ? QStringLiteral(", ") : QStringLiteral(" "));
        t += mots.at(int(g.bounded(mots.size())));
    }
    return t + QLatin1Char('.');
}

template<typename Ecran>
void mesurer(EtatSorbel &etat, const char *nom)
{
    std::vector<double> ms;
    for (int tour = 0; tour < 25; ++tour) {
        QElapsedTimer chrono;
        chrono.start();
        auto *ecran = new Ecran(etat, texte_exercice(etat));
        ecran->afficher_maximise();
        QTest::qWaitForWindowExposed(ecran);
        ecran->repaint();
        ms.push_back(chrono.nsecsElapsed() / 1e6);
        delete ecran;
        QCoreApplication::processEvents();
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-40s médiane %7.1f ms   p90 %7.1f ms\n", nom, ms[ms.size() / 2], ms[ms.size() * 9 / 10]);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    preparer_interface();
    EtatSorbel etat;
    etat.texte_copie = page_de_300_mots();
    mesurer<Wespaces>(etat, "ouverture de la phrase sans espaces");
    mesurer<recons>(etat, "ouverture de la reconstitution");
    return 0;
}
