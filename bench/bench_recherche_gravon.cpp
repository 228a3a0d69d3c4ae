// Gravon's page search in a 10,000-page book of 90-word pages with pictures,
// as the pupil waits for it: from the press that drops a carried word on the
// magnifier to the page shown and drawn by the X server. A new word found on no
// page (the whole book walked), a new word found, and the same word dropped
// again (the next page holding it). Median and 90th percentile. On an X server
// only (xvfb-run).

#include "noyau/demarrage.h"
#include "noyau/form1.h"
#include "ui/bouton_image.h"
#include "ui/porteur_mot.h"
#include "ui/programme.h"

#include "livres_banc.h"

#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

void creer_livre(const QString &chemin, int nb_pages)
{
    creer_base(chemin, SorteBase::livre);
    QList<QVariantMap> pages;
    for (int i = 0; i < nb_pages; ++i)
        pages.append({{champs_livre::texte, page(90, i)},
                      {champs_livre::fichier_image, QStringLiteral("banc%1.jpg").arg(i % 4)}});
    JeuEnregistrements jeu;
    jeu.ouvrir(chemin, champs_livre::table);
    jeu.ajouter_lot(pages);
}

// The press that drops `mot` on the magnifier, to the page drawn.
double deposer(gravon::Form1 *f, QLabel &porte, const QString &mot)
{
    porte.setText(mot);
    f->porteur->porter(&porte, QPixmap());
    QElapsedTimer t;
    t.start();
    QTest::mousePress(f->Image5, Qt::LeftButton, {}, {4, 4});
    QCoreApplication::processEvents();  // the repaints, as the event loop makes them
    QGuiApplication::sync();            // the X server has drawn what was sent
    const double duree = double(t.nsecsElapsed()) / 1e6;
    QTest::mouseRelease(f->Image5, Qt::LeftButton, {}, {4, 4});
    return duree;
}

void rapport(const char *quoi, std::vector<double> v, double cible)
{
    std::sort(v.begin(), v.end());
    std::printf("%s : médiane %.1f ms, 90e centile %.1f ms, max %.1f ms (%zu dépôts), cible ≤ %.0f ms\n", quoi,
                v[v.size() / 2], v[v.size() * 9 / 10], v.back(), v.size(), cible);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char **argv)
{
    programme appli(argc, argv, QStringLiteral("Gravon"));
    if (!sur_serveur_x())
        return 1;
    QTemporaryDir dossier;
    preparer_dossier_banc(dossier.path());
    const QString livre = QStringLiteral("dix mille pages.bib");
    creer_livre(dossier.filePath(livre), 10000);

    const auto gravon = demarrer_gravon(dossier.path());
    gravon::Form1 *f = gravon->ecran.get();
    f->demarrer_apres_accueil();
    f->Timer1->stop();
    (void)QTest::qWaitForWindowExposed(f);
    f->ouvrir_livre(livre);
    QTest::qWait(200);
    QFile charge(QStringLiteral("/proc/loadavg"));
    charge.open(QIODevice::ReadOnly);
    std::printf("charge de la machine : %s", charge.readAll().constData());

    QLabel porte(f);
    std::vector<double> absents, trouves, suivants;
    for (int i = 0; i < 21; ++i) {
        absents.push_back(deposer(f, porte, QStringLiteral(" zxq%1 ").arg(i)));
        // A new word each time: "tulipes", then "pommes", then "tulipes"...
        trouves.push_back(deposer(f, porte, i % 2 ? QStringLiteral(" pommes ") : QStringLiteral(" tulipes ")));
        suivants.push_back(deposer(f, porte, i % 2 ? QStringLiteral(" pommes ") : QStringLiteral(" tulipes ")));
    }
    rapport("mot déposé sur la loupe, absent des 10 000 pages", absents, 30);
    rapport("mot déposé sur la loupe, trouvé", trouves, 30);
    rapport("même mot déposé encore, page suivante qui le contient", suivants, 30);
    return 0;
}
