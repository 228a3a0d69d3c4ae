#include "classe_essai.h"
#include "noyau/listes_exo.h"
#include "base/notes_en_attente.h"

#include <gtest/gtest.h>

namespace {
QString s(const char *t) { return QString::fromUtf8(t); }
}

TEST(ListesExo, GroupesUneFoisEtTries)
{
    classe_essai c;
    c.eleve(s("CP"), s("Tom"));     // a group known only by its pupils
    c.groupe(s("ce1"));
    c.eleve(s("CP"), s("Léa"));
    c.groupe(s("CP"));
    c.groupe(s("a/b"));             // written by other means: hides nothing
    c.groupe(s("b"));
    c.eleve(s("Élan"), s("Zoé"));
    listes_exo l;
    ASSERT_TRUE(l.ouvrir(c.etat.dossier_appli));
    EXPECT_EQ(l.groupes(), (QStringList{s("a/b"), s("b"), s("ce1"), s("CP"), s("Élan")}));
    EXPECT_TRUE(l.erreur().isEmpty());
}

// The pupils list shows the group's pupils as the table holds them when it is
// asked: another Sorbel's teacher may have added or deleted one since the
// page read the table.
TEST(ListesExo, ElevesDuGroupeExactTelsQueLaTableLesTient)
{
    classe_essai c;
    c.groupe(s("CP"));
    c.eleve(s("CP"), s("Tom"));
    c.eleve(s("cp"), s("Max"));
    c.eleve(s("CP"), s("anna"));
    listes_exo l;
    ASSERT_TRUE(l.ouvrir(c.etat.dossier_appli));
    EXPECT_EQ(l.eleves(s("CP")), (QStringList{s("anna"), s("Tom")}));
    EXPECT_TRUE(l.eleves(s("CE1")).isEmpty());

    c.eleve(s("CP"), s("Bob"));
    EXPECT_EQ(l.eleves(s("CP")), (QStringList{s("anna"), s("Bob"), s("Tom")}));
    {
        BaseEleves autre_sorbel;
        ASSERT_TRUE(autre_sorbel.ouvrir(c.etat.dossier_appli));
        ASSERT_TRUE(autre_sorbel.supprimer_eleve(s("CP"), s("Tom")));
    }
    for (int fois = 0; fois < 2; ++fois) {
        EXPECT_EQ(l.eleves(s("CP")), (QStringList{s("anna"), s("Bob")}));
        EXPECT_TRUE(l.erreur().isEmpty()) << l.erreur().toStdString();
    }
}

TEST(ListesExo, BaseAbsente)
{
    classe_essai c;
    QFile::remove(c.etat.dossier_appli + nom_base_eleves);
    listes_exo l;
    EXPECT_FALSE(l.ouvrir(c.etat.dossier_appli));
    EXPECT_TRUE(l.groupes().isEmpty());
    EXPECT_TRUE(l.eleves(s("CP")).isEmpty());
    EXPECT_FALSE(l.erreur().isEmpty());
}

// Marks kept while another program held the file stay kept: opening the page
// neither waits for the file nor writes them.
TEST(ListesExo, NotesGardeesLaisseesALaProchaineEcriture)
{
    classe_essai c(s("CP"), {s("Léa")});
    const QString chemin = c.dossier.filePath(nom_base_eleves);
    ASSERT_TRUE(mettre_en_attente(chemin, {std::nullopt, s("CP"), s("Léa"), 2, 9, 1}));
    listes_exo l;
    ASSERT_TRUE(l.ouvrir(c.etat.dossier_appli));
    EXPECT_EQ(l.groupes(), QStringList{s("CP")});
    ASSERT_TRUE(c.jeu.rafraichir());
    ASSERT_TRUE(c.jeu.trouver_premier(critere_eleve(s("CP"), s("Léa"))));
    EXPECT_EQ(c.jeu.valeur(champs_eleves::exo(2)).toLongLong(), 0);
    // Still kept: the next write adds them.
    EXPECT_EQ(c.lire(s("Léa"), 2), (CaseExercice{9, 1}));
}

// The pupil the page names, deleted by another copy of the workshop after the
// page was opened, is told gone; one still there (its name in another case
// included, as the file compares names) is not, nor is any once the file
// cannot be read.
TEST(ListesExo, EleveEffaceAilleurs)
{
    classe_essai c;
    c.groupe(s("CP"));
    c.eleve(s("CP"), s("Tom"));
    c.eleve(s("CP"), s("Léa"));
    c.groupe(s("CE1"));
    c.eleve(s("CE1"), s("Zoé"));
    listes_exo l;
    ASSERT_TRUE(l.ouvrir(c.etat.dossier_appli));
    EXPECT_FALSE(l.eleve_efface(s("CP"), s("Tom")));
    EXPECT_FALSE(l.eleve_efface(s("CP"), s("tom")));
    {
        BaseEleves autre_sorbel;
        ASSERT_TRUE(autre_sorbel.ouvrir(c.etat.dossier_appli));
        ASSERT_TRUE(autre_sorbel.supprimer_eleve(s("CP"), s("Tom")));
        ASSERT_TRUE(autre_sorbel.supprimer_groupe(s("CE1")));
    }
    EXPECT_TRUE(l.eleve_efface(s("CP"), s("Tom")));
    EXPECT_TRUE(l.eleve_efface(s("CE1"), s("Zoé")));
    EXPECT_FALSE(l.eleve_efface(s("CP"), s("Léa")));
    EXPECT_EQ(l.groupes(), QStringList{s("CP")});

    listes_exo sans_fichier;
    QFile::remove(c.etat.dossier_appli + nom_base_eleves);
    EXPECT_FALSE(sans_fichier.ouvrir(c.etat.dossier_appli));
    EXPECT_FALSE(sans_fichier.eleve_efface(s("CP"), s("Léa")));
}
