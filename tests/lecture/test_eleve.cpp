/*
 * Tests the pupil-management window eleve, each test on its own temporary class with the password
 * "abc" set. Covered: teacher mode with a wrong and a right password, then adding, choosing and
 * deleting groups and pupils, asking for results with no pupil, the help text, and leaving through
 * the quitte signal. The repondeur answers each dialog the window opens from queues filled before
 * the click: actions such as typing a password or a name, or cancelling, and buttons for the
 * yes/no questions. It also records the messages shown and the titles of the windows and boxes,
 * and the checks read those records.
 */
#include "application_essai.h"
#include "mot_de_passe_essai.h"
#include "classe_essai.h"
#include "controles_essai.h"
#include "sorbel_essai.h"
#include "noyau/eleve.h"
#include "ui/motpasse.h"
#include "noyau/results.h"
#include "motdepasse/code_maitre.h"
#include "controles_essai.h"
#include "repondeur.h"
#include "sorbel_essai.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <optional>

namespace {
// An action for the repondeur that types the given password into the password dialog when it comes
// up.
const auto taper = repondeur::mot_de_passe;
} // namespace

class TestEleve : public QObject
{
    Q_OBJECT
private slots:
    // Class with one group CP holding Léa; before teacher mode only the student controls show.
    void mode_enseignant_avec_le_bon_et_le_mauvais_mot_de_passe()
    {
        classe_essai c;
        c.eleve(QStringLiteral("CP"), QStringLiteral("Léa"));
        repondeur r;
        poser_mot_de_passe(c.etat, QStringLiteral("abc"));
        eleve e(c.etat);
        e.show();
        QVERIFY(controle(&e, "ajout_gr")->isHidden() && controle(&e, "Command2")->isHidden());

        // The wrong password gives exactly one message and leaves the window in student mode with
        // the teacher controls still hidden.
        r.actions.push_back(taper(QStringLiteral("abd")));
        cliquer(&e, "Command1");
        QCOMPARE(r.messages, QStringList{QStringLiteral("Mot de passe incorrect!")});
        QVERIFY(!e.gestion().mode_enseignant());
        QCOMPARE(controle<QPushButton>(&e, "Command1")->text(), QStringLiteral("Mode enseignant"));
        QVERIFY(controle(&e, "ajout_gr")->isHidden());

        // With the right password no new message appears; the button's caption flips to "Mode
        // élève" and the group-level controls show.
        r.actions.push_back(taper(QStringLiteral("abc")));
        cliquer(&e, "Command1");
        QCOMPARE(r.messages.size(), 1);
        QCOMPARE(controle<QPushButton>(&e, "Command1")->text(), QStringLiteral("Mode élève"));
        QVERIFY(!controle(&e, "ajout_gr")->isHidden() && !controle(&e, "Command2")->isHidden());
        QVERIFY(controle(&e, "ajout")->isHidden());  // no group shown yet
        QVERIFY(controle(&e, "effac_gr")->isHidden() && controle(&e, "resul_groupe")->isHidden());

        // ajout, effac_gr and resul_groupe need a chosen group; effac also needs a chosen pupil.
        cliquer_element(controle<QListWidget>(&e, "List2"), QStringLiteral("CP"));
        QVERIFY(!controle(&e, "effac_gr")->isHidden() && !controle(&e, "resul_groupe")->isHidden() && !controle(&e, "ajout")->isHidden());
        cliquer_element(controle<QListWidget>(&e, "List1"), QStringLiteral("Léa"));
        QVERIFY(!controle(&e, "effac")->isHidden());

        // Leaving teacher mode asks for nothing, hence exactly two password dialogs recorded, one
        // for each attempt to enter.
        cliquer(&e, "Command1");  // off: no password asked
        QCOMPARE(controle<QPushButton>(&e, "Command1")->text(), QStringLiteral("Mode enseignant"));
        for (const char *nom : {"Command2", "effac", "ajout", "ajout_gr", "effac_gr", "resul_groupe"})
            QVERIFY(controle(&e, nom)->isHidden());
        QCOMPARE(r.titres_fenetres, (QStringList{QStringLiteral("motpasse"), QStringLiteral("motpasse")}));
    }

    void ajouter_choisir_effacer()
    {
        classe_essai c;
        repondeur r;
        poser_mot_de_passe(c.etat, QStringLiteral("abc"));
        eleve e(c.etat);
        e.show();
        r.actions.push_back(taper(QStringLiteral("abc")));
        cliquer(&e, "Command1");

        // A group just added is listed but not made current, so nom_gr stays "?".
        r.actions.push_back(repondeur::saisir(QStringLiteral("CP")));
        cliquer(&e, "ajout_gr");
        QCOMPARE(elements(controle<QListWidget>(&e, "List2")), QStringList{QStringLiteral("CP")});
        QCOMPARE(controle<QLabel>(&e, "nom_gr")->text(), QStringLiteral("?"));  // adding does not choose

        cliquer_element(controle<QListWidget>(&e, "List2"), QStringLiteral("CP"));
        QCOMPARE(c.etat.groupe_courant, QStringLiteral("CP"));
        // "tom" differs from "Tom" only by case and is refused with "Existe déjà!", so names are
        // compared without regard to case. The cancelled fourth add gives no message and adds
        // nothing, leaving Anna and Tom in sorted order.
        for (const char *nom : {"Tom", "Anna", "tom"}) {
            r.actions.push_back(repondeur::saisir(QString::fromUtf8(nom)));
            cliquer(&e, "ajout");
        }
        r.actions.push_back(repondeur::annuler());
        cliquer(&e, "ajout");
        QCOMPARE(elements(controle<QListWidget>(&e, "List1")), (QStringList{QStringLiteral("Anna"), QStringLiteral("Tom")}));
        QCOMPARE(r.messages, QStringList{QStringLiteral("Existe déjà!")});

        cliquer_element(controle<QListWidget>(&e, "List1"), QStringLiteral("Tom"));
        QCOMPARE(controle<QLabel>(&e, "nom_eleve")->text(), QStringLiteral("Tom"));
        QCOMPARE(c.etat.eleve_courant, QStringLiteral("Tom"));

        // No to the question: nothing deleted.
        r.boutons.push_back(QMessageBox::No);
        cliquer(&e, "effac");
        QCOMPARE(r.messages.last(), QStringLiteral("Voulez-vous vraiment effacer Tom?"));
        QCOMPARE(c.fiches().size(), 3);

        // With no button queued the repondeur's own answer lets the deletion go ahead; the pupil
        // controls fall back to "?" and effac hides because no pupil is chosen.
        cliquer(&e, "effac");
        QCOMPARE(elements(controle<QListWidget>(&e, "List1")), QStringList{QStringLiteral("Anna")});
        QCOMPARE(controle<QLabel>(&e, "nom_eleve")->text(), QStringLiteral("?"));
        QVERIFY(controle(&e, "effac")->isHidden());

        // Deleting CP also removes Anna, the pupil still in it, which leaves no record and resets
        // both current names to "?".
        cliquer(&e, "effac_gr");
        QCOMPARE(r.messages.last(), QStringLiteral("Voulez-vous vraiment effacer CP?"));
        // Both delete questions carry an empty title.
        QCOMPARE(r.titres_messages.mid(r.titres_messages.size() - 3), QStringList(3, QString()));
        QVERIFY(c.fiches().isEmpty());
        QVERIFY(elements(controle<QListWidget>(&e, "List2")).isEmpty() && elements(controle<QListWidget>(&e, "List1")).isEmpty());
        QCOMPARE(controle<QLabel>(&e, "nom_gr")->text(), QStringLiteral("?"));
        QCOMPARE(c.etat.groupe_courant, QStringLiteral("?"));
        QCOMPARE(c.etat.eleve_courant, QStringLiteral("?"));
    }

    // Neither results button works without a current pupil; each gives the same message.
    void resultats_sans_eleve_et_aide()
    {
        classe_essai c;
        repondeur r;
        poser_mot_de_passe(c.etat, QStringLiteral("abc"));
        eleve e(c.etat);
        e.show();
        cliquer(&e, "resultats");
        cliquer(&e, "Command3");
        QCOMPARE(r.messages, (QStringList{QStringLiteral("il faut sélectionner un élève!"),
                                          QStringLiteral("il faut sélectionner un élève!")}));
        // Image4 shows the help as one message. Only its first line and its closing sentence are
        // checked.
        cliquer_coin(&e, "Image4");
        QVERIFY(r.messages.last().startsWith(QStringLiteral("1-Cliquez sur un groupe pour faire afficher les élèves\n")));
        QVERIFY(r.messages.last().endsWith(QStringLiteral("\n\nVous devez activer le mode enseignant")));
    }

    // Two pupils in CE1 with differing figures; B is current before the window opens, so the
    // labels and list start filled.
    void resultats_du_groupe_et_sortie()
    {
        classe_essai c;
        c.eleve(QStringLiteral("CE1"), QStringLiteral("A"), 1, 20, 2);
        c.eleve(QStringLiteral("CE1"), QStringLiteral("B"), 1, 3, 1);
        c.etat.groupe_courant = QStringLiteral("CE1");
        c.etat.eleve_courant = QStringLiteral("B");
        repondeur r;
        poser_mot_de_passe(c.etat, QStringLiteral("abc"));
        eleve e(c.etat);
        e.show();
        QCOMPARE(controle<QLabel>(&e, "nom_gr")->text(), QStringLiteral("CE1"));
        QCOMPARE(controle<QLabel>(&e, "nom_eleve")->text(), QStringLiteral("B"));
        QCOMPARE(elements(controle<QListWidget>(&e, "List1")), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));

        r.actions.push_back(taper(QStringLiteral("abc")));
        cliquer(&e, "Command1");
        // The group must be clicked in teacher mode for resul_groupe to show. That click also
        // resets the current pupil, which the quitte check below relies on.
        cliquer_element(controle<QListWidget>(&e, "List2"), QStringLiteral("CE1"));
        // lire_page_resultats runs the click and reads the results page it opens; the group's
        // first figure must be "7".
        const PageResultatsLue lue = lire_page_resultats([&] { cliquer(&e, "resul_groupe"); });
        QVERIFY(lue.qui == resultats_de::groupe);
        QCOMPARE(lue.notes.value(0), QStringLiteral("7"));

        // quitte carries the pupil then the group; leaving through Image6 emits it once and hides
        // the window.
        QSignalSpy quitte(&e, &eleve::quitte);
        cliquer_coin(&e, "Image6");
        QCOMPARE(quitte.size(), 1);
        QCOMPARE(quitte.first().at(0).toString(), QStringLiteral("?"));  // the group was clicked again
        QCOMPARE(quitte.first().at(1).toString(), QStringLiteral("CE1"));
        QVERIFY(!e.isVisible());
    }
};

QUOBREL_TEST_ECRAN(TestEleve)
#include "test_eleve.moc"
