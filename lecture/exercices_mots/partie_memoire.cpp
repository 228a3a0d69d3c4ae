/*
 * Runs a memory game between a pupil and the computer as a model driven only by the injected clock
 * and by input, with nothing drawn on screen. Free functions deal the board, pick the computer's
 * two cards and score the end, and PartieMemoire holds the state. Each public input call first
 * runs avancer(), which fires every deadline due by the clock's time: pause end, game tick, end of
 * the computer's look. While a pause is pending, events wait in en_attente_, and finir_pause()
 * replays them after the pause's continuation has run.
 */
#include "partie_memoire.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

namespace {

// A uniform draw among n choices: Int(r × n), kept below n.
int tirer_parmi(int n, const std::function<double()> &hasard)
{
    // Clamping covers a draw of exactly 1.0: with n = 8, r = 0.99 gives 7, and r = 1.0 gives 8,
    // which is clamped to 7.
    return std::clamp(static_cast<int>(hasard() * n), 0, n - 1);
}

} // namespace

// Works in two stages. First, 8 distinct pictures are taken out of the 50 and the list is doubled
// to 16 entries, so each picture stands twice. Then each card in turn takes the entry at a random
// place not yet used, which shuffles those 16 entries onto the board.
Plateau distribuer_cartes(const std::function<double()> &hasard)
{
    // Each draw is made among what is left: the same chances as drawing again
    // on a repeat, with no loop to wait on.
    std::vector<int> dessins_libres(nb_dessins_memoire);
    std::iota(dessins_libres.begin(), dessins_libres.end(), 0);
    std::vector<int> liste;
    for (int s = 0; s < nb_paires; ++s) {
        const int i = tirer_parmi(int(dessins_libres.size()), hasard);
        liste.push_back(dessins_libres[size_t(i)]);
        dessins_libres.erase(dessins_libres.begin() + i);
    }
    liste.insert(liste.end(), liste.begin(), liste.end());

    std::vector<int> positions_libres(nb_cartes);
    std::iota(positions_libres.begin(), positions_libres.end(), 0);
    Plateau p;
    for (Carte &c : p) {
        const int i = tirer_parmi(int(positions_libres.size()), hasard);
        c.dessin = liste[size_t(positions_libres[size_t(i)])];
        positions_libres.erase(positions_libres.begin() + i);
    }
    return p;
}

bool sur_la_table(const Plateau &p, std::optional<int> carte)
{
    return carte && *carte >= 0 && *carte < nb_cartes && p[size_t(*carte)].etat != Carte::Retiree;
}

std::optional<int> partenaire(const Plateau &p, int f)
{
    for (int i = 0; i < nb_cartes; ++i)
        if (i != f && sur_la_table(p, i) && p[size_t(i)].joue && p[size_t(i)].dessin == p[size_t(f)].dessin)
            return i;
    return std::nullopt;
}

ChoixOrdi choix_ordi(const Plateau &p, std::optional<int> derniere_carte, std::optional<int> premiere_carte,
                     const std::function<double()> &hasard)
{
    // Picks a random card on the table other than sauf. With none left it falls back to sauf, or
    // to 0 when sauf is empty. An empty sauf excludes nothing, since no index equals an empty
    // optional.
    const auto au_hasard = [&](std::optional<int> sauf) {
        std::vector<int> eligibles;
        for (int i = 0; i < nb_cartes; ++i)
            if (sur_la_table(p, i) && i != sauf)
                eligibles.push_back(i);
        return eligibles.empty() ? sauf.value_or(0) : eligibles[size_t(tirer_parmi(int(eligibles.size()), hasard))];
    };
    // The order of preference is a known partner of the pupil's last card, then a known partner of
    // the first card, then the first card with a random second. When the last card is gone, or the
    // first is gone too, both cards are random.
    if (sur_la_table(p, derniere_carte)) {
        if (const auto q = partenaire(p, *derniere_carte))
            return {*derniere_carte, *q};
        if (sur_la_table(p, premiere_carte)) {
            if (const auto q = partenaire(p, *premiere_carte))
                return {*premiere_carte, *q};
            return {*premiere_carte, au_hasard(premiere_carte)};
        }
    }
    const int c1 = au_hasard(std::nullopt);
    return {c1, au_hasard(c1)};
}

FinMemoire fin_pour_scores(int score_eleve, int score_ordi)
{
    if (score_eleve < score_ordi)
        return FinMemoire::ordi_gagne;
    if (score_ordi < score_eleve)
        return FinMemoire::joueur_g;
    return FinMemoire::match_nul;
}

PartieMemoire::PartieMemoire(Horloge horloge, std::function<double()> hasard)
    : horloge_(std::move(horloge)), hasard_(std::move(hasard))
{
    maintenant_ = horloge_();
    cartes_ = distribuer_cartes(hasard_);
    lancer_horloge_jeu();
}

void PartieMemoire::appuyer(int k)
{
    // Due deadlines run before the input, so a press that comes after a pause's end is handled
    // after it rather than queued behind it.
    avancer();
    recevoir({Evenement::appui, k});
}

void PartieMemoire::relacher(int k)
{
    avancer();
    recevoir({Evenement::relache, k});
}

void PartieMemoire::quitter()
{
    avancer();
    recevoir({Evenement::sortie});
}

void PartieMemoire::avancer()
{
    // Deadlines are taken one at a time, earliest first, because handling one can set another that
    // is already due by t. For example, a pause end shows the computer's second card and sets the
    // end of the look.
    const Instant t = horloge_();
    while (!fermee_) {
        // On the same instant a pause ends first, then the game clock ticks,
        // then the look ends.
        enum { pause_, tic_jeu, regard_ } quoi = pause_;
        std::optional<Instant> d = fin_pause_;
        if (tic_ && (!d || *tic_ < *d)) {
            d = tic_;
            quoi = tic_jeu;
        }
        if (fin_regard_ && (!d || *fin_regard_ < *d)) {
            d = fin_regard_;
            quoi = regard_;
        }
        if (!d || *d > t)
            break;
        // This is the deadline's own instant, not t, so any pause or look it starts is timed from
        // when it was due.
        maintenant_ = *d;
        switch (quoi) {
        case pause_:
            finir_pause();
            break;
        case tic_jeu:
            // Ticks missed while the program was held are not made up.
            do
                *tic_ += periode_horloge_jeu;
            while (*tic_ <= t);
            // With tic_ at 1000 and t at 2300, tic_ steps to 1500, 2000 and then 2500, and a
            // single tick is sent.
            recevoir({Evenement::tic});
            break;
        case regard_:
            fin_regard_.reset();
            recevoir({Evenement::regard});
            break;
        }
    }
    maintenant_ = std::max(maintenant_, t);
}

std::optional<Instant> PartieMemoire::prochaine_echeance() const
{
    if (fermee_)
        return std::nullopt;
    std::optional<Instant> d = fin_pause_;
    for (const auto &e : {tic_, fin_regard_})
        if (e && (!d || *e < *d))
            d = e;
    return d;
}

std::optional<FinMemoire> PartieMemoire::prendre_fin()
{
    return std::exchange(fin_a_annoncer_, std::nullopt);
}

void PartieMemoire::recevoir(Evenement e)
{
    if (fermee_)
        return;
    if (!fin_pause_) {
        traiter(e);
        return;
    }
    // A pause holds the screen: what comes meanwhile waits, in order; ticks
    // pile up as one.
    const bool tic_deja_la = std::any_of(en_attente_.begin(), en_attente_.end(),
                                         [](const Evenement &a) { return a.genre == Evenement::tic; });
    // A press, a tick, a release and a tick arriving during a pause are queued as press, tick and
    // release; the second tick is dropped.
    if (e.genre != Evenement::tic || !tic_deja_la)
        en_attente_.push_back(e);
}

void PartieMemoire::traiter(const Evenement &e)
{
    switch (e.genre) {
    case Evenement::appui:
        appui(e.carte);
        break;
    case Evenement::relache:
        relache(e.carte);
        break;
    case Evenement::sortie:
        fermer();
        break;
    case Evenement::tic:
        // A tick held by a pause is lost when the clock was stopped meanwhile.
        if (tic_)
            tic();
        break;
    case Evenement::regard:
        fin_regard();
        break;
    }
}

bool PartieMemoire::carte_jouable(int k) const
{
    return sur_la_table(cartes_, k);
}

void PartieMemoire::montrer_carte(int k)
{
    cartes_[size_t(k)].etat = Carte::Visible;
}

void PartieMemoire::appui(int k)
{
    if (!carte_jouable(k) || tour_ordi_ || ordi_en_jeu_)
        return;
    montrer_carte(k);
}

void PartieMemoire::relache(int k)
{
    if (!carte_jouable(k) || tour_ordi_ || (carte_levee_ && premiere_carte_ == k) || ordi_en_jeu_)
        return;
    // The game clock stops while the pupil plays. It restarts only when the turn passes to the
    // computer or all pairs are found, so no tick acts during the pupil's turn.
    arreter_horloges();
    // A card played is a card seen, even when its press came while the
    // computer was playing and was ignored.
    montrer_carte(k);
    if (!carte_levee_) {
        carte_levee_ = true;
        premiere_carte_ = k;
        if (toutes_trouvees())
            lancer_horloge_jeu();
        return;
    }
    sablier_ = true;
    carte_jouee_ = k;
    pause(pause_coup_eleve, Suite::fin_coup_eleve);
}

void PartieMemoire::suite_coup_eleve()
{
    sablier_ = false;
    // premiere_carte_ is kept after the turn, because choix_ordi() reads it together with
    // derniere_carte_ as the pupil's last turn.
    Carte &a = cartes_[size_t(*premiere_carte_)];
    Carte &b = cartes_[size_t(carte_jouee_)];
    a.etat = b.etat = Carte::Cachee;
    derniere_carte_ = carte_jouee_;
    // A pair keeps the turn with the pupil and leaves the clock stopped. A miss marks both cards
    // joue and restarts the clock, and its next tick makes the computer play.
    if (a.dessin == b.dessin) {
        a.etat = b.etat = Carte::Retiree;
        ++score_eleve_;
        tour_ordi_ = false;
    } else {
        a.joue = b.joue = true;
        tour_ordi_ = true;
        lancer_horloge_jeu();
    }
    carte_levee_ = false;
    if (toutes_trouvees())
        lancer_horloge_jeu();
}

void PartieMemoire::tic()
{
    if (tour_ordi_) {
        tour_ordi_ = false;
        ordi_en_jeu_ = true;
        jouer_ordi();
    }
    if (toutes_trouvees() && !partie_finie_) {
        // Stopped before the dialog is shown: its own event loop must run no
        // tick and no computer's move behind it.
        arreter_horloges();
        partie_finie_ = true;
        fin_a_annoncer_ = fin_pour_scores(score_eleve_, score_ordi_);
    }
}

void PartieMemoire::jouer_ordi()
{
    // The move runs as a chain: the first card now, the second after 500 ms in finir_pause(), then
    // fin_regard() 2000 ms later.
    panneau_ = Joueur::ordi;
    coup_ordi_ = choix_ordi(cartes_, derniere_carte_, premiere_carte_, hasard_);
    sablier_ = true;
    montrer_carte(coup_ordi_->carte1);
    pause(pause_cartes_ordi, Suite::seconde_carte_ordi);
}

void PartieMemoire::fin_regard()
{
    if (!coup_ordi_)
        return;
    if (cartes_[size_t(coup_ordi_->carte1)].dessin != cartes_[size_t(coup_ordi_->carte2)].dessin)
        pause(pause_echec_ordi, Suite::fin_coup_ordi);
    else
        fin_coup_ordi();
}

void PartieMemoire::fin_coup_ordi()
{
    Carte &a = cartes_[size_t(coup_ordi_->carte1)];
    Carte &b = cartes_[size_t(coup_ordi_->carte2)];
    a.etat = b.etat = Carte::Cachee;
    fin_regard_.reset();
    if (a.dessin == b.dessin) {
        ++score_ordi_;
        a.etat = b.etat = Carte::Retiree;
        // A pair gives the computer another move at the next tick, and ordi_en_jeu_ stays set, so
        // the pupil still cannot play.
        tour_ordi_ = true;
    } else {
        ordi_en_jeu_ = false;
        panneau_ = Joueur::eleve;
        a.joue = b.joue = true;
    }
    // Once all pairs are found, the next tick ends the game instead of starting a move.
    if (toutes_trouvees())
        tour_ordi_ = false;
    sablier_ = false;
}

void PartieMemoire::pause(Instant duree, Suite suite)
{
    fin_pause_ = maintenant_ + duree;
    suite_pause_ = suite;
}

void PartieMemoire::finir_pause()
{
    // The pause is cleared before the continuation runs, so events that follow are handled
    // directly unless one starts a new pause.
    fin_pause_.reset();
    switch (suite_pause_) {
    case Suite::fin_coup_eleve:
        suite_coup_eleve();
        break;
    case Suite::seconde_carte_ordi:
        montrer_carte(coup_ordi_->carte2);
        fin_regard_ = maintenant_ + duree_regard_ordi;
        break;
    case Suite::fin_coup_ordi:
        fin_coup_ordi();
        break;
    }
    // Replay stops when a replayed event starts a new pause or closes the game; the events left
    // wait for that pause's end.
    while (!fin_pause_ && !fermee_ && !en_attente_.empty()) {
        const Evenement e = en_attente_.front();
        en_attente_.pop_front();
        traiter(e);
    }
}

void PartieMemoire::fermer()
{
    fermee_ = true;
    arreter_horloges();
    fin_pause_.reset();
    en_attente_.clear();
    sablier_ = false;
}
