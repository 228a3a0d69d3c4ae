// The reading workshop from start to quit on a copy of the demo application
// folder, with the speech kit writing WAV files: splash, OK, a demo book chosen
// and validated, its first page as labels, a pressed word spoken, the next page,
// quit.

#include "application_essai.h"
#include "appli_demo.h"
#include "analyse_son.h"
#include "sorbel_essai.h"

#include "noyau/ch_corp_lec.h"
#include "noyau/demarrage.h"
#include "noyau/form1.h"
#include "ui/intro.h"
#include "noyau/etat_sorbel.h"

#include "base/livre.h"
#include "parole/parole.h"
#include "son/fichier_wav.h"
#include "texte/decoupage.h"
#include "ui/bouton_image.h"
#include "ui/etiquettes_mots.h"

#include <QComboBox>
#include <QDirIterator>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

} // namespace

class TestSorbelBoutEnBout : public QObject
{
    Q_OBJECT

    QTemporaryDir dossier;
    QString sortie_parole;

private slots:
    void initTestCase()
    {
        QVERIFY(dossier.isValid());
        copier_dossier(QStringLiteral(DOSSIER_APPLI_DEMO), dossier.path());
        sortie_parole = parole_en_fichiers(dossier.path());
        QVERIFY(!sortie_parole.isEmpty());
    }

    void de_l_accueil_a_la_sortie()
    {
        // Start-up: the splash and its version, the reading screen loaded behind.
        const auto sorbel = demarrer_sorbel_essai(dossier.path());
        intro *splash = sorbel->splash.get();
        QVERIFY(QTest::qWaitForWindowExposed(splash));
        QVERIFY(controle<QLabel>(splash, "Label4")->text().startsWith(QStringLiteral("version ")));
        Form1 *f = sorbel->lecture.get();
        ch_corp_lec *choix = f->chooser();

        QTest::mouseClick(controle<QPushButton>(splash, "Command3D1"), Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QVERIFY(choix->isVisible());

        // The first demo book that has a text.
        int position = -1;
        QString premiere_page;
        for (int i = 0; i < choix->livres().size() && position < 0; ++i) {
            Livre essai;
            if (essai.ouvrir(dossier.filePath(choix->livres().at(i))) && !essai.vide()) {
                position = i;
                premiere_page = essai.texte();
            }
        }
        QVERIFY2(position >= 0, "the demo folder holds a book to read");
        QVERIFY(choisir_livre(choix, choix->livres().at(position)));
        QVERIFY(!choix->isVisible());

        // The first page's words are the labels.
        const disposition attendue = disposer_mots(decouper_texte(premiere_page, ModeFinDeLigne::lecture),
                                                   int(premiere_page.size()), variante_disposition{},
                                                   controle<etiquettes_mots>(f, "etiquette1")->mesure());
        QStringList legendes_attendues;
        for (const auto &e : attendue.etiquettes)
            legendes_attendues << e.legende;
        QCOMPARE(controle<etiquettes_mots>(f, "etiquette1")->legendes(), legendes_attendues);
        QCOMPARE(f->nb_etiquettes(), int(legendes_attendues.size()));
        int indice = -1;
        for (int i = 0; i < legendes_attendues.size() && indice < 0; ++i)
            if (legendes_attendues.at(i).trimmed().size() >= 3 && legendes_attendues.at(i).at(0).isLetter())
                indice = i;
        QVERIFY(indice >= 0);
        etiquette_mot *mot = controle<etiquettes_mots>(f, "etiquette1")->etiquette(indice);
        QVERIFY(mot->isVisible());

        // Pressing a word speaks it: a sound, and the sound of that word said alone.
        const int avant = int(fichiers_wav(sortie_parole).size());
        QTest::mousePress(mot, Qt::LeftButton);
        QTest::mouseRelease(mot, Qt::LeftButton);
        attendre_fin_parole();
        const QStringList apres = fichiers_wav(sortie_parole);
        QCOMPARE(int(apres.size()), avant + 1);
        const auto son_mot = lire_fichier_wav(apres.last());
        QVERIFY(son_mot);
        QVERIFY(son_mot->duree_secondes() > 0.15);
        QVERIFY(niveau_efficace(*son_mot) > 300);

        dire(mot->text());
        attendre_fin_parole();
        const auto son_seul = lire_fichier_wav(fichiers_wav(sortie_parole).last());
        QVERIFY(son_seul);
        // The female voice breathes a little noise: same length, nearly the same level.
        QCOMPARE(son_mot->nb_trames(), son_seul->nb_trames());
        QVERIFY(std::abs(niveau_efficace(*son_mot) - niveau_efficace(*son_seul)) < 0.15 * niveau_efficace(*son_seul));

        // Next page.
        if (controle<QLabel>(f, "nbre_enr")->text().toInt() >= 2) {
            QTest::mousePress(controle(f, "picture3"), Qt::LeftButton, {}, {4, 4});
            QTest::mouseRelease(controle(f, "picture3"), Qt::LeftButton, {}, {4, 4});
            QCOMPARE(controle<QComboBox>(f, "liste_t")->currentText(), QStringLiteral("2"));
            QCOMPARE(f->page_lue().texte, deuxieme_page(dossier.filePath(choix->livres().at(position))));
        }

        // Quit: speech closed, every event loop ends.
        QEventLoop boucle;
        QTimer::singleShot(0, [f] { QTest::mouseClick(controle(f, "picture5"), Qt::LeftButton, {}, {4, 4}); });
        QTimer garde;
        garde.setSingleShot(true);
        connect(&garde, &QTimer::timeout, &boucle, [&] { boucle.exit(1); });
        garde.start(20000);
        QCOMPARE(boucle.exec(), 0);
        QVERIFY(etat_parole() < 1);
    }

private:
    // The book's second page, read on its own.
    static QString deuxieme_page(const QString &livre)
    {
        Livre l;
        if (!l.ouvrir(livre))
            return {};
        return l.page(2).texte;
    }
};

QUOBREL_TEST_ECRAN(TestSorbelBoutEnBout)
#include "test_sorbel_bout_en_bout.moc"
