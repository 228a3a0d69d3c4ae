// Writing workshop figures, on an X server only (xvfb-run):
//  - page turn ("next", pressed) on 90-word pages with a picture, from the press
//    to the labels and the picture painted;
//  - search in a 1,000-page book of 90-word pages: a dropped word on no page,
//    and a click going round the book twice without a match;
//  - the chooser over 500 books, opened and listed;
//  - resident memory once the first page is shown;
//  - start-up with a 50,000-word dictionary, from starting a process to the
//    main screen ready behind the splash (its load lists the first theme and
//    "animaux"): this program started again in the start-up's own mode, which
//    runs what Gravon's main runs and says when the load is over.

#include "noyau/demarrage.h"
#include "noyau/form1.h"
#include "noyau/selec_corpus.h"
#include "ui/bouton_image.h"
#include "ui/interface.h"

#include "dico_banc.h"
#include "livres_banc.h"
#include "outils_bench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

void rapport(const char *quoi, std::vector<double> v, double cible)
{
    std::sort(v.begin(), v.end());
    std::printf("%s : médiane %.2f ms, 90e centile %.2f ms, max %.2f ms (%zu mesures, cible ≤ %.0f ms)\n", quoi,
                v[v.size() / 2], v[v.size() * 9 / 10], v.back(), v.size(), cible);
}

double mesurer(const std::function<void()> &action, QWidget *ecran)
{
    QElapsedTimer t;
    t.start();
    action();
    ecran->repaint();
    QGuiApplication::sync();  // the X server has drawn what was sent
    return double(t.nsecsElapsed()) / 1e6;
}

// The start-up's own mode: Gravon's load on `dossier`, then "pret" and the
// count of words it listed.
int charger_seulement(const QString &dossier)
{
    preparer_interface();
    const auto gravon = demarrer_gravon(dossier);
    const auto *liste = gravon->ecran->findChild<QListWidget *>(QStringLiteral("List1"));
    std::printf("pret %d\n", liste ? liste->count() : -1);
    std::fflush(stdout);
    return 0;
}

// Starts this program in its start-up mode on `dossier` and returns the
// milliseconds until it says its load is over; -1 on failure.
double demarrage_jusqu_a_pret(const QString &dossier, QString *dit)
{
    QProcess enfant;
    QElapsedTimer t;
    t.start();
    enfant.start(QCoreApplication::applicationFilePath(), {QStringLiteral("chargement"), dossier});
    QByteArray lu;
    while (!lu.contains('\n') && enfant.waitForReadyRead(20000))
        lu += enfant.readAllStandardOutput();
    const double duree = lu.startsWith("pret") ? double(t.nsecsElapsed()) / 1e6 : -1;
    enfant.waitForFinished(20000);
    if (dit)
        *dit = QString::fromUtf8(lu).trimmed();
    return duree;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc == 3 && QByteArray(argv[1]) == "chargement") {
        app.setApplicationName(QStringLiteral("Gravon"));
        return charger_seulement(QString::fromLocal8Bit(argv[2]));
    }
    if (!sur_serveur_x())
        return 1;
    app.setApplicationName(QStringLiteral("Gravon"));
    preparer_interface();

    QTemporaryDir dossier;
    preparer_dossier_banc(dossier.path());
    const int nb_pages = 40;
    creer_livre_de_banc(dossier.filePath(QStringLiteral("quatre-vingt-dix mots.bib")), 90, nb_pages);
    creer_livre_de_banc(dossier.filePath(QStringLiteral("mille pages.bib")), 90, 1000);

    const auto gravon = demarrer_gravon(dossier.path());
    gravon::Form1 *f = gravon->ecran.get();
    f->demarrer_apres_accueil();
    f->Timer1->stop();
    QTest::qWaitForWindowExposed(f);
    f->ouvrir_livre(QStringLiteral("quatre-vingt-dix mots.bib"));
    f->repaint();
    QCoreApplication::processEvents();
    const long memoire = memoire_residente_ko();

    std::vector<double> tours;
    for (int tour = 0; tour < 3; ++tour) {
        f->ouvrir_livre(QStringLiteral("quatre-vingt-dix mots.bib"));
        QTest::qWait(100);
        for (int i = 1; i < nb_pages; ++i)
            tours.push_back(mesurer([f] { QTest::mousePress(f->Command3d4, Qt::LeftButton, {}, {4, 4}); }, f));
    }
    QTest::mouseRelease(f->Command3d4, Qt::LeftButton, {}, {4, 4});
    rapport("page suivante, 90 mots et image", tours, 16);

    f->ouvrir_livre(QStringLiteral("mille pages.bib"));
    QLabel porte(f);  // what a carried label holds
    std::vector<double> depots, clics;
    for (int i = 0; i < 15; ++i) {
        porte.setText(QStringLiteral(" zxq%1 ").arg(i));  // a new word each time: a new search
        depots.push_back(mesurer([&] { f->deposer_sur_recherche(&porte); }, f));
        clics.push_back(mesurer([f] { f->cliquer_recherche(); }, f));
    }
    rapport("recherche déposée, mot absent des 1000 pages", depots, 50);
    rapport("clic de recherche, deux tours sans trouver", clics, 100);

    for (int i = 0; i < 500; ++i)
        QFile::copy(dossier.filePath(QStringLiteral("quatre-vingt-dix mots.bib")),
                    dossier.filePath(QStringLiteral("livre %1.bib").arg(i, 3, 10, QLatin1Char('0'))));
    selec_corpus *choix = f->chooser();
    std::vector<double> ouvertures;
    for (int i = 0; i < 15; ++i) {
        ouvertures.push_back(mesurer([choix] { choix->montrer(1); }, choix));
        choix->hide();
    }
    rapport("choix du livre ouvert et listé, 500 livres", ouvertures, 100);
    std::printf("mémoire résidente après la première page : %.1f Mo (cible ≤ 120 Mo)\n", memoire / 1024.0);

    QTemporaryDir grand;
    preparer_dossier_banc(grand.path());
    if (!creer_dico_banc(grand.path(), mots_francais(mots_banc)))
        return 1;
    std::vector<double> demarrages;
    QString dit;
    for (int i = 0; i < 11; ++i) {
        const double d = demarrage_jusqu_a_pret(grand.path(), &dit);
        if (d < 0) {
            std::printf("le démarrage n'a pas abouti : « %s »\n", qPrintable(dit));
            return 1;
        }
        demarrages.push_back(d);
    }
    std::printf("(%s : mots listés par le chargement)\n", qPrintable(dit));
    rapport("du lancement à l'écran prêt derrière l'accueil, DICO.MDB de 50 000 mots", demarrages, 1000);
    return 0;
}
