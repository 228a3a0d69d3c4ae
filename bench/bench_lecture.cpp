// Reading screen figures:
//  - page turn ("next") on pages of 90 words, from the click to the labels laid
//    out, the picture shown and the screen painted (median of many turns);
//  - resident memory once the first page is shown.
// Run under an X server (xvfb-run) or with QT_QPA_PLATFORM=offscreen.

#include "noyau/ch_corp_lec.h"
#include "lecture/exercices_sorbel.h"
#include "noyau/demarrage.h"
#include "noyau/form1.h"
#include "noyau/etat_sorbel.h"
#include "base/jeu_enregistrements.h"
#include "base/schemas.h"
#include "ui/bouton_image.h"
#include "ui/interface.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

#include <algorithm>
#include <cstdio>

namespace {

const QStringList mots = {
    "le", "petit", "chat", "dort", "sur", "la", "chaise", "bleue", "et", "il", "rêve", "d'une", "souris",
    "grise", "qui", "court", "dans", "le", "jardin", "sous", "les", "grands", "arbres", "verts", "du", "matin"};

QString page_de_90_mots(int graine)
{
    QRandomGenerator g{quint32(graine)};
    QString t;
    for (int i = 0; i < 90; ++i) {
        if (i)
            t += (i % 15 == 0) ? QStringLiteral(". ") : (i % 7 == 0 ? QStringLiteral(", ") : QStringLiteral(" "));
        t += mots.at(int(g.bounded(mots.size())));
    }
    return t + QLatin1Char('.');
}

long memoire_residente_ko()
{
    QFile f(QStringLiteral("/proc/self/status"));
    f.open(QIODevice::ReadOnly);
    for (const QByteArray &l : f.readAll().split('\n'))
        if (l.startsWith("VmRSS:"))
            return l.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Sorbel"));
    preparer_interface();

    // The demo folder, plus a book of 90-word pages with pictures.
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
    QDir().mkpath(dossier.filePath(QStringLiteral("images")));
    const int nb_pages = 60;
    for (int i = 0; i < 4; ++i) {
        QImage image(640, 480, QImage::Format_RGB32);
        image.fill(QColor::fromHsv(i * 80, 120, 240));
        QPainter p(&image);
        p.setBrush(Qt::yellow);
        p.drawEllipse(200 + i * 20, 120, 240, 240);
        p.end();
        image.save(dossier.filePath(QStringLiteral("images/banc%1.jpg").arg(i)), "JPG", 85);
    }
    const QString livre = dossier.filePath(QStringLiteral("banc d'essai.bib"));
    QFile::remove(livre);
    creer_base(livre, SorteBase::livre);
    {
        JeuEnregistrements jeu;
        jeu.ouvrir(livre, champs_livre::table);
        for (int i = 0; i < nb_pages; ++i) {
            jeu.ajouter();
            jeu.ecrire(champs_livre::texte, page_de_90_mots(i));
            jeu.ecrire(champs_livre::fichier_image, QStringLiteral("banc%1.jpg").arg(i % 4));
            jeu.mettre_a_jour();
        }
    }

    const auto sorbel = demarrer_sorbel(exercices_sorbel(), dossier.path());
    Form1 *f = sorbel->lecture.get();
    f->afficher_maximise();
    ch_corp_lec *choix = f->chooser();
    choix->montrer();
    QTest::qWaitForWindowExposed(f);
    choix->choisir_livre(int(choix->File1.indexOf(QStringLiteral("banc d'essai.bib"))));
    choix->valider_livre();
    f->repaint();
    QCoreApplication::processEvents();
    const long memoire = memoire_residente_ko();

    std::vector<double> durees;
    for (int tour = 0; tour < 3; ++tour) {
        f->aller_au_texte(1);
        QTest::qWait(150);
        for (int i = 1; i < nb_pages; ++i) {
            QElapsedTimer t;
            t.start();
            QTest::mousePress(f->picture3, Qt::LeftButton, {}, {4, 4});
            QTest::mouseRelease(f->picture3, Qt::LeftButton, {}, {4, 4});
            f->repaint();
            durees.push_back(double(t.nsecsElapsed()) / 1e6);
        }
    }
    std::sort(durees.begin(), durees.end());
    std::printf("page suivante (90 mots, image, dessin de l'écran) : médiane %.2f ms, 90e centile %.2f ms, max %.2f ms (%zu tours, %d étiquettes)\n",
                durees[durees.size() / 2], durees[durees.size() * 9 / 10], durees.back(), durees.size(),
                sorbel->etat.nb_etiquettes);
    std::printf("mémoire résidente après la première page : %.1f Mo\n", memoire / 1024.0);
    return 0;
}
