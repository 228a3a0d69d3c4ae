// Two Sorbels on one folder, as on two PCs of a classroom sharing it: what
// the teacher does in one holds in the other, which was started before. A
// pupil deleted there is gone from the pupils list here (no message over an
// empty list); a password changed there is the one asked here.

#include "appli_lancee.h"
#include "ecrans_demo.h"
#include "pilote_x.h"

#include "motdepasse/code_maitre.h"

#include <QDir>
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
// "Changer Mot de passe" whole, shown in teacher mode, clear of the password dialog.
const QRect changer_mot_de_passe{120, 402, 160, 25};
}

// The exercise page's pupils button and the list it shows.
const QPoint liste_eleves{341, 28};
const QRect zone_liste_eleves{374, 56, 142, 132};

// Rows of text in `image`: bands of lines holding dark pixels, a gap of a
// few lines (the dot over an i) inside a band.
int lignes_de_texte(const QImage &image)
{
    int lignes = 0;
    int depuis_le_texte = 1000;  // lines since the last dark one
    for (int y = 0; y < image.height(); ++y) {
        bool sombre = false;
        for (int i = 0; i < image.width() && !sombre; ++i) {
            const QColor c = image.pixelColor(i, y);
            sombre = c.red() < 100 && c.green() < 100 && c.blue() < 100;
        }
        if (sombre && depuis_le_texte > 4)
            ++lignes;
        depuis_le_texte = sombre ? 0 : depuis_le_texte + 1;
    }
    return lignes;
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
        QVERIFY(ouvrir_gestion());
        QVERIFY(mode_enseignant(demo_mot_de_passe).isEmpty());
    }

    std::optional<fenetre_x> ouvrir_gestion()
    {
        const QList<fenetre_x> avant = x.fenetres();
        x.cliquer(aire + gestion_x::ouvrir);
        const auto gestion = attendre_nouvelle_fenetre(x, avant);
        if (gestion && !attendre_stable(x))
            return std::nullopt;
        return gestion;
    }

    // "Mode enseignant" with `mot` typed: empty when teacher mode came, else
    // what happened instead.
    QString mode_enseignant(const QString &mot)
    {
        const QRect bouton = gestion_x::changer_mot_de_passe.translated(aire);
        const QImage avant = x.capture(bouton);
        const QList<fenetre_x> fenetres = x.fenetres();
        x.cliquer(aire + gestion_x::mode);
        const auto dialogue = attendre_nouvelle_fenetre(x, fenetres);
        if (!dialogue || !attendre_stable(x, dialogue->cadre))
            return QStringLiteral("<pas de mot de passe demandé>");
        x.taper(mot);
        guet_fenetres guet;
        x.touche(XK_Return);
        if (!attendre_disparition(x, *dialogue))
            return QStringLiteral("<mot de passe>");
        // Refused: a message box; accepted: the teacher's buttons, drawn with
        // no box. A box over the buttons changes their pixels too, but is
        // mapped before it draws: the watch, asked after the look, has seen it.
        bool change = false;
        if (!attendre([&] { return (change = x.capture(bouton) != avant) || !guet.montrees(false).isEmpty(); }))
            return QStringLiteral("<rien>");
        if (guet.montrees(false).isEmpty())
            return change ? QString() : QStringLiteral("<rien>");
        const auto message = attendre_nouvelle_fenetre(x, fenetres);
        if (!message || !attendre_stable(x, message->cadre))
            return QStringLiteral("<message>");
        x.touche(XK_Return);
        attendre_disparition(x, *message);
        return QStringLiteral("refusé");
    }

    // The exercise page's pupils list opened: its rows of text, -1 when a
    // window (a message) came with it.
    int lignes_liste_eleves()
    {
        guet_fenetres guet;
        const QRect zone = zone_liste_eleves.translated(aire);
        const QImage avant = x.capture(zone);
        x.cliquer(aire + liste_eleves);
        if (!attendre([&] { return x.capture(zone) != avant || !guet.montrees().isEmpty(); }) || !attendre_stable(x))
            return -2;
        return guet.montrees().isEmpty() ? lignes_de_texte(x.capture(zone)) : -1;
    }

    // The pupils of "Les Hiboux" in the file, as another program reads them.
    QString eleves_des_hiboux(const appli_lancee &appli)
    {
        return appli.sqlite(QStringLiteral("ELEVES.MDB"),
                            QString::fromUtf8("select group_concat(\"élève\", ',') from eleves "
                                              "where groupe = 'Les Hiboux' and \"élève\" is not null;"));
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
        QVERIFY(cliquer_et_voir(x, aire + gestion_x::groupe_1, QRect(aire, QSize(655, 468))));
        QVERIFY(cliquer_et_voir(x, aire + gestion_x::eleve_2, QRect(aire, QSize(655, 468))));  // Tom
        const QList<fenetre_x> avant = x.fenetres();
        x.cliquer(aire + gestion_x::effacer_eleve);
        const auto question = attendre_nouvelle_fenetre(x, avant);
        QVERIFY(question);
        QVERIFY(attendre_stable(x, question->cadre));
        x.touche(XK_Tab, XK_Shift_L);  // from "Non" to "Oui"
        x.touche(XK_space);
        QVERIFY(attendre([&] { return eleves_des_hiboux(appli) == QStringLiteral("Lina"); }));
        seconde.kill();
        QVERIFY(seconde.waitForFinished());
        QVERIFY(attendre_stable(x));

        for (int fois = 0; fois < 2; ++fois) {
            QCOMPARE(lignes_liste_eleves(), 1);
            x.cliquer(aire + QPoint(386, 62));  // Lina, which closes the list
            QVERIFY(attendre_stable(x));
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
        const QList<fenetre_x> avant = x.fenetres();
        x.cliquer(aire + gestion_x::mot_de_passe);
        const auto changement = attendre_nouvelle_fenetre(x, avant);
        QVERIFY(changement);
        QVERIFY(attendre_stable(x, changement->cadre));
        for (const QString &mot : {demo_mot_de_passe, QStringLiteral("hibou"), QStringLiteral("hibou")}) {
            x.taper(mot);
            x.touche(XK_Return);
            QVERIFY(attendre_stable(x, changement->cadre));
        }
        QVERIFY(attendre_disparition(x, *changement));
        const QString dossier = QDir(appli.chemin(QStringLiteral("."))).absolutePath() + u'/';
        QCOMPARE(lire_code_maitre(dossier), qint32(calculer_code(QStringLiteral("hibou"))));
        seconde.kill();
        QVERIFY(seconde.waitForFinished());
        QVERIFY(attendre_stable(x));

        QVERIFY(ouvrir_gestion());
        QCOMPARE(mode_enseignant(demo_mot_de_passe), QStringLiteral("refusé"));
        QCOMPARE(mode_enseignant(QStringLiteral("hibou")), QString());
    }
};

QTEST_GUILESS_MAIN(TestXDeuxSorbel)
#include "test_x_deux_sorbel.moc"
