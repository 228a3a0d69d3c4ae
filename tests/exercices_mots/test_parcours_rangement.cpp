// The road of the word exercises in the real program, in-process under X, on a
// copy of the demo application folder with speech written to WAV files: a demo
// book and a demo pupil, the scrambled sentence done with the mouse (one wrong
// drop heard), the syllables exercise over two words, then the teacher's list
// replaced behind the password and found at the next opening.

#include "appli_demo.h"
#include "application_essai.h"
#include "case_lue.h"
#include "controles_essai.h"
#include "repondeur.h"
#include "sorbel_essai.h"

#include "base/jeu_enregistrements.h"
#include "exercices_mots/mot_mel.h"
#include "exercices_mots/ph_mel.h"
#include "noyau/exo.h"
#include "noyau/results.h"
#include "parole/parole.h"
#include "son/fichier_wav.h"
#include "ui/etiquettes_mots.h"

#include <QDirIterator>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

QStringList wav(const QString &dossier)
{
    QDir d(dossier);
    QStringList l;
    for (const QString &n : d.entryList({QStringLiteral("*.wav")}, QDir::Files, QDir::Name))
        l << d.filePath(n);
    return l;
}


int etiquette_de(ecran_rangement &e, const QString &mot)
{
    for (int i = 0; i < e.partie().nb_a_placer(); ++i)
        if (e.partie().etiquette_visible(i) && e.partie().legendes_etiquettes().at(i).trimmed() == mot)
            return i;
    return -1;
}

// Every word carried onto its slot with the mouse.
void tout_ranger(ecran_rangement &e)
{
    for (int c = 0; c < e.partie().nb_elements(); ++c) {
        if (!e.partie().case_vide(c))
            continue;
        const int i = etiquette_de(e, e.partie().elements().jetons.at(c));
        QVERIFY(i >= 0);
        cliquer_coin(controle<etiquette_mot>(&e, "etiquette1_", i));
        QVERIFY(e.porteur().porte());
        cliquer_coin(controle<etiquette_mot>(&e, "triee_", c));
    }
}

} // namespace

class TestParcoursRangement : public QObject
{
    Q_OBJECT

    QTemporaryDir dossier;

private slots:
    void parcours()
    {
        QVERIFY(dossier.isValid());
        QVERIFY(copier_demo(dossier.path()));
        const QString sortie = parole_en_fichiers(dossier.path());
        QVERIFY(!sortie.isEmpty());

        const auto sorbel = passer_accueil(dossier.path());
        QVERIFY(sorbel);
        // The book, then the pupil picked on the exercise page.
        const QPointer<exo> page = page_avec_eleve(*sorbel, QStringLiteral("Pompon le chat.bib"),
                                                   QStringLiteral("Les Hiboux"), QStringLiteral("Lina"));
        QVERIFY(page);

        // The scrambled sentence: one wrong drop, heard, then every word right.
        const QPointer<ph_mel> phrase = ouvrir_depuis_page<ph_mel>(page, QStringLiteral("phrase mélangée"));
        QVERIFY(phrase);
        QCOMPARE(controle<QLabel>(phrase, "nom_eleve")->text(), QStringLiteral("Lina"));
        const QStringList &jetons = phrase->partie().elements().jetons;
        int faux = -1, cible = -1;
        for (int c = 0; c < jetons.size() && faux < 0; ++c) {
            if (!phrase->partie().case_vide(c))
                continue;
            for (int i = 0; i < phrase->partie().nb_a_placer() && faux < 0; ++i)
                if (phrase->partie().legendes_etiquettes().at(i).trimmed() != jetons.at(c))
                    faux = i, cible = c;
        }
        QVERIFY(faux >= 0);
        const int avant = int(wav(sortie).size());
        cliquer_coin(controle<etiquette_mot>(phrase, "etiquette1_", faux));
        cliquer_coin(controle<etiquette_mot>(phrase, "triee_", cible));
        QCOMPARE(phrase->partie().nb_erreurs(), 1);
        const QStringList apres = wav(sortie);
        QVERIFY(int(apres.size()) > avant);
        const auto correction = lire_fichier_wav(apres.last());
        QVERIFY(correction);
        QVERIFY(correction->duree_secondes() > 0.5);
        double energie = 0;
        for (qint16 e : correction->echantillons)
            energie += double(e) * e;
        QVERIFY(std::sqrt(energie / correction->echantillons.size()) > 300);

        tout_ranger(*phrase);
        QVERIFY(phrase->partie().fini());
        QCOMPARE(phrase->partie().note(), 10);
        QVERIFY(controle<bouton_image>(phrase, "de")->isVisible());
        cliquer_coin(phrase, "Image6");
        QTRY_VERIFY(!phrase);
        QCOMPARE(case_lue(dossier.path(), 3).somme, 10);
        QCOMPARE(case_lue(dossier.path(), 3).nombre, 1);

        // The syllables: a word, the dice, the next word, and out.
        QPointer<mot_mel> syllabes = ouvrir_depuis_page<mot_mel>(page, QStringLiteral("combinaison de syllabes"));
        QVERIFY(syllabes);
        const QString premier = syllabes->seance().ligne_mot();
        tout_ranger(*syllabes);
        QVERIFY(controle<bouton_image>(syllabes, "de")->isVisible());
        cliquer_coin(syllabes, "de");
        QVERIFY(syllabes->seance().ligne_mot() != premier);
        QCOMPARE(syllabes->voyants_verts(), 10);
        QCOMPARE(case_lue(dossier.path(), 6).nombre, 0);  // written at close only
        tout_ranger(*syllabes);
        cliquer_coin(syllabes, "Image6");
        QTRY_VERIFY(!syllabes);
        QCOMPARE(case_lue(dossier.path(), 6).somme, 20);
        QCOMPARE(case_lue(dossier.path(), 6).nombre, 2);

        // The results page shows both slots.
        const PageResultatsLue lue = lire_page_resultats([&] { cliquer_coin(page, "Image3", Qt::RightButton); });
        QCOMPARE(lue.notes.value(2), QStringLiteral("10"));
        QCOMPARE(lue.notes.value(5), QStringLiteral("10"));

        // The teacher adds a word with a right click on "?" and the README's password.
        syllabes = ouvrir_depuis_page<mot_mel>(page, QStringLiteral("combinaison de syllabes"));
        QVERIFY(syllabes);
        QTest::mousePress(controle<QPushButton>(syllabes, "Command1"), Qt::RightButton, {}, QPoint(4, 4));
        QTest::mouseRelease(controle<QPushButton>(syllabes, "Command1"), Qt::RightButton, {}, QPoint(4, 4));
        QVERIFY(controle<QFrame>(syllabes, "edit_zone")->isVisible());
        QTest::keyClick(controle<QPlainTextEdit>(syllabes, "edit_liste"), Qt::Key_End, Qt::ControlModifier);
        QTest::keyClicks(controle<QPlainTextEdit>(syllabes, "edit_liste"), QStringLiteral("pa/ra/pluie"));
        repondeur r;
        r.actions.push_back(repondeur::mot_de_passe(QStringLiteral("ecole")));
        cliquer_coin(syllabes, "sauver_liste");
        QVERIFY(r.messages.isEmpty());
        QVERIFY(!controle<QFrame>(syllabes, "edit_zone")->isVisible());
        QFile liste(dossier.filePath(QStringLiteral("syllabes.txt")));
        QVERIFY(liste.open(QIODevice::ReadOnly));
        const QByteArray octets = liste.readAll();
        QVERIFY(octets.endsWith("\r\npa/ra/pluie\r\n"));
        QCOMPARE(octets.count("\n"), octets.count("\r\n"));
        QVERIFY(!octets.contains("\xC3"));   // no UTF-8 accents
        cliquer_coin(syllabes, "Image6");
        QTRY_VERIFY(!syllabes);

        syllabes = ouvrir_depuis_page<mot_mel>(page, QStringLiteral("combinaison de syllabes"));
        QVERIFY(syllabes);
        QStringList mots = syllabes->seance().restants();
        mots.append(syllabes->seance().ligne_mot());
        QVERIFY(mots.contains(QStringLiteral("pa/ra/pluie ")));
        cliquer_coin(syllabes, "Image6");
        QTRY_VERIFY(!syllabes);
    }
};

QUOBREL_TEST_ECRAN(TestParcoursRangement)
#include "test_parcours_rangement.moc"
