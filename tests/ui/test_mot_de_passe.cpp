/*
 * Drives the password prompt and the three-step password change against a temporary folder whose
 * password is set to "abc" before each test. Each test builds a repondeur, queues typed entries or
 * an escape, then checks what demander_mot_de_passe returns, what EtatAppli holds in code_saisi
 * and code_maitre, and what lire_code_maitre reads back from the folder. The change tests fill the
 * boxes Text1, Text2 and Text3 in turn, pressing Return or clicking Command2, Command3 and
 * Command1, and check which box is visible and which messages were recorded. Other tests cover a
 * second EtatAppli on the same folder, a folder that refuses writes, cancelling, and where the
 * dialogs sit on screen.
 */
#include "application_essai.h"
#include "appli/etat_appli.h"
#include "ui/motpasse.h"
#include "ui/mp.h"
#include "motdepasse/code_maitre.h"
#include "controles_essai.h"
#include "dossier_protege.h"
#include "mot_de_passe_essai.h"
#include "repondeur.h"

#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Short name for repondeur::mot_de_passe, so each queued entry reads as taper(...).
const auto taper = repondeur::mot_de_passe;
} // namespace

class TestMotDePasse : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test slot, so each one starts with the password "abc". The folder lives as
    // long as the test object, so files a test leaves behind are still there for the next one,
    // such as the installation.ini written below; only the password is reset here.
    void init()
    {
        QVERIFY(dossier.isValid());
        // The trailing slash matters because the tests append file names such as "pw.dat" straight
        // onto dossier_appli.
        etat.dossier_appli = dossier.path() + QLatin1Char('/');
        QVERIFY(poser_mot_de_passe(etat, QStringLiteral("abc")));
    }

    // One sequence whose order matters: the right entry comes first and fills code_saisi, so the
    // later escape can show that code_saisi is emptied rather than kept.
    void demande_acceptee_ou_refusee()
    {
        repondeur r;
        r.actions.push_back(taper(QStringLiteral("abc")));
        QVERIFY(demander_mot_de_passe(etat, nullptr));
        // A right entry leaves its code, in text form, in code_saisi.
        QCOMPARE(etat.code_saisi, QStringLiteral("4130"));

        r.actions.push_back(taper(QStringLiteral("ca")));  // same code as "ab", not as "abc"
        QVERIFY(!demander_mot_de_passe(etat, nullptr));

        // Escape after a right entry: the earlier entry is never reused.
        r.actions.push_back(repondeur::annuler());
        QVERIFY(!demander_mot_de_passe(etat, nullptr));
        QVERIFY(etat.code_saisi.isEmpty());

        // The empty password, or a closed dialog, opens nothing, even where the
        // file holds the empty password's code.
        r.actions.push_back(taper(QString()));
        QVERIFY(!demander_mot_de_passe(etat, nullptr));
        QVERIFY(ecrire_code_maitre(etat.dossier_appli, 0));
        r.actions.push_back(taper(QString()));
        QVERIFY(!demander_mot_de_passe(etat, nullptr));
        r.actions.push_back(repondeur::annuler());
        QVERIFY(!demander_mot_de_passe(etat, nullptr));
        // None of these refusals, wrong, empty or cancelled, records a message.
        QVERIFY(r.messages.isEmpty());
    }

    // Pins how a leading number is read. Empty text gives 0, leading spaces are skipped, and
    // reading stops at the first non-digit, so " 12x" gives 12. Text that opens with a letter
    // gives 0.
    void valeur_numerique_du_code()
    {
        QCOMPARE(valeur_numerique(QString()), 0.0);
        QCOMPARE(valeur_numerique(QStringLiteral("4130")), 4130.0);
        QCOMPARE(valeur_numerique(QStringLiteral(" 12x")), 12.0);
        QCOMPARE(valeur_numerique(QStringLiteral("x12")), 0.0);
    }

    // Checks that each later box appears only after the step before it succeeds. A refused
    // confirmation must leave both the code in memory and the one on disk at "abc".
    void changement_en_trois_etapes()
    {
        repondeur r;
        mp d(etat);
        d.show();
        QVERIFY(!controle<QLineEdit>(&d, "Text2")->isVisible());

        QTest::keyClicks(controle<QLineEdit>(&d, "Text1"), QStringLiteral("abd"));
        QTest::keyClick(controle<QLineEdit>(&d, "Text1"), Qt::Key_Return);
        // QTRY_COMPARE retries until the message is recorded, instead of checking once right after
        // the key press.
        QTRY_COMPARE(r.messages, QStringList{QStringLiteral("Incorrect!")});
        QVERIFY(!controle<QLineEdit>(&d, "Text2")->isVisible());

        controle<QLineEdit>(&d, "Text1")->setText(QStringLiteral("abc"));
        cliquer(&d, "Command2");
        QVERIFY(controle<QLineEdit>(&d, "Text2")->isVisible() && controle<QPushButton>(&d, "Command3")->isVisible());
        QVERIFY(!controle<QLineEdit>(&d, "Text3")->isVisible());

        QTest::keyClicks(controle<QLineEdit>(&d, "Text2"), QStringLiteral("lou"));
        QTest::keyClick(controle<QLineEdit>(&d, "Text2"), Qt::Key_Return);
        // Three letters are refused as too short; the four of "loup" below are accepted.
        QTRY_COMPARE(r.messages.size(), 2);
        QCOMPARE(r.messages.last(), QStringLiteral("mot trop court!"));
        QVERIFY(!controle<QLineEdit>(&d, "Text3")->isVisible());

        controle<QLineEdit>(&d, "Text2")->setText(QStringLiteral("loup"));
        cliquer(&d, "Command3");
        QVERIFY(controle<QLineEdit>(&d, "Text3")->isVisible());
        controle<QLineEdit>(&d, "Text3")->setText(QStringLiteral("Loup"));  // case counts
        cliquer(&d, "Command1");
        QTRY_COMPARE(r.messages.size(), 3);
        QCOMPARE(r.messages.last(), QStringLiteral("erreur de saisie"));
        // After the mismatch, neither etat nor the file has changed: both still hold the code of
        // "abc".
        QCOMPARE(etat.code_maitre, qint32(calculer_code(QStringLiteral("abc"))));
        QCOMPARE(lire_code_maitre(etat.dossier_appli), qint32(calculer_code(QStringLiteral("abc"))));

        // Editing the first box once step 2 shows hides nothing.
        controle<QLineEdit>(&d, "Text1")->setText(QStringLiteral("zzz"));
        QVERIFY(controle<QLineEdit>(&d, "Text2")->isVisible());

        controle<QLineEdit>(&d, "Text3")->setText(QStringLiteral("loup"));
        // Return in the third box completes the change, just as Command1 does, and the dialog ends
        // Accepted.
        QTest::keyClick(controle<QLineEdit>(&d, "Text3"), Qt::Key_Return);
        QCOMPARE(d.result(), int(QDialog::Accepted));
        const qint64 code = calculer_code(QStringLiteral("loup"));
        QCOMPARE(etat.code_maitre, qint32(code));
        QFile f(etat.dossier_appli + QStringLiteral("pw.dat"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Pins the exact bytes of "pw.dat": a space, the code in decimal, a space, then CR LF.
        QCOMPARE(f.readAll(), QByteArray(" ") + QByteArray::number(code) + QByteArray(" \r\n"));
        QCOMPARE(lire_code_maitre(etat.dossier_appli), qint32(code));

        // The old password is refused at once.
        r.actions.push_back(taper(QStringLiteral("abc")));
        QVERIFY(!demander_mot_de_passe(etat, nullptr));
        r.actions.push_back(taper(QStringLiteral("loup")));
        QVERIFY(demander_mot_de_passe(etat, nullptr));
    }

    // Another copy of a workshop, started before this change or after it,
    // changes the password: the one asked is the one "pw.dat" holds when it is
    // asked, in the entry dialog and in the change dialog's first step alike.
    void mot_de_passe_change_par_une_autre_copie()
    {
        repondeur r;
        // autre_copie starts from what the folder holds now, the code of "abc". It shares etat's
        // folder but not etat's memory.
        EtatAppli autre_copie{etat.dossier_appli, lire_code_maitre(etat.dossier_appli), {}};
        {
            mp d(autre_copie);
            d.show();
            // Types into each box in turn and presses Return, taking the dialog through all three
            // steps: old "abc", new "loup", confirmation "loup".
            for (const auto &[boite, texte] : {std::pair{"Text1", "abc"}, {"Text2", "loup"}, {"Text3", "loup"}}) {
                controle<QLineEdit>(&d, boite)->setText(QString::fromUtf8(texte));
                QTest::keyClick(controle<QLineEdit>(&d, boite), Qt::Key_Return);
            }
            QCOMPARE(d.result(), int(QDialog::Accepted));
        }
        QCOMPARE(etat.code_maitre, qint32(calculer_code(QStringLiteral("abc"))));  // as read at its start

        // etat's own prompt must read the file afresh. "abc", still in etat's memory, is refused;
        // "loup" from the file is accepted and copied into code_maitre.
        r.actions.push_back(taper(QStringLiteral("abc")));
        QVERIFY(!demander_mot_de_passe(etat, nullptr));
        r.actions.push_back(taper(QStringLiteral("loup")));
        QVERIFY(demander_mot_de_passe(etat, nullptr));
        QCOMPARE(etat.code_maitre, qint32(calculer_code(QStringLiteral("loup"))));

        // Its own change dialog asks for the password in force too.
        QVERIFY(ecrire_code_maitre(etat.dossier_appli, qint32(calculer_code(QStringLiteral("ours")))));
        mp d(etat);
        d.show();
        controle<QLineEdit>(&d, "Text1")->setText(QStringLiteral("loup"));
        cliquer(&d, "Command2");
        // The first step checks against "ours", written behind etat's back, so the "loup" etat
        // remembers gets Incorrect!.
        QCOMPARE(r.messages, QStringList{QStringLiteral("Incorrect!")});
        QVERIFY(!controle<QLineEdit>(&d, "Text2")->isVisible());
        controle<QLineEdit>(&d, "Text1")->setText(QStringLiteral("ours"));
        cliquer(&d, "Command2");
        QVERIFY(controle<QLineEdit>(&d, "Text2")->isVisible());

        // "pw.dat" gone meanwhile: the installation's default password holds.
        QVERIFY(QFile::remove(etat.dossier_appli + QStringLiteral("pw.dat")));
        QFile installation(etat.dossier_appli + QStringLiteral("installation.ini"));
        QVERIFY(installation.open(QIODevice::WriteOnly));
        // Section [motdepasse], key code_defaut, holding the code of "ecole", with CR LF line ends
        // as "pw.dat" uses.
        installation.write("[motdepasse]\r\ncode_defaut=" + QByteArray::number(calculer_code(QStringLiteral("ecole")))
                           + "\r\n");
        installation.close();
        r.actions.push_back(taper(QStringLiteral("ours")));
        // With "pw.dat" removed, "ours", the last password in force, no longer opens anything;
        // only the default from installation.ini does.
        QVERIFY(!demander_mot_de_passe(etat, nullptr));
        r.actions.push_back(taper(QStringLiteral("ecole")));
        QVERIFY(demander_mot_de_passe(etat, nullptr));
    }

    // Makes the folder refuse writes and runs a full change. The message must name "pw.dat", the
    // code in memory and on disk must stay "abc", and the dialog must stay open.
    void echec_d_ecriture_garde_l_ancien()
    {
        repondeur r;
        dossier_protege protege(dossier.path());
        // Without a refused write, the test would prove nothing, so it is skipped.
        if (!protege.actif())
            QSKIP("this file system cannot refuse a write here");
        mp d(etat);
        d.show();
        controle<QLineEdit>(&d, "Text1")->setText(QStringLiteral("abc"));
        cliquer(&d, "Command2");
        controle<QLineEdit>(&d, "Text2")->setText(QStringLiteral("loup"));
        cliquer(&d, "Command3");
        controle<QLineEdit>(&d, "Text3")->setText(QStringLiteral("loup"));
        cliquer(&d, "Command1");
        QTRY_COMPARE(r.messages.size(), 1);
        QVERIFY(r.messages.first().contains(QStringLiteral("pw.dat")));
        QCOMPARE(etat.code_maitre, qint32(calculer_code(QStringLiteral("abc"))));
        QCOMPARE(lire_code_maitre(etat.dossier_appli), qint32(calculer_code(QStringLiteral("abc"))));
        QVERIFY(d.isVisible());
    }

    // Cancelling with Command4 after a right first step closes the dialog as Rejected and leaves
    // the code untouched.
    void annuler_ne_change_rien()
    {
        mp d(etat);
        d.show();
        controle<QLineEdit>(&d, "Text1")->setText(QStringLiteral("abc"));
        cliquer(&d, "Command2");
        cliquer(&d, "Command4");
        QCOMPARE(d.result(), int(QDialog::Rejected));
        QCOMPARE(etat.code_maitre, qint32(calculer_code(QStringLiteral("abc"))));
    }

    // With a parent placed near the top-left corner, the dialog's centre must still lie within 2
    // pixels (Manhattan distance) of the primary screen's centre, not the parent's.
    void changement_centre_sur_l_ecran_meme_avec_un_parent_decale()
    {
        QWidget parent;
        parent.setGeometry(10, 10, 200, 150);
        parent.show();
        mp d(etat, &parent);
        d.show();
        const QRect ecran = QGuiApplication::primaryScreen()->geometry();
        QVERIFY((d.geometry().center() - ecran.center()).manhattanLength() <= 2);
    }

    // The variante_mot_de_passe picks colour, help picture and placement. ecriture gives red,
    // Image10 and the screen centre; lecture gives yellow, Image1 and a centre below the screen's.
    void variante_de_l_atelier_d_ecriture()
    {
        // Red, centred on the screen, with its help picture Image10.
        motpasse rouge(etat, variante_mot_de_passe::ecriture);
        QCOMPARE(rouge.palette().color(QPalette::Window), QColor(255, 0, 0));
        QVERIFY(controle(&rouge, "Image10"));
        const QRect ecran = QGuiApplication::primaryScreen()->geometry();
        QVERIFY((rouge.geometry().center() - ecran.center()).manhattanLength() <= 2);

        // Its help: a warning with an empty title that shows no password.
        repondeur r;
        // Releasing the left button on Image10 is enough to bring up the help.
        QTest::mouseRelease(controle(&rouge, "Image10"), Qt::LeftButton);
        QCOMPARE(r.titres_messages, QStringList{QString()});
        QCOMPARE(r.icones_messages.value(0), QMessageBox::Warning);
        // The help text must not contain "abc", the password in force.
        QVERIFY(!r.messages.value(0).contains(QStringLiteral("abc")));

        motpasse jaune(etat, variante_mot_de_passe::lecture);
        QCOMPARE(jaune.palette().color(QPalette::Window), QColor(255, 255, 0));
        QVERIFY(controle(&jaune, "Image1"));
        QVERIFY(jaune.geometry().center().y() > ecran.center().y());
    }

private:
    // Shared by every slot; init points etat into this folder before each one.
    QTemporaryDir dossier;
    EtatAppli etat;
};

QUOBREL_TEST_ECRAN(TestMotDePasse)
#include "test_mot_de_passe.moc"
