/*
 * Checks the results page built from a test class's pupil records: the mark and bar in each slot,
 * which widgets show on the pupil page and the group page, a fresh read of the table each time a
 * page is built, a missing database, and printing to PDF. Each test fills a classe_essai, sets the
 * current group and pupil in its etat, then builds results with resultats_de::eleve or
 * resultats_de::groupe and reads its widgets.
 */
#include "application_essai.h"
#include "classe_essai.h"
#include "impression_essai.h"
#include "controles_essai.h"
#include "lecture/exercices_sorbel.h"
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

        results page(c.etat, resultats_de::eleve);
        QCOMPARE(page.nom_eleve()->text(), QStringLiteral("Léa"));
        QCOMPARE(controle<QLabel>(&page, "nom_grp")->text(), QStringLiteral("CP"));
        // The mark is 17 over 2, truncated to 8. The bar holds twice that, 16 spaces, takes 16/20
        // of its frame's width, and is green on a pupil page.
        QCOMPARE(page.note(3)->text(), QStringLiteral("8"));
        QCOMPARE(page.barre(3)->text(), QString(16, QLatin1Char(' ')));
        QVERIFY(!page.barre(3)->isHidden());
        QCOMPARE(page.barre(3)->width(), page.cadre(3)->width() * 16 / 20);
        QCOMPARE(page.barre(3)->palette().color(QPalette::Window), QColor(0, 255, 0));
        QCOMPARE(page.frequence(3)->text(), QStringLiteral("2"));
        // Slots without a record stay at zero, with their bar hidden.
        for (int slot : {1, 2, 4, 5, 6, 7}) {
            QCOMPARE(page.note(slot)->text(), QStringLiteral("0"));
            QVERIFY(page.barre(slot)->isHidden());
            QCOMPARE(page.frequence(slot)->text(), QStringLiteral("0"));
        }
        // The frequency heading shows on a pupil page; the group page hides it.
        QVERIFY(!page.entete_frequences()->isHidden());
    }

    // Every slot of every pupil of the group adds up, the last row's included.
    void page_du_groupe()
    {
        classe_essai c;
        c.groupe(QStringLiteral("CE1"));
        c.eleve(QStringLiteral("CE1"), QStringLiteral("A"), 1, 20, 2);
        c.eleve(QStringLiteral("CE1"), QStringLiteral("B"), 1, 3, 1);
        c.eleve(QStringLiteral("CE1"), QStringLiteral("D"), nb_lignes_resultats, 9, 1);
        c.eleve(QStringLiteral("CE1"), QStringLiteral("E"), nb_lignes_resultats, 3, 2);
        // C's 5 in slot 1 must stay out of CE1's sums. With it, 23 over 8 would give 2 instead of
        // 7.
        c.eleve(QStringLiteral("CE2"), QStringLiteral("C"), 1, 0, 5);  // another group
        c.etat.groupe_courant = QStringLiteral("CE1");

        results page(c.etat, resultats_de::groupe);
        // Slot 1 sums A and B: 20 + 3 over 2 + 1 gives 7 once truncated, a 14-space bar, in blue
        // on the group page.
        QCOMPARE(page.note(1)->text(), QStringLiteral("7"));
        QCOMPARE(page.barre(1)->text(), QString(14, QLatin1Char(' ')));
        QCOMPARE(page.barre(1)->palette().color(QPalette::Window), QColor(0, 0, 255));
        // The last slot is summed too: 9 + 3 over 1 + 2 gives 4 and an 8-space bar.
        QCOMPARE(page.note(nb_lignes_resultats)->text(), QStringLiteral("4"));
        QCOMPARE(page.barre(nb_lignes_resultats)->text(), QString(8, QLatin1Char(' ')));
        QVERIFY(!page.barre(nb_lignes_resultats)->isHidden());
        for (int slot = 2; slot < nb_lignes_resultats; ++slot) {
            QCOMPARE(page.note(slot)->text(), QStringLiteral("0"));
            QVERIFY(page.barre(slot)->isHidden());
        }
        // Hidden on the group page: the frequency column, its heading and the pupil name.
        QVERIFY(page.nom_eleve()->isHidden());
        QVERIFY(page.entete_frequences()->isHidden());
        for (int slot = 1; slot <= nb_lignes_resultats; ++slot)
            QVERIFY(page.frequence(slot)->isHidden());
        QVERIFY(!controle<QLabel>(&page, "nom_grp")->isHidden());
        QCOMPARE(controle<QLabel>(&page, "nom_grp")->text(), QStringLiteral("CE1"));
    }

    void aucune_fiche_aucun_chiffre_d_un_autre()
    {
        classe_essai c;
        c.eleve(QStringLiteral("CP"), QStringLiteral("Léa"), 1, 30, 3);
        c.etat.groupe_courant = QStringLiteral("CP");
        c.etat.eleve_courant = QStringLiteral("?");  // the right-click shortcut with no pupil

        results page(c.etat, resultats_de::eleve);
        // A pupil with no record is not a read error, and Léa's figures from the same group must
        // not show in its place.
        QVERIFY(page.erreur_lecture().isEmpty());
        QCOMPARE(page.nom_eleve()->text(), QStringLiteral("?"));
        for (int slot = 1; slot <= nb_lignes_resultats; ++slot) {
            QCOMPARE(page.note(slot)->text(), QStringLiteral("0"));
            QVERIFY(page.barre(slot)->isHidden());
            QCOMPARE(page.frequence(slot)->text(), QStringLiteral("0"));
        }
    }

    void chaque_ouverture_relit_la_table()
    {
        classe_essai c;
        c.eleve(QStringLiteral("CP"), QStringLiteral("Léa"), 2, 5, 1);
        c.etat.groupe_courant = QStringLiteral("CP");
        c.etat.eleve_courant = QStringLiteral("Léa");
        // Each results reads the table when it is built. After a second BaseEleves connection adds
        // 10 over 1 to slot 2, 15 over 2 shows as 7.
        QCOMPARE(results(c.etat, resultats_de::eleve).note(2)->text(), QStringLiteral("5"));
        BaseEleves autre;
        QVERIFY(autre.ouvrir(c.etat.dossier_appli) && autre.choisir(QStringLiteral("CP"), QStringLiteral("Léa")));
        QCOMPARE(autre.ajouter_a_case(2, {10, 1}), BaseEleves::Ecriture::ecrite);
        QCOMPARE(results(c.etat, resultats_de::eleve).note(2)->text(), QStringLiteral("7"));
    }

    void base_absente_message_en_francais()
    {
        classe_essai c;
        QFile::remove(c.etat.dossier_appli + nom_base_eleves);
        c.etat.groupe_courant = QStringLiteral("CP");
        c.etat.eleve_courant = QStringLiteral("Léa");
        results page(c.etat, resultats_de::eleve);
        // Without the database file, the page reports a read error and still shows zero marks.
        QVERIFY(!page.erreur_lecture().isEmpty());
        QCOMPARE(page.note(1)->text(), QStringLiteral("0"));
    }

    void impression_en_pdf()
    {
        classe_essai c;
        c.eleve(QStringLiteral("CP"), QStringLiteral("Léa"), 3, 17, 2);
        c.etat.groupe_courant = QStringLiteral("CP");
        c.etat.eleve_courant = QStringLiteral("Léa");
        c.etat.exercices = exercices_sorbel();  // the rows' captions
        // The page is shown and exposed before printing, so the printed layout comes from a
        // laid-out window.
        results page(c.etat, resultats_de::eleve);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        // The window colour is kept so the test can check that printing leaves the screen as it
        // was.
        const QColor fond = page.palette().color(QPalette::Window);

        QPrinter imprimante(QPrinter::HighResolution);
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = c.dossier.filePath(QStringLiteral("resultats.pdf"));
        imprimante.setOutputFileName(pdf);
        page.imprimer(imprimante);

        // The printed text must hold the pupil's name, the rows' captions, the mark 8 and the
        // heading of the word list.
        const QString texte = texte_pdf(pdf);
        QVERIFY2(texte.contains(QStringLiteral("Léa")), qPrintable(texte));
        QVERIFY(texte.contains(QStringLiteral("Closure sans écriture")));
        QVERIFY(texte.contains(QStringLiteral("Dictée de mots")));
        QVERIFY(texte.contains(QStringLiteral("8")));
        QVERIFY(texte.contains(QStringLiteral("liste des mots que l'élève écrit sans erreur")));
        // The text Imprimer must not reach the PDF, while the Command2 button and the close arrow
        // are visible again on screen afterwards.
        QVERIFY(!texte.contains(QStringLiteral("Imprimer")));
        // The screen looks as before.
        QVERIFY(controle<QPushButton>(&page, "Command2")->isVisible());
        QVERIFY(page.fleche_fermer()->isVisible());
        QCOMPARE(page.palette().color(QPalette::Window), fond);
    }
};

QUOBREL_TEST_ECRAN(TestResults)
#include "test_results.moc"
