// Starting a program while a copy of it runs, as a user does twice: a
// workshop's second copy ends at once and shows nothing; an editor's says that
// the program is already open, then ends. The running copy stays, and the two
// workshops run side by side.

#include "appli_lancee.h"
#include "ecrans_demo.h"
#include "pilote_x.h"

#include <QtTest>

namespace {

QList<quint32> ids(const QList<fenetre_x> &fenetres)
{
    QList<quint32> liste;
    for (const fenetre_x &f : fenetres)
        liste.append(f.id);
    return liste;
}

// The program of `appli` started and drawn (a workshop's splash, an editor's
// windows, up to the one named from `derniere` on, which its start ends with):
// the windows it shows.
QList<quint32> premiere_copie(const pilote_x &x, appli_lancee &appli, const QString &derniere = {})
{
    if (!appli.pret() || !appli.lancer(controles_natifs()) || !attendre_nouvelle_fenetre(x, {}))
        return {};
    // A window it maps later would be taken for the second copy's.
    const bool montree = derniere.isEmpty() || attendre([&] {
        for (const fenetre_x &f : x.fenetres())
            if (f.nom.startsWith(derniere) && !x.parties_visibles(f.id).isEmpty())
                return true;
        return false;
    });
    if (!montree || !attendre_stable(x))
        return {};
    return ids(x.fenetres());
}

// Waits for `processus` to end: whether it ended by itself with code 0.
bool fini_sans_erreur(QProcess &processus)
{
    return attendre([&] { return processus.state() == QProcess::NotRunning; })
        && processus.exitStatus() == QProcess::NormalExit && processus.exitCode() == 0;
}

} // namespace

class TestXUneSeuleCopie : public QObject
{
    Q_OBJECT

    pilote_x x;

private slots:
    void initTestCase()
    {
        QVERIFY(x.connecte());
    }

    void atelier_second_ne_montre_rien_data()
    {
        QTest::addColumn<QString>("programme");
        QTest::newRow("Sorbel") << QStringLiteral("Sorbel");
        QTest::newRow("Gravon") << QStringLiteral("Gravon");
    }
    void atelier_second_ne_montre_rien()
    {
        QFETCH(QString, programme);
        appli_lancee appli(programme);
        const QList<quint32> premiere = premiere_copie(x, appli);
        QVERIFY(!premiere.isEmpty());

        guet_fenetres guet;
        QVERIFY(guet.connecte());
        QProcess second;
        QVERIFY(appli.lancer_autre(second));
        QVERIFY(fini_sans_erreur(second));
        QCOMPARE(guet.montrees(), QList<quint32>());
        QCOMPARE(ids(x.fenetres()), premiere);
    }

    void editeur_second_le_dit_data()
    {
        QTest::addColumn<QString>("programme");
        QTest::addColumn<QString>("derniere");  // the window its start ends with
        QTest::newRow("corpus") << QStringLiteral("corpus") << QStringLiteral("corpus");  // the book chooser
        QTest::newRow("dico") << QStringLiteral("dico") << QStringLiteral("DICO");
    }
    void editeur_second_le_dit()
    {
        QFETCH(QString, programme);
        QFETCH(QString, derniere);
        appli_lancee appli(programme);
        const QList<quint32> premiere = premiere_copie(x, appli, derniere);
        QVERIFY(!premiere.isEmpty());

        const QList<fenetre_x> avant = x.fenetres();
        QProcess second;
        QVERIFY(appli.lancer_autre(second, {}, controles_natifs()));
        const auto boite = attendre_nouvelle_fenetre(x, avant);
        QVERIFY(boite);
        QCOMPARE(boite->processus, second.processId());
        QCOMPARE(boite->nom, programme);
        QVERIFY(boite->cadre.width() < x.taille_ecran().width() / 2);  // a message, not the program's window
        QVERIFY(attendre_stable(x));
        x.cliquer(dernier_controle(x, *boite).center());  // "OK"
        QVERIFY(fini_sans_erreur(second));
        QVERIFY(attendre_disparition(x, *boite));
        QCOMPARE(ids(x.fenetres()), premiere);
    }

    // Each workshop has a lock of its own.
    void deux_ateliers_ensemble()
    {
        appli_lancee appli(QStringLiteral("Sorbel"));
        QVERIFY(!premiere_copie(x, appli).isEmpty());
        QProcess gravon;
        QVERIFY(appli.lancer_autre(gravon, QStringLiteral("Gravon")));
        QVERIFY(attendre_fenetre(x, QStringLiteral("Gravon")));
        QVERIFY(x.fenetre(QStringLiteral("Sorbel")));
        gravon.kill();
        gravon.waitForFinished();
    }
};

QTEST_GUILESS_MAIN(TestXUneSeuleCopie)
#include "test_x_une_seule_copie.moc"
