/*
 * Tests the master-password prompt and the three-step password change dialog against a temporary
 * application folder. Before each test, init points Module1 at that folder, sets the master code
 * from "abc", and removes pw.dat. A repondeur takes queued actions to answer the modal prompts and
 * records the messages they show. Each call to demander_mot_de_passe is preceded by one queued
 * action. The mp dialog shows its second step only after the old password is accepted, and its
 * third step only after an acceptable new one. Only a matching confirmation that is written
 * successfully changes code_maitre and pw.dat.
 */
#include "noyau/module1.h"
#include "noyau/motpasse.h"
#include "noyau/mp.h"
#include "motdepasse/code_maitre.h"
#include "repondeur.h"

#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// An action that answers the password prompt with the given text, queued on a repondeur before
// each demander_mot_de_passe call.
const auto taper = repondeur::mot_de_passe;
} // namespace

class TestMotDePasse : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(dossier.isValid());
        Module1::dossier_appli = dossier.path() + QLatin1Char('/');
        // The code is stored as qint32, so "abc" is the right password in every test unless that
        // test changes code_maitre.
        Module1::code_maitre = qint32(calculer_code(QStringLiteral("abc")));
        // Removing pw.dat here makes the file checks later in the tests start from its absence.
        QFile::remove(Module1::dossier_appli + QStringLiteral("pw.dat"));
    }

    void demande_acceptee_ou_refusee()
    {
        repondeur r;
        r.actions.push_back(taper(QStringLiteral("abc")));
        QVERIFY(demander_mot_de_passe(nullptr));
        // A right entry leaves its code, as text, in code_saisi; for "abc" the test expects
        // "4130".
        QCOMPARE(Module1::code_saisi, QStringLiteral("4130"));

        r.actions.push_back(taper(QStringLiteral("ca")));  // same code as "ab", not as "abc"
        QVERIFY(!demander_mot_de_passe(nullptr));

        // Escape after a right entry: the earlier entry is never reused.
        r.actions.push_back(repondeur::annuler());
        QVERIFY(!demander_mot_de_passe(nullptr));
        QVERIFY(Module1::code_saisi.isEmpty());

        // The empty password opens only a code of 0.
        r.actions.push_back(taper(QString()));
        QVERIFY(!demander_mot_de_passe(nullptr));
        Module1::code_maitre = 0;
        r.actions.push_back(taper(QString()));
        QVERIFY(demander_mot_de_passe(nullptr));
        // Refusals above showed no message through the repondeur.
        QVERIFY(r.messages.isEmpty());
    }

    void valeur_numerique_du_code()
    {
        // valeur_numerique reads a leading number after blanks and stops at the first other
        // character, so " 12x" gives 12; with no leading digit, as in "x12" or the empty string,
        // it gives 0.
        QCOMPARE(valeur_numerique(QString()), 0.0);
        QCOMPARE(valeur_numerique(QStringLiteral("4130")), 4130.0);
        QCOMPARE(valeur_numerique(QStringLiteral(" 12x")), 12.0);
        QCOMPARE(valeur_numerique(QStringLiteral("x12")), 0.0);
    }

    void changement_en_trois_etapes()
    {
        repondeur r;
        mp d;
        d.show();
        // The second step stays hidden until the old password is accepted.
        QVERIFY(!d.Text2->isVisible());

        QTest::keyClicks(d.Text1, QStringLiteral("abd"));
        QTest::keyClick(d.Text1, Qt::Key_Return);
        QTRY_COMPARE(r.messages, QStringList{QStringLiteral("Incorrect!")});
        QVERIFY(!d.Text2->isVisible());

        d.Text1->setText(QStringLiteral("abc"));
        d.Command2->click();
        QVERIFY(d.Text2->isVisible() && d.Command3->isVisible());
        QVERIFY(!d.Text3->isVisible());

        QTest::keyClicks(d.Text2, QStringLiteral("lou"));
        QTest::keyClick(d.Text2, Qt::Key_Return);
        // A three-letter new password is refused as too short; "loup", with four letters, passes
        // at Command3.
        QTRY_COMPARE(r.messages.size(), 2);
        QCOMPARE(r.messages.last(), QStringLiteral("mot trop court!"));
        QVERIFY(!d.Text3->isVisible());

        d.Text2->setText(QStringLiteral("loup"));
        d.Command3->click();
        QVERIFY(d.Text3->isVisible());
        d.Text3->setText(QStringLiteral("Loup"));  // case counts
        d.Command1->click();
        QTRY_COMPARE(r.messages.size(), 3);
        // A confirmation differing only in case leaves both the code and the missing pw.dat as
        // they were.
        QCOMPARE(r.messages.last(), QStringLiteral("erreur de saisie"));
        QCOMPARE(Module1::code_maitre, qint32(calculer_code(QStringLiteral("abc"))));
        QVERIFY(!QFile::exists(Module1::dossier_appli + QStringLiteral("pw.dat")));

        // Editing the first box once step 2 shows hides nothing.
        d.Text1->setText(QStringLiteral("zzz"));
        QVERIFY(d.Text2->isVisible());

        d.Text3->setText(QStringLiteral("loup"));
        QTest::keyClick(d.Text3, Qt::Key_Return);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        const qint64 code = calculer_code(QStringLiteral("loup"));
        QCOMPARE(Module1::code_maitre, qint32(code));
        QFile f(Module1::dossier_appli + QStringLiteral("pw.dat"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The file holds a space, the code in decimal, a space, then CR LF.
        QCOMPARE(f.readAll(), QByteArray(" ") + QByteArray::number(code) + QByteArray(" \r\n"));
        QCOMPARE(lire_code_maitre(Module1::dossier_appli), qint32(code));

        // The old password is refused at once.
        r.actions.push_back(taper(QStringLiteral("abc")));
        QVERIFY(!demander_mot_de_passe(nullptr));
        r.actions.push_back(taper(QStringLiteral("loup")));
        QVERIFY(demander_mot_de_passe(nullptr));
    }

    void echec_d_ecriture_garde_l_ancien()
    {
        repondeur r;
        // The folder does not exist, so writing pw.dat fails; the message names the file, the old
        // code stays, and the dialog remains open.
        Module1::dossier_appli = dossier.path() + QStringLiteral("/absent/");
        mp d;
        d.show();
        d.Text1->setText(QStringLiteral("abc"));
        d.Command2->click();
        d.Text2->setText(QStringLiteral("loup"));
        d.Command3->click();
        d.Text3->setText(QStringLiteral("loup"));
        d.Command1->click();
        QTRY_COMPARE(r.messages.size(), 1);
        QVERIFY(r.messages.first().contains(QStringLiteral("pw.dat")));
        QCOMPARE(Module1::code_maitre, qint32(calculer_code(QStringLiteral("abc"))));
        QVERIFY(d.isVisible());
    }

    void annuler_ne_change_rien()
    {
        mp d;
        d.show();
        d.Text1->setText(QStringLiteral("abc"));
        d.Command2->click();
        // Command4 cancels after step 1 and rejects the dialog without changing the code.
        d.Command4->click();
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(Module1::code_maitre, qint32(calculer_code(QStringLiteral("abc"))));
    }

private:
    // One temporary folder lives as long as the test object, so all tests share it; init only
    // clears pw.dat.
    QTemporaryDir dossier;
};

QTEST_MAIN(TestMotDePasse)
#include "test_mot_de_passe.moc"
