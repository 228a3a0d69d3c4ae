#include "controles_essai.h"
#include "repondeur.h"
#include "classe_essai.h"
#include "disque_plein.h"
#include "exercices/cadre_exercice.h"
#include "ui/bouton_image.h"
#include "ui/mesures.h"

#include "base/connexion_sqlite.h"
#include "base/notes_en_attente.h"

#include <QTest>
#include <QTimer>
#include <sqlite3.h>
#include <gtest/gtest.h>

namespace {

// A screen of the frame whose runs give the marks the test sets.
struct ecran_essai : cadre_exercice {
    std::optional<int> note;
    int parties = 0;

    ecran_essai(EtatSorbel &etat, SlotExercice slot) : cadre_exercice(etat, slot, QPixmap())
    {
        ouvrir_exercice(QColor(255, 231, 41));
    }
    void preparer_partie() override {}
    std::optional<int> note_partie() const override { return note; }
    void nouvelle_partie() override { ++parties; }
};

struct Cadre : ::testing::Test {
    classe_essai classe{QStringLiteral("CP"), {QStringLiteral("Tom"), QStringLiteral("Léa")}};
};

} // namespace

TEST_F(Cadre, UneVisiteEcritUneFoisALaFermeture)
{
    classe.fixer(QStringLiteral("Léa"), 1, {37, 5});
    ecran_essai ecran(classe.etat, 1);
    EXPECT_EQ(ecran.voyants_verts(), 7);
    EXPECT_EQ(controle<QLabel>(&ecran, "nom_eleve")->text(), QStringLiteral("Léa"));

    for (int note : {10, 8, 3}) {
        ecran.note = note;
        ecran.recommencer_exercice();
        EXPECT_EQ(classe.lire(QStringLiteral("Léa"), 1), (CaseExercice{37, 5})) << "nothing written before the close";
    }
    EXPECT_EQ(ecran.parties, 3);
    EXPECT_EQ(ecran.voyants_verts(), 7);  // 58 / 8
    EXPECT_FALSE(controle<bouton_image>(&ecran, "de")->isVisible());

    ecran.note.reset();  // the run in progress is not finished: leaving records nothing for it
    ecran.quitter_exercice();
    EXPECT_EQ(classe.lire(QStringLiteral("Léa"), 1), (CaseExercice{58, 8}));
    EXPECT_EQ(classe.lire(QStringLiteral("Tom"), 1), (CaseExercice{0, 0}));
    ecran.close();
    EXPECT_EQ(classe.lire(QStringLiteral("Léa"), 1), (CaseExercice{58, 8})) << "written once";
}

TEST_F(Cadre, LesVoyantsSuiventLaMoyenneAussitot)
{
    classe.fixer(QStringLiteral("Léa"), 2, {0, 0});
    ecran_essai ecran(classe.etat, 2);
    EXPECT_EQ(ecran.voyants_verts(), 0);
    ecran.note = 9;
    ecran.recommencer_exercice();
    EXPECT_EQ(ecran.voyants_verts(), 9);
    ecran.note = 4;
    ecran.recommencer_exercice();
    EXPECT_EQ(ecran.voyants_verts(), 6);
}

TEST_F(Cadre, SansEleveOuSansFicheRienNEstEcrit)
{
    const QVariant groupe_avant = classe.premiere_ligne(QStringLiteral("exo1"));
    for (const QString &eleve : {QStringLiteral("?"), QStringLiteral("Zoé")}) {
        classe.etat.eleve_courant = eleve;
        {
            ecran_essai ecran(classe.etat, 1);
            EXPECT_EQ(ecran.voyants_verts(), 0);
            ecran.note = 10;
            ecran.recommencer_exercice();
            EXPECT_EQ(ecran.voyants_verts(), 0);
            ecran.quitter_exercice();
        }
        EXPECT_EQ(classe.lire(QStringLiteral("Léa"), 1), (CaseExercice{0, 0})) << eleve.toStdString();
        EXPECT_EQ(classe.lire(QStringLiteral("Tom"), 1), (CaseExercice{0, 0}));
        EXPECT_EQ(classe.premiere_ligne(QStringLiteral("exo1")), groupe_avant);
    }
}

// The teacher deletes the pupil from another Sorbel while the pupil plays:
// the marks have no record to go to. The screen says they are not recorded
// and why, once, and writes nothing anywhere (no other pupil, nothing kept).
TEST_F(Cadre, EleveEffaceAilleursPendantLExercice)
{
    ecran_essai ecran(classe.etat, 1);
    ecran.note = 10;
    ecran.recommencer_exercice();
    {
        BaseEleves autre;
        autre.ouvrir(classe.dossier.path());
        autre.supprimer_eleve(QStringLiteral("CP"), QStringLiteral("Léa"));
        autre.ajouter_eleve(QStringLiteral("CP"), QStringLiteral("Léa"));  // a new pupil of that name
    }
    repondeur boites;
    EXPECT_TRUE(ecran.ecrire_fiche_eleve());
    ASSERT_EQ(boites.messages.size(), 1);
    EXPECT_EQ(boites.messages.at(0), QStringLiteral("Les résultats de Léa ne sont pas enregistrés.\nL'élève « Léa » du "
                                                    "groupe « CP » n'est plus dans le fichier des élèves : un autre "
                                                    "programme l'a effacé."));
    ecran.quitter_exercice();
    EXPECT_EQ(boites.messages.size(), 1);
    EXPECT_EQ(classe.lire(QStringLiteral("Léa"), 1), (CaseExercice{0, 0}));
    EXPECT_EQ(classe.lire(QStringLiteral("Tom"), 1), (CaseExercice{0, 0}));
    EXPECT_FALSE(QFile::exists(chemin_notes_en_attente(classe.etat.dossier_appli + nom_base_eleves)));
}

// Another program holds the pupils file past the wait when the screen writes:
// the screen goes on being painted, the pupil is told nothing is lost, and the
// marks are added once the file is free.
TEST_F(Cadre, VerrouTenuRienNEstPerdu)
{
    ecran_essai ecran(classe.etat, 1);
    ecran.note = 10;
    ecran.recommencer_exercice();
    sqlite3 *autre = ouvrir_connexion(classe.etat.dossier_appli + nom_base_eleves, false, nullptr);
    ASSERT_TRUE(autre);
    ASSERT_EQ(sqlite3_exec(autre, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    bool minuterie = false;
    QTimer::singleShot(500, [&] { minuterie = true; });
    repondeur boites;
    EXPECT_TRUE(ecran.ecrire_fiche_eleve());
    EXPECT_TRUE(minuterie) << "the event loop ran during the wait";
    ASSERT_EQ(boites.messages.size(), 1);
    EXPECT_TRUE(boites.messages.at(0).contains(QStringLiteral("rien n'est perdu"))) << boites.messages.at(0).toStdString();
    sqlite3_exec(autre, "COMMIT", nullptr, nullptr, nullptr);
    fermer_connexion(autre);
    EXPECT_EQ(classe.lire(QStringLiteral("Léa"), 1), (CaseExercice{10, 1}));
}

// The pupils file held by another program on a full disk: the marks can be
// neither written nor kept for later, and the message says they are lost.
TEST_F(Cadre, DisquePleinLesNotesPerduesLeDisent)
{
    DisquePlein disque(512);
    if (!disque.pret())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    ASSERT_TRUE(QFile::copy(classe.etat.dossier_appli + nom_base_eleves, disque.filePath(nom_base_eleves)));
    classe.etat.dossier_appli = disque.path() + u'/';
    ecran_essai ecran(classe.etat, 1);
    ecran.note = 10;
    ecran.recommencer_exercice();
    sqlite3 *autre = ouvrir_connexion(disque.filePath(nom_base_eleves), false, nullptr);
    ASSERT_TRUE(autre);
    ASSERT_EQ(sqlite3_exec(autre, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    disque.remplir();
    repondeur boites;
    EXPECT_FALSE(ecran.ecrire_fiche_eleve());
    sqlite3_exec(autre, "COMMIT", nullptr, nullptr, nullptr);
    fermer_connexion(autre);
    ASSERT_EQ(boites.messages.size(), 1);
    const QString message = boites.messages.at(0);
    EXPECT_TRUE(message.startsWith(QStringLiteral("Les résultats de Léa n'ont pas pu être enregistrés."))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("les notes de cette visite sont perdues"))) << message.toStdString();
}

TEST_F(Cadre, AireDeJeuCentree)
{
    // Screens of 12000 × 9000 and 15360 × 11520 twips: (1087.5, 990) and (2767.5, 2250), to the pixel.
    const struct { int largeur, hauteur; double gauche, haut; } cas[] = {
        {800, 600, 1087.5, 990}, {1024, 768, 2767.5, 2250}};
    for (const auto &c : cas) {
        ecran_essai ecran(classe.etat, 1);
        ecran.resize(c.largeur, c.hauteur);
        ecran.show();
        QTest::qWait(0);
        EXPECT_NEAR(twips(ecran.fond()->x()), c.gauche, twips_par_pixel);
        EXPECT_NEAR(twips(ecran.fond()->y()), c.haut, twips_par_pixel);
        EXPECT_EQ(ecran.fond()->size(), px_taille(9825, 7020));
        ecran.close();
    }
}
