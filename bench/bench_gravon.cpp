// Writing workshop figures, each from the user's action to its result drawn by
// the X server, on an X server only (xvfb-run):
//  - start-up, watched from outside on Gravon itself (the built program, in a
//    copy of the demo folder): from the process's start to its splash drawn,
//    beside a bare Qt window of the splash's size started the same way, and the
//    ratio of the medians; then from the click on the splash's OK to the main
//    screen and the book chooser drawn;
//  - page turn ("next", pressed) on 90-word pages with a picture;
//  - search in a 10,000-page book of 90-word pages: a word dropped on the
//    magnifier found on no page, and a click on it going round the book twice;
//    the first search once the book is opened (the page texts not yet read);
//  - the chooser over 500 books, opened and listed;
//  - resident memory once the first page is shown.

#include "noyau/demarrage.h"
#include "noyau/form1.h"
#include "noyau/selec_corpus.h"
#include "ui/bouton_image.h"
#include "ui/porteur_mot.h"

#include "application_banc.h"
#include "demarrage_x.h"
#include "livres_banc.h"
#include "outils_bench.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>

namespace {

// Gravon started again and again, alternating with the bare window.
void demarrages(ecran_x &x)
{
    QTemporaryDir copie;
    copier_dossier_demo(copie.path(), true);
    const QString gravon = copie.filePath(QStringLiteral("Gravon"));
    const QString nue = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("fenetre_nue"));
    const QSize accueil(376, 271);  // the splash: 5640 × 4065 twips
    const QSize ecran = x.taille_ecran(), choix(437, 295);  // the chooser: 6555 × 4425 twips
    const QPoint ok(315, 234);  // the middle of the splash's OK
    std::vector<double> t_gravon, t_nue, t_ok;
    for (int i = 0; i < 21; ++i) {
        {
            QProcess enfant;
            const double d = demarrer_jusqu_a_fenetres(x, enfant, nue, {}, {accueil});
            arreter(enfant);
            if (d > 0)
                t_nue.push_back(d);
        }
        QProcess enfant;
        const double d = demarrer_jusqu_a_fenetres(x, enfant, gravon, {}, {accueil});
        if (d > 0) {
            t_gravon.push_back(d);
            // The splash's OK once the load behind it is over, as a pupil who reads it first.
            QThread::msleep(300);
            const QPoint coin = x.position(accueil);
            x.oublier();
            const double clic = x.cliquer(coin + ok);
            const double fin = x.attendre_fenetres({ecran, choix}, 10000);
            if (fin > 0)
                t_ok.push_back(fin - clic);
        }
        arreter(enfant);
    }
    rapport_ms(QStringLiteral("Gravon, du lancement à l'accueil dessiné"), t_gravon, -1);
    rapport_ms(QStringLiteral("fenêtre Qt nue de même taille"), t_nue, -1);
    if (!t_gravon.empty() && !t_nue.empty())
        rapport_demarrage(t_gravon, t_nue, 1.3);
    rapport_ms(QStringLiteral("Gravon, clic sur OK de l'accueil jusqu'à l'écran principal et au choix du livre "
                              "dessinés (dont 200 ms d'attente voulue avant le choix du livre)"),
               t_ok, -1);
}

} // namespace

int main(int argc, char **argv)
{
    application_banc banc(argc, argv, QStringLiteral("Gravon"));
    if (!banc.prete())
        return 1;
    ecran_x x;
    if (!x.ok())
        return 1;
    demarrages(x);

    QTemporaryDir dossier;
    preparer_dossier_banc(dossier.path());
    const int nb_pages = 40;
    creer_livre_de_banc(dossier.filePath(QStringLiteral("quatre-vingt-dix mots.bib")), 90, nb_pages);
    creer_livre_de_banc(dossier.filePath(QStringLiteral("dix mille pages.bib")), 90, 10000);

    const auto gravon = demarrer_gravon(dossier.path());
    gravon::Form1 *f = gravon->ecran.get();
    f->demarrer_apres_accueil();
    f->findChild<QTimer *>(QStringLiteral("Timer1"))->stop();
    auto *suivante = f->findChild<bouton_image *>(QStringLiteral("Command3d4"));
    auto *loupe = f->findChild<bouton_image *>(QStringLiteral("Image5"));
    auto *porteur = f->findChild<PorteurMot *>(QStringLiteral("porteur"));
    f->ouvrir_livre(QStringLiteral("quatre-vingt-dix mots.bib"));
    attendre_dessin();
    const long memoire = memoire_residente_ko();

    std::vector<qint64> tours;
    for (int tour = 0; tour < 3; ++tour) {
        f->ouvrir_livre(QStringLiteral("quatre-vingt-dix mots.bib"));
        const auto t = mesurer_ecran(nb_pages - 1, {}, [suivante] {
            QTest::mousePress(suivante, Qt::LeftButton, {}, {4, 4});
            QTest::mouseRelease(suivante, Qt::LeftButton, {}, {4, 4});
        });
        tours.insert(tours.end(), t.begin(), t.end());
    }
    rapport("page suivante, 90 mots et image, jusqu'à la page dessinée", tours, 16);

    f->ouvrir_livre(QStringLiteral("dix mille pages.bib"));
    QLabel porte(f);  // the word carried, as a label of the page holds it
    porte.setGeometry(10, 10, 80, 30);
    porte.show();
    int i = 0;
    rapport("mot déposé sur la loupe, absent des 10 000 pages, jusqu'à la page dessinée",
            mesurer_ecran(
                15,
                [&] {
                    porte.setText(QStringLiteral(" zxq%1 ").arg(i++));  // a new word each time: a new search
                    porteur->porter(&porte, {});
                },
                [loupe] { QTest::mouseClick(loupe, Qt::LeftButton); }),
            30);
    rapport("clic sur la loupe, deux tours sans trouver, jusqu'à la page dessinée",
            mesurer_ecran(15, {}, [loupe] { QTest::mouseClick(loupe, Qt::LeftButton); }), -1);
    // The first search once the book is opened, as in a new run (nothing read
    // for an earlier search): the pupil reads the page drawn, takes a word and
    // carries it to the magnifier, which takes at least the pause given here.
    for (const int pause_ms : {300, 0}) {
        rapport(QStringLiteral("première recherche après l'ouverture du livre de 10 000 pages, mot déposé %1 ms "
                               "après la page dessinée, jusqu'à la page dessinée")
                    .arg(pause_ms),
                mesurer_ecran(
                    10,
                    [&] {
                        gravon->etat.textes_recherche = {};
                        f->ouvrir_livre(QStringLiteral("dix mille pages.bib"));
                        attendre_dessin();
                        QTest::qWait(pause_ms);
                        porte.setText(QStringLiteral(" zxq%1 ").arg(i++));
                        porteur->porter(&porte, {});
                    },
                    [loupe] { QTest::mouseClick(loupe, Qt::LeftButton); }),
                pause_ms > 0 ? 30 : -1);
    }

    for (int i = 0; i < 500; ++i)
        QFile::copy(dossier.filePath(QStringLiteral("quatre-vingt-dix mots.bib")),
                    dossier.filePath(QStringLiteral("livre %1.bib").arg(i, 3, 10, QLatin1Char('0'))));
    selec_corpus *choix = f->chooser();
    rapport("choix du livre ouvert et listé, 500 livres, jusqu'à la fenêtre dessinée",
            mesurer_ecran(15, [choix] { choix->hide(); }, [choix] { choix->montrer(but_choix::lire); }), 100);
    choix->hide();
    std::printf("mémoire résidente après la première page : %.1f Mo (cible ≤ 120 Mo)\n", memoire / 1024.0);
    return fin_du_banc();
}
