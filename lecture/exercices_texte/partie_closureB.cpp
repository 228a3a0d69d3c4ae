#include "partie_closureB.h"

Verdict juger_reponse(const QString &tape, const QString &mot, const QString &legende)
{
    if (tape == mot)
        return Verdict::Exact;
    const QString texte = sans_espaces_autour(tape.toLower());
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
    // Two blanks before the count. The message is only spoken (message_fin),
    // where they sound as one: the extra blank changes nothing heard and keeps
    // the text the workshop has always said.
    return {eleve + QStringLiteral(", tu as terminé l'exercice! Tu as écris correctement ")
                + QLatin1Char(' ') + QString::number(score_trous) + QStringLiteral(" mots!") + suite,
            true};
}

TirageTrous PartieClosureB::choisir_trous(const std::function<double()> &hasard)
{
    de_visible_ = false;
    const int nb = nb_trous_pour(nb_etiquettes());
    const TirageTrous tirage = tirer_trous(legendes(), nb, legende_eligible_closureB, limite_closureB, hasard);
    // Stopped by the draw limit: the box is not placed.
    commencer(tirage.trous, nb, !tirage.interrompu);
    return tirage;
}

Verdict PartieClosureB::juger(int etiquette, const QString &texte) const
{
    return juger_reponse(texte, mot(etiquette), legende(etiquette));
}

PlacementSaisie PartieClosureB::placement_depart(int etiquette) const
{
    return {etiquette, decalage_saisie, taille_etiquettes()};
}

PlacementSaisie PartieClosureB::placement_apres_reponse(int etiquette) const
{
    // At the label's own height, three points smaller until a key.
    return {etiquette, 0, taille_etiquettes() - 3};
}

PlacementSaisie PartieClosureB::placement_clic(int etiquette) const
{
    return {etiquette, decalage_saisie, taille_etiquettes()};
}

MessageFin PartieClosureB::terminer(const QString &eleve)
{
    de_visible_ = true;
    return message_fin_closureB(eleve, score_trous(), nb_trous());
}
