/*
 * Runs the flash words. The constructor keeps up to ten candidate words, flasher draws one of
 * those not yet found, and repondre judges a click against the last word flashed. A right answer
 * removes the drawn word from ordre_mots_ and shortens the flash; a wrong one lengthens it. Every
 * answer counts as a try for the mark.
 */
#include "partie_eclairs.h"

#include "exercices/fiche_exercice.h"
#include "texte/tri.h"

#include <algorithm>

QStringList candidats_eclairs(const QStringList &jetons)
{
    static const QString exclus = QStringLiteral("\"!#«»");
    QStringList candidats;
    for (const QString &j : jetons) {
        // Repeated tokens stay, so a word can fill several labels.
        if (j.size() > 2 && std::none_of(j.begin(), j.end(), [](QChar c) { return exclus.contains(c); }))
            candidats.append(j);
    }
    std::stable_sort(candidats.begin(), candidats.end(), avant_dans_liste);
    return candidats;
}

PartieEclairs::PartieEclairs(const QStringList &jetons)
{
    mots_ = candidats_eclairs(jetons).mid(0, nb_etiquettes_eclairs);
    etats_ = QList<Etat>(mots_.size(), Etat::Neutre);
    for (int i = 0; i < mots_.size(); ++i)
        ordre_mots_.append(i);
}

std::optional<QString> PartieEclairs::flasher(bool par_etiquette, const std::function<double()> &hasard)
{
    if (ordre_mots_.isEmpty())
        return std::nullopt;
    const int n = int(ordre_mots_.size());
    // min keeps the position inside ordre_mots_ if hasard() returns 1; with 4 words left and 0.6,
    // position 2.
    position_tiree_ = std::min(int(hasard() * n), n - 1);
    // Only the last flash counts.
    mot_flashe_ = mots_.at(ordre_mots_.at(position_tiree_));
    if (par_etiquette)
        reponse_permise_ = true;
    return mot_flashe_;
}

bool PartieEclairs::repondre(int i)
{
    if (!reponse_permise_ || i < 0 || i >= mots_.size())
        return false;
    ++nb_essais_;
    dernier_juste_ = mots_.at(i) == mot_flashe_;
    if (dernier_juste_) {
        // A right answer takes 0.05 s off, but not below 0.1 s; a wrong one adds 0.05 s with no
        // upper bound.
        duree_flash_ = std::max(duree_flash_ - pas_duree, 0.1);
        ++score_;
        etats_[i] = Etat::Juste;
        // A click on another label with the same word also counts as right; the entry that leaves
        // is the drawn one.
        ordre_mots_.removeAt(position_tiree_);
    } else {
        duree_flash_ += pas_duree;
        etats_[i] = Etat::Faux;
    }
    // One answer per flash: the next click needs a new flash by label.
    mot_flashe_.clear();
    reponse_permise_ = false;
    return true;
}

std::optional<int> PartieEclairs::note() const
{
    return note_sur_dix(score_, nb_essais_);
}
