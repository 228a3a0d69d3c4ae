// Two Sorbels on one folder, as on two PCs of a classroom sharing it: what
// the teacher does in one holds in the other, which was started before. A
// pupil deleted there is gone from the pupils list here (no message over an
// empty list); a password changed there is the one asked here.

#include "appli_lancee.h"
#include "ecrans_demo.h"
#include "pilote_x.h"
#include "sonde.h"

#include "motdepasse/code_maitre.h"

#include <QDir>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString demo_mot_de_passe = QStringLiteral("ecole");

// On Sorbel's groups-and-pupils screen and its exercise page, from the play area's corner.
namespace gestion_x {
const QPoint ouvrir{598, 28};             // the exercise page's "gestion des élèves et résultats"
const QPoint groupe_1{200, 113};          // first group of List2
const QPoint eleve_2{470, 133};           // second pupil of List1
const QPoint effacer_eleve{470, 334};     // "effacer l'élève"
const QPoint mot_de_passe{200, 414};      // "Changer Mot de passe"
const QPoint mode{469, 431};              // "Mode enseignant" / "Mode élève"
}

// The exercise page's pupils button.
const QPoint liste_eleves{341, 28};

// The control `nom` of the window `fenetre` (a class or an objectName) in the snapshot `s`.
QJsonObject controle_de(const QJsonObject &s, const QString &fenetre_, const QString &nom)
{
    return controle(fenetre(s, fenetre_), nom);
}

} // namespace

class TestXDeuxSorbel : public QObject
{
    Q_OBJECT

    pilote_x x;
    QPoint aire;
    QTemporaryDir autre_poste;  // the second copy's runtime folder: a lock of its own

    // The first copy on its exercise page, Lina of "Les Hiboux" chosen.
    void premiere_copie(appli_lancee &appli)
    {
        const auto coin = lire_pompon(x, appli);
        QVERIFY(coin);
        aire = *coin;
        QVERIFY(page_exercices(x, appli, aire));
        QVERIFY(attendre_sonde(appli, [](const QJsonObject &s) {
            return texte(controle_de(s, QStringLiteral("exo"), QStringLiteral("Label1"))) == u"Lina";
        }));
    }

    // The second copy started on the same folder, on its groups-and-pupils
    // screen (Lina of "Les Hiboux" chosen) in teacher mode.
    void seconde_copie_en_mode_enseignant(appli_lancee &appli, QProcess &seconde)
    {
        QProcessEnvironment environnement;
        environnement.insert(QStringLiteral("XDG_RUNTIME_DIR"), autre_poste.path());
        QVERIFY(appli.lancer_autre(seconde, {}, environnement));
        const auto choix = passer_accueil(x, appli.programme(), seconde.processId());
        QVERIFY(choix);
        QVERIFY(choisir_pompon(x, appli, *choix, &seconde));
        QVERIFY(page_exercices(x, appli, aire, &seconde));
        QVERIFY(ouvrir_gestion(appli, &seconde));
        QCOMPARE(mode_enseignant(appli, demo_mot_de_passe, &seconde), QString());
    }

    // The groups-and-pupils screen opened from the exercise page of the copy
    // `processus` (the first unless named): whether it came.
    bool ouvrir_gestion(const appli_lancee &appli, const QProcess *processus = nullptr)
    {
        x.cliquer(aire + gestion_x::ouvrir);
        return attendre_active(appli, QStringLiteral("eleve"), 60000, processus);
    }

    // "Mode enseignant" with `mot` typed, in the copy `processus`: empty when
    // teacher mode came, else the message shown instead, once answered.
    QString mode_enseignant(const appli_lancee &appli, const QString &mot, const QProcess *processus = nullptr)
    {
        x.cliquer(aire + gestion_x::mode);
        if (!attendre_clavier(x, appli, QStringLiteral("motpasse"), QStringLiteral("mp"), 60000, processus))
            return QStringLiteral("<pas de mot de passe demandé>");
        x.taper(mot);
        x.touche(XK_Return);
        // Accepted: the teacher's buttons, the mode button offering the pupil's
        // mode; refused: a box over them, which tells why.
        QJsonObject vue;
        const bool venu = attendre_sonde(
            appli,
            [&](const QJsonObject &s) {
                vue = s;
                return !message_montre(s).isEmpty()
                       || (fenetre(s, QStringLiteral("motpasse")).isEmpty()
                           && texte(controle_de(s, QStringLiteral("eleve"), QStringLiteral("Command1"))) == u"Mode élève"
                           && !controle_de(s, QStringLiteral("eleve"), QStringLiteral("Command2")).isEmpty());
            },
            60000, processus);
        if (!venu)
            return QStringLiteral("<rien>");
        const QString message = message_montre(vue);
        if (message.isEmpty())
            return {};
        x.touche(XK_Return);  // "OK"
        if (!attendre_sonde(appli, [](const QJsonObject &s) { return message_montre(s).isEmpty(); }, 60000, processus))
            return QStringLiteral("<message>");
        return message;
    }

    // The exercise page's pupils list opened in the first copy: its rows, -1
    // when a message came with it.
    int lignes_liste_eleves(const appli_lancee &appli)
    {
        x.cliquer(aire + liste_eleves);
        QJsonObject vue;
        if (!attendre_sonde(appli, [&](const QJsonObject &s) {
                vue = s;
                return !message_montre(s).isEmpty()
                       || !controle_de(s, QStringLiteral("exo"), QStringLiteral("List1")).isEmpty();
            }))
            return -2;
        if (!message_montre(vue).isEmpty())
            return -1;
        return controle_de(vue, QStringLiteral("exo"), QStringLiteral("List1")).value(QStringLiteral("lignes")).toInt();
    }

    // The pupils of "Les Hiboux" in the file, as another program reads them.
    QString eleves_des_hiboux(const appli_lancee &appli)
    {
        return appli.sqlite(QStringLiteral("ELEVES.MDB"),
                            QString::fromUtf8("select group_concat(\"élève\", ',') from eleves "
                                              "where groupe = 'Les Hiboux' and \"élève\" is not null;"));
    }

    // The second copy ended: killed, and its windows gone from the server.
    void arreter(QProcess &seconde)
    {
        const qint64 id = seconde.processId();
        seconde.kill();
        QVERIFY(seconde.waitForFinished());
        QVERIFY(attendre([&] {
            const QList<fenetre_x> fenetres = x.fenetres();
            return std::none_of(fenetres.cbegin(), fenetres.cend(), [&](const fenetre_x &f) { return f.processus == id; });
        }));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(x.connecte());
        QVERIFY(autre_poste.isValid());
    }

    // Tom deleted by the teacher in the second copy: the first copy's pupils
    // list, read before, shows Lina alone, with no message.
    void eleve_efface_dans_l_autre_copie()
    {
        appli_lancee appli(QStringLiteral("Sorbel"));
        premiere_copie(appli);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(eleves_des_hiboux(appli), QStringLiteral("Lina,Tom"));

        QProcess seconde;
        seconde_copie_en_mode_enseignant(appli, seconde);
        if (QTest::currentTestFailed())
            return;
        x.cliquer(aire + gestion_x::groupe_1);
        x.cliquer(aire + gestion_x::eleve_2);  // Tom
        QVERIFY(attendre_sonde(
            appli,
            [](const QJsonObject &s) {
                return texte(controle_de(s, QStringLiteral("eleve"), QStringLiteral("nom_eleve"))) == u"Tom";
            },
            60000, &seconde));
        x.cliquer(aire + gestion_x::effacer_eleve);
        // The question, its "Non" holding the keys.
        QVERIFY(attendre_clavier(x, appli, QStringLiteral("QMessageBox"), QStringLiteral("QPushButton"), 60000, &seconde));
        QCOMPARE(message_montre(appli.sonde(&seconde)), QStringLiteral("Voulez-vous vraiment effacer Tom?"));
        x.touche(XK_Tab, XK_Shift_L);  // from "Non" to "Oui"
        x.touche(XK_space);
        QVERIFY(attendre([&] { return eleves_des_hiboux(appli) == QStringLiteral("Lina"); }));
        arreter(seconde);
        if (QTest::currentTestFailed())
            return;

        for (int fois = 0; fois < 2; ++fois) {
            QCOMPARE(lignes_liste_eleves(appli), 1);
            x.cliquer(aire + QPoint(386, 62));  // Lina, which closes the list
            QVERIFY(attendre_sonde(appli, [](const QJsonObject &s) {
                return controle_de(s, QStringLiteral("exo"), QStringLiteral("List1")).isEmpty()
                       && texte(controle_de(s, QStringLiteral("exo"), QStringLiteral("Label1"))) == u"Lina";
            }));
        }
    }

    // The password changed in the second copy: the first refuses the old one
    // and takes the new one.
    void mot_de_passe_change_dans_l_autre_copie()
    {
        appli_lancee appli(QStringLiteral("Sorbel"));
        premiere_copie(appli);
        if (QTest::currentTestFailed())
            return;

        QProcess seconde;
        seconde_copie_en_mode_enseignant(appli, seconde);
        if (QTest::currentTestFailed())
            return;
        x.cliquer(aire + gestion_x::mot_de_passe);
        // The old password, the new one, the new one again: each step hands the keys to the next box.
        const QList<std::pair<QString, QString>> etapes{
            {demo_mot_de_passe, QStringLiteral("Text1")},
            {QStringLiteral("hibou"), QStringLiteral("Text2")},
            {QStringLiteral("hibou"), QStringLiteral("Text3")}};
        for (const auto &[mot, champ] : etapes) {
            QVERIFY2(attendre_clavier(x, appli, QStringLiteral("mp"), champ, 60000, &seconde), qPrintable(champ));
            x.taper(mot);
            x.touche(XK_Return);
        }
        QVERIFY(attendre_sonde(
            appli, [](const QJsonObject &s) { return fenetre(s, QStringLiteral("mp")).isEmpty(); }, 60000, &seconde));
        const QString dossier = QDir(appli.chemin(QStringLiteral("."))).absolutePath() + u'/';
        QCOMPARE(lire_code_maitre(dossier), qint32(calculer_code(QStringLiteral("hibou"))));
        arreter(seconde);
        if (QTest::currentTestFailed())
            return;

        QVERIFY(ouvrir_gestion(appli));
        QCOMPARE(mode_enseignant(appli, demo_mot_de_passe), QStringLiteral("Mot de passe incorrect!"));
        QCOMPARE(mode_enseignant(appli, QStringLiteral("hibou")), QString());
    }
};

QTEST_GUILESS_MAIN(TestXDeuxSorbel)
#include "test_x_deux_sorbel.moc"
