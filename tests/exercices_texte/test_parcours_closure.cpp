// The road of one run in the real program, in-process under X: Sorbel starts
// on a copy of the demo application folder, a demo book is chosen, the exercise page opens, a
// pupil is picked there, the cloze with dragged words is done with the mouse,
// the pupil leaves, and the mark is found in ELEVES.MDB and on the results page.

#include "application_essai.h"
#include "case_lue.h"
#include "controles_essai.h"
#include "sorbel_essai.h"

#include "base/jeu_enregistrements.h"
#include "exercices_texte/closure.h"
#include "noyau/ch_corp_lec.h"
#include "noyau/demarrage.h"
#include "noyau/exo.h"
#include "noyau/form1.h"
#include "ui/intro.h"
#include "noyau/etat_sorbel.h"
#include "noyau/results.h"
#include "ui/bouton_image.h"
#include "ui/etiquettes_mots.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

class TestParcoursClosure : public QObject
{
    Q_OBJECT

    QTemporaryDir dossier;



private slots:
    void parcours()
    {
        QVERIFY(dossier.isValid());
        QVERIFY(copier_demo(dossier.path()));
        const auto sorbel = passer_accueil(dossier.path());
        QVERIFY(sorbel);

        // The book.
        // The book, then the pupil picked on the exercise page.
        const QPointer<exo> page = page_avec_eleve(*sorbel, QStringLiteral("Pompon le chat.bib"),
                                                   QStringLiteral("Les Hiboux"), QStringLiteral("Lina"));
        QVERIFY(page);
        QCOMPARE(sorbel->etat.eleve_courant, QStringLiteral("Lina"));

        const QPointer<closure> ecran = ouvrir_depuis_page<closure>(page, QStringLiteral("closure sans écriture"));
        QVERIFY(ecran);
        QCOMPARE(controle<QLabel>(ecran, "nom_eleve")->text(), QStringLiteral("Lina"));
        QCOMPARE(ecran->voyants_verts(), 0);
        QCOMPARE(ecran->partie().nb_trous(), 6);

        // Every answer carried onto its blank with the mouse.
        for (int r = 0; r < ecran->partie().nb_trous(); ++r) {
            const QString mot = ecran->partie().reponses().at(r).mot();
            int trou = -1;
            for (int e = 0; e < ecran->partie().nb_etiquettes() && trou < 0; ++e)
                if (ecran->partie().est_trou(e) && sans_espaces_autour(ecran->partie().legende(e)) == mot)
                    trou = e;
            QVERIFY(trou > 0);
            cliquer_coin(controle<etiquette_mot>(ecran, "reponse_", r));
            QVERIFY(ecran->porteur().porte());
            cliquer_coin(controle<etiquettes_mots>(ecran, "etiquette1")->etiquette(trou));
        }
        QVERIFY(ecran->partie().complete());
        QCOMPARE(controle<QLabel>(ecran, "score_closure")->text(), QStringLiteral("6"));
        QVERIFY(controle<bouton_image>(ecran, "de")->isVisible());

        // Leaving writes the record.
        cliquer_coin(ecran, "Image6");
        QTRY_VERIFY(!ecran);
        {
            const CaseExercice c = case_lue(dossier.path(), 1);
            QCOMPARE(c.somme, 10);
            QCOMPARE(c.nombre, 1);
        }

        // The results page, from the exercise page's shortcut, shows it.
        QVERIFY(page && page->isVisible());
        const PageResultatsLue lue = lire_page_resultats([&] { cliquer_coin(page, "Image3", Qt::RightButton); });
        QCOMPARE(lue.notes.value(0), QStringLiteral("10"));
        QCOMPARE(lue.frequences.value(0), QStringLiteral("1"));
    }
};

QUOBREL_TEST_ECRAN(TestParcoursClosure)
#include "test_parcours_closure.moc"
