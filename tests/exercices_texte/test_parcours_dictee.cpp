// The road of a word dictation in the real program, in-process under X: Sorbel
// starts on a copy of the demo folder whose dictionary holds three words with a
// picture, a pupil is picked on the exercise page, the dictation is answered at
// the keyboard (one wrong, two right), the pupil leaves, and the mark and the
// known words are found in the files, on the results page, in the known-words
// list and on its printout.

#include "application_essai.h"
#include "case_lue.h"
#include "controles_essai.h"
#include "impression_essai.h"
#include "repondeur.h"
#include "sorbel_essai.h"

#include "dico_essai.h"

#include "exercices_texte/defile.h"
#include "noyau/exo.h"
#include "noyau/liste_mots_connus.h"
#include "noyau/etat_sorbel.h"
#include "noyau/results.h"
#include "ui/bouton_image.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

class TestParcoursDictee : public QObject
{
    Q_OBJECT

    QTemporaryDir dossier;


    // Typed where the focus is, key after key, accented letters included.
    static void taper(const QString &texte)
    {
        for (QChar c : texte)
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(c.toUpper().unicode()), QString(c),
                                Qt::NoModifier);
    }


    static QByteArray image_png()
    {
        QImage image(32, 32, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        QByteArray octets;
        QBuffer tampon(&octets);
        tampon.open(QIODevice::WriteOnly);
        image.save(&tampon, "PNG");
        return octets;
    }

    // The demo dictionary replaced by three words with a picture and a frequency.
    bool trois_mots()
    {
        QFile::remove(dossier.filePath(nom_base_dico));
        const QByteArray image = image_png();
        return creer_dico(dossier.path(), {{"chat", "le", {}, 3, {}, image},
                                           {"pomme", "la", {}, 3, {}, image},
                                           {"école", "l'", {}, 3, {}, image}});
    }

private slots:
    void parcours()
    {
        QVERIFY(dossier.isValid());
        QVERIFY(copier_demo(dossier.path()));
        QVERIFY(trois_mots());
        const auto sorbel = passer_accueil(dossier.path());
        QVERIFY(sorbel);
        // The book, then the pupil picked on the exercise page.
        const QPointer<exo> page = page_avec_eleve(*sorbel, QStringLiteral("Pompon le chat.bib"),
                                                   QStringLiteral("Les Hiboux"), QStringLiteral("Lina"));
        QVERIFY(page);

        // "dictée de mots".
        const QPointer<defile> ecran = ouvrir_depuis_page<defile>(page, QStringLiteral("dictée de mots"));
        QVERIFY(ecran);
        QVERIFY(QTest::qWaitForWindowActive(ecran));
        QCOMPARE(ecran->partie().nb_lignes(), 3);
        QTRY_VERIFY(controle<QLineEdit>(ecran, "Text1_", 0)->hasFocus());

        // Wrong on the first row, right on the two others, typed where the focus is.
        taper(QStringLiteral("xat"));
        QCOMPARE(controle<QLineEdit>(ecran, "Text1_", 0)->text(), QStringLiteral("cat"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(controle<QLineEdit>(ecran, "Text1_", 0)->text(), QStringLiteral("chat"));
        QVERIFY(controle<QLineEdit>(ecran, "Text1_", 1)->hasFocus());
        taper(QStringLiteral("pomme"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        taper(QStringLiteral("école"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(controle<QLabel>(ecran, "score_defile")->text(), QStringLiteral("2"));
        QVERIFY(controle<bouton_image>(ecran, "de")->isVisible());

        cliquer_coin(ecran, "Image6");
        QTRY_VERIFY(!ecran);
        {
            const CaseExercice c = case_lue(dossier.path(), 7);
            QCOMPARE(c.somme, 6);
            QCOMPARE(c.nombre, 1);
        }
        QFile connus(dossier.filePath(QStringLiteral("eleves/Les Hiboux_Lina.dat")));
        QVERIFY(connus.open(QIODevice::ReadOnly));
        QCOMPARE(connus.readAll(), QByteArray("l' \xE9" "cole\r\nla pomme\r\n\r\n"));

        // The results page, then its known-words list, shown and printed.
        repondeur boites;
        const QString pdf = dossier.filePath(QStringLiteral("mots.pdf"));
        QString compte, texte_imprime;
        QStringList entrees;
        boites.actions.push_back([](QWidget *w) {
            if (auto *r = qobject_cast<results *>(w)) {
                ::cliquer(r, "Command1");
                r->close();
            }
        });
        boites.actions.push_back([&](QWidget *w) {
            if (auto *l = qobject_cast<liste_mots_connus *>(w)) {
                compte = controle<QLabel>(l, "Label1")->text();
                entrees = l->entrees_affichees();
                QPrinter imprimante(QPrinter::HighResolution);
                imprimante.setOutputFormat(QPrinter::PdfFormat);
                imprimante.setOutputFileName(pdf);
                l->imprimer(imprimante);
                l->close();
            }
        });
        QTest::mouseClick(controle(page, "Image3"), Qt::RightButton, {}, QPoint(4, 4));
        QCOMPARE(boites.titres_fenetres, (QStringList{"results", "liste_mots_connus"}));
        QCOMPARE(compte, QStringLiteral("2 mot(s)"));
        QCOMPARE(entrees, (QStringList{"l' école", "la pomme"}));
        texte_imprime = texte_pdf(pdf);
        QVERIFY2(texte_imprime.contains(QStringLiteral("Lina du groupe Les Hiboux")), qPrintable(texte_imprime));
        QVERIFY(texte_imprime.contains(QStringLiteral("l' école")));
        QVERIFY(texte_imprime.contains(QStringLiteral("la pomme")));
    }
};

QUOBREL_TEST_ECRAN(TestParcoursDictee)
#include "test_parcours_dictee.moc"
