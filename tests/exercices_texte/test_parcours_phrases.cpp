// The road of a pupil through the two exercises on sentences and words of the
// real program, in-process under X, on a copy of the demo application folder
// with the speech kit writing WAV files: a demo pupil is picked, a sentence is
// cut back into words with clicks and the Space bar and corrected (the "Bravo"
// message is heard), a word is flashed and found, and both marks are found in
// ELEVES.MDB and on the results page.

#include "analyse_son.h"
#include "appli_demo.h"
#include "application_essai.h"
#include "case_lue.h"
#include "controles_essai.h"
#include "sorbel_essai.h"

#include "base/jeu_enregistrements.h"
#include "exercices_texte/Wespaces.h"
#include "exercices_texte/eclairs.h"
#include "noyau/etat_sorbel.h"
#include "noyau/exo.h"
#include "noyau/results.h"
#include "parole/parole.h"
#include "son/fichier_wav.h"
#include "ui/etiquettes_mots.h"
#include "ui/zone_texte.h"

#include <QDirIterator>
#include <QLabel>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

} // namespace

class TestParcoursPhrases : public QObject
{
    Q_OBJECT

    QTemporaryDir dossier;
    QString sortie_parole;



private slots:
    void initTestCase()
    {
        QVERIFY(dossier.isValid());
        const QDir demo(QStringLiteral(DOSSIER_APPLI_DEMO));
        QDirIterator it(demo.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString source = it.next();
            if (QFileInfo(source).isExecutable())
                continue;
            const QString cible = QDir(dossier.path()).filePath(demo.relativeFilePath(source));
            QDir().mkpath(QFileInfo(cible).path());
            QVERIFY(QFile::copy(source, cible));
        }
        sortie_parole = parole_en_fichiers(dossier.path());
        QVERIFY(!sortie_parole.isEmpty());
    }

    void parcours()
    {
        const CaseExercice avant4 = case_lue(dossier.path(), 4), avant5 = case_lue(dossier.path(), 5);
        QVERIFY(avant4.nombre >= 0);
        const auto sorbel = passer_accueil(dossier.path());
        QVERIFY(sorbel);
        // The book, then the pupil picked on the exercise page.
        const QPointer<exo> page = page_avec_eleve(*sorbel, QStringLiteral("Pompon le chat.bib"),
                                                   QStringLiteral("Les Hiboux"), QStringLiteral("Lina"));
        QVERIFY(page);
        QCOMPARE(sorbel->etat.eleve_courant, QStringLiteral("Lina"));

        // "phrase sans espaces": the first usable sentence cut right, a blank by a
        // click, the next by the Space bar, and so on.
        const QPointer<Wespaces> phrase = ouvrir_depuis_page<Wespaces>(page, QStringLiteral("phrase sans espaces"));
        QVERIFY(phrase);
        QVERIFY(phrase->partie().a_une_phrase());
        QString juste = phrase->partie().phrase_courante();
        juste.remove(QLatin1Char(','));
        zone_texte *texte = controle<zone_texte>(phrase, "Texte1");
        bool par_clic = true;
        for (int i = 0; i < juste.size(); ++i) {
            const QString t = texte->toPlainText();
            if (juste.at(i) != u' ' || (i < t.size() && t.at(i) == u' '))
                continue;
            if (par_clic) {
                cliquer_avant(texte, i);
            } else {
                QTest::keyClick(texte, Qt::Key_Home, Qt::ControlModifier);
                for (int k = 0; k < i; ++k)
                    QTest::keyClick(texte, Qt::Key_Right);
                QTest::keyClick(texte, Qt::Key_Space);
            }
            par_clic = !par_clic;
        }
        QCOMPARE(texte->toPlainText(), juste);

        attendre_fin_parole();
        const int sons_avant = int(fichiers_wav(sortie_parole).size());
        cliquer_coin(phrase, "correction");
        QVERIFY(controle<QLabel>(phrase, "affscore")->isVisible());
        QCOMPARE(controle<QLabel>(phrase, "affscore")->text(), controle<QLabel>(phrase, "totscore")->text());
        QCOMPARE(controle<QLabel>(phrase, "totscore")->text(), QString::number(phrase->partie().mots_phrase().size()));
        const QString bravo = QStringLiteral("Bravo Lina, Tu as découpé la phrase sans faire d'erreur!Si tu veux découper "
                                             "une autre phrase, clique sur les dés, si tu veux faire un autre exercice, "
                                             "clique sur la flêche!");
        QCOMPARE(phrase->derniere_correction()->message, bravo);
        attendre_fin_parole();
        QStringList sons = fichiers_wav(sortie_parole);
        QCOMPARE(int(sons.size()), sons_avant + 1);
        const auto son_bravo = lire_fichier_wav(sons.last());
        QVERIFY(son_bravo);
        QVERIFY(son_bravo->duree_secondes() > 3);
        QVERIFY(niveau_efficace(*son_bravo) > 300);
        // The same text said again lasts as long, within a breath: the message was that text.
        regler_vitesse(vitesse_normale);
        dire(bravo);
        attendre_fin_parole();
        const auto son_seul = lire_fichier_wav(fichiers_wav(sortie_parole).last());
        QVERIFY(son_seul);
        QVERIFY(std::abs(double(son_bravo->nb_trames()) - double(son_seul->nb_trames())) < 0.01 * son_seul->nb_trames());
        cliquer_coin(phrase, "Image6");
        QTRY_VERIFY(!phrase);

        // "mots éclairs": one flash from the flash label, one answer.
        const QPointer<eclairs> eclair = ouvrir_depuis_page<eclairs>(page, QStringLiteral("mots éclairs"));
        QVERIFY(eclair);
        QVERIFY(eclair->partie().nb_mots_eclairs() > 0);
        cliquer_coin(eclair, "flash");
        QCOMPARE(controle<etiquette_mot>(eclair, "flash")->text(), QString(17, u'*'));
        const int i = int(eclair->partie().mots().indexOf(eclair->partie().mot_flashe()));
        QVERIFY(i >= 0);
        cliquer_coin(controle<etiquette_mot>(eclair, "Etiquette1_", i));
        QCOMPARE(controle<QLabel>(eclair, "flashscore")->text(), QStringLiteral("1"));
        cliquer_coin(eclair, "Image6");
        QTRY_VERIFY(!eclair);

        // The pupils database holds both runs.
        const CaseExercice apres4 = case_lue(dossier.path(), 4), apres5 = case_lue(dossier.path(), 5);
        QCOMPARE(apres4.somme, avant4.somme + 10);
        QCOMPARE(apres4.nombre, avant4.nombre + 1);
        QCOMPARE(apres5.somme, avant5.somme + 10);
        QCOMPARE(apres5.nombre, avant5.nombre + 1);

        // The results page shows them.
        QVERIFY(page && page->isVisible());
        const PageResultatsLue lue = lire_page_resultats([&] { cliquer_coin(page, "Image3", Qt::RightButton); });
        QCOMPARE(lue.notes.mid(3, 2), (QStringList{QString::number(apres4.somme / apres4.nombre),
                                                   QString::number(apres5.somme / apres5.nombre)}));
        QCOMPARE(lue.frequences.mid(3, 2), (QStringList{QString::number(apres4.nombre), QString::number(apres5.nombre)}));
    }

    // The exercise page closed while a corrected run is open over it (as
    // quitting Sorbel closes it): the exercise closes first, by its own close,
    // and its run is in the pupil's row; the page below took no click meanwhile.
    void page_fermee_avec_un_exercice_ouvert()
    {
        const CaseExercice avant = case_lue(dossier.path(), 4);
        const auto sorbel = passer_accueil(dossier.path());
        QVERIFY(sorbel);
        const QPointer<exo> page = page_avec_eleve(*sorbel, QStringLiteral("Pompon le chat.bib"),
                                                   QStringLiteral("Les Hiboux"), QStringLiteral("Lina"));
        QVERIFY(page);
        const QPointer<Wespaces> phrase = ouvrir_depuis_page<Wespaces>(page, QStringLiteral("phrase sans espaces"));
        QVERIFY(phrase);
        QVERIFY(phrase->isModal());
        QCOMPARE(QApplication::activeModalWidget(), phrase.data());
        cliquer_coin(phrase, "correction");
        attendre_fin_parole();
        page->close();
        QTRY_VERIFY(!phrase);
        QTRY_VERIFY(!page);
        const CaseExercice apres = case_lue(dossier.path(), 4);
        QCOMPARE(apres.nombre, avant.nombre + 1);
        QCOMPARE(apres.somme, avant.somme);
    }
};

QUOBREL_TEST_ECRAN(TestParcoursPhrases)
#include "test_parcours_phrases.moc"
