// corpus as a teacher uses it: started from its copied folder, driven only by
// the pointer and the keys through the X server. Its windows hold their
// controls, a question stands centred on its window, a paste with nothing to
// paste leaves the page as typed.

#include "appli_lancee.h"
#include "ecrans_demo.h"
#include "pilote_x.h"

#include <QFile>
#include <QtTest>

class TestXCorpus : public QObject
{
    Q_OBJECT

    pilote_x x;

    // corpus started, "Pompon le chat.bib" clicked in its book chooser: the chooser.
    std::optional<fenetre_x> choisir_pompon(appli_lancee &appli)
    {
        if (!appli.pret() || !appli.lancer(controles_natifs()))
            return std::nullopt;
        const auto choix = attendre_fenetre(x, QStringLiteral("corpus"));
        if (!choix || !attendre([&] { return x.parties_visibles(choix->id).size() > 3; }))
            return std::nullopt;
        const QRect titre(choix->cadre.topLeft() + QPoint(20, 64), QSize(320, 66));
        const QImage avant = x.capture(titre);
        x.cliquer(choix->cadre.topLeft() + QPoint(84, 237));  // the fourth book
        if (!attendre_changement(x, avant, titre))
            return std::nullopt;
        return choix;
    }

    // "voir ce livre" clicked in the chooser `choix`: the page screen, drawn.
    std::optional<fenetre_x> voir_livre(const fenetre_x &choix)
    {
        x.cliquer(choix.cadre.topLeft() + QPoint(415, 81));  // "voir ce livre"
        if (!attendre_disparition(x, choix))
            return std::nullopt;
        // The page screen is the program's main window, under the chooser until now.
        std::optional<fenetre_x> pages;
        const bool dessine = attendre([&] {
            for (const fenetre_x &f : x.fenetres())
                if (f.nom.startsWith(QLatin1String("CORPUS")))
                    pages = f;
            return pages && x.parties_visibles(pages->id).size() > 10;
        });
        return dessine ? pages : std::nullopt;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(x.connecte());
    }

    // The chooser and the page screen hold every control.
    void controles_dans_leur_fenetre()
    {
        appli_lancee appli(QStringLiteral("corpus"));
        const auto choix = choisir_pompon(appli);
        QVERIFY(choix);
        QCOMPARE(controles_hors_cadre(x, *choix), QString());
        const auto pages = voir_livre(*choix);
        QVERIFY(pages);
        QCOMPARE(controles_hors_cadre(x, *pages), QString());
    }

    // Nothing copied on this server: pasting into the page typed after
    // "ajouter page", then after "modifier", by keys and by the middle button,
    // keeps the page as typed and the editor open.
    void coller_sans_rien_copie()
    {
        appli_lancee appli(QStringLiteral("corpus"));
        const auto choix = choisir_pompon(appli);
        QVERIFY(choix);
        const auto pages = voir_livre(*choix);
        QVERIFY(pages);
        QCOMPARE(ajouter_page_sans_rien_a_coller(x, appli, *pages, QPoint(452, 104)),  // "ajouter page"
                 QStringLiteral("le chat dort"));

        QVERIFY(cliquer_puis_ecrire(x, *pages, QPoint(452, 69)));  // "modifier"
        x.taper(QStringLiteral(" en rond"));
        coller_rien(x, *pages);
        x.cliquer(pages->cadre.topLeft() + valider_page);  // "VALIDER MODIFICATION"
        attendre([&] { return derniere_page(appli) == QLatin1String("le chat dort en rond"); });
        QCOMPARE(derniere_page(appli), QStringLiteral("le chat dort en rond"));
    }

    // Deleting a book asks first, centred on the chooser; "Non" keeps the book.
    void question_centree_sur_sa_fenetre()
    {
        appli_lancee appli(QStringLiteral("corpus"));
        const auto choix = choisir_pompon(appli);
        QVERIFY(choix);
        const QList<fenetre_x> avant = x.fenetres();
        x.cliquer(choix->cadre.topLeft() + QPoint(415, 116));  // "supprimer ce livre"
        const auto question = attendre_nouvelle_fenetre(x, avant);
        QVERIFY(question);
        const bool centree = attendre_centree(x, *question, *choix);
        QVERIFY(attendre_stable(x));  // its answers drawn, as a user sees them before clicking
        x.cliquer(dernier_controle(x, *question).center());  // "Non"
        QVERIFY(attendre_disparition(x, *question));
        QVERIFY(centree);
        QVERIFY(QFile::exists(appli.chemin(QStringLiteral("Pompon le chat.bib"))));
    }
};

QTEST_GUILESS_MAIN(TestXCorpus)
#include "test_x_corpus.moc"
