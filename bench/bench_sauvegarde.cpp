// Writing workshop figures, on an X server only (xvfb-run):
//  - a 90-word pupil's text saved as the last page of a 1,000-page book and
//    the page view showing it (without the dialogs and the dictionary update);
//  - the page editor opened on page 1,000 of that book, up to its screen drawn.

#include "noyau/demarrage.h"
#include "noyau/edit_corpus.h"
#include "noyau/form1.h"
#include "noyau/pages_gravon.h"
#include "noyau/sauvegarde_texte.h"
#include "texte_eleve/texte_eleve.h"
#include "ui/interface.h"

#include "livres_banc.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>

namespace {

void rapport(const char *quoi, std::vector<double> v, double cible)
{
    std::sort(v.begin(), v.end());
    std::printf("%s : médiane %.2f ms, 90e centile %.2f ms, max %.2f ms (%zu mesures, cible ≤ %.0f ms)\n", quoi,
                v[v.size() / 2], v[v.size() * 9 / 10], v.back(), v.size(), cible);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (!sur_serveur_x())
        return 1;
    app.setApplicationName(QStringLiteral("Gravon"));
    preparer_interface();

    QTemporaryDir dossier;
    preparer_dossier_banc(dossier.path());
    const QString livre = QStringLiteral("mille pages.bib");
    creer_livre_de_banc(dossier.filePath(livre), 90, 1000);

    const auto gravon = demarrer_gravon(dossier.path());
    gravon::Form1 *f = gravon->ecran.get();
    EtatGravon &etat = gravon->etat;
    f->demarrer_apres_accueil();
    f->Timer1->stop();
    QTest::qWaitForWindowExposed(f);

    // The pupil's text: 90 words as the labels hold them.
    QStringList legendes{legende_blanche};
    for (const QString &mot : page(90, 7).split(u' '))
        legendes << u' ' + mot + u' ';
    const QString texte = texte_a_sauver(legendes);

    std::vector<double> sauvegardes;
    for (int i = 0; i < 30; ++i) {
        // As the chooser leaves it: the book open on its first page.
        f->ouvrir_livre(livre);
        QCoreApplication::processEvents();
        QElapsedTimer t;
        t.start();
        if (!ajouter_page(f->Data1, etat, texte))
            return 2;
        f->Text1 = texte_page_courante(f->Data1);
        f->montrer_page_ajoutee();
        f->repaint();
        QGuiApplication::sync();
        sauvegardes.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    rapport("sauvegarde du texte (90 mots) en dernière page d'un livre de 1000 pages, affichée", sauvegardes, 50);

    std::vector<double> ouvertures;
    for (int i = 0; i < 30; ++i) {
        aller_a_page(f->Data1, etat, 1000);
        QElapsedTimer t;
        t.start();
        auto editeur = creer_edit_corpus(etat, f);
        editeur->show();
        editeur->repaint();
        QGuiApplication::sync();
        ouvertures.push_back(double(t.nsecsElapsed()) / 1e6);
        editeur.reset();
        QCoreApplication::processEvents();
    }
    rapport("éditeur de pages ouvert sur la page 1000 d'un livre de 1000 pages", ouvertures, 50);
    return 0;
}
