// The corpus editor's word count on large books, as the teacher waits for it:
// from the click on "analyse lexicale du livre" to the count window drawn by
// the X server, on a book of 1,000 pages (about 72,000 distinct words) and one
// of 4,000 pages (about 197,000), 90 words a page drawn with a skew as in real
// texts; and the resident memory after three counts of the 1,000-page book.
// Median and 90th percentile. On an X server only (xvfb-run).

#include "corpus/demarrage_corpus.h"
#include "base/jeu_enregistrements.h"
#include "base/schemas.h"
#include "pages/ecran_pages.h"

#include "application_banc.h"
#include "livres_banc.h"
#include "outils_bench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <cstdio>
#include <random>

#include <malloc.h>

namespace {

// Pages of 90 words from a vocabulary of 350,000, a few words frequent and
// many rare: 1,000 pages hold about 72,000 distinct words, 4,000 about 197,000.
void creer_livres(const QString &dossier, const QList<QPair<QString, int>> &livres)
{
    const QStringList mots = mots_generes(350000);
    for (const auto &[fichier, nb_pages] : livres) {
        const QString chemin = QDir(dossier).filePath(fichier);
        std::mt19937 alea(3);
        std::uniform_real_distribution<double> u(0, 1);
        QList<ContenuPage> pages;
        for (int p = 0; p < nb_pages; ++p) {
            QString texte;
            for (int m = 0; m < 90; ++m) {
                texte += mots[int(std::pow(u(alea), 2.0) * mots.size()) % mots.size()];
                texte += (m % 12 == 11) ? QStringLiteral(".\r\n") : QStringLiteral(" ");
            }
            pages << ContenuPage{texte};
        }
        creer_livre_pages(chemin, pages);
    }
}

// One count: the click on the button, then, inside the count window's own
// loop, the milliseconds until that window is drawn; it is closed by "Retour".
double un_comptage(ecran_pages &ecran, QString &mots_differents)
{
    auto *bouton = ecran.findChild<QPushButton *>(QStringLiteral("ana_corpus"));
    QElapsedTimer chrono;
    double duree = -1;
    QTimer guet;
    guet.setInterval(0);
    QObject::connect(&guet, &QTimer::timeout, [&] {
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() != u"Form2" || !w->isVisible() || !w->windowHandle() || !w->windowHandle()->isExposed())
                continue;
            QCoreApplication::processEvents();  // the paint the exposure asked for
            QGuiApplication::sync();            // the X server has drawn it
            duree = double(chrono.nsecsElapsed()) / 1e6;
            guet.stop();
            mots_differents = w->findChild<QLabel *>(QStringLiteral("Label1"))->text();
            w->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
            return;
        }
    });
    guet.start();
    chrono.start();
    QTest::mouseClick(bouton, Qt::LeftButton);
    guet.stop();
    return duree;
}

void rapporter(const char *nom, const std::vector<double> &v, double cible)
{
    std::fflush(stdout);
    rapport_ms(QString::fromUtf8(nom), v, cible);
}

} // namespace

int main(int argc, char **argv)
{
    application_banc banc(argc, argv, QStringLiteral("corpus"));
    if (!banc.prete())
        return 1;
    QTemporaryDir dossier;
    preparer_dossier_banc(dossier.path());
    const QString mille = QStringLiteral("mille pages.bib"), quatre_mille = QStringLiteral("quatre mille pages.bib");
    creer_livres(dossier.path(), {{mille, 1000}, {quatre_mille, 4000}});
    malloc_trim(0);  // what making the books left behind is not the editor's
    std::printf("charge de la machine (1 min), les livres faits : %s\n", qPrintable(charge_machine()));

    Corpus corpus(dossier.path() + u'/', {});
    ecran_pages &ecran = corpus.ecran();
    ecran.show();
    if (!QTest::qWaitForWindowExposed(&ecran))
        return 1;
    const struct {
        QString fichier;
        const char *nom;
        int fois;
        double cible;
    } livres[] = {{mille, "1 000 pages, du clic à la fenêtre dessinée", 15, 300},
                  {quatre_mille, "4 000 pages, du clic à la fenêtre dessinée", 9, 1000}};
    for (const auto &l : livres) {
        ecran.ouvrir_livre(l.fichier, true);
        const long avant = memoire_residente_ko();
        std::vector<double> durees;
        QString mots_differents;
        for (int i = 0; i < l.fois; ++i) {
            durees.push_back(un_comptage(ecran, mots_differents));
            if (i == 2 && l.fichier == mille)
                std::printf("mémoire résidente après trois comptages de 1 000 pages : %.1f Mo (%.1f Mo avant), "
                            "cible ≤ 70 Mo\n", memoire_residente_ko() / 1024.0, avant / 1024.0);
        }
        std::printf("%s mots différents\n", qPrintable(mots_differents));
        rapporter(l.nom, durees, l.cible);
        ecran.fermer_livre();
    }
    return fin_du_banc();
}
