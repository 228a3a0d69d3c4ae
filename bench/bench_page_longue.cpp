// Reading screen, pages of thousands of words: the page turn ("next") from a
// short page to a page of 2,000, 20,000 and 100,000 words, from the click to the
// screen drawn (median and 90th percentile), and the resident memory after.
// Run on an X server (xvfb-run): the turn is timed until the X server has drawn it.

#include "lecture/exercices_sorbel.h"
#include "noyau/ch_corp_lec.h"
#include "noyau/demarrage.h"
#include "noyau/etat_sorbel.h"
#include "noyau/form1.h"
#include "base/jeu_enregistrements.h"
#include "base/schemas.h"
#include "ui/bouton_image.h"

#include "application_banc.h"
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

int main(int argc, char **argv)
{
    application_banc banc(argc, argv, QStringLiteral("Sorbel"));
    if (!banc.prete())
        return 1;

    QTemporaryDir dossier;
    copier_dossier_demo(dossier.path(), false);
    // Short page, long page, for each length.
    const int longueurs[] = {2000, 20000, 100000};
    const QString livre = dossier.filePath(QStringLiteral("long.bib"));
    {
        QList<ContenuPage> pages;
        for (const int n : longueurs)
            pages << ContenuPage{page(10, 0)} << ContenuPage{page(n, 1)};
        creer_livre_pages(livre, pages);
    }

    const auto sorbel = demarrer_sorbel(exercices_sorbel(), dossier.path());
    Form1 *f = sorbel->lecture.get();
    QWidget *suivant = f->findChild<QWidget *>(QStringLiteral("picture3"));  // "texte suivant"
    f->afficher_maximise();
    ch_corp_lec *choix = f->chooser();
    choix->montrer();
    attendre_dessin();
    choix->choisir_livre(int(choix->livres().indexOf(QStringLiteral("long.bib"))));
    choix->valider_livre();
    f->repaint();
    QCoreApplication::processEvents();
    const long memoire_avant = memoire_residente_ko();

    int page_courte = 1;
    for (const int n : longueurs) {
        const auto durees = mesurer_ecran(15, [&] { f->aller_au_texte(page_courte); }, [&] {
            QTest::mousePress(suivant, Qt::LeftButton, {}, {4, 4});
            QTest::mouseRelease(suivant, Qt::LeftButton, {}, {4, 4});
        });
        rapport(QStringLiteral("page suivante vers une page de %1 mots (%2 étiquettes), jusqu'à l'écran dessiné")
                    .arg(n)
                    .arg(f->nb_etiquettes()),
                durees, -1);
        page_courte += 2;
    }
    std::printf("mémoire résidente : %.1f Mo à l'ouverture du livre, %.1f Mo après les pages longues\n",
                memoire_avant / 1024.0, memoire_residente_ko() / 1024.0);
    return fin_du_banc();
}
