// Reading screen figures, on an X server only (xvfb-run): the offscreen platform
// paints into memory and would flatter both figures.
//  - page turn ("next") on pages of 90 and of 300 words of French text, from the
//    press on the arrow to the screen painted and the X server done with it:
//    median and 90th percentile;
//  - resident memory once the first page is shown, and where it goes
//    (--memoire: the largest mappings).

#include "noyau/ch_corp_lec.h"
#include "lecture/exercices_sorbel.h"
#include "noyau/demarrage.h"
#include "noyau/form1.h"
#include "noyau/etat_sorbel.h"
#include "base/jeu_enregistrements.h"
#include "base/schemas.h"
#include "ui/bouton_image.h"

#include "application_banc.h"
#include "livres_banc.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QMap>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <algorithm>
#include <cstdio>
#include <ctime>

#include <malloc.h>

namespace {

// The time the program's main thread computed, apart from the waits a
// loaded machine adds to the figures above.
double temps_processeur_ms()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

// The largest mappings of the process by resident size (from /proc/self/smaps).
void detailler_memoire()
{
    QFile f(QStringLiteral("/proc/self/smaps"));
    f.open(QIODevice::ReadOnly);
    QMap<QString, long> par_nom;
    QString nom;
    for (const QByteArray &l : f.readAll().split('\n')) {
        const QList<QByteArray> champs = l.simplified().split(' ');
        if (champs.size() >= 5 && champs[0].contains('-') && !l.startsWith("Rss")) {
            nom = champs.size() >= 6 ? QString::fromUtf8(champs[5]) : QStringLiteral("[anonyme]");
        } else if (l.startsWith("Rss:")) {
            par_nom[nom] += champs.value(1).toLong();
        }
    }
    QList<QPair<long, QString>> tri;
    for (auto it = par_nom.begin(); it != par_nom.end(); ++it)
        tri.append({it.value(), it.key()});
    std::sort(tri.begin(), tri.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (int i = 0; i < std::min<qsizetype>(12, tri.size()); ++i)
        std::printf("  %7.1f Mo  %s\n", tri[i].first / 1024.0, qPrintable(tri[i].second));
    // Anonymous mappings one by one: thread stacks and malloc arenas show here.
    QString plage;
    for (const QByteArray &l : QByteArray(f.seek(0) ? f.readAll() : QByteArray()).split('\n')) {
        const QList<QByteArray> champs = l.simplified().split(' ');
        if (champs.size() >= 5 && champs[0].contains('-') && !l.startsWith("Rss")) {
            plage = champs.size() >= 6 ? QString() : QString::fromUtf8(champs[0]);
        } else if (l.startsWith("Rss:") && !plage.isEmpty() && champs.value(1).toLong() >= 256) {
            std::printf("  %7.1f Mo  anonyme %s\n", champs.value(1).toLong() / 1024.0, qPrintable(plage));
        }
    }
    QDir taches(QStringLiteral("/proc/self/task"));
    QStringList fils;
    for (const QString &t : taches.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile c(taches.filePath(t + QStringLiteral("/comm")));
        c.open(QIODevice::ReadOnly);
        fils << QString::fromUtf8(c.readAll()).trimmed();
    }
    std::printf("  fils : %s\n", qPrintable(fils.join(QStringLiteral(", "))));
    // The C library's arenas (the main one and one per thread that allocated).
    std::fflush(stdout);
    malloc_stats();
}

} // namespace

int main(int argc, char **argv)
{
    application_banc banc(argc, argv, QStringLiteral("Sorbel"));
    if (!banc.prete())
        return 1;

    // The demo folder, plus two books with pictures.
    QTemporaryDir dossier;
    preparer_dossier_banc(dossier.path());
    const int nb_pages = 40;
    const struct {
        int mots;
        QString fichier;
    } livres[] = {{90, QStringLiteral("quatre-vingt-dix mots.bib")}, {300, QStringLiteral("trois cents mots.bib")}};
    for (const auto &l : livres)
        creer_livre_de_banc(dossier.filePath(l.fichier), l.mots, nb_pages);

    const auto sorbel = demarrer_sorbel(exercices_sorbel(), dossier.path());
    Form1 *f = sorbel->lecture.get();
    QWidget *suivant = f->findChild<QWidget *>(QStringLiteral("picture3"));  // "texte suivant"
    f->afficher_maximise();
    attendre_dessin();
    long memoire = -1;
    for (const auto &l : livres) {
        ch_corp_lec *choix = f->chooser();
        choix->montrer();
        choix->choisir_livre(int(choix->livres().indexOf(l.fichier)));
        choix->valider_livre();
        attendre_dessin();
        if (memoire < 0)
            memoire = memoire_residente_ko();

        std::vector<double> durees, processeur;
        for (int tour = 0; tour < 3; ++tour) {
            f->aller_au_texte(1);
            QTest::qWait(150);
            for (int i = 1; i < nb_pages; ++i) {
                attendre_dessin();
                QElapsedTimer t;
                t.start();
                const double cpu_avant = temps_processeur_ms();
                QTest::mousePress(suivant, Qt::LeftButton, {}, {4, 4});
                QTest::mouseRelease(suivant, Qt::LeftButton, {}, {4, 4});
                durees.push_back(ms(attendre_dessin(t)));
                processeur.push_back(temps_processeur_ms() - cpu_avant);
            }
        }
        const chiffres c = resumer(durees);
        const chiffres p = resumer(processeur);
        std::printf("page suivante, %d mots (image, écran dessiné) : médiane %.2f ms, 90e centile %.2f ms, "
                    "max %.2f ms (%zu tours, %d étiquettes); temps processeur du fil principal : médiane %.2f ms, "
                    "90e centile %.2f ms\n",
                    l.mots, c.mediane, c.p90, c.max, durees.size(), f->nb_etiquettes(), p.mediane, p.p90);
    }
    std::printf("mémoire résidente après la première page : %.1f Mo\n", memoire / 1024.0);
    if (QCoreApplication::arguments().contains(QStringLiteral("--memoire")))
        detailler_memoire();
    return fin_du_banc();
}
