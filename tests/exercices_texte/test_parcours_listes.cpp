// The teacher's word list in the real program, in-process under X: on a copy of
// the demo folder a pupil is picked, the dictation opened, the group's list
// rewritten in the editor with the teacher password, then chosen as the
// source; the pupil answers a series, draws the next one and leaves, and the
// run is found in the pupils database.

#include "application_essai.h"
#include "case_lue.h"
#include "controles_essai.h"
#include "repondeur.h"
#include "sorbel_essai.h"

#include "exercices_texte/defile.h"
#include "exercices_texte/edit_zone.h"
#include "noyau/exo.h"
#include "ui/bouton_image.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

class TestParcoursListes : public QObject
{
    Q_OBJECT

    QTemporaryDir dossier;

    // Typed where the focus is, key after key, accented letters included.
    static void taper(const QString &texte)
    {
        for (QChar c : texte) {
            if (c == u'\n')
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            else
                QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(c.toUpper().unicode()),
                                    QString(c), Qt::NoModifier);
        }
    }

private slots:
    void parcours()
    {
        QVERIFY(dossier.isValid());
        QVERIFY(copier_demo(dossier.path()));
        const CaseExercice avant = case_lue(dossier.path(), 7);
        QVERIFY(avant.nombre >= 0);
        const auto sorbel = passer_accueil(dossier.path());
        QVERIFY(sorbel);
        const QPointer<exo> page = page_avec_eleve(*sorbel, QStringLiteral("Pompon le chat.bib"),
                                                   QStringLiteral("Les Hiboux"), QStringLiteral("Lina"));
        QVERIFY(page);
        const QPointer<defile> ecran = ouvrir_depuis_page<defile>(page, QStringLiteral("dictée de mots"));
        QVERIFY(ecran);
        QVERIFY(QTest::qWaitForWindowActive(ecran));

        // The group's picture, right button: its list in the editor.
        QTest::mouseClick(controle<bouton_image>(ecran, "Image9"), Qt::RightButton, {}, QPoint(4, 4));
        edit_zone *editeur = controle<edit_zone>(ecran, "edit_zone");
        QVERIFY(editeur && editeur->isVisible());
        QVERIFY(controle<QPlainTextEdit>(editeur, "edit_liste")->toPlainText().startsWith(QStringLiteral("le chat\n")));

        // A new list of eight lines, typed, then saved with the teacher password.
        cliquer_coin(editeur, "Command5");
        QCOMPARE(controle<QPlainTextEdit>(editeur, "edit_liste")->toPlainText(), QString());
        QTest::mouseClick(controle<QPlainTextEdit>(editeur, "edit_liste")->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        QTRY_VERIFY(controle<QPlainTextEdit>(editeur, "edit_liste")->hasFocus());
        taper(QStringLiteral("le renard\nla forêt\nl' écureuil\nle hibou\nla chouette\nle hérisson\nles glands\n"
                             "formidable\n"));
        repondeur boites;
        boites.actions.push_back(repondeur::mot_de_passe(QStringLiteral("ecole")));
        cliquer_coin(editeur, "sauver_liste");
        QCOMPARE(boites.titres_fenetres, QStringList{"motpasse"});
        QVERIFY2(boites.messages.isEmpty(), qPrintable(boites.messages.join(u'|')));
        QVERIFY(!editeur->isVisible());
        // The window manager gives the screen its keyboard back once the dialog has gone.
        ecran->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(ecran));
        QFile liste(dossier.filePath(QStringLiteral("eleves/Les Hiboux.txt")));
        QVERIFY(liste.open(QIODevice::ReadOnly));
        QCOMPARE(liste.readAll(), QByteArray("le renard\r\nla for\xEAt\r\nl' \xE9" "cureuil\r\nle hibou\r\nla chouette\r\n"
                                             "le h\xE9risson\r\nles glands\r\nformidable\r\n\r\n"));

        // "du groupe": six rows drawn from the list.
        cliquer_coin(ecran, "Option2");
        QVERIFY(ecran->mode_liste());
        QCOMPARE(controle<QLabel>(ecran, "Label6")->text(), QStringLiteral("Mots du fichier: Les Hiboux.txt"));
        QCOMPARE(ecran->partie().nb_lignes(), 6);
        const QStringList articles = {"le", "la", "l'", "les", " "};
        for (int i = 0; i < 6; ++i) {
            QVERIFY(controle<QLineEdit>(ecran, "Text2_", i)->isVisible());
            QVERIFY2(articles.contains(controle<QLineEdit>(ecran, "Text2_", i)->text()), qPrintable(controle<QLineEdit>(ecran, "Text2_", i)->text()));
        }

        // Every row answered at the keyboard, then the dice, then the exit arrow.
        QTRY_VERIFY(controle<QLineEdit>(ecran, "Text1_", 0)->hasFocus());
        for (int i = 0; i < 6; ++i) {
            QVERIFY(controle<QLineEdit>(ecran, "Text1_", i)->hasFocus());
            taper(ecran->partie().ligne(i).attendu);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        }
        QCOMPARE(controle<QLabel>(ecran, "score_defile")->text(), QStringLiteral("6"));
        QVERIFY(controle<bouton_image>(ecran, "de")->isVisible());
        cliquer_coin(ecran, "de");
        QCOMPARE(ecran->partie().nb_repondues(), 0);
        QCOMPARE(ecran->partie().nb_lignes(), 6);
        QVERIFY(controle<QLineEdit>(ecran, "Text1_", 0)->hasFocus());
        cliquer_coin(ecran, "Image6");
        QTRY_VERIFY(!ecran);
        const CaseExercice apres = case_lue(dossier.path(), 7);
        QCOMPARE(apres.somme, avant.somme + 10);
        QCOMPARE(apres.nombre, avant.nombre + 1);
    }
};

QUOBREL_TEST_ECRAN(TestParcoursListes)
#include "test_parcours_listes.moc"
