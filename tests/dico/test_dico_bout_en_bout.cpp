// The dictionary editor on a copy of the demo application folder, as a new
// teacher uses it: a word added with its article, two themes, a frequency and
// an icon; another modified, a third deleted; the marks cleared; "listemot.txt"
// imported; the words beginning with some letters extracted and saved. Then
// "DICO.MDB" and the saved file are read back.

#include "appli_demo.h"
#include "application_essai.h"
#include "controles_essai.h"
#include "dico_essai.h"
#include "repondeur.h"

#include "dico/form1.h"
#include "dico/listemot.h"
#include "dico/resul_ch.h"

#include "appli/etat_appli.h"
#include "base/image_enregistrement.h"
#include "texte/fichier_texte.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QStringListModel>
#include <QtTest>


// Drives one dico::Form1 through a whole session on the demo folder and then checks the files it
// leaves. Every step shares one window and one repondeur, so each step starts from the state the
// previous one left.
class TestDicoBoutEnBout : public QObject
{
    Q_OBJECT

private slots:
    void parcours_complet()
    {
        // Three separate temporary folders: the copied application, the icon tree the browser
        // opens in, and the place the extraction is saved to, so nothing written touches the demo
        // folder itself.
        QTemporaryDir appli, icones, sorties;
        copier_dossier(QStringLiteral(DOSSIER_APPLI_DEMO), appli.path());
        const QString dossier = appli.path() + u'/';
        // The import list is read here only to make sure the copy has a non-empty "listemot.txt";
        // without one the Command10 step below would check nothing.
        const ListeImport liste = lire_listemot(dossier + nom_listemot);
        QVERIFY(liste.presente && !liste.mots.isEmpty());
        // One icon holding a 16 and a 32 pixel image; the same bytes are later expected unchanged
        // in "DICO.MDB".
        const QByteArray ico = icone_ico({16, 32}, Qt::darkYellow);
        {
            QDir(icones.path()).mkdir(QStringLiteral("dessins"));
            QFile f(icones.filePath(QStringLiteral("dessins/gnou.ico")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(ico);
        }
        const QString courant = QDir::currentPath();
        // The icon browser starts in the folder that is current when the editor starts, so the
        // current folder is switched to the icon tree only around demarrer and restored at once.
        QVERIFY(QDir::setCurrent(icones.path()));
        repondeur reponses;
        EtatAppli etat;
        etat.dossier_appli = dossier;
        dico::Form1 form(etat);
        form.demarrer();
        QVERIFY(QDir::setCurrent(courant));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QVERIFY(reponses.messages.isEmpty());
        // The count is read from the file rather than from the window, so the label check just
        // below compares two independent sources.
        const int au_depart = mots_dico(dossier).size();
        QVERIFY(au_depart > 100);
        QCOMPARE(controle<QLabel>(&form, "nbre_enr")->text(), QString::number(au_depart));
        QVERIFY(controle<QPushButton>(&form, "Command10")->isVisible());

        // A new word: article, two themes, a frequency and an icon.
        cliquer(&form, "Command5");
        QTest::keyClicks(controle<QLineEdit>(&form, "Text1"), QStringLiteral("gnou"));
        QTest::keyClicks(controle<QLineEdit>(&form, "deter"), QStringLiteral("le"));
        cliquer_entree(&form, "List2", QStringLiteral("/animaux/"));
        cliquer_entree(&form, "List2", QStringLiteral("/ferme/"));
        QTest::keyClicks(controle<QLineEdit>(&form, "cat"), QStringLiteral("4"));
        QVERIFY(controle<QListWidget>(&form, "Dir1")->isVisible());
        const auto dessins = controle<QListWidget>(&form, "Dir1")->findItems(QStringLiteral("dessins"),
                                                   Qt::MatchEndsWith);
        QCOMPARE(dessins.size(), 1);
        // Activating the entry opens the "dessins" folder, so File1 then lists gnou.ico.
        emit controle<QListWidget>(&form, "Dir1")->itemActivated(dessins.first());
        cliquer_entree(&form, "File1", QStringLiteral("gnou.ico"));
        cliquer(&form, "Command4");
        QVERIFY(reponses.messages.isEmpty());

        // Another word modified, a third deleted.
        cliquer_entree(&form, "List1", QStringLiteral("chat"));
        cliquer(&form, "Command6");
        controle<QLineEdit>(&form, "deter")->clear();
        QTest::keyClicks(controle<QLineEdit>(&form, "deter"), QStringLiteral("un"));
        cliquer(&form, "Command8");
        cliquer_entree(&form, "List1", QStringLiteral("chien"));
        cliquer(&form, "Command3");  // "Oui" to "Supprimer le mot? "

        // The marks cleared, the list imported.
        cliquer(&form, "Command11");
        // Command10 hides itself once the import has run, which the next check relies on.
        cliquer(&form, "Command10");
        QVERIFY(!controle<QPushButton>(&form, "Command10")->isVisible());

        // The words beginning with "gn", extracted and saved.
        const QString fichier = sorties.filePath(QStringLiteral("mots gn.txt"));
        // The save step opens a QFileDialog; the repondeur hands it to this action, which types
        // the target folder and name into the dialog's own line edit and accepts it, so no dialog
        // waits for a user.
        reponses.actions.push_back([fichier](QWidget *w) {
            auto *d = qobject_cast<QFileDialog *>(w);
            QVERIFY(d);
            d->setDirectory(QFileInfo(fichier).absolutePath());
            controle<QLineEdit>(d, "fileNameEdit")->setText(QFileInfo(fichier).fileName());
            static_cast<QDialog *>(d)->accept();
        });
        QStringList extraits;
        // The extraction window blocks inside Command2 until it is closed, so its steps are queued
        // to run from its own event loop: Command2 inside it saves the shown list and Command1
        // closes it.
        QTimer::singleShot(0, [&] {
            dico::resul_ch *r = form.extraction();
            QTest::keyClicks(controle<QLineEdit>(r, "ecrire"), QStringLiteral("gn"));
            cliquer(r, "commence");
            extraits = elements(controle<QListWidget>(r, "resul_cherch"));
            cliquer(r, "Command2");
            cliquer(r, "Command1");
        });
        cliquer(&form, "Command2");

        // Four message boxes, in order: the delete question, the raz question, the import question
        // and the import count; the save step adds none.
        QCOMPARE(reponses.messages.size(), 4);
        QCOMPARE(reponses.messages.at(0), QStringLiteral("Supprimer le mot? "));
        QCOMPARE(reponses.messages.at(1), QStringLiteral("Décocher tous les mots marqués?"));
        QCOMPARE(reponses.messages.at(2),
                 QStringLiteral("Ajouter les mots du fichier <listemot.txt> au dictionnaire?"));
        QVERIFY(reponses.messages.at(3).endsWith(QStringLiteral(" mots ont été ajoutés au dictionnaire!")));
        // The count message starts with a space, so field 0 is empty and field 1 is the number: "
        // 4 mots ont ..." gives 4.
        const int importes = reponses.messages.at(3).section(u' ', 1, 1).toInt();

        // "DICO.MDB" as another program reads it.
        Dictionnaire dico;
        QVERIFY(dico.ouvrir(dossier));
        const std::optional<MotDico> gnou = dico.chercher(QStringLiteral("gnou"));
        QVERIFY(gnou);
        QCOMPARE(gnou->determinant, QStringLiteral("le"));
        QCOMPARE(gnou->theme, QStringLiteral("/animaux//ferme/"));
        QCOMPARE(gnou->categorie, 4);
        QCOMPARE(gnou->icone_integree, ico);
        QCOMPARE(decoder_image(gnou->icone_integree).size(), QSize(32, 32));
        QCOMPARE(dico.chercher(QStringLiteral("chat"))->determinant, QStringLiteral("un"));
        QVERIFY(!dico.chercher(QStringLiteral("chien")));
        const QVariantList marques = colonne_dico(dossier, champs_dico::mot_marque);
        // Starting count, plus gnou, minus chien, plus the imported words: with 200 records and 37
        // imported this is 200 + 1 - 1 + 37 = 237.
        QCOMPARE(marques.size(), au_depart + 1 - 1 + importes);
        // Raz ran before the import, when au_depart - 1 + 1 records existed; the imported records
        // are expected not to hold "N".
        QCOMPARE(marques.count(QStringLiteral("N")), au_depart);  // every record read by "raz"
        QCOMPARE(QString::number(marques.size()), controle<QLabel>(&form, "nbre_enr")->text());

        // The saved list: the words as shown, one a line, CR LF.
        QVERIFY(extraits.contains(QStringLiteral(" gnou ")));
        // The saved file is read back with the limits used for word lists and must match the
        // on-screen entries exactly, surrounding spaces included.
        const auto lignes = lire_lignes(fichier, bornes_liste_mots(-1));
        QVERIFY(lignes);
        QCOMPARE(*lignes, extraits);
        QFile brut(fichier);
        QVERIFY(brut.open(QIODevice::ReadOnly));
        // The last line also ends with CR LF, not only the separators between lines.
        QVERIFY(brut.readAll().endsWith("\r\n"));
    }
};

QUOBREL_TEST_ECRAN(TestDicoBoutEnBout)
#include "test_dico_bout_en_bout.moc"
