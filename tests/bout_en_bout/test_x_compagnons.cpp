// Files copied beside the suite's own, as a teacher meets them: a journal
// beside a book that names the pupils' file never has it deleted.

#include "appli_lancee.h"
#include "ecrans_demo.h"
#include "pilote_x.h"

#include "fichier_essai.h"
#include "journal_plante.h"

#include <QtTest>

class TestXCompagnons : public QObject
{
    Q_OBJECT

    pilote_x x;

private slots:
    void initTestCase()
    {
        QVERIFY(x.connecte());
    }

    // "Pompon le chat" chosen in Sorbel beside a journal naming "ELEVES.MDB":
    // the book is refused, and every pupil and mark is still there.
    void journal_plante_a_cote_du_livre()
    {
        appli_lancee appli(QStringLiteral("Sorbel"));
        QVERIFY(appli.pret());
        const QString livre = appli.chemin(QStringLiteral("Pompon le chat.bib"));
        QVERIFY(planter_journal(livre, QStringLiteral("ELEVES.MDB")));
        const auto choix = choix_apres_accueil(x, appli);
        QVERIFY(choix);
        const QByteArray eleves = contenu_fichier(appli.chemin(QStringLiteral("ELEVES.MDB")));
        const QByteArray pompon = contenu_fichier(livre);
        QVERIFY(eleves != "<absent>");

        const QPoint aire = coin_aire(x.taille_ecran(), aire_sorbel);
        const QList<fenetre_x> avant = x.fenetres();
        x.cliquer(aire + QPoint(196, 241));  // the fourth book
        QVERIFY2(attendre_nouvelle_fenetre(x, avant), "le livre n'est pas refusé");
        QCOMPARE(contenu_fichier(appli.chemin(QStringLiteral("ELEVES.MDB"))), eleves);
        QCOMPARE(contenu_fichier(livre), pompon);
        QVERIFY(QFile::exists(livre + QStringLiteral("-journal")));
    }
};

QTEST_GUILESS_MAIN(TestXCompagnons)
#include "test_x_compagnons.moc"
