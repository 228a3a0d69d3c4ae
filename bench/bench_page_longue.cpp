// Reading screen, pages of thousands of words: the page turn ("next") from a
// short page to a page of 2,000, 20,000 and 100,000 words, from the click to the
// screen painted (median and 90th percentile), and the resident memory after.
// Run under an X server (xvfb-run) or with QT_QPA_PLATFORM=offscreen.

#include "lecture/exercices_sorbel.h"
#include "noyau/ch_corp_lec.h"
#include "noyau/demarrage.h"
#include "noyau/etat_sorbel.h"
#include "noyau/form1.h"
#include "base/jeu_enregistrements.h"
#include "base/schemas.h"
#include "ui/bouton_image.h"
#include "ui/interface.h"

#include "livres_banc.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QString page_de(int nb_mots)
{
    static const QStringList mots = {"le", "petit", "chat", "dort", "sur", "la", "chaise", "bleue", "et", "il",
                                     "rêve", "d'une", "souris", "grise", "qui", "court", "dans", "le", "jardin"};
    QString t;
    t.reserve(nb_mots * 7);
    for (int i = 0; i < nb_mots; ++i) {
        if (i)
            t += (i % 12 == 0) ? QStringLiteral(". ") : QStringLiteral(" ");
        t += mots.at(i % mots.size());
    }
    return t + QLatin1Char('.');
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Sorbel"));
    preparer_interface();

    QTemporaryDir dossier;
    QDirIterator it(QStringLiteral(DOSSIER_APPLI_DEMO), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString f = it.next();
        if (QFileInfo(f).isExecutable())
            continue;
        const QString c = dossier.filePath(QDir(QStringLiteral(DOSSIER_APPLI_DEMO)).relativeFilePath(f));
        QDir().mkpath(QFileInfo(c).absolutePath());
        QFile::copy(f, c);
    }
    // Short page, long page, for each length.
    const int longueurs[] = {2000, 20000, 100000};
    const QString livre = dossier.filePath(QStringLiteral("long.bib"));
    creer_base(livre, SorteBase::livre);
    {
        JeuEnregistrements jeu;
        jeu.ouvrir(livre, champs_livre::table);
        for (const int n : longueurs) {
            for (const QString &texte : {page_de(10), page_de(n)}) {
                jeu.ajouter();
                jeu.ecrire(champs_livre::texte, texte);
                jeu.mettre_a_jour();
            }
        }
    }

    const auto sorbel = demarrer_sorbel(exercices_sorbel(), dossier.path());
    Form1 *f = sorbel->lecture.get();
    f->afficher_maximise();
    ch_corp_lec *choix = f->chooser();
    choix->montrer();
    QTest::qWaitForWindowExposed(f);
    choix->choisir_livre(int(choix->File1.indexOf(QStringLiteral("long.bib"))));
    choix->valider_livre();
    f->repaint();
    QCoreApplication::processEvents();
    const long memoire_avant = memoire_residente_ko();

    int page_courte = 1;
    for (const int n : longueurs) {
        std::vector<double> durees;
        for (int tour = 0; tour < 15; ++tour) {
            f->aller_au_texte(page_courte);
            f->repaint();
            QCoreApplication::processEvents();
            QElapsedTimer t;
            t.start();
            QTest::mousePress(f->picture3, Qt::LeftButton, {}, {4, 4});
            QTest::mouseRelease(f->picture3, Qt::LeftButton, {}, {4, 4});
            f->repaint();
            durees.push_back(double(t.nsecsElapsed()) / 1e6);
        }
        std::sort(durees.begin(), durees.end());
        std::printf("page suivante vers une page de %d mots : médiane %.1f ms, 90e centile %.1f ms (%zu tours, %d étiquettes)\n",
                    n, durees[durees.size() / 2], durees[durees.size() * 9 / 10], durees.size(),
                    sorbel->etat.nb_etiquettes);
        page_courte += 2;
    }
    std::printf("mémoire résidente : %.1f Mo à l'ouverture du livre, %.1f Mo après les pages longues\n",
                memoire_avant / 1024.0, memoire_residente_ko() / 1024.0);
    return 0;
}
