#include "application_essai.h"
#include "classe_essai.h"
#include "impression_essai.h"
#include "noyau/results.h"
#include "ui/bouton_image.h"

#include <QLabel>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTest>


class TestResults : public QObject
{
    Q_OBJECT
private slots:
    void page_de_l_eleve()
    {
        classe_essai c;
        c.groupe(QStringLiteral("CP"));
        c.eleve(QStringLiteral("CP"), QStringLiteral("Léa"), 3, 17, 2);
        c.eleve(QStringLiteral("CP"), QStringLiteral("Tom"), 1, 30, 3);
        c.etat.groupe_courant = QStringLiteral("CP");
        c.etat.eleve_courant = QStringLiteral("léa");  // found as the database compares text

        results page(c.etat);
        QCOMPARE(page.Label1->text(), QStringLiteral("Léa"));
        QCOMPARE(page.nom_grp->text(), QStringLiteral("CP"));
        QCOMPARE(page.notes[2]->text(), QStringLiteral("8"));
        QCOMPARE(page.barres[2]->text(), QString(16, QLatin1Char(' ')));
        QVERIFY(!page.barres[2]->isHidden());
        QCOMPARE(page.barres[2]->width(), page.cadres[2]->width() * 16 / 20);
        QCOMPARE(page.barres[2]->palette().color(QPalette::Window), QColor(0, 255, 0));
        QCOMPARE(page.frequences[2]->text(), QStringLiteral("2"));
        for (int r : {0, 1, 3, 4, 5, 6}) {
            QCOMPARE(page.notes[r]->text(), QStringLiteral("0"));
            QVERIFY(page.barres[r]->isHidden());
            QCOMPARE(page.frequences[r]->text(), QStringLiteral("0"));
        }
        QVERIFY(!page.Label17->isHidden());
    }

    void page_du_groupe()
    {
        classe_essai c;
        c.groupe(QStringLiteral("CE1"));
        c.eleve(QStringLiteral("CE1"), QStringLiteral("A"), 1, 20, 2);
        c.eleve(QStringLiteral("CE1"), QStringLiteral("B"), 1, 3, 1);
        c.eleve(QStringLiteral("CE2"), QStringLiteral("C"), 1, 0, 5);  // another group
        c.etat.groupe_courant = QStringLiteral("CE1");
        c.etat.mode_groupe = 1;

        results page(c.etat);
        QCOMPARE(page.notes[0]->text(), QStringLiteral("7"));
        QCOMPARE(page.barres[0]->text(), QString(14, QLatin1Char(' ')));
        QCOMPARE(page.barres[0]->palette().color(QPalette::Window), QColor(0, 0, 255));
        QCOMPARE(page.notes[6]->text(), QStringLiteral("0"));
        QVERIFY(page.barres[6]->isHidden());
        // Hidden on the group page: the frequency column, its heading and the pupil name.
        QVERIFY(page.Label1->isHidden());
        QVERIFY(page.Label17->isHidden());
        for (QLabel *f : page.frequences)
            QVERIFY(f->isHidden());
        QVERIFY(!page.nom_grp->isHidden());
        QCOMPARE(page.nom_grp->text(), QStringLiteral("CE1"));
    }

    void aucune_fiche_aucun_chiffre_d_un_autre()
    {
        classe_essai c;
        c.eleve(QStringLiteral("CP"), QStringLiteral("Léa"), 1, 30, 3);
        c.etat.groupe_courant = QStringLiteral("CP");
        c.etat.eleve_courant = QStringLiteral("?");  // the right-click shortcut with no pupil

        results page(c.etat);
        QVERIFY(page.erreur_lecture().isEmpty());
        QCOMPARE(page.Label1->text(), QStringLiteral("?"));
        for (int r = 0; r < nb_lignes_resultats; ++r) {
            QCOMPARE(page.notes[r]->text(), QStringLiteral("0"));
            QVERIFY(page.barres[r]->isHidden());
            QCOMPARE(page.frequences[r]->text(), QStringLiteral("0"));
        }
    }

    void chaque_ouverture_relit_la_table()
    {
        classe_essai c;
        c.eleve(QStringLiteral("CP"), QStringLiteral("Léa"), 2, 5, 1);
        c.etat.groupe_courant = QStringLiteral("CP");
        c.etat.eleve_courant = QStringLiteral("Léa");
        QCOMPARE(results(c.etat).notes[1]->text(), QStringLiteral("5"));
        BaseEleves autre;
        QVERIFY(autre.ouvrir(c.etat.dossier_appli) && autre.choisir(QStringLiteral("CP"), QStringLiteral("Léa")));
        QCOMPARE(autre.ajouter_a_case(2, {10, 1}), BaseEleves::Ecriture::ecrite);
        QCOMPARE(results(c.etat).notes[1]->text(), QStringLiteral("7"));
    }

    void base_absente_message_en_francais()
    {
        classe_essai c;
        QFile::remove(c.etat.dossier_appli + nom_base_eleves);
        c.etat.groupe_courant = QStringLiteral("CP");
        c.etat.eleve_courant = QStringLiteral("Léa");
        results page(c.etat);
        QVERIFY(!page.erreur_lecture().isEmpty());
        QCOMPARE(page.notes[0]->text(), QStringLiteral("0"));
    }

    void impression_en_pdf()
    {
        classe_essai c;
        c.eleve(QStringLiteral("CP"), QStringLiteral("Léa"), 3, 17, 2);
        c.etat.groupe_courant = QStringLiteral("CP");
        c.etat.eleve_courant = QStringLiteral("Léa");
        results page(c.etat);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        const QColor fond = page.palette().color(QPalette::Window);

        QPrinter imprimante(QPrinter::HighResolution);
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = c.dossier.filePath(QStringLiteral("resultats.pdf"));
        imprimante.setOutputFileName(pdf);
        page.imprimer(imprimante);

        const QString texte = texte_pdf(pdf);
        QVERIFY2(texte.contains(QStringLiteral("Léa")), qPrintable(texte));
        QVERIFY(texte.contains(QStringLiteral("Closure sans écriture")));
        QVERIFY(texte.contains(QStringLiteral("Dictée de mots")));
        QVERIFY(texte.contains(QStringLiteral("8")));
        QVERIFY(texte.contains(QStringLiteral("liste des mots que l'élève écrit sans erreur")));
        QVERIFY(!texte.contains(QStringLiteral("Imprimer")));
        // The screen looks as before.
        QVERIFY(page.Command2->isVisible());
        QVERIFY(page.fleche_fermer()->isVisible());
        QCOMPARE(page.palette().color(QPalette::Window), fond);
    }
};

QUOBREL_TEST_ECRAN(TestResults)
#include "test_results.moc"
