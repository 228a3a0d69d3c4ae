/*
 * Plays PartieMemoire against a fake clock with every random draw at 0, so the deal and the
 * computer's choices are fixed. The tests check the timing of each turn, which clicks are ignored,
 * quitting, and how the end is announced. Jeu owns the clock and the game, moves time forward
 * deadline by deadline through prochaine_echeance and avancer, and collects every end handed out
 * by prendre_fin; a click is appuyer then relacher. jouer_jusqua_la_fin plays a whole game from a
 * rule saying when the pupil takes a pair, and the last test matches the final dialog to the
 * score.
 */
#include "exercices_mots/partie_memoire.h"

#include <gtest/gtest.h>

namespace {

// A game on a fake clock. Every draw is 0: the deal puts picture k mod 8 on
// card k (pairs k, k + 8), and a random card is the first one eligible.
struct Jeu {
    // The game's clock reads this value, and only aller_a writes it.
    Instant t = 0;
    // The clock lambda captures this, so a Jeu must stay where it was built and be passed by
    // reference; a copy's game would still read the first Jeu's clock.
    PartieMemoire p{[this] { return t; }, [] { return 0.0; }};
    // The last end taken and how many were taken, so a test can see a second announcement.
    std::optional<FinMemoire> fin;
    int fins = 0;

    // Lets the clock run to `a`, waking the game at each of its deadlines.
    void aller_a(Instant a)
    {
        // Fires each deadline at its own instant, so a later timer counts from the one before it:
        // after a miss at 200 the pause ends at 1200 and the computer's tick follows at 1700,
        // whatever `a` is. The loop ends only if avancer at a deadline moves the next one later or
        // clears it.
        while (const auto e = p.prochaine_echeance()) {
            if (*e > a)
                break;
            t = *e;
            p.avancer();
            relever_fin();
        }
        t = a;
        p.avancer();
        relever_fin();
    }
    void relever_fin()
    {
        if (const auto f = p.prendre_fin()) {
            fin = f;
            ++fins;
        }
    }
    void cliquer(int k)
    {
        p.appuyer(k);
        p.relacher(k);
    }
    void cliquer_a(Instant a, int k)
    {
        aller_a(a);
        cliquer(k);
    }
    Carte::Etat etat(int k) const { return p.cartes()[size_t(k)].etat; }
    bool joue(int k) const { return p.cartes()[size_t(k)].joue; }
};

constexpr auto cachee = Carte::Cachee;
constexpr auto visible = Carte::Visible;
constexpr auto retiree = Carte::Retiree;

} // namespace

TEST(ToursMemoire, LaDonneToutAZeroEstConnue)
{
    Jeu j;
    // Picture k mod 8 on card k, so the twin of card k is k ± 8.
    for (int k = 0; k < nb_cartes; ++k)
        ASSERT_EQ(j.p.cartes()[size_t(k)].dessin, k % 8);
}

TEST(ToursMemoire, LesPausesEtLesMinuteriesDansLOrdre)
{
    Jeu j;
    j.cliquer_a(100, 0);
    EXPECT_EQ(j.etat(0), visible);
    EXPECT_TRUE(j.p.carte_levee());
    EXPECT_FALSE(j.p.horloge_jeu_active());   // both clocks stop at the pupil's card

    j.cliquer_a(200, 1);                        // a miss: one second's pause
    EXPECT_TRUE(j.p.en_pause());
    EXPECT_TRUE(j.p.sablier());
    j.aller_a(1199);
    EXPECT_EQ(j.etat(0), visible);
    EXPECT_EQ(j.etat(1), visible);

    // 1200 = 200 + 1000: the pause counts from the second card.
    j.aller_a(1200);
    EXPECT_EQ(j.etat(0), cachee);
    EXPECT_EQ(j.etat(1), cachee);
    EXPECT_TRUE(j.joue(0) && j.joue(1));
    EXPECT_TRUE(j.p.tour_ordi());
    EXPECT_FALSE(j.p.sablier());
    EXPECT_EQ(j.p.derniere_carte(), 1);

    j.aller_a(1699);                            // the computer's turn comes with the next tick
    EXPECT_TRUE(j.p.tour_ordi());
    EXPECT_EQ(j.p.panneau_actif(), PartieMemoire::Joueur::eleve);
    // 1700 = 1200 + 500.
    j.aller_a(1700);
    EXPECT_TRUE(j.p.ordi_en_jeu());
    EXPECT_EQ(j.p.panneau_actif(), PartieMemoire::Joueur::ordi);
    EXPECT_TRUE(j.p.sablier());
    ASSERT_EQ(j.p.coup_ordi(), (ChoixOrdi{0, 1}));  // premiere, then the first card other than it
    EXPECT_EQ(j.etat(0), visible);
    EXPECT_EQ(j.etat(1), cachee);

    j.aller_a(2199);                            // half a second between its two cards
    EXPECT_EQ(j.etat(1), cachee);
    j.aller_a(2200);
    EXPECT_EQ(j.etat(1), visible);

    j.aller_a(4199);                            // two seconds' look
    EXPECT_EQ(j.etat(0), visible);
    j.aller_a(4200);                            // a miss: 0.2 s more
    EXPECT_EQ(j.etat(0), visible);
    EXPECT_TRUE(j.p.en_pause());
    j.aller_a(4399);
    EXPECT_EQ(j.etat(1), visible);
    j.aller_a(4400);
    EXPECT_EQ(j.etat(0), cachee);
    EXPECT_EQ(j.etat(1), cachee);
    EXPECT_FALSE(j.p.ordi_en_jeu());
    EXPECT_FALSE(j.p.sablier());
    EXPECT_FALSE(j.p.regard_actif());
    EXPECT_EQ(j.p.panneau_actif(), PartieMemoire::Joueur::eleve);
    EXPECT_EQ(j.p.score_ordi(), 0);
}

TEST(ToursMemoire, RelacherLaPremiereCarteNeFaitRien)
{
    Jeu j;
    j.cliquer_a(100, 3);
    // A second click on card 3 turns nothing and starts no pause.
    j.cliquer_a(200, 3);
    EXPECT_FALSE(j.p.en_pause());
    EXPECT_TRUE(j.p.carte_levee());
    EXPECT_EQ(j.p.premiere_carte(), 3);
    // 11 mod 8 = 3, so 11 is the twin of 3; the pair goes 1000 later, at 1300.
    j.cliquer_a(300, 11);                       // the pupil still has a card to turn
    j.aller_a(1300);
    EXPECT_EQ(j.etat(3), retiree);
    EXPECT_EQ(j.etat(11), retiree);
    EXPECT_EQ(j.p.score_eleve(), 1);
    EXPECT_FALSE(j.p.tour_ordi());
    EXPECT_FALSE(j.p.horloge_jeu_active());     // the pupil plays again
}

TEST(ToursMemoire, LesCartesSontSourdesPendantLeTourDeLOrdinateur)
{
    Jeu j;
    j.cliquer_a(100, 0);
    j.cliquer_a(200, 1);
    // 1300 falls after the pause but before the computer's tick, 1800 between its two cards, 3000
    // inside the two-second look.
    for (Instant a : {1300, 1800, 3000}) {      // turn due, in progress, during the look
        j.aller_a(a);
        j.p.appuyer(5);
        EXPECT_EQ(j.etat(5), cachee) << a;
        j.p.relacher(5);
        EXPECT_EQ(j.etat(5), cachee) << a;
        EXPECT_FALSE(j.p.carte_levee()) << a;
    }
    j.aller_a(4400);
    j.cliquer(5);                               // the pupil's turn again
    EXPECT_TRUE(j.p.carte_levee());
    EXPECT_EQ(j.etat(5), visible);
}

TEST(ToursMemoire, UnClicPendantLaPauseAttendSaFin)
{
    {
        SCOPED_TRACE("after a miss, the computer's turn is due: ignored");
        Jeu j;
        j.cliquer_a(100, 0);
        j.cliquer_a(200, 1);
        // Card 5 is pressed during the pause after a miss; it is dropped, not played later.
        j.cliquer_a(500, 5);
        EXPECT_EQ(j.etat(5), cachee);
        j.aller_a(1200);
        EXPECT_EQ(j.etat(5), cachee);
        EXPECT_FALSE(j.p.carte_levee());
        j.aller_a(1700);
        EXPECT_EQ(j.p.coup_ordi(), (ChoixOrdi{0, 1}));
    }
    {
        SCOPED_TRACE("after a pair: played");
        Jeu j;
        j.cliquer_a(100, 0);
        // 0 and 8 share a picture, so this pause follows a pair and the click on 5 is kept until
        // the pause ends.
        j.cliquer_a(200, 8);
        j.cliquer_a(500, 5);
        EXPECT_EQ(j.etat(5), cachee);
        j.aller_a(1200);
        EXPECT_EQ(j.p.score_eleve(), 1);
        EXPECT_TRUE(j.p.carte_levee());
        EXPECT_EQ(j.p.premiere_carte(), 5);
        EXPECT_EQ(j.etat(5), visible);
    }
    {
        SCOPED_TRACE("leaving during a pause: at its end");
        Jeu j;
        j.cliquer_a(100, 0);
        j.cliquer_a(200, 1);
        j.aller_a(500);
        // Quitting during a pause closes the game only when the pause ends; after that no deadline
        // remains and the computer never plays.
        j.p.quitter();
        EXPECT_FALSE(j.p.fermee());
        j.aller_a(1200);
        EXPECT_TRUE(j.p.fermee());
        EXPECT_FALSE(j.p.prochaine_echeance());
        j.aller_a(5000);
        EXPECT_FALSE(j.p.ordi_en_jeu());
        EXPECT_EQ(j.etat(0), cachee);
    }
}

TEST(ToursMemoire, LOrdinateurQuiTrouveUnePaireRejoueAuTicSuivant)
{
    Jeu j;
    j.cliquer_a(100, 0);
    j.cliquer_a(200, 1);
    j.aller_a(4400);                            // the computer missed 0 and 1: both remembered
    j.cliquer_a(4500, 2);
    j.cliquer_a(4600, 9);                       // 9 shows what 1 shows
    // The pupil's miss at 4600 pauses until 5600, and the computer plays at 6100; its last card is
    // 9, whose twin 1 it has seen, so it takes that pair.
    j.aller_a(6100);
    EXPECT_EQ(j.p.coup_ordi(), (ChoixOrdi{9, 1}));
    j.aller_a(8599);
    EXPECT_EQ(j.etat(9), visible);
    // A found pair goes when the look ends, without the extra 0.2 s of a miss, and the computer
    // keeps the turn.
    j.aller_a(8600);
    EXPECT_EQ(j.etat(9), retiree);
    EXPECT_EQ(j.etat(1), retiree);
    EXPECT_EQ(j.p.score_ordi(), 1);
    EXPECT_TRUE(j.p.tour_ordi());
    EXPECT_EQ(j.p.panneau_actif(), PartieMemoire::Joueur::ordi);
    j.cliquer(4);                               // still its turn
    EXPECT_EQ(j.etat(4), cachee);
    j.aller_a(9099);
    EXPECT_EQ(j.etat(0), cachee);
    j.aller_a(9100);                            // 9 is gone: two cards at random
    // With 1 and 9 removed, a draw of 0 gives card 0, then the first card on the table other than
    // it, 2.
    EXPECT_EQ(j.p.coup_ordi(), (ChoixOrdi{0, 2}));
    EXPECT_EQ(j.etat(0), visible);
}

TEST(ToursMemoire, QuitterPendantLeRegardFermeAussitot)
{
    for (Instant a : {1300, 3000}) {           // turn due; during the look
        Jeu j;
        j.cliquer_a(100, 0);
        j.cliquer_a(200, 1);
        j.aller_a(a);
        j.p.quitter();
        EXPECT_TRUE(j.p.fermee()) << a;
        EXPECT_FALSE(j.p.prochaine_echeance()) << a;
        // Snapshot used to check that nothing on the board moves once the game is closed.
        const Plateau avant = j.p.cartes();
        j.aller_a(a + 3000);
        EXPECT_EQ(j.p.score_ordi(), 0);
        EXPECT_EQ(j.fins, 0);
        for (int k = 0; k < nb_cartes; ++k)
            EXPECT_EQ(j.etat(k), avant[size_t(k)].etat);
    }
}

namespace {

// Plays to the end. On its turn the pupil takes a pair when `prendre` says so;
// otherwise it hands the computer one: it turns a card whose twin the computer
// has seen, or, with nothing seen yet, two fresh cards. Returns who found the
// last pair.
PartieMemoire::Joueur jouer_jusqua_la_fin(Jeu &j, const std::function<bool(int, int)> &prendre)
{
    // Overwritten each time a score rises, so it ends as whoever found the last pair.
    PartieMemoire::Joueur dernier = PartieMemoire::Joueur::eleve;
    // Twin under the all-zero deal: cards k and k + 8 share a picture.
    const auto jumelle = [&](int k) { return k < 8 ? k + 8 : k - 8; };
    const auto sur_table = [&](int k) { return j.etat(k) != retiree; };
    // At most 100 turns, so a game that never ends fails the checks instead of hanging.
    for (int tours = 0; tours < 100 && !j.fin; ++tours) {
        // Runs pauses and the computer's turns one deadline at a time; a rise in its score at any
        // step makes it the last finder.
        while (!j.fin && (j.p.en_pause() || j.p.tour_ordi() || j.p.ordi_en_jeu())) {
            const int avant = j.p.score_ordi();
            j.aller_a(*j.p.prochaine_echeance());
            if (j.p.score_ordi() > avant)
                dernier = PartieMemoire::Joueur::ordi;
        }
        if (j.fin)
            break;
        // Every pair is found but the end has not been handed out yet: wait for the next deadline,
        // where it comes.
        if (j.p.score_eleve() + j.p.score_ordi() == nb_paires) {
            j.aller_a(*j.p.prochaine_echeance());
            continue;
        }
        int x = -1, y = -1;
        if (prendre(j.p.score_eleve(), j.p.score_ordi())) {
            // Taking: the first card still on the table and its twin.
            for (int k = 0; k < nb_cartes && x < 0; ++k)
                if (sur_table(k))
                    x = k, y = jumelle(k);
        } else {
            // Handing: y is the twin of the first card on the table the computer has seen, so the
            // pupil's second card leaves it a known pair.
            for (int z = 0; z < nb_cartes && y < 0; ++z)
                if (sur_table(z) && j.joue(z))
                    y = jumelle(z);
            // x is another card on the table, neither y nor its twin, so the pupil's two cards
            // never match.
            for (int k = 0; k < nb_cartes && x < 0; ++k)
                if (sur_table(k) && k != y && (y < 0 || k != jumelle(y)))
                    x = k;
            // Nothing seen yet: two cards on the table that are not twins.
            if (y < 0)
                for (int k = 0; k < nb_cartes && y < 0; ++k)
                    if (sur_table(k) && k != x && k != jumelle(x))
                        y = k;
        }
        const int avant = j.p.score_eleve();
        // Two clicks 10 ms apart, then a wait through the pupil's pause, at whose end a found pair
        // is counted.
        j.cliquer_a(j.t + 10, x);
        j.cliquer_a(j.t + 10, y);
        j.aller_a(j.t + pause_coup_eleve);
        if (j.p.score_eleve() > avant)
            dernier = PartieMemoire::Joueur::eleve;
    }
    return dernier;
}

} // namespace

TEST(FinsMemoire, LeDialogueSuitLeScoreFinal)
{
    using J = PartieMemoire::Joueur;
    // Each rule sets who takes which pairs: "4-4" takes until the pupil has 4 and hands over the
    // rest; "5-3, the pupil last" hands over three pairs first and then takes every pair.
    const struct {
        const char *cas;
        std::function<bool(int, int)> prendre;
        int eleve, ordi;
        J dernier;
        FinMemoire fin;
    } cas[] = {
        {"8-0", [](int, int) { return true; }, 8, 0, J::eleve, FinMemoire::joueur_g},
        {"4-4", [](int e, int) { return e < 4; }, 4, 4, J::ordi, FinMemoire::match_nul},
        {"5-3, the pupil last", [](int, int o) { return o >= 3; }, 5, 3, J::eleve, FinMemoire::joueur_g},
        {"5-3, the computer last", [](int e, int) { return e < 5; }, 5, 3, J::ordi, FinMemoire::joueur_g},
        {"3-5", [](int e, int) { return e < 3; }, 3, 5, J::ordi, FinMemoire::ordi_gagne},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.cas);
        Jeu j;
        const J dernier = jouer_jusqua_la_fin(j, c.prendre);
        ASSERT_EQ(j.fins, 1);
        EXPECT_EQ(j.p.score_eleve(), c.eleve);
        EXPECT_EQ(j.p.score_ordi(), c.ordi);
        EXPECT_EQ(dernier, c.dernier);
        EXPECT_EQ(*j.fin, c.fin);
        // Announced once: the clocks are stopped before the dialog.
        EXPECT_TRUE(j.p.partie_finie());
        EXPECT_FALSE(j.p.prochaine_echeance());
        j.aller_a(j.t + 5000);
        EXPECT_EQ(j.fins, 1);
    }
}
