#include "base_test.h"

#include "base/eleves.h"

#include <QProcess>

namespace {

using L = QStringList;
using namespace champs_eleves;

class Eleves : public DossierEtJeu
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(creer_base(dossier.filePath(nom_base_eleves), SorteBase::eleves));
        ASSERT_TRUE(ouvrir_eleves(jeu, dossier.path())) << jeu.erreur().toStdString();
    }
};

TEST_F(Eleves, TableVide)
{
    EXPECT_EQ(lister_groupes(jeu), L());
    EXPECT_EQ(lister_eleves(jeu, QStringLiteral("CP")), L());
    EXPECT_FALSE(trouver_eleve(jeu, QStringLiteral("CP"), QStringLiteral("Paul")));
}

TEST_F(Eleves, GroupesEtEleves)
{
    ASSERT_TRUE(ajouter_groupe(jeu, QStringLiteral("CP")));
    ASSERT_TRUE(ajouter_groupe(jeu, QStringLiteral("CE1")));
    ASSERT_TRUE(ajouter_eleve(jeu, QStringLiteral("CE1"), QStringLiteral("Lina")));
    ASSERT_TRUE(ajouter_eleve(jeu, QStringLiteral("CP"), QStringLiteral("Paul")));
    ASSERT_TRUE(ajouter_eleve(jeu, QStringLiteral("CP"), QStringLiteral("paul")));
    ASSERT_TRUE(ajouter_eleve(jeu, QStringLiteral("cp"), QStringLiteral("Tom")));
    ASSERT_TRUE(ajouter_eleve(jeu, QStringLiteral("CM2"), QStringLiteral("Zoé")));

    EXPECT_EQ(lister_groupes(jeu), L({"CP", "CE1", "cp", "CM2"}));
    EXPECT_EQ(lister_eleves(jeu, QStringLiteral("CP")), L({"Paul", "paul"}));  // exact group name

    // A group record carries only its name; a pupil record all thirty counters at 0.
    ASSERT_TRUE(jeu.trouver_premier(critere_groupe(QStringLiteral("CE1"))));
    EXPECT_TRUE(jeu.valeur(eleve).isNull());
    EXPECT_TRUE(jeu.valeur(exo(1)).isNull());
    ASSERT_TRUE(trouver_eleve(jeu, QStringLiteral("ce1"), QStringLiteral("LINA")));
    for (int n = 1; n <= nb_cases; ++n) {
        EXPECT_EQ(jeu.valeur(exo(n)), QVariant(qlonglong(0))) << n;
        EXPECT_EQ(jeu.valeur(freq(n)), QVariant(qlonglong(0))) << n;
    }

    // Paul and paul: lookups ignore case and reach the first in table order.
    ASSERT_TRUE(trouver_eleve(jeu, QStringLiteral("CP"), QStringLiteral("paul")));
    EXPECT_EQ(jeu.valeur(eleve).toString(), "Paul");
    ASSERT_TRUE(ajouter_a_case(jeu, 3, 7, 1));
    ASSERT_TRUE(supprimer_eleve(jeu, QStringLiteral("CP"), QStringLiteral("paul")));
    EXPECT_EQ(lister_eleves(jeu, QStringLiteral("CP")), L({"paul"}));
    ASSERT_TRUE(trouver_eleve(jeu, QStringLiteral("CP"), QStringLiteral("PAUL")));
    EXPECT_EQ(lire_case(jeu, 3).somme, 0);

    // Deleting a group takes every record of that exact name, not "cp".
    ASSERT_TRUE(supprimer_groupe(jeu, QStringLiteral("CP")));
    EXPECT_EQ(lister_groupes(jeu), L({"CE1", "cp", "CM2"}));
    ASSERT_TRUE(jeu.rafraichir());
    EXPECT_EQ(jeu.nombre(), 4);
}

TEST_F(Eleves, GroupeSansSaFicheResteListe)
{
    ASSERT_TRUE(ajouter_groupe(jeu, QStringLiteral("CP")));
    ASSERT_TRUE(ajouter_eleve(jeu, QStringLiteral("CP"), QStringLiteral("Tom")));
    ASSERT_TRUE(jeu.trouver_premier(Critere::et({critere_groupe(QStringLiteral("CP")), Critere::egal(eleve, QVariant())})));
    ASSERT_TRUE(jeu.supprimer());
    EXPECT_EQ(lister_groupes(jeu), L({"CP"}));
}

TEST_F(Eleves, CaseLueEtAjouteeDUneSeuleEcriture)
{
    ASSERT_TRUE(ajouter_eleve(jeu, QStringLiteral("CP"), QStringLiteral("Tom")));
    ASSERT_TRUE(trouver_eleve(jeu, QStringLiteral("CP"), QStringLiteral("Tom")));
    ASSERT_TRUE(ajouter_a_case(jeu, 6, 8, 1));
    ASSERT_TRUE(ajouter_a_case(jeu, 6, 10, 1));
    EXPECT_EQ(lire_case(jeu, 6).somme, 18);
    EXPECT_EQ(lire_case(jeu, 6).nombre, 2);
    EXPECT_FALSE(ajouter_a_case(jeu, 16, 1, 1));

    JeuEnregistrements autre;
    ASSERT_TRUE(ouvrir_eleves(autre, dossier.path()));
    ASSERT_TRUE(trouver_eleve(autre, QStringLiteral("CP"), QStringLiteral("Tom")));
    EXPECT_EQ(lire_case(autre, 6).somme, 18);
}

TEST_F(Eleves, DeuxProgrammesAjoutentSansRienPerdre)
{
    ASSERT_TRUE(ajouter_eleve(jeu, QStringLiteral("CP"), QStringLiteral("Tom")));
    ASSERT_TRUE(trouver_eleve(jeu, QStringLiteral("CP"), QStringLiteral("Tom")));
    ASSERT_TRUE(ajouter_a_case(jeu, 1, 5, 3));

    QProcess a, b;
    const QStringList args = {QStringLiteral("ajouter"), dossier.path(), QStringLiteral("CP"), QStringLiteral("Tom"),
                              QStringLiteral("500")};
    a.start(QStringLiteral(AIDE_BASE), args);
    b.start(QStringLiteral(AIDE_BASE), args);
    ASSERT_TRUE(a.waitForFinished(120000));
    ASSERT_TRUE(b.waitForFinished(120000));
    EXPECT_EQ(a.exitCode(), 0) << a.readAllStandardOutput().toStdString();
    EXPECT_EQ(b.exitCode(), 0) << b.readAllStandardOutput().toStdString();

    ASSERT_TRUE(jeu.rafraichir());
    ASSERT_TRUE(trouver_eleve(jeu, QStringLiteral("CP"), QStringLiteral("Tom")));
    EXPECT_EQ(lire_case(jeu, 1).somme, 1005);
    EXPECT_EQ(lire_case(jeu, 1).nombre, 1003);
}

} // namespace
