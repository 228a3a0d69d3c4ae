// The writing workshop from start to quit on a copy of the demo application
// folder, with the speech kit writing WAV files: splash, OK, the chooser opening
// by itself, a demo book chosen, its pages read by the arrows and by number, a
// pressed word spoken with the sounding click on, a page word carried to the
// search picture, the help, quit with Yes.

#include "analyse_son.h"
#include "appli_demo.h"
#include "repondeur.h"

#include "noyau/demarrage.h"
#include "noyau/form1.h"
#include "noyau/panneau_voix.h"
#include "noyau/selec_corpus.h"
#include "parole/parole.h"
#include "son/fichier_wav.h"
#include "ui/bouton_image.h"
#include "ui/etiquettes_mots.h"
#include "ui/fenetre_aide.h"
#include "ui/interface.h"
#include "ui/intro.h"
#include "ui/porteur_mot.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

class TestGravonBoutEnBout : public QObject
{
    Q_OBJECT

    QTemporaryDir dossier;
    QString sortie_parole;

private slots:
    void initTestCase()
    {
        QVERIFY(dossier.isValid());
        copier_dossier(QStringLiteral(DOSSIER_APPLI_DEMO), dossier.path());
        QVERIFY(QFile::exists(dossier.filePath(QStringLiteral("ouvrane.hlp"))));
        QFile ini(dossier.filePath(QStringLiteral("Gravoni30.ini")));
        QVERIFY(ini.open(QIODevice::ReadOnly));
        QByteArray config = ini.readAll();
        ini.close();
        QVERIFY(config.contains("sortie=carte"));
        config.replace("sortie=carte", "sortie=wav");
        QVERIFY(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(config);
        ini.close();
        sortie_parole = dossier.filePath(QStringLiteral("parole_wav"));
        QDir().mkpath(sortie_parole);
        preparer_interface();
    }

    void de_l_accueil_a_la_sortie()
    {
        const auto gravon = demarrer_gravon(dossier.path());
        intro *splash = gravon->splash.get();
        QVERIFY(QTest::qWaitForWindowExposed(splash));
        QVERIFY(splash->Label4->text().startsWith(QStringLiteral("version ")));
        gravon::Form1 *f = gravon->ecran.get();
        selec_corpus *choix = f->chooser();
        QCOMPARE(gravon->etat.parole_absente, 0);

        // OK: the main screen, then the chooser by itself, its close button disabled.
        QTest::mouseClick(splash->Command3D1, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QVERIFY(QTest::qWaitFor([&] { return choix->isVisible(); }));
        QVERIFY(!choix->Command1->isEnabled());
        const auto trouves = choix->List1->findItems(QStringLiteral("Pompon le chat"), Qt::MatchExactly);
        QCOMPARE(trouves.size(), 1);
        QTest::mouseClick(choix->List1->viewport(), Qt::LeftButton, {}, choix->List1->visualItemRect(trouves.first()).center());
        QVERIFY(!choix->isVisible());
        QCOMPARE(f->nom_livre->text(), QStringLiteral("Pompon le chat"));
        QCOMPARE(f->Command3->text(), QStringLiteral("Pompon le "));
        QCOMPARE(f->Command3d9->text(), QStringLiteral("1/5"));

        // The labels beside the picture.
        auto labels_a_gauche_de_l_image = [f] {
            if (f->Image1->pixmap().isNull() || f->etiquette1->nombre() == 0)
                return false;
            for (int i = 0; i < f->etiquette1->nombre(); ++i) {
                const QWidget *e = f->etiquette1->etiquette(i);
                if (!e->isVisible() || e->mapTo(f, QPoint(0, 0)).x() >= f->Image1->x())
                    return false;
            }
            return true;
        };
        QVERIFY(labels_a_gauche_de_l_image());
        QVERIFY(f->etiquette1->legendes().contains(QStringLiteral(" Pompon ")));

        // Next page, then page 1 by number.
        QTest::mousePress(f->Command3d4, Qt::LeftButton, {}, {4, 4});
        QTest::mouseRelease(f->Command3d4, Qt::LeftButton, {}, {4, 4});
        QCOMPARE(f->Command3d9->text(), QStringLiteral("2/5"));
        QVERIFY(f->etiquette1->legendes().contains(QStringLiteral(" jardin ")));
        {
            repondeur r;
            r.actions.push_back(repondeur::saisir(QStringLiteral("1")));
            QTest::mouseClick(f->Command3d9, Qt::LeftButton, {}, {4, 4});
            QTRY_COMPARE(f->Command3d9->text(), QStringLiteral("1/5"));
        }
        QVERIFY(labels_a_gauche_de_l_image());

        // The sounding click on: a pressed word is spoken.
        QTest::mouseClick(f->Frame2->Command1, Qt::LeftButton);
        QTest::mouseClick(f->Frame2->image3, Qt::LeftButton, {}, {4, 4});
        QVERIFY(gravon->etat.clic_sonore);
        const int indice = int(f->etiquette1->legendes().indexOf(QStringLiteral(" Pompon ")));
        QVERIFY(indice >= 0);
        const int avant = int(fichiers_wav(sortie_parole).size());
        etiquette_mot *mot = f->etiquette1->etiquette(indice);
        QTest::mousePress(mot, Qt::LeftButton, {}, {4, 4});
        QCOMPARE(gravon->etat.mot_courant, QStringLiteral("Pompon"));
        QTest::mouseRelease(mot, Qt::LeftButton, {}, QPoint(mot->width() + 40, 4));  // released away: no carrying
        attendre_fin_parole();
        const QStringList apres = fichiers_wav(sortie_parole);
        QCOMPARE(int(apres.size()), avant + 1);
        const auto son = lire_fichier_wav(apres.last());
        QVERIFY(son);
        QVERIFY(son->duree_secondes() > 0.15);
        QVERIFY(niveau_efficace(*son) > 300);

        // A word of page 2 carried to the search picture: the other page holding it.
        f->page_suivante();
        const int oiseau = int(f->etiquette1->legendes().indexOf(QStringLiteral(" oiseau ")));
        QVERIFY(oiseau >= 0);
        QTest::mouseClick(f->etiquette1->etiquette(oiseau), Qt::LeftButton, {}, {4, 4});
        QVERIFY(f->porteur->porte());
        QTest::mouseClick(f->Image5, Qt::LeftButton, {}, {6, 6});
        QVERIFY(!f->porteur->porte());
        QCOMPARE(gravon->etat.mot_cherche, QStringLiteral("OISEAU"));
        QCOMPARE(f->Command3d9->text(), QStringLiteral("3/5"));
        bool surlignee = false;
        for (int i = 0; i < f->etiquette1->nombre(); ++i)
            surlignee = surlignee || f->etiquette1->etiquette(i)->autoFillBackground();
        QVERIFY(surlignee);
        // A click goes on to the next page holding it.
        QTest::mouseClick(f->Image5, Qt::LeftButton, {}, {6, 6});
        QCOMPARE(f->Command3d9->text(), QStringLiteral("2/5"));

        // The help, from the demo folder's guide, on its contents.
        QTest::mouseClick(f->Image10, Qt::LeftButton, {}, {4, 4});
        QVERIFY(f->aide() && f->aide()->isVisible());
        QVERIFY(f->aide()->texte->toPlainText().contains(QStringLiteral("Sommaire")));
        QVERIFY(f->aide()->texte->toHtml().contains(QStringLiteral("#recherche")));

        // Quit with Yes: speech closed, every event loop ends.
        repondeur r;
        QEventLoop boucle;
        QTimer::singleShot(0, [f] { QTest::mouseClick(f->Command3d2, Qt::LeftButton, {}, {4, 4}); });
        QTimer garde;
        garde.setSingleShot(true);
        connect(&garde, &QTimer::timeout, &boucle, [&] { boucle.exit(1); });
        garde.start(20000);
        QCOMPARE(boucle.exec(), 0);
        QCOMPARE(r.messages, QStringList{QStringLiteral("Voulez-vous vraiment quitter?")});
        QVERIFY(etat_parole() < 1);
    }
};

QTEST_MAIN(TestGravonBoutEnBout)
#include "test_gravon_bout_en_bout.moc"
