#include "exercices_mots/fins_memoire.h"
#include "exercices_mots/partie_memoire.h"
#include "appli/hasard.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// Cards 2i and 2i+1 show picture i; `joues` are marked, `retirees` removed.
Plateau plateau(std::initializer_list<int> joues = {}, std::initializer_list<int> retirees = {})
{
    Plateau p;
    for (int k = 0; k < nb_cartes; ++k)
        p[size_t(k)].dessin = k / 2;
    for (int k : joues)
        p[size_t(k)].joue = true;
    for (int k : retirees)
        p[size_t(k)].etat = Carte::Retiree;
    return p;
}

// Always the same value: a random card is then the eligible one at that place.
std::function<double()> constant(double r)
{
    return [r] { return r; };
}

} // namespace

TEST(ChoixOrdi, SelonCeQueLOrdinateurARetenu)
{
    const std::optional<int> aucune;
    const struct {
        const char *cas;
        Plateau p;
        std::optional<int> derniere, premiere;
        ChoixOrdi attendu;
    } cas[] = {
        // 5 remembers 4 (same picture, marked): that pair, whatever premiere has.
        {"partenaire de la dernière", plateau({4, 5, 2}), 5, 3, {5, 4}},
        // The search runs in card order and takes the first marked partner.
        {"premier partenaire dans l'ordre", plateau({0, 1, 9}), 1, 9, {1, 0}},
        // 7 has none; 2 (premiere) remembers 3.
        {"partenaire de la première", plateau({2, 3, 7}), 7, 2, {2, 3}},
        // An unmarked card of the same picture is not remembered.
        {"carte non jouée oubliée", plateau({7}), 7, 2, {2, 0}},
        // Neither has one: premiere and the first eligible card other than it.
        {"aucun partenaire", plateau({2, 7}), 7, 2, {2, 0}},
        {"aucun partenaire, premiere 0", plateau({0, 7}), 7, 0, {0, 1}},
        // A removed partner is no partner.
        {"partenaire retiré", plateau({5}, {4}), 5, 9, {9, 0}},
        // derniere removed: both random, memory not consulted (0 and 1 remembered).
        {"dernière retirée", plateau({0, 1}, {6, 7}), 7, 6, {0, 1}},
        {"dernière retirée, seules restent 8 et 12", plateau({}, {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 11, 13, 14, 15}),
         9, 10, {8, 12}},
        // derniere without partner and premiere removed: random too.
        {"première retirée", plateau({7}, {0, 1}), 7, 0, {2, 3}},
        // None yet, or out of range: never read as a card.
        {"aucune dernière", plateau({0, 1}), aucune, aucune, {0, 1}},
        {"dernière hors table", plateau({0, 1}), 99, 22, {0, 1}},
    };
    for (const auto &c : cas)
        EXPECT_EQ(choix_ordi(c.p, c.derniere, c.premiere, constant(0.0)), c.attendu) << c.cas;
}

TEST(ChoixOrdi, LesCartesAuHasardSontSurLaTableEtDistinctes)
{
    // Half the pairs removed, a mix of remembered cards.
    const Plateau p = plateau({1, 3, 8, 12}, {4, 5, 10, 11, 14, 15});
    const Plateau une_paire = plateau({}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13});
    std::set<int> vues;
    for (std::uint32_t graine = 0; graine < 1000; ++graine) {
        semer_hasard(graine);
        for (const auto &[derniere, premiere] : {std::pair{5, 4}, std::pair{12, 7}, std::pair{0, 6}}) {
            const ChoixOrdi c = choix_ordi(p, derniere, premiere);
            ASSERT_TRUE(sur_la_table(p, c.carte1));
            ASSERT_TRUE(sur_la_table(p, c.carte2));
            ASSERT_NE(c.carte1, c.carte2);
            vues.insert(c.carte2);
        }
        const ChoixOrdi c = choix_ordi(une_paire, 13, 12);
        ASSERT_EQ(std::set({c.carte1, c.carte2}), std::set({14, 15})) << graine;
    }
    // Every card on the table can come as the second.
    EXPECT_EQ(vues, (std::set{0, 1, 2, 3, 6, 7, 8, 9, 12, 13}));
}

TEST(DistribuerCartes, HuitImagesDifferentesChacuneSurDeuxCartes)
{
    std::set<int> dessins_vus;
    for (std::uint32_t graine = 0; graine < 1000; ++graine) {
        semer_hasard(graine);
        const Plateau p = distribuer_cartes();
        std::map<int, int> nombre;
        for (const Carte &c : p) {
            ASSERT_GE(c.dessin, 0);
            ASSERT_LT(c.dessin, nb_dessins_memoire);
            ASSERT_EQ(c.etat, Carte::Cachee);
            ASSERT_FALSE(c.joue);
            ++nombre[c.dessin];
            dessins_vus.insert(c.dessin);
        }
        ASSERT_EQ(nombre.size(), 8u) << graine;
        for (const auto &[d, n] : nombre)
            ASSERT_EQ(n, 2) << graine;
    }
    EXPECT_EQ(dessins_vus.size(), size_t(nb_dessins_memoire));
}

TEST(FinMemoire, LeDialogueSuitLesScores)
{
    const struct { int eleve, ordi; FinMemoire fin; } cas[] = {
        {4, 4, FinMemoire::match_nul}, {5, 3, FinMemoire::joueur_g}, {3, 5, FinMemoire::ordi_gagne},
        {8, 0, FinMemoire::joueur_g}, {0, 8, FinMemoire::ordi_gagne},
    };
    for (const auto &c : cas)
        EXPECT_EQ(fin_pour_scores(c.eleve, c.ordi), c.fin) << c.eleve << '-' << c.ordi;
}

TEST(FinMemoire, TirageDeLaSecondeLigne)
{
    EXPECT_EQ(tirer_seconde_ligne(0.0), 1);
    EXPECT_EQ(tirer_seconde_ligne(std::nextafter(1.0, 0.0)), 11);
    EXPECT_EQ(tirer_seconde_ligne(10.0 / 11), 11);
    EXPECT_EQ(tirer_seconde_ligne(std::nextafter(10.0 / 11, 0.0)), 10);
    for (std::uint32_t graine = 0; graine < 2000; ++graine) {
        semer_hasard(graine);
        const int n = tirer_seconde_ligne(tirage());
        ASSERT_GE(n, 1);
        ASSERT_LE(n, 11);
    }
}

TEST(FinMemoire, TextesParles)
{
    const struct { FinMemoire fin; int n; const char *texte; } cas[] = {
        {FinMemoire::match_nul, 1, "Match nul ! J'ai la mémoire qui faiblit! Il faudra que tu rejoues avec moi!"},
        {FinMemoire::joueur_g, 6, "Bravo!Tu n'aurais pas triché?A la prochaine fois!"},
        {FinMemoire::ordi_gagne, 11, "J'ai gagné! Avant de me défier à nouveau, fais un exercice de phrase "
                                     "mélangée!Tu feras mieux la prochaine fois."},
    };
    for (const auto &c : cas) {
        EXPECT_EQ(texte_parle_fin(c.fin, c.n), QString::fromUtf8(c.texte));
        EXPECT_EQ(texte_fin_memoire(c.fin).secondes.size(), nb_secondes_lignes);
    }
}
