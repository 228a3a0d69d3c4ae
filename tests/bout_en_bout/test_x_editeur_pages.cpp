// Gravon's page editor as the teacher meets it: a new page typed, then left
// by Escape, Alt+F4 or a task bar's close. Each asks before the page goes;
// "Garder" leaves the editor open with the page, "Abandonner" closes it and
// the book stays as it was.

#include "appli_lancee.h"
#include "ecrans_demo.h"
#include "pilote_x.h"

#include <QtTest>

namespace {

const QString legende_editeur =
    QStringLiteral("Uniquement pour modifier ou ajouter une page! Pour le reste, utilisez l' Editeur de textes!");
const QPoint ajouter_une_page(452, 108);  // "ajouter 1 page à la fin du livre"

} // namespace

class TestXEditeurPages : public QObject
{
    Q_OBJECT

    pilote_x x;

    // Gravon on "Pompon le chat", its page editor opened (the book button's
    // right button, the teacher's password) and a new page typed in it.
    std::optional<fenetre_x> nouvelle_page_tapee(appli_lancee &appli)
    {
        const auto coin = lire_pompon_gravon(x, appli);
        if (!coin)
            return std::nullopt;
        const QPoint aire = *coin;
        const QList<fenetre_x> avant = x.fenetres();
        x.cliquer(aire + QPoint(80, 193), 3);
        const auto mot_de_passe = attendre_nouvelle_fenetre(x, avant);
        if (!mot_de_passe || !attendre_stable(x, mot_de_passe->cadre))
            return std::nullopt;
        taper(x, QStringLiteral("ecole"));
        x.touche(XK_Return);
        const auto editeur = attendre_fenetre(x, legende_editeur);
        if (!editeur || !cliquer_puis_ecrire(x, *editeur, ajouter_une_page))
            return std::nullopt;
        x.taper(QStringLiteral("le chat dort"));
        return editeur;
    }

    // `fermer` asks the way out: the question, once drawn.
    std::optional<fenetre_x> question_apres(const std::function<void()> &fermer)
    {
        const QList<fenetre_x> avant = x.fenetres();
        fermer();
        const auto question = attendre_nouvelle_fenetre(x, avant, 20000);
        if (question && !attendre_stable(x, question->cadre))
            return std::nullopt;
        return question;
    }

    // "Garder" (Enter) answered: the editor stays, still adding the page.
    void garder(const fenetre_x &question, const fenetre_x &editeur)
    {
        x.touche(XK_Return);
        QVERIFY(attendre_disparition(x, question));
        QTest::qWait(300);
        QVERIFY2(place_de(x, editeur.id) >= 0, "l'éditeur s'est fermé après « Garder »");
    }

private slots:
    void initTestCase()
    {
        QVERIFY(x.connecte());
    }

    // Escape (and Alt+F4 under a window manager) on a new page: the question;
    // Escape on the question answers nothing, Enter keeps the page;
    // "Abandonner" then closes the editor without it.
    void nouvelle_page_au_clavier()
    {
        appli_lancee appli(QStringLiteral("Gravon"));
        const QString pages = pages_pompon(appli);
        const auto editeur = nouvelle_page_tapee(appli);
        QVERIFY(editeur);
        auto question = question_apres([&] { x.touche(XK_Escape); });
        QVERIFY2(question, "Echap ferme l'éditeur sans question");
        x.touche(XK_Escape);
        QTest::qWait(300);
        QVERIFY2(place_de(x, question->id) >= 0, "Echap répond à la question");
        garder(*question, *editeur);
        if (QTest::currentTestFailed())
            return;
        question = question_apres([&] { fermer_au_clavier(x); });
        QVERIFY2(question, "la fermeture au clavier ne pose pas la question");
        x.touche(XK_Tab);  // from "Garder" to "Abandonner"
        x.touche(XK_space);
        QVERIFY2(attendre_disparition(x, *editeur, 20000), "« Abandonner » ne ferme pas l'éditeur");
        QCOMPARE(pages_pompon(appli), pages);
        QVERIFY(x.fenetre(QStringLiteral("Gravon")));
    }

    // A task bar's close on a new page: the question; "Garder" keeps the page,
    // which the teacher then validates into the book.
    void nouvelle_page_fermee_par_le_gestionnaire()
    {
        appli_lancee appli(QStringLiteral("Gravon"));
        const auto editeur = nouvelle_page_tapee(appli);
        QVERIFY(editeur);
        const auto question = question_apres([&] { x.demander_fermeture(editeur->id); });
        QVERIFY2(question, "la fermeture du gestionnaire ferme l'éditeur sans question");
        garder(*question, *editeur);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(valider_page_ajoutee(x, appli, *editeur), QStringLiteral("le chat dort"));
    }
};

QTEST_GUILESS_MAIN(TestXEditeurPages)
#include "test_x_editeur_pages.moc"
