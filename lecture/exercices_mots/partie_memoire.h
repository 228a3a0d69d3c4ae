#pragma once

#include "appli/hasard.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>

// The memory game against the computer, without a screen: the deal, the
// computer's choice and memory, the turns and their pacing, the end.
// Time is read from an injected monotonic clock; the game clock, the
// computer's look and the pauses are deadlines of the model, and the window
// only wakes it up when the next one is due.

using Instant = std::int64_t;   // milliseconds on a monotonic clock

constexpr int nb_cartes = 16;
constexpr int nb_paires = 8;
constexpr int nb_dessins_memoire = 50;

constexpr Instant periode_horloge_jeu = 500;
constexpr Instant duree_regard_ordi = 2000;
constexpr Instant pause_coup_eleve = 1000;
constexpr Instant pause_cartes_ordi = 500;
constexpr Instant pause_echec_ordi = 200;

struct Carte {
    enum Etat { Cachee, Visible, Retiree };
    int dessin = 0;        // picture index, 0 .. 49
    Etat etat = Cachee;
    bool joue = false;     // was face up and turned back without forming a pair
};
using Plateau = std::array<Carte, nb_cartes>;

// Eight different pictures, each on two cards, at random places.
Plateau distribuer_cartes(const std::function<double()> &hasard = tirage);

bool sur_la_table(const Plateau &p, std::optional<int> carte);
// The first card, in card order, on the table, marked, other than f and
// showing f's picture.
std::optional<int> partenaire(const Plateau &p, int f);

struct ChoixOrdi {
    int carte1 = 0;
    int carte2 = 0;
    friend bool operator==(const ChoixOrdi &, const ChoixOrdi &) = default;
};
// The computer remembers only around the two cards of the pupil's last turn;
// otherwise it turns two cards at random among those on the table. At least
// two cards must be on the table.
ChoixOrdi choix_ordi(const Plateau &p, std::optional<int> derniere_carte,
                     std::optional<int> premiere_carte,
                     const std::function<double()> &hasard = tirage);

enum class FinMemoire { match_nul, joueur_g, ordi_gagne };
FinMemoire fin_pour_scores(int score_eleve, int score_ordi);

class PartieMemoire
{
public:
    using Horloge = std::function<Instant()>;
    enum class Joueur { eleve, ordi };

    // Deals a new game; the game clock runs from now.
    explicit PartieMemoire(Horloge horloge, std::function<double()> hasard = tirage);

    // Pointer input on card k and on the exit arrow. During a pause they wait
    // for its end and are then handled in order.
    void appuyer(int k);
    void relacher(int k);
    void quitter();

    // Handles whatever is due by the clock's time: the end of a pause (then the
    // input held meanwhile), the game clock's ticks, the end of the look.
    void avancer();
    // When avancer() has something to do next; none once the game is closed
    // or the end announced.
    std::optional<Instant> prochaine_echeance() const;

    // The end to announce, given once; the clocks are already stopped.
    std::optional<FinMemoire> prendre_fin();

    const Plateau &cartes() const { return cartes_; }
    int score_eleve() const { return score_eleve_; }
    int score_ordi() const { return score_ordi_; }
    Joueur panneau_actif() const { return panneau_; }
    bool sablier() const { return sablier_; }
    bool en_pause() const { return fin_pause_.has_value(); }
    bool fermee() const { return fermee_; }
    bool partie_finie() const { return partie_finie_; }
    bool horloge_jeu_active() const { return tic_.has_value(); }
    bool regard_actif() const { return fin_regard_.has_value(); }
    bool tour_ordi() const { return tour_ordi_; }
    bool ordi_en_jeu() const { return ordi_en_jeu_; }
    bool carte_levee() const { return carte_levee_; }
    std::optional<int> premiere_carte() const { return premiere_carte_; }
    std::optional<int> derniere_carte() const { return derniere_carte_; }
    std::optional<ChoixOrdi> coup_ordi() const { return coup_ordi_; }

private:
    enum class Suite { fin_coup_eleve, seconde_carte_ordi, fin_coup_ordi };
    struct Evenement {
        enum Genre { appui, relache, sortie, tic, regard } genre;
        int carte = -1;
    };

    void recevoir(Evenement e);
    void traiter(const Evenement &e);
    void appui(int k);
    void relache(int k);
    void fermer();
    void tic();
    void jouer_ordi();
    void fin_regard();
    void finir_pause();
    void suite_coup_eleve();
    void fin_coup_ordi();
    void pause(Instant duree, Suite suite);
    void lancer_horloge_jeu() { tic_ = maintenant_ + periode_horloge_jeu; }
    void arreter_horloges() { tic_.reset(); fin_regard_.reset(); }
    void montrer_carte(int k);
    bool carte_jouable(int k) const;
    bool toutes_trouvees() const { return score_eleve_ + score_ordi_ >= nb_paires; }

    Horloge horloge_;
    std::function<double()> hasard_;
    Instant maintenant_ = 0;

    Plateau cartes_;
    std::optional<int> premiere_carte_;
    bool carte_levee_ = false;
    std::optional<int> derniere_carte_;
    int carte_jouee_ = -1;    // the pupil's second card, during the pause
    bool tour_ordi_ = false;
    bool ordi_en_jeu_ = false;
    std::optional<ChoixOrdi> coup_ordi_;
    int score_eleve_ = 0;
    int score_ordi_ = 0;
    bool partie_finie_ = false;
    std::optional<FinMemoire> fin_a_annoncer_;
    bool fermee_ = false;
    Joueur panneau_ = Joueur::eleve;
    bool sablier_ = false;

    std::optional<Instant> tic_;          // next tick of the game clock
    std::optional<Instant> fin_regard_;   // end of the computer's look
    std::optional<Instant> fin_pause_;
    Suite suite_pause_ = Suite::fin_coup_eleve;
    std::deque<Evenement> en_attente_;    // input and ticks held by a pause
};
