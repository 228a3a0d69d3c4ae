// Sorbel's resident memory over 100 openings and closings of each exercise
// screen, as a pupil opens them from the exercise page and leaves by the exit
// arrow: the growth after the first opening, per screen, and each opening's
// time from the click to the screen drawn (median and 90th percentile). On an
// X server only (xvfb-run); the demo application folder, a demo pupil.

#include "application_banc.h"
#include "sorbel_essai.h"
#include "exercices/cadre_exercice.h"

#include "livres_banc.h"

#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The screen opened over the page: a shown screen other than the page and the
// reading screen.
QPointer<QWidget> ecran_par_dessus(const QWidget *page, const QWidget *lecture)
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w != page && w != lecture && w->isVisible() && qobject_cast<ecran_maximise *>(w))
            return w;
    return nullptr;
}

// Opens the exercise of button `controle`, waits for it drawn, leaves it;
// the milliseconds to the screen drawn, -1 when it did not come or stayed.
double ouvrir_et_quitter(exo *page, const QWidget *lecture, const char *controle)
{
    auto *bouton = page->findChild<bouton_image *>(QString::fromLatin1(controle));
    QElapsedTimer chrono;
    chrono.start();
    cliquer_coin(bouton);
    QPointer<QWidget> ecran;
    if (!QTest::qWaitFor([&] { return bool(ecran = ecran_par_dessus(page, lecture)) && ecran->windowHandle()->isExposed(); },
                         10000))
        return -1;
    QCoreApplication::processEvents();
    QGuiApplication::sync();
    const double duree = double(chrono.nsecsElapsed()) / 1e6;
    if (auto *cadre = qobject_cast<cadre_exercice *>(ecran.data()))
        cliquer_coin(cadre->findChild<bouton_image *>(QStringLiteral("Image6")));
    else
        ecran->close();
    if (!QTest::qWaitFor([&] { return !ecran || !ecran->isVisible(); }, 10000))
        return -1;
    // What a closing leaves to delete later goes now, as the event loop would.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
    return duree;
}

} // namespace

int main(int argc, char **argv)
{
    application_banc banc(argc, argv, QStringLiteral("Sorbel"));
    if (!banc.prete())
        return 1;
    QTemporaryDir dossier;
    if (!copier_demo(dossier.path()))
        return 1;
    const auto sorbel = passer_accueil(dossier.path());
    if (!sorbel)
        return 1;
    const QPointer<exo> page = page_avec_eleve(*sorbel, QStringLiteral("Pompon le chat.bib"),
                                               QStringLiteral("Les Hiboux"), QStringLiteral("Lina"));
    if (!page) {
        std::printf("la page d'exercices n'est pas venue\n");
        return 1;
    }
    bool tout_va = true;
    for (const LigneExercice &ligne : exercices_sorbel()) {
        if (!ligne.ouvrir)
            continue;
        if (ouvrir_et_quitter(page, sorbel->lecture.get(), ligne.controle) < 0) {
            std::printf("%s : l'écran n'est pas venu\n", ligne.controle);
            tout_va = false;
            continue;
        }
        const long avant = memoire_residente_ko();
        std::vector<double> durees;
        for (int i = 0; i < 100; ++i)
            durees.push_back(ouvrir_et_quitter(page, sorbel->lecture.get(), ligne.controle));
        if (*std::min_element(durees.begin(), durees.end()) < 0) {
            std::printf("%s : un écran n'est pas venu ou n'est pas parti\n", ligne.controle);
            tout_va = false;
            continue;
        }
        const long apres = memoire_residente_ko();
        std::sort(durees.begin(), durees.end());
        std::printf("%-9s %-40s %+.1f Mo sur 100 ouvertures (%.1f → %.1f Mo), cible ≤ 5 Mo %s; "
                    "ouverture dessinée : médiane %.0f ms, 90e centile %.0f ms\n",
                    ligne.controle, qPrintable(ligne.info_bulle), (apres - avant) / 1024.0, avant / 1024.0,
                    apres / 1024.0, apres - avant <= 5 * 1024 ? "OK" : "TROP", durees[50], durees[90]);
        std::fflush(stdout);
    }
    return tout_va ? 0 : 1;
}
