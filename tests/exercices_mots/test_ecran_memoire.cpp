// The memory game's window on real timers: the end dialog comes once and the
// game closes after "Ok"; leaving during the computer's look closes at once
// and nothing runs afterwards; each opening deals anew.

#include "application_essai.h"
#include "controles_essai.h"
#include "exercices_mots/dialogue_fin_memoire.h"
#include "exercices_mots/mem_ico.h"
#include "noyau/etat_sorbel.h"
#include "appli/hasard.h"
#include "parole_enregistree.h"
#include "ui/bouton_image.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>

namespace {

QList<dialogue_fin_memoire *> dialogues()
{
    QList<dialogue_fin_memoire *> d;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *f = qobject_cast<dialogue_fin_memoire *>(w); f && f->isVisible())
            d << f;
    return d;
}

// Every draw 0: card k shows picture k mod 8.
std::function<double()> zero()
{
    return [] { return 0.0; };
}

} // namespace

class TestEcranMemoire : public QObject
{
    Q_OBJECT

private slots:
    void fin_de_partie_un_seul_dialogue()
    {
        parole_enregistree parole;
        QPointer<mem_ico> jeu = new mem_ico(QPixmap(), nullptr, zero());
        jeu->afficher_maximise();
        QVERIFY(QTest::qWaitForWindowExposed(jeu));
        for (int k = 0; k < 8; ++k) {
            cliquer_coin(controle(jeu, "Etiquette1_", k));
            QVERIFY(controle(jeu, "Dessin4_", k)->isVisible());
            cliquer_coin(controle(jeu, "Etiquette1_", k + 8));
            QTRY_VERIFY(!jeu->partie().en_pause());
            QVERIFY(!controle(jeu, "Etiquette1_", k)->isVisible());
            QCOMPARE(controle<QLabel>(jeu, "scorjoueur")->text(), QString::number(k + 1));
        }
        // The dialog is modal: a timer looks at it while it runs, and closes it
        // once it has been open for two seconds (four ticks of the game clock).
        int vus = 0;
        QString nom, lignes, a_dire;
        bool verifie = false;
        QElapsedTimer ouvert;
        QTimer regard;
        connect(&regard, &QTimer::timeout, [&] {
            const auto d = dialogues();
            if (d.isEmpty())
                return;
            vus = std::max(vus, int(d.size()));
            if (!ouvert.isValid())
                ouvert.start();
            if (ouvert.elapsed() >= 2000 && !verifie) {
                verifie = true;
                nom = d.first()->objectName();
                lignes = controle<QLabel>(d.first(), "Etiquette1")->text() + controle<QLabel>(d.first(), "Etiquette2")->text()
                        + controle<QLabel>(d.first(), nom == QStringLiteral("ordi_gagne") ? "Etiquette3" : "etiquette3")->text();
                a_dire = d.first()->texte_parle();
                regard.stop();
                cliquer_coin(controle(d.first(), "Commande1"));
            }
        });
        regard.start(50);
        QTRY_VERIFY_WITH_TIMEOUT(verifie, 8000);
        QCOMPARE(vus, 1);
        QCOMPARE(nom, QStringLiteral("joueur_g"));
        // Rate 100, then the three lines as one text, not waited for.
        QCOMPARE(a_dire, lignes);
        QCOMPARE(parole.dits, (QList<parole_enregistree::Dit>{{lignes, 100}}));
        QCOMPARE(parole.arrets, 0);   // "Ok" leaves the speech running
        QTRY_VERIFY(jeu.isNull());
        QVERIFY(dialogues().isEmpty());
    }

    void quitter_pendant_le_regard()
    {
        QPointer<mem_ico> jeu = new mem_ico(QPixmap(), nullptr, zero());
        jeu->afficher_maximise();
        QVERIFY(QTest::qWaitForWindowExposed(jeu));
        cliquer_coin(controle(jeu, "Etiquette1_", 0));
        cliquer_coin(controle(jeu, "Etiquette1_", 1));   // a miss: the computer plays 0 and 1
        QTRY_VERIFY(jeu->partie().regard_actif());
        QVERIFY(controle(jeu, "Dessin4_", 1)->isVisible());
        // Kept with the test's output: the computer's two cards on view.
        jeu->grab().save(QStringLiteral("ecran_memoire.png"));
        cliquer_coin(jeu, "Image6a");
        QTRY_VERIFY(jeu.isNull());
        bool dialogue = false;
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 3000) {
            QTest::qWait(100);
            dialogue = dialogue || !dialogues().isEmpty();
        }
        QVERIFY(!dialogue);
    }

    void chaque_ouverture_donne_a_nouveau()
    {
        semer_hasard(7);
        EtatSorbel etat;
        QList<int> donnes[2];
        for (auto &donne : donnes) {
            ouvrir_mem_ico(etat, {}, nullptr);
            QPointer<mem_ico> jeu;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *m = qobject_cast<mem_ico *>(w); m && m->isVisible())
                    jeu = m;
            QVERIFY(jeu);
            for (const Carte &c : jeu->partie().cartes())
                donne << c.dessin;
            cliquer_coin(jeu, "Image6a");
            QTRY_VERIFY(jeu.isNull());
        }
        QVERIFY(donnes[0] != donnes[1]);
    }
};

QUOBREL_TEST_ECRAN(TestEcranMemoire)
#include "test_ecran_memoire.moc"
