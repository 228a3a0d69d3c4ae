// The dictionary editor on a copy of the demo application folder, as a new
// teacher uses it: a word added with its article, two themes, a frequency and
// an icon; another modified, a third deleted; the marks cleared; "listemot.txt"
// imported; the words beginning with some letters extracted and saved. Then
// "DICO.MDB" and the saved file are read back.

#include "appli_demo.h"
#include "application_essai.h"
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

namespace {

void cliquer_item(QListWidget *liste, const QString &texte)
{
    const auto items = liste->findItems(texte, Qt::MatchExactly);
    QVERIFY2(!items.isEmpty(), qPrintable(texte));
    liste->scrollToItem(items.first());
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(items.first()).center());
}

void cliquer_mot(QListView *liste, const QString &mot)
{
    const auto trouves = liste->model()->match(liste->model()->index(0, 0), Qt::DisplayRole, mot, 1,
                                               Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(!trouves.isEmpty(), qPrintable(mot));
    liste->scrollTo(trouves.first());
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualRect(trouves.first()).center());
}

} // namespace

class TestDicoBoutEnBout : public QObject
{
    Q_OBJECT

private slots:
    void parcours_complet()
    {
        QTemporaryDir appli, icones, sorties;
        copier_dossier(QStringLiteral(DOSSIER_APPLI_DEMO), appli.path());
        const QString dossier = appli.path() + u'/';
        const ListeImport liste = lire_listemot(dossier + nom_listemot);
        QVERIFY(liste.presente && !liste.mots.isEmpty());
        const QByteArray ico = icone_ico({16, 32}, Qt::darkYellow);
        {
            QDir(icones.path()).mkdir(QStringLiteral("dessins"));
            QFile f(icones.filePath(QStringLiteral("dessins/gnou.ico")));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(ico);
        }
        const QString courant = QDir::currentPath();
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
        const int au_depart = mots_dico(dossier).size();
        QVERIFY(au_depart > 100);
        QCOMPARE(form.nbre_enr->text(), QString::number(au_depart));
        QVERIFY(form.Command10->isVisible());

        // A new word: article, two themes, a frequency and an icon.
        form.Command5->click();
        QTest::keyClicks(form.Text1, QStringLiteral("gnou"));
        QTest::keyClicks(form.deter, QStringLiteral("le"));
        cliquer_item(form.List2, QStringLiteral("/animaux/"));
        cliquer_item(form.List2, QStringLiteral("/ferme/"));
        QTest::keyClicks(form.cat, QStringLiteral("4"));
        QVERIFY(form.Dir1->isVisible());
        const auto dessins = form.Dir1->findItems(QStringLiteral("dessins"), Qt::MatchEndsWith);
        QCOMPARE(dessins.size(), 1);
        emit form.Dir1->itemActivated(dessins.first());
        cliquer_item(form.File1, QStringLiteral("gnou.ico"));
        form.Command4->click();
        QVERIFY(reponses.messages.isEmpty());

        // Another word modified, a third deleted.
        cliquer_mot(form.List1, QStringLiteral("chat"));
        form.Command6->click();
        form.deter->clear();
        QTest::keyClicks(form.deter, QStringLiteral("un"));
        form.Command8->click();
        cliquer_mot(form.List1, QStringLiteral("chien"));
        form.Command3->click();  // "Oui" to "Supprimer le mot? "

        // The marks cleared, the list imported.
        form.Command11->click();
        form.Command10->click();
        QVERIFY(!form.Command10->isVisible());

        // The words beginning with "gn", extracted and saved.
        const QString fichier = sorties.filePath(QStringLiteral("mots gn.txt"));
        reponses.actions.push_back([fichier](QWidget *w) {
            auto *d = qobject_cast<QFileDialog *>(w);
            QVERIFY(d);
            d->setDirectory(QFileInfo(fichier).absolutePath());
            d->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QFileInfo(fichier).fileName());
            static_cast<QDialog *>(d)->accept();
        });
        QStringList extraits;
        QTimer::singleShot(0, [&] {
            dico::resul_ch *r = form.extraction();
            QTest::keyClicks(r->ecrire, QStringLiteral("gn"));
            r->commence->click();
            for (int i = 0; i < r->resul_cherch->count(); ++i)
                extraits << r->resul_cherch->item(i)->text();
            r->Command2->click();
            r->Command1->click();
        });
        form.Command2->click();

        QCOMPARE(reponses.messages.size(), 4);
        QCOMPARE(reponses.messages.at(0), QStringLiteral("Supprimer le mot? "));
        QCOMPARE(reponses.messages.at(1), QStringLiteral("Décocher tous les mots marqués?"));
        QCOMPARE(reponses.messages.at(2),
                 QStringLiteral("Ajouter les mots du fichier <listemot.txt> au dictionnaire?"));
        QVERIFY(reponses.messages.at(3).endsWith(QStringLiteral(" mots ont été ajoutés au dictionnaire!")));
        const int importes = reponses.messages.at(3).section(u' ', 1, 1).toInt();

        // "DICO.MDB" as another program reads it.
        using namespace champs_dico;
        JeuEnregistrements jeu;
        QVERIFY(ouvrir_dico(jeu, dossier));
        QVERIFY(trouver_mot(jeu, QStringLiteral("gnou")));
        QCOMPARE(jeu.valeur(determinant).toString(), QStringLiteral("le"));
        QCOMPARE(jeu.valeur(theme).toString(), QStringLiteral("/animaux//ferme/"));
        QCOMPARE(jeu.valeur(categorie).toLongLong(), 4);
        QCOMPARE(jeu.valeur(icone_integree).toByteArray(), ico);
        QCOMPARE(lire_image(jeu, icone_integree).size(), QSize(32, 32));
        QVERIFY(trouver_mot(jeu, QStringLiteral("chat")));
        QCOMPARE(jeu.valeur(determinant).toString(), QStringLiteral("un"));
        QVERIFY(!trouver_mot(jeu, QStringLiteral("chien")));
        const QVariantList marques = colonne_dico(dossier, mot_marque);
        QCOMPARE(marques.size(), au_depart + 1 - 1 + importes);
        QCOMPARE(marques.count(QStringLiteral("N")), au_depart);  // every record read by "raz"
        QCOMPARE(QString::number(marques.size()), form.nbre_enr->text());

        // The saved list: the words as shown, one a line, CR LF.
        QVERIFY(extraits.contains(QStringLiteral(" gnou ")));
        const auto lignes = lire_lignes(fichier, bornes_liste_mots(-1));
        QVERIFY(lignes);
        QCOMPARE(*lignes, extraits);
        QFile brut(fichier);
        QVERIFY(brut.open(QIODevice::ReadOnly));
        QVERIFY(brut.readAll().endsWith("\r\n"));
    }
};

QUOBREL_TEST_ECRAN(TestDicoBoutEnBout)
#include "test_dico_bout_en_bout.moc"
