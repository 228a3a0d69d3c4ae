// Writing workshop figures, on an X server only (xvfb-run), up to the screen
// drawn by the X server:
//  - a 90-word pupil's text saved as the last page of a 1,000-page book and
//    the page view showing it (the store and the view, without the questions
//    the save asks and the dictionary update);
//  - the page editor opened on page 1,000 of that book.

#include "noyau/demarrage.h"
#include "noyau/edit_corpus.h"
#include "noyau/form1.h"
#include "noyau/sauvegarde_texte.h"
#include "texte_eleve/texte_eleve.h"

#include "application_banc.h"
#include "livres_banc.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>

int main(int argc, char **argv)
{
    application_banc banc(argc, argv, QStringLiteral("Gravon"));
    if (!banc.prete())
        return 1;

    QTemporaryDir dossier;
    preparer_dossier_banc(dossier.path());
    const QString livre = QStringLiteral("mille pages.bib");
    creer_livre_de_banc(dossier.filePath(livre), 90, 1000);

    const auto gravon = demarrer_gravon(dossier.path());
    gravon::Form1 *f = gravon->ecran.get();
    EtatGravon &etat = gravon->etat;
    f->demarrer_apres_accueil();
    f->findChild<QTimer *>(QStringLiteral("Timer1"))->stop();
    attendre_dessin();

    // The pupil's text: 90 words as the labels hold them.
    QStringList legendes{legende_blanche};
    for (const QString &mot : page(90, 7).split(u' '))
        legendes << u' ' + mot + u' ';
    const QString texte = texte_a_sauver(legendes);

    bool ajoutee = true;
    rapport("sauvegarde du texte (90 mots) en dernière page d'un livre de 1000 pages, jusqu'à la page dessinée",
            mesurer_ecran(
                30,
                [&] {
                    // As the chooser leaves it: the book open on its first page.
                    f->ouvrir_livre(livre);
                },
                [&] {
                    ajoutee = ajoutee && f->stocker_page(texte);
                    f->montrer_page_ajoutee();
                }),
            50);
    if (!ajoutee)
        return 2;

    std::unique_ptr<QWidget> editeur;
    rapport("éditeur de pages ouvert sur la page 1000 d'un livre de 1000 pages, jusqu'à l'écran dessiné",
            mesurer_ecran(
                30,
                [&] { editeur.reset(); },
                [&] {
                    editeur = creer_edit_corpus(etat, 1000, f);  // the page the pupil reads
                    editeur->show();
                }),
            50);
    editeur.reset();
    return fin_du_banc();
}
