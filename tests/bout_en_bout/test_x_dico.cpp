// dico as a teacher uses it: started from its copied folder, driven only by
// the pointer through the X server. Its windows hold their controls, the
// extraction window is left by its "Ok", a question stands centred.

#include "appli_lancee.h"
#include "ecrans_demo.h"
#include "pilote_x.h"

#include <QHash>
#include <QtTest>

namespace {


// Whether a field shows a word: pixels other than its ground's, the colour
// most of its pixels have.
bool mot_montre(const QImage &champ)
{
    const QRgb fond = couleur_dominante(champ);
    int autres = 0;
    for (int y = 0; y < champ.height(); ++y)
        for (int i = 0; i < champ.width(); ++i)
            autres += champ.pixel(i, y) != fond;
    return autres > 40;
}

} // namespace

class TestXDico : public QObject
{
    Q_OBJECT

    pilote_x x;

    // dico started: its editor window.
    std::optional<fenetre_x> demarrer(appli_lancee &appli)
    {
        if (!appli.pret() || !appli.lancer(controles_natifs()))
            return std::nullopt;
        std::optional<fenetre_x> editeur;
        attendre([&] {
            for (const fenetre_x &f : x.fenetres())
                if (f.nom.startsWith(QLatin1String("DICO")))
                    editeur = f;
            return bool(editeur) && !x.parties_visibles(editeur->id).isEmpty();
        });
        return editeur;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(x.connecte());
    }

    // The editor and its word-extraction window hold every control; "Ok" leaves.
    void controles_dans_leur_fenetre()
    {
        appli_lancee appli(QStringLiteral("dico"));
        const auto editeur = demarrer(appli);
        QVERIFY(editeur);
        QCOMPARE(controles_hors_cadre(x, *editeur), QString());
        const QList<fenetre_x> avant = x.fenetres();
        x.cliquer(editeur->cadre.topLeft() + QPoint(97, 392));  // "Extraire des mots du dictionnaire"
        const auto extraction = attendre_nouvelle_fenetre(x, avant);
        QVERIFY(extraction);
        QVERIFY(attendre([&] { return x.parties_visibles(extraction->id).size() > 10; }));
        QCOMPARE(controles_hors_cadre(x, *extraction), QString());
        x.cliquer(dernier_controle(x, *extraction).center());  // "Ok"
        QVERIFY(attendre_disparition(x, *extraction));
    }

    // A word clicked in the list, then the down arrow: the next word's record shows.
    void fleche_choisit_comme_un_clic()
    {
        appli_lancee appli(QStringLiteral("dico"));
        const auto editeur = demarrer(appli);
        QVERIFY(editeur);
        const QRect mot(editeur->cadre.topLeft() + QPoint(248, 24), QSize(160, 26));
        // Each step waits for a word shown that differs from the last one seen.
        QImage vu;
        const auto autre_mot = [&](int ms) {
            const QImage avant = vu;
            return attendre([&] { return (vu = x.capture(mot)) != avant && mot_montre(vu); }, ms);
        };
        QVERIFY(autre_mot(60000));  // "abeille", the first word
        x.cliquer(editeur->cadre.topLeft() + QPoint(50, 35));  // "aigle", the second word
        QVERIFY(autre_mot(60000));
        x.touche(0xff54);  // Down
        QVERIFY2(autre_mot(20000), "la flèche ne montre pas la fiche du mot suivant");
    }

    // "suppr" asks first, centred on the editor; "Non" keeps the word.
    void question_centree_sur_sa_fenetre()
    {
        appli_lancee appli(QStringLiteral("dico"));
        const QString mots = appli.sqlite(QStringLiteral("DICO.MDB"), QStringLiteral("select count(*) from dico;"));
        const auto editeur = demarrer(appli);
        QVERIFY(editeur);
        const QList<fenetre_x> avant = x.fenetres();
        x.cliquer(editeur->cadre.topLeft() + QPoint(457, 293));  // "suppr"
        const auto question = attendre_nouvelle_fenetre(x, avant);
        QVERIFY(question);
        const bool centree = attendre_centree(x, *question, *editeur);
        QVERIFY(attendre_stable(x));  // its answers drawn, as a user sees them before clicking
        x.cliquer(dernier_controle(x, *question).center());  // "Non"
        QVERIFY(attendre_disparition(x, *question));
        QVERIFY(centree);
        QCOMPARE(appli.sqlite(QStringLiteral("DICO.MDB"), QStringLiteral("select count(*) from dico;")), mots);
    }

    // A word deleted by another program while the teacher modifies it:
    // "Valider modification" asks, Enter puts the word typed back in the
    // dictionary, and the editor is back to browsing ("suppr" asks again).
    void mot_supprime_ailleurs_pendant_la_modification()
    {
        appli_lancee appli(QStringLiteral("dico"));
        const auto editeur = demarrer(appli);
        QVERIFY(editeur);
        const QRect mot(editeur->cadre.topLeft() + QPoint(248, 24), QSize(160, 26));
        QVERIFY(attendre([&] { return mot_montre(x.capture(mot)); }));
        const QPoint aigle = editeur->cadre.topLeft() + QPoint(50, 35);  // the second word
        const QImage abeille = x.capture(mot);
        x.cliquer(aigle);
        QVERIFY(attendre_changement(x, abeille, mot));
        // A double-click: "modifier" (with the click before, or the one after).
        x.cliquer(aigle);
        x.cliquer(aigle);
        QVERIFY(attendre_stable(x, editeur->cadre));
        x.cliquer(editeur->cadre.topLeft() + QPoint(400, 37));  // the word's box, after the word
        taper(x, QStringLiteral("s"));
        const auto compte = [&](const char *m) {
            return appli.sqlite(QStringLiteral("DICO.MDB"),
                                QStringLiteral("select count(*) from dico where mot = '%1';").arg(QLatin1String(m)));
        };
        QCOMPARE(compte("aigle"), QStringLiteral("1"));
        appli.sqlite(QStringLiteral("DICO.MDB"), QStringLiteral("delete from dico where mot = 'aigle';"));
        QList<fenetre_x> avant = x.fenetres();
        x.cliquer(editeur->cadre.topLeft() + QPoint(426, 240));  // "Valider modification"
        const auto question = attendre_nouvelle_fenetre(x, avant);
        QVERIFY(question);
        QVERIFY(attendre_stable(x, question->cadre));
        x.touche(0xff0d);  // Return: "Garder"
        QVERIFY(attendre_disparition(x, *question));
        QVERIFY2(attendre([&] { return compte("aigles") == u"1"; }, 20000), "le mot tapé n'a pas été gardé");
        QCOMPARE(compte("aigle"), QStringLiteral("0"));

        avant = x.fenetres();
        x.cliquer(editeur->cadre.topLeft() + QPoint(457, 293));  // "suppr"
        const auto suppression = attendre_nouvelle_fenetre(x, avant, 20000);
        QVERIFY2(suppression, "la modification ne s'est pas terminée");
        QVERIFY(attendre_stable(x, suppression->cadre));
        x.cliquer(dernier_controle(x, *suppression).center());  // "Non"
        QVERIFY(attendre_disparition(x, *suppression));
        QCOMPARE(compte("aigles"), QStringLiteral("1"));
    }
};

QTEST_GUILESS_MAIN(TestXDico)
#include "test_x_dico.moc"
