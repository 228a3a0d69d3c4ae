/*
 * Runs a word dictation. tirer_indices picks the source entries of a series, and commencer keeps
 * up to six rows and clears their answers. For each row, touche filters keys, a_dire_en_entrant
 * gives what is said on focus, and verifier_mot or quitter_ligne judges it once. note gives a mark
 * only when every row is answered.
 */
#include "partie_dictee.h"

#include "exercices/fiche_exercice.h"

QList<int> tirer_indices(int n, const std::function<double()> &hasard)
{
    QList<int> tirage;
    // Six entries or fewer: all of them in order, with no call to hasard.
    if (n <= nb_lignes_max) {
        for (int i = 0; i < n; ++i)
            tirage.append(i);
        return tirage;
    }
    for (int b = 0; b < nb_lignes_max; ++b) {
        int k;
        do {
            // With n = 10 and hasard() = 0.37, k = 3; a k already drawn is drawn again, so the six
            // indices differ.
            k = static_cast<int>(n * hasard());
        } while (tirage.contains(k));
        tirage.append(k);
    }
    return tirage;
}

void PartieDictee::commencer(const QList<LigneDictee> &lignes)
{
    lignes_ = lignes.mid(0, nb_lignes_max);
    repondues_ = QList<bool>(lignes_.size(), false);
    nb_repondues_ = 0;
    score_ = 0;
}

std::optional<int> PartieDictee::note() const
{
    return complete() ? note_sur_dix(score_, nb_lignes()) : std::nullopt;
}

EffetTouche PartieDictee::touche(int i, const QString &texte, QChar caractere) const
{
    if (i < 0 || i >= nb_lignes() || repondues_.at(i))
        return EffetTouche::Ignoree;
    const QString &attendu = lignes_.at(i).attendu;
    // In an empty box, a first key other than the word's first letter (case counts) is dropped. An
    // empty expected word drops every first key, Enter included.
    if (texte.isEmpty() && (attendu.isEmpty() || caractere != attendu.at(0)))
        return EffetTouche::PremiereLettre;
    if (caractere == u'\r')
        return EffetTouche::Validation;
    return EffetTouche::Acceptee;
}

std::optional<PartieDictee::Jugement> PartieDictee::verifier_mot(int i, const QString &texte, MotsConnus &connus)
{
    if (i < 0 || i >= nb_lignes() || repondues_.at(i))
        return std::nullopt;
    const LigneDictee &ligne = lignes_.at(i);
    ++nb_repondues_;
    Jugement j;
    j.juste = texte.toLower() == ligne.attendu.toLower();
    j.texte = ligne.attendu;
    const QString entree = entree_mot_connu(ligne.article, ligne.attendu);
    if (j.juste) {
        ++score_;
        connus.ajouter_si_absente(entree);
    } else {
        // A wrong answer removes the word from the known words and takes a point back, never below
        // zero.
        connus.retirer(entree);
        if (score_ >= 1)
            --score_;
    }
    repondues_[i] = true;
    // The last row leaves suivante at -1.
    if (i + 1 < nb_lignes())
        j.suivante = i + 1;
    return j;
}

std::optional<PartieDictee::Jugement> PartieDictee::quitter_ligne(int i, const QString &texte, MotsConnus &connus)
{
    if (texte.isEmpty())
        return std::nullopt;
    std::optional<Jugement> j = verifier_mot(i, texte, connus);
    // Leaving the box judges it but gives no row to focus next.
    if (j)
        j->suivante = -1;
    return j;
}

std::optional<QString> PartieDictee::a_dire_en_entrant(int i) const
{
    if (i < 0 || i >= nb_lignes() || repondues_.at(i))
        return std::nullopt;
    return lignes_.at(i).article + QStringLiteral("  ") + lignes_.at(i).attendu;
}
