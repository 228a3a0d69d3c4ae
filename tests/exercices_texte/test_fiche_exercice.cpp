/*
 * Tests for the exercise record helpers. voyants_allumes turns a stored sum and count into lit
 * lights, and note_sur_dix turns found-over-total into a mark out of ten. FicheExercice loads a
 * pupil's stored values, adds the marks of one visit to a copy and reports when that copy must be
 * written.
 */
#include "exercices/fiche_exercice.h"

#include <gtest/gtest.h>

TEST(FicheExercice, VoyantsAllumes)
{
    // Lights are the average cut down to a whole number and capped at 10. For example, 37/5 = 7.4
    // gives 7, 19/2 = 9.5 gives 9, 45/3 = 15 gives 10, and a count of 0 gives 0.
    const struct { qint64 somme, nombre; int voyants; } cas[] = {
        {37, 5, 7}, {0, 0, 0}, {45, 3, 10}, {12, 0, 0}, {9, 1, 9}, {19, 2, 9}, {100, 10, 10}, {0, 4, 0},
    };
    for (const auto &c : cas)
        EXPECT_EQ(voyants_allumes({c.somme, c.nombre}), c.voyants) << c.somme << "/" << c.nombre;
}

TEST(FicheExercice, NoteSurDix)
{
    // The mark is also cut down: 5/6 gives 8.33, so 8; 3/4 gives 7.5, so 7; 2/3 gives 6.67, so 6.
    const struct { int reussis, total, note; } cas[] = {
        {6, 6, 10}, {5, 6, 8}, {1, 3, 3}, {0, 6, 0}, {3, 4, 7}, {4, 6, 6}, {2, 3, 6}, {1, 1, 10},
    };
    for (const auto &c : cas)
        EXPECT_EQ(note_sur_dix(c.reussis, c.total), c.note) << c.reussis << "/" << c.total;
    // A total of 0 yields no mark at all.
    EXPECT_FALSE(note_sur_dix(0, 0).has_value());
}

TEST(FicheExercice, UneVisiteAjouteSesPartiesALaCopieSeulement)
{
    FicheExercice fiche(1);
    // The loaded {37, 5} sets the lights at 7; the three marks below add 21 to the sum, giving
    // {58, 8}, while the lights stay at the loaded value.
    fiche.charger(QStringLiteral("Léa"), CaseExercice{37, 5});
    EXPECT_EQ(fiche.voyants(), 7);
    EXPECT_FALSE(fiche.a_ecrire());

    for (int note : {10, 8, 3})
        EXPECT_TRUE(fiche.enregistrer_note(note));
    EXPECT_EQ(fiche.valeurs(), (CaseExercice{58, 8}));
    EXPECT_EQ(fiche.voyants(), 7);
    EXPECT_TRUE(fiche.a_ecrire());
    fiche.marquer_ecrite();
    EXPECT_FALSE(fiche.a_ecrire()) << "written once";
}

TEST(FicheExercice, RienNEstEnregistreSansElevePlaceOuNote)
{
    FicheExercice sans_eleve(2);
    // No mark is kept for the "?" pupil, for a missing record or for an empty mark.
    sans_eleve.charger(QStringLiteral("?"), CaseExercice{20, 2});
    EXPECT_FALSE(sans_eleve.enregistrer_note(10));

    FicheExercice sans_fiche(2);
    sans_fiche.charger(QStringLiteral("Léa"), std::nullopt);
    EXPECT_FALSE(sans_fiche.enregistrer_note(10));
    EXPECT_EQ(sans_fiche.voyants(), 0);

    FicheExercice sans_trou(2);
    sans_trou.charger(QStringLiteral("Léa"), CaseExercice{});
    EXPECT_FALSE(sans_trou.enregistrer_note(note_sur_dix(0, 0)));

    for (const FicheExercice *f : {&sans_eleve, &sans_fiche, &sans_trou})
        EXPECT_FALSE(f->a_ecrire());
}

TEST(FicheExercice, UneNoteDeZeroCompteUnePartie)
{
    FicheExercice fiche(1);
    fiche.charger(QStringLiteral("Léa"), CaseExercice{});
    // A mark of 0 still counts as one run and makes the record due for writing.
    EXPECT_TRUE(fiche.enregistrer_note(0));
    EXPECT_EQ(fiche.valeurs(), (CaseExercice{0, 1}));
    EXPECT_TRUE(fiche.a_ecrire());
}
