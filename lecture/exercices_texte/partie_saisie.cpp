/*
 * Drives the typed-word exercises that subclasses share. disposer lays the captions and words,
 * commencer marks the blanks and places the typing box, and each answer goes through
 * verifier_saisie. An answer comes by Enter through valider or by a click on another blank through
 * cliquer. Blanks can be answered in any order, but the box moves by itself to the first blank
 * left in label order. Subclasses supply the verdict, placements, bonus limit and end message.
 */
#include "partie_saisie.h"

void PartieSaisie::disposer(const QStringList &legendes, const QStringList &mots, int taille_etiquettes)
{
    legendes_ = legendes;
    mots_ = mots;
    taille_ = taille_etiquettes;
    roles_ = QList<Role>(legendes.size(), Role::Mot);
    verdicts_ = QList<std::optional<Verdict>>(legendes.size());
}

int PartieSaisie::premier_trou() const
{
    // -1 when no blank is left.
    return static_cast<int>(roles_.indexOf(Role::Trou));
}

void PartieSaisie::commencer(const QList<int> &trous, int nb_trous, bool placer)
{
    score_trous_ = 0;
    saisie_visible_ = false;
    vider_ = true;
    saisie_ = {};
    saisie_.taille = taille_;
    nb_trous_ = nb_trous;
    trous_restants_ = nb_trous;
    for (int k : trous)
        roles_[k] = Role::Trou;
    // With placer false or no blank marked, the box stays hidden.
    if (placer && premier_trou() >= 0) {
        saisie_ = placement_depart(premier_trou());
        saisie_visible_ = true;
    }
}

PartieSaisie::Jugement PartieSaisie::verifier_saisie(const QString &texte, const QString &eleve)
{
    Jugement j;
    j.etiquette = saisie_.etiquette;
    j.verdict = juger(j.etiquette, texte);
    // A close verdict scores like an exact one. The bonus is the score minus one, up to bonus_max:
    // with 7, the eighth right answer shows none.
    if (j.verdict != Verdict::Faux) {
        ++score_trous_;
        if (score_trous_ <= bonus_max())
            j.bonus = score_trous_ - 1;
    }
    roles_[j.etiquette] = Role::Repondu;
    verdicts_[j.etiquette] = j.verdict;
    saisie_visible_ = false;
    vider_ = true;
    --trous_restants_;
    const int suivant = premier_trou();
    if (suivant >= 0) {
        saisie_ = placement_apres_reponse(suivant);
        saisie_visible_ = true;
    }
    if (trous_restants_ == 0)
        j.fin = terminer(eleve);
    return j;
}

std::optional<PartieSaisie::Jugement> PartieSaisie::valider(const QString &texte, const QString &eleve)
{
    vider_ = false;
    if (!saisie_visible_ || role(saisie_.etiquette) != Role::Trou)
        return std::nullopt;
    return verifier_saisie(texte, eleve);
}

std::optional<PartieSaisie::Jugement> PartieSaisie::cliquer(int i, const QString &texte, const QString &eleve)
{
    vider_ = false;
    // After the last blank, a click only lets the subclass react.
    if (trous_restants_ == 0) {
        clic_apres_fin();
        return std::nullopt;
    }
    if (i < 0 || i >= nb_etiquettes() || roles_.at(i) != Role::Trou)
        return std::nullopt;
    std::optional<Jugement> j;
    // Text left in the box is judged on its own label before the box moves; an empty box is only
    // moved.
    if (!texte.isEmpty() && saisie_.etiquette >= 0 && roles_.at(saisie_.etiquette) == Role::Trou)
        j = verifier_saisie(texte, eleve);
    // If the clicked blank was the one being typed, judging it answered it, and the box stays
    // where verifier_saisie put it.
    if (roles_.at(i) == Role::Trou) {
        vider_ = true;
        saisie_ = placement_clic(i);
        saisie_visible_ = true;
    }
    return j;
}
