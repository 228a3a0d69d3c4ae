#include "partie_closureB.h"

Verdict juger_reponse(const QString &tape, const QString &mot, const QString &legende)
{
    if (tape == mot)
        return Verdict::Exact;
    const QString texte = sans_espaces(tape.toLower());
    qsizetype trouves = 0;
    for (QChar c : legende) {
        if (texte.contains(QString(c).toLower()))
            ++trouves;
    }
    // trouves >= 2/3 × length, in whole numbers.
    return 3 * trouves >= 2 * legende.size() && !legende.isEmpty() ? Verdict::Proche : Verdict::Faux;
}

MessageFin message_fin_closureB(const QString &eleve, int score_trous, int nb_trous)
{
    static const QString suite = QStringLiteral(
        "Si tu veux refaire l'exercice avec le même texte, clique sur les dés. Si tu veux "
        "changer de texte ou faire un autre exercice, clique sur la flêche!");
    if (note_sur_dix(score_trous, nb_trous) == 10)
        return {QStringLiteral("Bravo ") + eleve
                    + QStringLiteral(", tu as terminé l'exercice! Tu as écris correctement toutes les étiquettes!")
                    + suite,
                true};
    // The count is written with a leading space, as the old number formatting did.
    return {eleve + QStringLiteral(", tu as terminé l'exercice! Tu as écris correctement ")
                + QLatin1Char(' ') + QString::number(score_trous) + QStringLiteral(" mots!") + suite,
            true};
}

void PartieClosureB::disposer(const QStringList &legendes, const QStringList &mots, int taille_etiquettes)
{
    legendes_ = legendes;
    mots_ = mots;
    taille_ = taille_etiquettes;
    roles_ = QList<Role>(legendes.size(), Role::Mot);
    verdicts_ = QList<std::optional<Verdict>>(legendes.size());
}

int PartieClosureB::premier_trou() const
{
    return static_cast<int>(roles_.indexOf(Role::Trou));
}

TirageTrous PartieClosureB::choisir_trous(const std::function<double()> &hasard)
{
    score_trous_ = 0;
    de_visible_ = false;
    saisie_visible_ = false;
    vider_ = true;
    saisie_.taille = taille_;
    nb_trous_ = nb_trous_pour(nb_etiquettes());
    trous_restants_ = nb_trous_;
    const TirageTrous tirage = tirer_trous(legendes_, nb_trous_, legende_eligible_closureB, limite_closureB, hasard);
    for (int k : tirage.trous)
        roles_[k] = Role::Trou;
    // Stopped by the draw limit: the box is not placed.
    if (!tirage.interrompu && premier_trou() >= 0) {
        saisie_ = {premier_trou(), decalage_saisie, taille_};
        saisie_visible_ = true;
    }
    return tirage;
}

PartieClosureB::Jugement PartieClosureB::verifier_saisie(const QString &texte, const QString &eleve)
{
    Jugement j;
    j.etiquette = saisie_.etiquette;
    j.verdict = juger_reponse(texte, mots_.at(j.etiquette), legendes_.at(j.etiquette));
    if (j.verdict != Verdict::Faux) {
        ++score_trous_;
        if (score_trous_ <= nb_trous_max)
            j.bonus = score_trous_ - 1;
    }
    roles_[j.etiquette] = Role::Repondu;
    verdicts_[j.etiquette] = j.verdict;
    saisie_visible_ = false;
    vider_ = true;
    --trous_restants_;
    const int suivant = premier_trou();
    if (suivant >= 0) {
        // Over the next blank at the label's own height, three points smaller until a key.
        saisie_ = {suivant, 0, taille_ - 3};
        saisie_visible_ = true;
    }
    if (trous_restants_ == 0) {
        de_visible_ = true;
        j.fin = message_fin_closureB(eleve, score_trous_, nb_trous_);
    }
    return j;
}

std::optional<PartieClosureB::Jugement> PartieClosureB::valider(const QString &texte, const QString &eleve)
{
    vider_ = false;
    if (!saisie_visible_ || role(saisie_.etiquette) != Role::Trou)
        return std::nullopt;
    return verifier_saisie(texte, eleve);
}

std::optional<PartieClosureB::Jugement> PartieClosureB::cliquer(int i, const QString &texte, const QString &eleve)
{
    vider_ = false;
    if (trous_restants_ == 0) {
        de_visible_ = true;
        return std::nullopt;
    }
    if (i < 0 || i >= nb_etiquettes() || roles_.at(i) != Role::Trou)
        return std::nullopt;
    std::optional<Jugement> j;
    if (!texte.isEmpty() && saisie_.etiquette >= 0 && roles_.at(saisie_.etiquette) == Role::Trou)
        j = verifier_saisie(texte, eleve);
    if (roles_.at(i) == Role::Trou) {
        vider_ = true;
        saisie_ = {i, decalage_saisie, taille_};
        saisie_visible_ = true;
    }
    return j;
}
