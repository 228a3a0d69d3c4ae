/*
 * Screen tests, run with Qt Test, for `liste_mots_connus`, the window listing words a pupil wrote
 * without error. The words are read from the pupil's `.dat` file in the class folder under
 * `eleves`. `poser` plants that file byte for byte, `controle` fetches child widgets by object
 * name, and `repondeur` records message boxes and opened windows and runs queued actions on them.
 * The tests cover the detailed and simplified views, the word count, missing and unreadable files,
 * PDF printing, and opening from the results page.
 */
#include "application_essai.h"
#include "classe_essai.h"
#include "controles_essai.h"
#include "impression_essai.h"
#include "repondeur.h"
#include "noyau/liste_mots_connus.h"
#include "noyau/results.h"
#include "ui/bouton_image.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Creates the parent folders, then writes the bytes unchanged, so the reader sees exact CRLF line
// ends and single-byte accents.
void poser(const QString &chemin, const QByteArray &octets)
{
    QDir().mkpath(QFileInfo(chemin).path());
    QFile f(chemin);
    f.open(QIODevice::WriteOnly);
    f.write(octets);
}

} // namespace

class TestListeMotsConnus : public QObject
{
    Q_OBJECT
private slots:
    void vues_et_compte()
    {
        classe_essai c(QStringLiteral("CP"), {QStringLiteral("Léa")});
        // The file has a duplicate "le chat", two words on one line split by a comma, and a
        // trailing blank line.
        poser(c.dossier.filePath(QStringLiteral("eleves/CP_Léa.dat")),
              "le chat\r\nla souris\r\nle chat\r\nle loup, la ch\xE8vre\r\n\r\n");
        liste_mots_connus fenetre(c.etat);
        QCOMPARE(controle<QLabel>(&fenetre, "Label2")->text() + controle<QLabel>(&fenetre, "Label3")->text(),
                 QStringLiteral("Léa du CP, a écrit les mots suivants sans erreur :"));
        QVERIFY(controle<QRadioButton>(&fenetre, "Option2")->isChecked());
        // The detailed view splits the comma line into two entries, keeps the duplicate, drops the
        // blank line and sorts: 5 entries.
        const QStringList detaillee{"la chèvre", "la souris", "le chat", "le chat", "le loup"};
        QCOMPARE(fenetre.entrees_affichees(), detaillee);
        QCOMPARE(controle<QLabel>(&fenetre, "Label1")->text(), QStringLiteral("5 mot(s)"));

        controle<QRadioButton>(&fenetre, "Option1")->click();
        // The simplified view drops the articles and re-sorts; the count stays at 5.
        QCOMPARE(fenetre.entrees_affichees(), (QStringList{"chat", "chat", "chèvre", "loup", "souris"}));
        QCOMPARE(controle<QLabel>(&fenetre, "Label1")->text(), QStringLiteral("5 mot(s)"));
        controle<QRadioButton>(&fenetre, "Option2")->click();
        QCOMPARE(fenetre.entrees_affichees(), detaillee);
        QCOMPARE(controle<QLabel>(&fenetre, "Label1")->text(), QStringLiteral("5 mot(s)"));
    }

    void fichier_absent_ou_illisible()
    {
        classe_essai c(QStringLiteral("CP"), {QStringLiteral("Léa")});
        {
            repondeur boites;
            liste_mots_connus fenetre(c.etat);
            QCOMPARE(controle<QListWidget>(&fenetre, "mots_connus")->count(), 0);
            QCOMPARE(controle<QLabel>(&fenetre, "Label1")->text(), QStringLiteral("0 mot(s)"));
            // A missing file shows an empty list without any message.
            QVERIFY(boites.messages.isEmpty());
        }
        // A folder stands where the file should be: it cannot be read.
        QDir().mkpath(c.dossier.filePath(QStringLiteral("eleves/CP_Léa.dat")));
        repondeur boites;
        liste_mots_connus fenetre(c.etat);
        fenetre.show();
        // `QTRY_COMPARE` keeps running the event loop, so an error box raised once the window is
        // shown is still caught.
        QTRY_COMPARE(boites.messages, QStringList{"Erreur=c'est un dossiermanque le fichier CP_Léa.dat"});
        QCOMPARE(controle<QLabel>(&fenetre, "Label1")->text(), QStringLiteral("0 mot(s)"));
    }

    void impression_en_pdf()
    {
        classe_essai c(QStringLiteral("CP"), {QStringLiteral("Léa")});
        poser(c.dossier.filePath(QStringLiteral("eleves/CP_Léa.dat")), "le chat\r\nla souris\r\n\r\n");
        liste_mots_connus fenetre(c.etat);
        QPrinter imprimante(QPrinter::HighResolution);
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = c.dossier.filePath(QStringLiteral("mots.pdf"));
        imprimante.setOutputFileName(pdf);
        QVERIFY(fenetre.imprimer(imprimante));
        const QString texte = texte_pdf(pdf);
        QVERIFY2(texte.contains(QStringLiteral("Léa du groupe CP")), qPrintable(texte));
        // Either spacing before the count is accepted.
        QVERIFY(texte.contains(QStringLiteral("A écrit les 2 mots (ou groupe de mots) suivants, sans erreur!"))
                || texte.contains(QStringLiteral("A écrit les  2 mots (ou groupe de mots) suivants, sans erreur!")));
        // The printed entries follow the sorted order.
        QVERIFY(texte.indexOf(QStringLiteral("la souris")) < texte.indexOf(QStringLiteral("le chat")));
        QVERIFY(texte.contains(QStringLiteral("_____")));

        // The simplified list prints the words without articles.
        controle<QRadioButton>(&fenetre, "Option1")->click();
        QVERIFY(fenetre.imprimer(imprimante));
        const QString simple = texte_pdf(pdf);
        QVERIFY2(simple.contains(QStringLiteral("souris")) && !simple.contains(QStringLiteral("la souris")),
                 qPrintable(simple));
    }

    // `Command1` on the results page opens the window modally; the queued action reads the count
    // and closes the window so that the click returns.
    void ouverte_par_les_resultats()
    {
        classe_essai c(QStringLiteral("CP"), {QStringLiteral("Léa")});
        poser(c.dossier.filePath(QStringLiteral("eleves/CP_Léa.dat")), "le chat\r\n\r\n");
        results page(c.etat, resultats_de::eleve);
        repondeur boites;
        QString compte;
        boites.actions.push_back([&compte](QWidget *w) {
            if (auto *l = qobject_cast<liste_mots_connus *>(w)) {
                compte = controle<QLabel>(l, "Label1")->text();
                l->close();
            }
        });
        controle<QPushButton>(&page, "Command1")->click();
        QCOMPARE(boites.titres_fenetres, QStringList{"liste_mots_connus"});
        QCOMPARE(compte, QStringLiteral("1 mot(s)"));

        // With no pupil chosen, the button refuses with a message instead of opening the window.
        c.etat.eleve_courant = QStringLiteral("?");
        controle<QPushButton>(&page, "Command1")->click();
        QCOMPARE(boites.messages, QStringList{"il faut sélectionner un élève!"});
    }
};

QUOBREL_TEST_ECRAN(TestListeMotsConnus)
#include "test_liste_mots_connus.moc"
