#include "exercices_texte/partie_closureB.h"
#include "hasard_scripte.h"

#include <gtest/gtest.h>

TEST(ClosureB, PresqueJuste)
{
    const struct { const char *tape, *mot; Verdict verdict; } cas[] = {
        {"chat", "chat", Verdict::Exact},
        {"Chat", "chat", Verdict::Proche},
        {"tach", "chat", Verdict::Proche},
        {"  CHAT ", "chat", Verdict::Proche},
        {"cht", "chat", Verdict::Faux},
        {"", "chat", Verdict::Faux},
        {"école", "École", Verdict::Proche},
        {"ECOLE", "école", Verdict::Proche},   // 'e' for 'é' does not count, 4 of 6 still do
        {"COL", "école", Verdict::Faux},
        {"pomme", "pomme", Verdict::Exact},
        {"pome", "pomme", Verdict::Proche},   // each 'm' counts: 5 of 6
        {"pm", "pomme", Verdict::Faux},       // p, m, m: 3 of 6 is not enough
    };
    for (const auto &c : cas) {
        const QString mot = QString::fromUtf8(c.mot);
        EXPECT_EQ(juger_reponse(QString::fromUtf8(c.tape), mot, mot + QLatin1Char(' ')), c.verdict) << c.tape;
    }
}

TEST(ClosureB, MessagesDeFin)
{
    const QString suite = QStringLiteral(
        "Si tu veux refaire l'exercice avec le même texte, clique sur les dés. Si tu veux "
        "changer de texte ou faire un autre exercice, clique sur la flêche!");
    const MessageFin tout = message_fin_closureB(QStringLiteral("Léa"), 6, 6);
    EXPECT_EQ(tout.texte, QStringLiteral("Bravo Léa, tu as terminé l'exercice! Tu as écris correctement toutes les étiquettes!") + suite);
    EXPECT_TRUE(tout.avec_sound);
    const MessageFin quatre = message_fin_closureB(QStringLiteral("?"), 4, 6);
    EXPECT_EQ(quatre.texte, QStringLiteral("?, tu as terminé l'exercice! Tu as écris correctement  4 mots!") + suite);
    EXPECT_TRUE(quatre.avec_sound);
    EXPECT_EQ(note_sur_dix(4, 6), 6);
}

namespace {

struct ClosureBPartie : ::testing::Test {
    // 0 Le, 1 petit, 2 chat, 3 gris, 4 dort, 5 sur, 6 le, 7 tapis, 8 rouge: four blanks.
    PartieClosureB partie;
    const QString lea = QStringLiteral("Léa");
    void SetUp() override
    {
        QStringList legendes, mots;
        for (const char *m : {"Le", "petit", "chat", "gris", "dort", "sur", "le", "tapis", "rouge"}) {
            mots.append(QString::fromUtf8(m));
            legendes.append(mots.last() + QLatin1Char(' '));
        }
        partie.disposer(legendes, mots, 18);
        HasardScripte h = HasardScripte::etiquettes({7, 2, 6, 4}, 9);  // "le" (6) is too short
        h.valeurs.append(HasardScripte::pour(3, 9));
        ASSERT_FALSE(partie.choisir_trous(h.fonction()).interrompu);
    }
};

} // namespace

TEST_F(ClosureBPartie, PlacementDeLaBoite)
{
    EXPECT_EQ(partie.nb_trous(), 4);
    // At the start: the blank with the lowest index, raised.
    EXPECT_TRUE(partie.saisie_visible());
    EXPECT_EQ(partie.saisie(), (PlacementSaisie{2, 50, 18}));

    // Enter: judged, the box moves to the next blank at the label's own top, 3 points smaller.
    auto j = partie.valider(QStringLiteral("chat"), lea);
    ASSERT_TRUE(j);
    EXPECT_EQ(j->verdict, Verdict::Exact);
    EXPECT_EQ(j->bonus, 0);
    EXPECT_EQ(partie.saisie(), (PlacementSaisie{3, 0, 15}));
    partie.touche_pressee();
    EXPECT_EQ(partie.saisie(), (PlacementSaisie{3, 0, 18}));

    // Clicking a blank with text in the box judges the box first, then takes the clicked blank.
    j = partie.cliquer(7, QStringLiteral("gros"), lea);
    ASSERT_TRUE(j);
    EXPECT_EQ(j->etiquette, 3);
    EXPECT_EQ(j->verdict, Verdict::Faux);
    EXPECT_EQ(j->bonus, -1);
    EXPECT_EQ(partie.saisie(), (PlacementSaisie{7, 50, 18}));
    EXPECT_TRUE(partie.vider_saisie());

    // An ordinary word or an answered blank: nothing.
    EXPECT_FALSE(partie.cliquer(1, QStringLiteral("x"), lea));
    EXPECT_FALSE(partie.cliquer(3, QStringLiteral("x"), lea));
    EXPECT_EQ(partie.saisie(), (PlacementSaisie{7, 50, 18}));

    // Clicking the blank under the box judges it once; the box goes where the judgement put it.
    j = partie.cliquer(7, QStringLiteral("tapi"), lea);
    ASSERT_TRUE(j);
    EXPECT_EQ(j->verdict, Verdict::Proche);
    EXPECT_EQ(j->bonus, 1);
    EXPECT_EQ(partie.saisie(), (PlacementSaisie{4, 0, 15}));

    // The last blank: the box hides, the dice shows, the end message comes.
    j = partie.valider(QString(), lea);
    ASSERT_TRUE(j);
    EXPECT_EQ(j->verdict, Verdict::Faux);
    EXPECT_FALSE(partie.saisie_visible());
    EXPECT_TRUE(partie.de_visible());
    ASSERT_TRUE(j->fin);
    EXPECT_TRUE(j->fin->texte.startsWith(QStringLiteral("Léa, tu as terminé l'exercice! Tu as écris correctement  2 mots!")));
    EXPECT_EQ(partie.note(), 5);
    EXPECT_TRUE(partie.complete());
    EXPECT_EQ(partie.verdict(2), Verdict::Exact);
    EXPECT_EQ(partie.verdict(7), Verdict::Proche);
    EXPECT_EQ(partie.role(4), PartieClosureB::Role::Repondu);
}

TEST_F(ClosureBPartie, ClicSurUnTrouBoiteVide)
{
    EXPECT_FALSE(partie.cliquer(4, QString(), lea));
    EXPECT_EQ(partie.saisie(), (PlacementSaisie{4, 50, 18}));
    EXPECT_EQ(partie.trous_restants(), 4);
}

TEST(ClosureBCourte, SansTrouLeClicMontreLeDe)
{
    PartieClosureB partie;
    partie.disposer({QStringLiteral("Bonjour ")}, {QStringLiteral("Bonjour")}, 18);
    partie.choisir_trous([] { return 0.0; });
    EXPECT_FALSE(partie.saisie_visible());
    EXPECT_FALSE(partie.de_visible());
    EXPECT_FALSE(partie.cliquer(0, QString(), QStringLiteral("?")));
    EXPECT_TRUE(partie.de_visible());
    EXPECT_TRUE(partie.complete());
    EXPECT_FALSE(partie.note().has_value());
}

TEST(ClosureBCourte, TirageInterrompuBoiteNonPlacee)
{
    PartieClosureB partie;
    partie.disposer({QStringLiteral("Oh "), QStringLiteral("! "), QStringLiteral("maison "), QStringLiteral("! ")},
                    {QStringLiteral("Oh"), QStringLiteral("!"), QStringLiteral("maison"), QStringLiteral("!")}, 18);
    HasardScripte h = HasardScripte::etiquettes({2}, 4);
    EXPECT_TRUE(partie.choisir_trous(h.fonction()).interrompu);
    EXPECT_FALSE(partie.saisie_visible());
    EXPECT_FALSE(partie.cliquer(2, QString(), QStringLiteral("?")));
    EXPECT_EQ(partie.saisie(), (PlacementSaisie{2, 50, 18}));
    const auto j = partie.valider(QStringLiteral("maison"), QStringLiteral("?"));
    ASSERT_TRUE(j);
    EXPECT_FALSE(j->fin.has_value());
    EXPECT_FALSE(partie.complete());
    EXPECT_FALSE(partie.de_visible());
}
