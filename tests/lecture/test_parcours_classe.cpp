// The road of a new teacher in the real program, in-process: Sorbel starts on a
// small application folder; on the exercise page the teacher opens the groups and
// pupils, enters teacher mode with the default password, creates a group and two
// pupils, changes the password; a pupil is picked on the exercise page, and the
// results pages of the pupil and of the group are printed to PDF.

#include "application_essai.h"
#include "appli_essai.h"
#include "controles_essai.h"
#include "impression_essai.h"
#include "repondeur.h"
#include "sorbel_essai.h"

#include "base/eleves.h"
#include "motdepasse/code_maitre.h"
#include "noyau/ch_corp_lec.h"
#include "noyau/demarrage.h"
#include "noyau/eleve.h"
#include "noyau/exo.h"
#include "noyau/form1.h"
#include "ui/intro.h"
#include "noyau/etat_sorbel.h"
#include "ui/mp.h"
#include "noyau/results.h"
#include "ui/bouton_image.h"

#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// A results page printed to a PDF file, then closed; the PDF's text is returned.
std::function<void(QWidget *)> imprimer_en_pdf(const QString &pdf, QString &texte)
{
    return [pdf, &texte](QWidget *w) {
        auto *page = qobject_cast<results *>(w);
        if (!page)
            return;
        QPrinter imprimante(QPrinter::HighResolution);
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(pdf);
        page->imprimer(imprimante);
        texte = texte_pdf(pdf);
        page->close();  // the right button that opened it is still down here
    };
}

} // namespace

class TestParcoursClasse : public QObject
{
    Q_OBJECT
    QTemporaryDir dossier;

private slots:
    void parcours()
    {
        QVERIFY(dossier.isValid());
        creer_appli_essai(dossier.path());
        const QDir d(dossier.path());
        {
            QFile installation(d.filePath(QStringLiteral("installation.ini")));
            QVERIFY(installation.open(QIODevice::WriteOnly));
            installation.write("[motdepasse]\ncode_defaut=" + QByteArray::number(calculer_code(QStringLiteral("ecole"))) + "\n");
        }
        QVERIFY(creer_base(d.filePath(nom_base_eleves), SorteBase::eleves));

        const auto sorbel = passer_accueil(dossier.path());
        QVERIFY(sorbel);
        Form1 *f = sorbel->lecture.get();
        ch_corp_lec *choix = f->chooser();
        QTRY_VERIFY(choix->isVisible());
        QVERIFY(choisir_livre(choix, QStringLiteral("contes.bib")));
        QTRY_VERIFY(!choix->isVisible());

        // The exercise page, from the reading screen's button.
        cliquer_coin(f, "picture1");
        exo *page = f->findChild<exo *>();
        QVERIFY(page);
        QTRY_VERIFY(page->isVisible());
        QCOMPARE(page->texte_exercices().texte, f->page_lue().texte);

        // The teacher's visit to the groups-and-pupils screen.
        repondeur r;
        r.actions.push_back([](QWidget *w) {
            auto *e = qobject_cast<eleve *>(w);
            QVERIFY(e);
            cliquer(e, "Command1");
            QVERIFY(e->gestion().mode_enseignant());
            cliquer(e, "ajout_gr");
            cliquer_element(controle<QListWidget>(e, "List2"), QStringLiteral("CP"));
            cliquer(e, "ajout");
            cliquer(e, "ajout");
            QCOMPARE(controle<QListWidget>(e, "List1")->count(), 2);
            cliquer(e, "Command2");
            cliquer_coin(e, "Image6");
        });
        r.actions.push_back(repondeur::mot_de_passe(QStringLiteral("ecole")));
        r.actions.push_back(repondeur::saisir(QStringLiteral("CP")));
        r.actions.push_back(repondeur::saisir(QStringLiteral("Tom")));
        r.actions.push_back(repondeur::saisir(QStringLiteral("Léa")));
        r.actions.push_back([](QWidget *w) {
            auto *changement = qobject_cast<mp *>(w);
            QVERIFY(changement);
            controle<QLineEdit>(changement, "Text1")->setText(QStringLiteral("ecole"));
            controle<QPushButton>(changement, "Command2")->click();
            controle<QLineEdit>(changement, "Text2")->setText(QStringLiteral("lapin"));
            controle<QPushButton>(changement, "Command3")->click();
            controle<QLineEdit>(changement, "Text3")->setText(QStringLiteral("lapin"));
            controle<QPushButton>(changement, "Command1")->click();
        });
        cliquer_coin(page, "Image4");
        QVERIFY(r.actions.empty());
        QVERIFY2(r.messages.isEmpty(), qPrintable(r.messages.join('|')));
        QCOMPARE(controle<QLabel>(page, "nom_groupe")->text(), QStringLiteral("CP"));
        QCOMPARE(controle<QLabel>(page, "Label1")->text(), QStringLiteral("?"));
        QCOMPARE(lire_code_maitre(sorbel->etat.dossier_appli), qint32(calculer_code(QStringLiteral("lapin"))));

        // Marks recorded as the exercises record them.
        {
            BaseEleves base;
            QVERIFY(base.ouvrir(dossier.path()));
            QVERIFY(base.choisir(QStringLiteral("CP"), QStringLiteral("Léa")));
            QCOMPARE(base.ajouter_a_case(3, {17, 2}), BaseEleves::Ecriture::ecrite);
            QVERIFY(base.choisir(QStringLiteral("CP"), QStringLiteral("Tom")));
            QCOMPARE(base.ajouter_a_case(3, {4, 1}), BaseEleves::Ecriture::ecrite);
        }

        // The pupil picked on the exercise page, and her results printed. The pupils
        // list shows the table as it is, the pupils just added included.
        cliquer_coin(page, "Image3");
        QVERIFY(controle(page, "eleves_liste")->isVisible());
        QCOMPARE(controle<QListWidget>(page, "List1")->count(), 2);
        cliquer_coin(page, "Image7");
        cliquer_element(controle<QListWidget>(page, "List2"), QStringLiteral("CP"));
        cliquer_coin(page, "Image3");
        QVERIFY(controle(page, "eleves_liste")->isVisible());
        cliquer_element(controle<QListWidget>(page, "List1"), QStringLiteral("Léa"));
        QCOMPARE(sorbel->etat.eleve_courant, QStringLiteral("Léa"));
        QString texte_eleve;
        r.actions.push_back(imprimer_en_pdf(d.filePath(QStringLiteral("eleve.pdf")), texte_eleve));
        cliquer_coin(page, "Image3", Qt::RightButton);
        QVERIFY2(texte_eleve.contains(QStringLiteral("Léa")), qPrintable(texte_eleve));
        QVERIFY(texte_eleve.contains(QStringLiteral("Phrase mélangée")));
        QVERIFY(texte_eleve.contains(QRegularExpression(QStringLiteral("Phrase mélangée\\s+8\\s+2"))));

        // The group's results, behind the new password.
        QString texte_groupe;
        r.actions.push_back([](QWidget *w) {
            auto *e = qobject_cast<eleve *>(w);
            QVERIFY(e);
            cliquer(e, "Command1");
            cliquer_element(controle<QListWidget>(e, "List2"), QStringLiteral("CP"));
            cliquer(e, "resul_groupe");
            cliquer_coin(e, "Image6");
        });
        r.actions.push_back(repondeur::mot_de_passe(QStringLiteral("lapin")));
        r.actions.push_back(imprimer_en_pdf(d.filePath(QStringLiteral("groupe.pdf")), texte_groupe));
        cliquer_coin(page, "Image4");
        QVERIFY(r.actions.empty());
        // (17 + 4) / (2 + 1) = 7; no pupil name nor run counts on the group page.
        QVERIFY2(texte_groupe.contains(QRegularExpression(QStringLiteral("Phrase mélangée\\s+7\\s*\\n"))),
                 qPrintable(texte_groupe));
        QVERIFY(texte_groupe.contains(QStringLiteral("CP")));
        QVERIFY(!texte_groupe.contains(QStringLiteral("Léa")));
        QVERIFY(!texte_groupe.contains(QStringLiteral("fréquence")));

        cliquer_coin(page, "Image6");
        QTRY_VERIFY(!f->findChild<exo *>());
    }
};

QUOBREL_TEST_ECRAN(TestParcoursClasse)
#include "test_parcours_classe.moc"
