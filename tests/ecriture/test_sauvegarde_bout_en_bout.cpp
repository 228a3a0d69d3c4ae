// The writing workshop on a copy of the demo application folder: a pupil's
// text typed in the writing zone, saved behind the demo teacher password into
// a demo book with its words counted, found in the files with sqlite3; then
// the page editor on that book, a page added and counted back on the main screen.

#include "application_essai.h"
#include "appli_demo.h"
#include "controles_essai.h"
#include "repondeur.h"

#include "noyau/demarrage.h"
#include "noyau/form1.h"
#include "noyau/selec_corpus.h"
#include "pages/ecran_pages.h"
#include "texte_eleve/panneau_texte_eleve.h"
#include "texte_eleve/texte_eleve.h"
#include "ui/bouton_image.h"
#include "ui/intro.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// One value read by the sqlite3 program, as another tool would see the file.
QString sqlite(const QString &base, const QString &requete)
{
    // Runs the sqlite3 command-line program with the database path and the query as its two
    // arguments, so the check reads the file apart from the application's own code.
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {base, requete});
    // A run that has not finished within ten seconds, or that could not start, gives the text
    // "<sqlite3>". That matches no expected value, so the comparison fails instead of the test
    // hanging.
    if (!p.waitForFinished(10000))
        return QStringLiteral("<sqlite3>");
    // Output is trimmed of its trailing newline, so a one-value query compares equal to a plain
    // "5". Leading and trailing spaces of the value are lost too.
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

} // namespace

// A single slot drives one start of the application from the splash screen to the page editor. The
// temporary directory lives as long as the test object, so the copy made in initTestCase is the
// folder that slot opens.
class TestSauvegardeBoutEnBout : public QObject
{
    Q_OBJECT

    QTemporaryDir dossier;

private slots:
    // Works on a copy of the demo folder so the source folder is never written. In the copied ini
    // every "sortie=carte" becomes "sortie=wav", and a parole_wav folder is created beside it.
    void initTestCase()
    {
        QVERIFY(dossier.isValid());
        copier_dossier(QStringLiteral(DOSSIER_APPLI_DEMO), dossier.path());
        QFile ini(dossier.filePath(QStringLiteral("Gravoni30.ini")));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QByteArray config = ini.readAll();
        ini.close();
        // replace changes every occurrence. If the text is absent, the file is written back
        // unchanged.
        config.replace("sortie=carte", "sortie=wav");
        QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(config);
        ini.close();
        QDir().mkpath(dossier.filePath(QStringLiteral("parole_wav")));
    }

    void sauvegarde_puis_editeur_de_pages()
    {
        const auto gravon = demarrer_gravon(dossier.path());
        gravon::Form1 *f = gravon->ecran.get();
        // The splash button is clicked first. The main screen is then awaited before the book
        // chooser is looked for.
        QTest::mouseClick(controle<QPushButton>(gravon->splash.get(), "Command3D1"), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(f));
        selec_corpus *choix = f->chooser();
        // qWaitFor keeps the event loop running while it polls, which gives the chooser time to
        // appear.
        QVERIFY(QTest::qWaitFor([&] { return choix->isVisible(); }));
        auto *livres = controle<QListWidget>(choix, "List1");
        // Exactly one entry with this title, so the click below cannot pick another book.
        QCOMPARE(livres->findItems(QStringLiteral("Pompon le chat"), Qt::MatchExactly).size(), 1);
        cliquer_element(livres, QStringLiteral("Pompon le chat"));
        // The indicator reads current/total: the demo book opens on page 1 of its 5 pages.
        QCOMPARE(controle<QLabel>(f, "Command3d9")->text(), QStringLiteral("1/5"));

        const QString livre = dossier.filePath(QStringLiteral("Pompon le chat.bib"));
        const QString dico = dossier.filePath(QStringLiteral("DICO.MDB"));
        // Reads the dictionary's categorie for one word, ignoring case. toInt gives 0 when sqlite3
        // prints nothing, so a word not yet in the dictionary counts as 0 and is expected at 1
        // after the save.
        const auto compte = [&](const char *mot) {
            return sqlite(dico, QStringLiteral("select categorie from dico where mot = '%1' collate nocase;")
                                    .arg(QLatin1String(mot)))
                .toInt();
        };
        QCOMPARE(sqlite(livre, QStringLiteral("select count(*) from textes;")), QStringLiteral("5"));
        // Counts are taken before the save, so later checks are relative: a "chat" at 3 must read
        // 4 afterwards.
        const int le = compte("le"), chat = compte("chat"), saute = compte("saute");

        // Three words typed in the writing zone, each ended by Enter.
        for (const QString &mot : {QStringLiteral("Le"), QStringLiteral("chat"), QStringLiteral("saute")}) {
            QTest::keyClicks(controle<QLineEdit>(f, "ecrire"), mot);
            QTest::keyClick(controle<QLineEdit>(f, "ecrire"), Qt::Key_Return);
        }
        // Each word becomes one caption with a space on each side, after the leading blank
        // caption.
        QCOMPARE(controle<panneau_texte_eleve>(f, "texte_de_l_eleve")->texte().legendes(),
                 (QStringList{legende_blanche, QStringLiteral(" Le "), QStringLiteral(" chat "), QStringLiteral(" saute ")}));
        {
            // The responder answers the modal windows in order: first the password box with the
            // demo teacher password, then the chooser, where the same book is picked.
            repondeur r;
            r.actions.push_back(repondeur::mot_de_passe(QStringLiteral("ecole")));
            r.actions.push_back([](QWidget *w) {
                auto *c = qobject_cast<selec_corpus *>(w);
                QVERIFY(c);
                auto *livres = controle<QListWidget>(c, "List1");
                QCOMPARE(livres->findItems(QStringLiteral("Pompon le chat"), Qt::MatchExactly).size(), 1);
                cliquer_element(livres, QStringLiteral("Pompon le chat"));
            });
            QTest::mouseClick(controle<bouton_image>(f, "Command3d1"), Qt::LeftButton, {}, {4, 4});
            // No buttons are set, so the word question gets the answer that runs the update, and
            // both update notices follow.
            QCOMPARE(r.messages,
                     (QStringList{QStringLiteral("Voulez-vous intégrer les mots du texte dans le dictionnaire?"),
                                  QStringLiteral("Mise à jour du dictionnaire!"),
                                  QStringLiteral("Mise à jour du dictionnaire effectuée!")}));
        }
        QCOMPARE(sqlite(livre, QStringLiteral("select count(*) from textes;")), QStringLiteral("6"));
        // The brackets keep the padding spaces visible, since sqlite() trims its output.
        QCOMPARE(sqlite(livre, QStringLiteral("select '[' || texte || ']' from textes order by ordre desc limit 1;")),
                 QStringLiteral("[ Le chat saute ]"));
        QCOMPARE(compte("le"), le + 1);
        QCOMPARE(compte("chat"), chat + 1);
        QCOMPARE(compte("saute"), saute + 1);
        // The main screen moves to the new page, 6 of 6, and the writing zone is back to its blank
        // caption.
        QCOMPARE(controle<QLabel>(f, "Command3d9")->text(), QStringLiteral("6/6"));
        QCOMPARE(controle<panneau_texte_eleve>(f, "texte_de_l_eleve")->texte().legendes(), QStringList{legende_blanche});

        // The page editor on the new page: one more page, "valider", back.
        {
            // The second action runs inside the page editor. It adds a page, types its text,
            // validates with Command4 and leaves with Command7.
            repondeur r;
            r.actions.push_back(repondeur::mot_de_passe(QStringLiteral("ecole")));
            r.actions.push_back([&r](QWidget *w) {
                auto *e = qobject_cast<ecran_pages *>(w);
                QVERIFY(e);
                QCOMPARE(e->findChild<QLabel *>(QStringLiteral("enr_cour"))->text(), QStringLiteral("page 6"));
                QTest::mouseClick(e->findChild<QPushButton *>(QStringLiteral("Command5")), Qt::LeftButton);
                // Typed without a space after the comma. The stored text below has "dort, il", so
                // a space is put in on storage.
                e->findChild<QPlainTextEdit *>(QStringLiteral("Text2"))->setPlainText(QStringLiteral("Pompon dort,il rêve."));
                // Set just before validating, so No answers the dictionary question that Command4
                // raises.
                r.boutons = {QMessageBox::No};
                QTest::mouseClick(e->findChild<QPushButton *>(QStringLiteral("Command4")), Qt::LeftButton);
                QTest::mouseClick(e->findChild<QPushButton *>(QStringLiteral("Command7")), Qt::LeftButton);
            });
            // A right-button press on the book button opens the editor behind the password.
            // QTRY_VERIFY waits until both actions have run.
            QTest::mousePress(controle<QToolButton>(f, "Command3"), Qt::RightButton, {}, {4, 4});
            QTRY_VERIFY(r.actions.empty());
            QCOMPARE(r.messages, QStringList{QStringLiteral("Voulez-vous ajouter les mots de ce texte au dictionnaire?")});
        }
        QCOMPARE(sqlite(livre, QStringLiteral("select count(*) from textes;")), QStringLiteral("7"));
        QCOMPARE(sqlite(livre, QStringLiteral("select texte from textes order by ordre desc limit 1;")),
                 QStringLiteral("Pompon dort, il rêve."));
        // The main screen stays on page 6 while the total grows from 6 to 7.
        QCOMPARE(controle<QLabel>(f, "Command3d9")->text(), QStringLiteral("6/7"));
    }
};

QUOBREL_TEST_ECRAN(TestSauvegardeBoutEnBout)
#include "test_sauvegarde_bout_en_bout.moc"
