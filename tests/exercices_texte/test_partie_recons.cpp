#include "exercices_texte/partie_recons.h"

#include <gtest/gtest.h>

namespace {

QString u(const char *texte) { return QString::fromUtf8(texte); }

QStringList encadrees(std::initializer_list<const char *> mots)
{
    QStringList l;
    for (const char *m : mots)
        l.append(QLatin1Char(' ') + u(m) + QLatin1Char(' '));
    return l;
}

const QString suite = u("Pour faire un autre exercice, clique sur la flêche!");

} // namespace

TEST(Recons, MotsCaches)
{
    const struct { const char *mot; bool cache; } cas[] = {
        {"maison", true}, {"École", true}, {"été", false}, {"Paris", false}, {"1998", false},
        {"rose", true}, {"ours", true}, {"œufs", true}, {"Éric", true}, {"Ours", false}, {"#", false}, {" ? ", false},
    };
    for (const auto &c : cas)
        EXPECT_EQ(legende_a_cacher(QLatin1Char(' ') + u(c.mot) + QLatin1Char(' ')), c.cache) << c.mot;

    // The first word never is.
    PartieRecons p;
    p.disposer(encadrees({"maison", "École", "été", "Paris", "1998", "rose"}), 18);
    p.cacher_mots();
    EXPECT_EQ(p.nb_caches(), 2);
    EXPECT_EQ(p.role(0), PartieSaisie::Role::Mot);
    EXPECT_EQ(p.role(1), PartieSaisie::Role::Trou);
    EXPECT_EQ(p.role(5), PartieSaisie::Role::Trou);
}

TEST(Recons, DecalageDeLaBoite)
{
    // Raised and shortened by 50 twips, but not for the long texts laid at 10 points.
    const struct { int taille, decalage; } cas[] = {{18, 50}, {13, 50}, {10, 0}};
    for (const auto &c : cas) {
        PartieRecons p;
        p.disposer({u(" Le "), u(" maison ")}, c.taille);
        EXPECT_EQ(p.decalage(), c.decalage) << c.taille;
    }
}

TEST(Recons, JugementsEtBoite)
{
    PartieRecons p;
    // 0 Le, 1 maison, 2 est, 3 grande, 4 Paris, 5 jardin
    p.disposer(encadrees({"Le", "maison", "est", "grande", "Paris", "jardin"}), 18);
    p.cacher_mots();
    ASSERT_EQ(p.nb_caches(), 3);
    // At the start: over the first hidden word at its own top, shorter, 3 points smaller.
    EXPECT_TRUE(p.saisie_visible());
    EXPECT_EQ(p.saisie(), (PlacementSaisie{1, 0, 15, 50}));
    p.touche_pressee();
    EXPECT_EQ(p.saisie().taille, 18);

    auto j = p.valider(u("Maison"), u("Léa"));
    ASSERT_TRUE(j);
    EXPECT_EQ(j->verdict, Verdict::Faux);
    EXPECT_EQ(j->bonus, -1);
    EXPECT_EQ(p.saisie(), (PlacementSaisie{3, 0, 15, 50}));

    // A click on a hidden word: raised, full height, full size; the box is emptied.
    EXPECT_FALSE(p.cliquer(5, QString(), u("Léa")));
    EXPECT_EQ(p.saisie(), (PlacementSaisie{5, 50, 18, 0}));
    EXPECT_TRUE(p.vider_saisie());
    // Shown and answered words do nothing.
    EXPECT_FALSE(p.cliquer(4, u("x"), u("Léa")));
    EXPECT_FALSE(p.cliquer(1, u("x"), u("Léa")));
    EXPECT_EQ(p.saisie(), (PlacementSaisie{5, 50, 18, 0}));

    j = p.valider(u("jardin"), u("Léa"));
    ASSERT_TRUE(j);
    EXPECT_EQ(j->verdict, Verdict::Exact);
    EXPECT_EQ(j->bonus, 0);
    EXPECT_FALSE(j->fin);
    EXPECT_FALSE(p.note_a_enregistrer().has_value());  // not finished: nothing at the exit
    EXPECT_EQ(p.saisie(), (PlacementSaisie{3, 0, 15, 50}));

    // Enter on an empty box: wrong, shown in red; the run is over.
    j = p.valider(QString(), u("Léa"));
    ASSERT_TRUE(j);
    EXPECT_EQ(j->verdict, Verdict::Faux);
    EXPECT_FALSE(p.saisie_visible());
    ASSERT_TRUE(j->fin);
    EXPECT_EQ(j->fin->texte, u("Léa, tu as terminé l'exercice! Tu as écris correctement  1 étiquettes!") + suite);
    EXPECT_FALSE(j->fin->avec_sound);
    EXPECT_EQ(p.note_a_enregistrer(), 3);
}

TEST(Recons, RecompensesEtFin)
{
    PartieRecons p;
    p.disposer(encadrees({"Un", "aaaa", "bbbb", "cccc", "dddd", "eeee", "ffff", "gggg", "hhhh"}), 10);
    p.cacher_mots();
    ASSERT_EQ(p.nb_caches(), 8);
    // Long texts: the box is neither raised nor shortened.
    EXPECT_EQ(p.saisie(), (PlacementSaisie{1, 0, 7, 0}));
    QList<int> bonus;
    std::optional<PartieSaisie::Jugement> j;
    for (int i = 1; i <= 8; ++i) {
        j = p.valider(p.mot(i), u("Léa"));
        ASSERT_TRUE(j);
        bonus.append(j->bonus);
    }
    EXPECT_EQ(bonus, (QList<int>{0, 1, 2, 3, 4, 5, 6, -1}));  // up to the seventh figure
    ASSERT_TRUE(j->fin);
    EXPECT_EQ(j->fin->texte, u("Bravo Léa, tu as terminé l'exercice! Tu as écris correctement toutes les étiquettes!") + suite);
    EXPECT_EQ(p.note_a_enregistrer(), 10);

    EXPECT_EQ(message_fin_recons(u("Léa"), 5, 8).texte,
              u("Léa, tu as terminé l'exercice! Tu as écris correctement  5 étiquettes!") + suite);
    EXPECT_EQ(note_sur_dix(5, 8), 6);

    // No hidden word: the box stays hidden and leaving records nothing.
    PartieRecons courte;
    courte.disposer(encadrees({"Le", "lit", "Paris"}), 18);
    courte.cacher_mots();
    EXPECT_FALSE(courte.saisie_visible());
    EXPECT_FALSE(courte.cliquer(1, u("x"), u("?")));
    EXPECT_FALSE(courte.note_a_enregistrer().has_value());
}
