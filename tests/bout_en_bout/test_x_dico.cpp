// dico as a teacher uses it: started from its copied folder, driven only by
// the pointer through the X server. Its windows hold their controls, the
// extraction window is left by its "Ok", a question stands centred.

#include "appli_lancee.h"
#include "ecrans_demo.h"
#include "pilote_x.h"
#include "sonde.h"

#include <QJsonObject>
#include <QtTest>

namespace {

// The word the editor's record shows, and the word list's current row and its text.
QString mot_montre(const QJsonObject &s)
{
    return texte(controle(s, QStringLiteral("Text1")));
}
int ligne_liste(const QJsonObject &s)
{
    return controle(s, QStringLiteral("List1")).value(QStringLiteral("ligne")).toInt(-1);
}

// A word being modified: "Valider modification" is offered.
bool en_modification(const QJsonObject &s)
{
    return !controle(s, QStringLiteral("Command8")).isEmpty();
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

    // Waits for the editor's record to show `mot`.
    bool attendre_mot(const appli_lancee &appli, const QString &mot, int ms = 60000)
    {
        return attendre_sonde(appli, [&](const QJsonObject &s) { return mot_montre(s) == mot; }, ms);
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
        QVERIFY(attendre_mot(appli, QStringLiteral("abeille")));  // the first word
        x.cliquer(editeur->cadre.topLeft() + QPoint(50, 35));  // "aigle", the second word
        QVERIFY(attendre_sonde(appli, [](const QJsonObject &s) { return mot_montre(s) == u"aigle" && ligne_liste(s) == 1; }));
        x.touche(0xff54);  // Down
        QVERIFY2(attendre_sonde(
                     appli,
                     [](const QJsonObject &s) {
                         return ligne_liste(s) == 2 && !mot_montre(s).isEmpty()
                                && mot_montre(s) == texte(controle(s, QStringLiteral("List1")));
                     },
                     20000),
                 "la flèche ne montre pas la fiche du mot suivant");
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
        // Its answers there, one of them holding the keys, before the click.
        QVERIFY(attendre_clavier(x, appli, QStringLiteral("QMessageBox"), QStringLiteral("QPushButton")));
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
        QVERIFY(attendre_mot(appli, QStringLiteral("abeille")));
        const QPoint aigle = editeur->cadre.topLeft() + QPoint(50, 35);  // the second word
        x.cliquer(aigle);
        QVERIFY(attendre_mot(appli, QStringLiteral("aigle")));
        // A double-click: "modifier" (with the click before, or the one after).
        x.cliquer(aigle);
        x.cliquer(aigle);
        QVERIFY2(attendre_sonde(appli, en_modification), "le double clic ne modifie pas le mot");
        x.cliquer(editeur->cadre.topLeft() + QPoint(400, 37));  // the word's box, after the word
        taper(x, QStringLiteral("s"));
        QVERIFY(attendre_mot(appli, QStringLiteral("aigles")));
        const auto compte = [&](const char *m) {
            return appli.sqlite(QStringLiteral("DICO.MDB"),
                                QStringLiteral("select count(*) from dico where mot = '%1';").arg(QLatin1String(m)));
        };
        QCOMPARE(compte("aigle"), QStringLiteral("1"));
        appli.sqlite(QStringLiteral("DICO.MDB"), QStringLiteral("delete from dico where mot = 'aigle';"));
        x.cliquer(editeur->cadre.topLeft() + QPoint(426, 240));  // "Valider modification"
        QVERIFY(attendre_clavier(x, appli, QStringLiteral("QMessageBox"), QStringLiteral("QPushButton")));
        x.touche(0xff0d);  // Return: "Garder"
        QVERIFY(attendre_sonde(appli, [](const QJsonObject &s) { return message_montre(s).isEmpty() && !en_modification(s); }));
        QVERIFY2(attendre([&] { return compte("aigles") == u"1"; }, 20000), "le mot tapé n'a pas été gardé");
        QCOMPARE(compte("aigle"), QStringLiteral("0"));

        const QList<fenetre_x> avant = x.fenetres();
        x.cliquer(editeur->cadre.topLeft() + QPoint(457, 293));  // "suppr"
        const auto suppression = attendre_nouvelle_fenetre(x, avant, 20000);
        QVERIFY2(suppression, "la modification ne s'est pas terminée");
        QVERIFY(attendre_clavier(x, appli, QStringLiteral("QMessageBox"), QStringLiteral("QPushButton")));
        x.cliquer(dernier_controle(x, *suppression).center());  // "Non"
        QVERIFY(attendre_disparition(x, *suppression));
        QCOMPARE(compte("aigles"), QStringLiteral("1"));
    }
};

QTEST_GUILESS_MAIN(TestXDico)
#include "test_x_dico.moc"
