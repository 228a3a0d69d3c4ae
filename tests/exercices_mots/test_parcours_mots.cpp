// The word games in the real program, in-process under X, on a copy of the
// demo application folder with the speech kit writing WAV files: a memory
// game against the computer from the exercise page to its end dialog, then
// the picture test opened as the exercise page opens an exercise.

#include "analyse_son.h"
#include "appli_demo.h"
#include "application_essai.h"
#include "case_lue.h"
#include "controles_essai.h"
#include "sorbel_essai.h"

#include "base/jeu_enregistrements.h"
#include "exercices_mots/dialogue_fin_memoire.h"
#include "exercices_mots/images.h"
#include "exercices_mots/mem_ico.h"
#include "noyau/exo.h"
#include "noyau/results.h"
#include "parole/parole.h"
#include "son/fichier_wav.h"

#include <QDirIterator>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

// Returns the file's bytes, or an empty array when it cannot be opened.
QByteArray contenu(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Scans every position for another card with card k's drawing and returns the first one found, or
// -1 if none matches.
int jumelle(const Plateau &p, int k)
{
    for (int i = 0; i < nb_cartes; ++i)
        if (i != k && p[size_t(i)].dessin == p[size_t(k)].dessin)
            return i;
    return -1;
}

} // namespace

class TestParcoursMots : public QObject
{
    Q_OBJECT

    QTemporaryDir dossier;
    // Folder where speech is written as WAV files; its count before and after the end dialog shows
    // that one message was spoken.
    QString sortie_parole;
    std::unique_ptr<Sorbel> sorbel;
    // QPointer becomes null if the page is destroyed, which cleanupTestCase relies on before
    // closing it.
    QPointer<exo> page;

private slots:
    // Runs once before the slots, which share what it sets up. It copies the demo folder, sends
    // speech to files, passes the welcome screen and picks the book in the chooser. Clicking
    // picture1 then opens the exercise page used by both test slots.
    void initTestCase()
    {
        QVERIFY(dossier.isValid());
        QVERIFY(copier_demo(dossier.path()));
        sortie_parole = parole_en_fichiers(dossier.path());
        QVERIFY(!sortie_parole.isEmpty());

        sorbel = passer_accueil(dossier.path());
        QVERIFY(sorbel);
        Form1 *f = sorbel->lecture.get();
        ch_corp_lec *choix = f->chooser();
        QTRY_VERIFY(choix->isVisible());
        QVERIFY(choisir_livre(choix, QStringLiteral("Pompon le chat.bib")));
        QTRY_VERIFY(!choix->isVisible());
        cliquer_coin(f, "picture1");
        QTRY_VERIFY((page = ecran_ouvert<exo>()));
    }

    void memory_contre_l_ordinateur()
    {
        // Kept so the memory game can be shown to leave the pupils' file byte for byte unchanged.
        const QByteArray eleves_avant = contenu(dossier.filePath(nom_base_eleves));
        const QPointer<mem_ico> jeu = ouvrir_depuis_page<mem_ico>(page, QStringLiteral("mémory"));
        QVERIFY(jeu);
        // Read afresh on each call, since cards change state as the game goes on.
        const auto plateau = [&] { return jeu->partie().cartes(); };
        // Counts face-up cards as the visible Dessin4_ controls.
        const auto montrees = [&] {
            int n = 0;
            for (int k = 0; k < nb_cartes; ++k)
                n += controle(jeu, "Dessin4_", k)->isVisible();
            return n;
        };

        // One miss: then the computer shows two cards, and turns them back or takes them.
        int a = 0, b = 1;
        // b moves right until its drawing differs from card a's, so clicking a then b is a sure
        // miss.
        while (plateau()[size_t(b)].dessin == plateau()[size_t(a)].dessin)
            ++b;
        cliquer_coin(controle(jeu, "Etiquette1_", a));
        cliquer_coin(controle(jeu, "Etiquette1_", b));
        QCOMPARE(montrees(), 2);
        QTRY_VERIFY(jeu->partie().ordi_en_jeu());
        // During the computer's turn exactly two cards are face up, and coup_ordi names which two.
        QTRY_COMPARE(montrees(), 2);
        QVERIFY(jeu->partie().coup_ordi());
        const ChoixOrdi coup = *jeu->partie().coup_ordi();
        QVERIFY(controle(jeu, "Dessin4_", coup.carte1)->isVisible() && controle(jeu, "Dessin4_", coup.carte2)->isVisible());
        // Waits up to 5 s for card 1 to hide. Whether turned back or taken, both cards hide
        // together, so card 2 is checked right after.
        QTRY_VERIFY_WITH_TIMEOUT(!controle(jeu, "Dessin4_", coup.carte1)->isVisible(), 5000);
        QVERIFY(!controle(jeu, "Dessin4_", coup.carte2)->isVisible());

        // The end dialog is looked at while it runs, then "Ok".
        QString nom, texte, attendu;
        // A 20 ms timer fires from inside whatever event loop is running, so it can read the
        // dialog and press Commande1 while the dialog is open. It stops itself at the first sight
        // of the dialog, so it acts only once.
        QTimer regard;
        connect(&regard, &QTimer::timeout, [&] {
            if (QPointer<dialogue_fin_memoire> d = ecran_ouvert<dialogue_fin_memoire>()) {
                regard.stop();
                nom = d->objectName();
                texte = controle<QLabel>(d, "Etiquette1")->text() + controle<QLabel>(d, "Etiquette2")->text()
                        + controle<QLabel>(d, nom == QStringLiteral("ordi_gagne") ? "Etiquette3" : "etiquette3")->text();
                attendu = d->texte_parle();
                cliquer_coin(d, "Commande1");
            }
        });
        regard.start(20);
        // Counted before the last pairs, so exactly one new WAV file is expected once the dialog
        // is closed.
        const int sons_avant = int(fichiers_wav(sortie_parole).size());

        // The remaining pairs, as a pupil who remembers.
        for (int tours = 0; tours < 40 && jeu && nom.isEmpty(); ++tours) {
            // Waits up to 10 s for the pupil's turn: no pause, the computer not playing, and pairs
            // still on the board.
            QTRY_VERIFY_WITH_TIMEOUT(!jeu || !nom.isEmpty()
                                         || (!jeu->partie().en_pause() && !jeu->partie().tour_ordi()
                                             && !jeu->partie().ordi_en_jeu()
                                             && jeu->partie().score_eleve() + jeu->partie().score_ordi() < nb_paires),
                                     10000);
            if (!jeu || !nom.isEmpty())
                break;
            int k = 0;
            // The first card not yet removed, clicked with its twin, gives a sure pair.
            while (plateau()[size_t(k)].etat == Carte::Retiree)
                ++k;
            const int avant = jeu->partie().score_eleve();
            cliquer_coin(controle(jeu, "Etiquette1_", k));
            cliquer_coin(controle(jeu, "Etiquette1_", jumelle(plateau(), k)));
            QTRY_VERIFY(!jeu->partie().en_pause());
            QCOMPARE(jeu->partie().score_eleve(), avant + 1);
            QCOMPARE(controle<QLabel>(jeu, "scorjoueur")->text(), QString::number(avant + 1));
        }
        QTRY_VERIFY_WITH_TIMEOUT(!nom.isEmpty(), 10000);
        // The three labels joined must match the text the dialog speaks.
        QCOMPARE(texte, attendu);
        QVERIFY(QStringList({"joueur_g", "ordi_gagne", "match_nul"}).contains(nom));

        // "Ok" brings the exercise page back; the speech goes on and is heard.
        QTRY_VERIFY(jeu.isNull());
        QVERIFY(page && page->isVisible());
        // Waiting for the end of speech makes the last WAV file complete before its length and
        // level are checked.
        attendre_fin_parole();
        const QStringList sons = fichiers_wav(sortie_parole);
        QCOMPARE(int(sons.size()), sons_avant + 1);
        const auto son = lire_fichier_wav(sons.last());
        QVERIFY(son);
        QVERIFY(son->duree_secondes() > 2);
        QVERIFY(niveau_efficace(*son) > 300);

        QCOMPARE(contenu(dossier.filePath(nom_base_eleves)), eleves_avant);
    }

    void test_d_images()
    {
        // Image7 shows the class list (List2) and Image3 the pupil list (List1), so Lina is the
        // pupil the picture test names.
        cliquer_coin(page, "Image7");
        QTRY_VERIFY(controle<QListWidget>(page, "List2")->isVisible());
        cliquer_element(controle<QListWidget>(page, "List2"), QStringLiteral("Les Hiboux"));
        cliquer_coin(page, "Image3");
        QTRY_VERIFY(controle<QListWidget>(page, "List1")->isVisible());
        cliquer_element(controle<QListWidget>(page, "List1"), QStringLiteral("Lina"));

        ouvrir_images(sorbel->etat, {}, page);
        QPointer<images> e;
        QTRY_VERIFY((e = ecran_ouvert<images>()));
        QVERIFY(QTest::qWaitForWindowExposed(e));
        QCOMPARE(controle<QLabel>(e, "nom_eleve")->text(), QStringLiteral("Lina"));
        QCOMPARE(taille_serie(e, "icone_"), 20);
        // The demo dictionary's pictures suit the grid's 600-twip step.
        for (int i = 0; i < taille_serie(e, "icone_"); ++i)
            QCOMPARE(controle(e, "icone_", i)->size(), QSize(32, 32));

        // Explore, start, answer every picture with one wrong click.
        QTest::mousePress(controle<QLabel>(e, "icone_", 3), Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(controle<QLabel>(e, "Label2")->text(), e->partie().texte(3));
        QTest::mouseRelease(controle<QLabel>(e, "icone_", 3), Qt::LeftButton, {}, QPoint(3, 3));
        cliquer_coin(e, "Image3");
        bool faute = true;
        // On the first asked picture, one click goes to a picture with a different text, which
        // must raise the arrow. Every picture is then answered, so the 20 pictures with one miss
        // score 19.
        while (e->partie().en_test()) {
            const int d = *e->partie().image_demandee();
            if (faute) {
                faute = false;
                for (int i = 0; i < taille_serie(e, "icone_"); ++i)
                    if (e->partie().texte(i) != e->partie().texte(d)) {
                        cliquer_coin(controle<QLabel>(e, "icone_", i));
                        break;
                    }
                QVERIFY(e->fleche());
                // Kept with the test's output: the right picture alone, the arrow under it.
                e->grab().save(QStringLiteral("ecran_images.png"));
            }
            cliquer_coin(controle<QLabel>(e, "icone_", d));
        }
        QCOMPARE(e->partie().score(), 19);
        // Image6 closes the test and stores its note of 9 in slot 6 with a count of 1.
        cliquer_coin(e, "Image6");
        QTRY_VERIFY(e.isNull());
        {
            const CaseExercice c = case_lue(dossier.path(), 6);
            QCOMPARE(c.somme, 9);
            QCOMPARE(c.nombre, 1);
        }

        // The results page shows it on the slot's row.
        const PageResultatsLue lue = lire_page_resultats([&] { cliquer_coin(page, "Image3", Qt::RightButton); });
        QCOMPARE(lue.notes.value(5), QStringLiteral("9"));
    }

    // Closes the page if it still exists, then destroys the program object.
    void cleanupTestCase()
    {
        if (page)
            page->close();
        sorbel.reset();
    }
};

QUOBREL_TEST_ECRAN(TestParcoursMots)
#include "test_parcours_mots.moc"
