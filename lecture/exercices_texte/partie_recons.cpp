#include "partie_recons.h"

#include "texte/fichier_texte.h"

bool legende_a_cacher(const QString &legende)
{
    if (legende.size() < 6)
        return false;
    const QByteArray code = en_windows1252(QString(legende.at(1)));
    return !code.isEmpty() && static_cast<unsigned char>(code.at(0)) > 96;
}

MessageFin message_fin_recons(const QString &eleve, int score_trous, int nb_caches)
{
    static const QString suite = QStringLiteral("Pour faire un autre exercice, clique sur la flêche!");
    static const QString debut = QStringLiteral(", tu as terminé l'exercice! Tu as écris correctement ");
    if (note_sur_dix(score_trous, nb_caches) == 10)
        return {QStringLiteral("Bravo ") + eleve + debut + QStringLiteral("toutes les étiquettes!") + suite, false};
    // Two blanks before the count. The message is only spoken (dire_correction),
    // where they sound as one: the extra blank changes nothing heard and keeps
    // the text the workshop has always said.
    return {eleve + debut + QLatin1Char(' ') + QString::number(score_trous) + QStringLiteral(" étiquettes!") + suite,
            false};
}

void PartieRecons::disposer(const QStringList &legendes, int taille_etiquettes)
{
    QStringList mots;
    for (const QString &l : legendes)
        mots.append(l.mid(1, l.size() - 2));
    PartieSaisie::disposer(legendes, mots, taille_etiquettes);
    decalage_ = taille_etiquettes == taille_petite_recons ? 0 : decalage_saisie;
}

void PartieRecons::cacher_mots()
{
    QList<int> caches;
    // The first word is never hidden.
    for (int i = 1; i < nb_etiquettes(); ++i)
        if (legende_a_cacher(legende(i)))
            caches.append(i);
    commencer(caches, int(caches.size()), true);
}

Verdict PartieRecons::juger(int etiquette, const QString &texte) const
{
    // The word exactly: no close-enough verdict here.
    return QLatin1Char(' ') + texte + QLatin1Char(' ') == legende(etiquette) ? Verdict::Exact : Verdict::Faux;
}

PlacementSaisie PartieRecons::placement_depart(int etiquette) const
{
    return {etiquette, 0, taille_etiquettes() - 3, decalage_};
}

PlacementSaisie PartieRecons::placement_apres_reponse(int etiquette) const
{
    return {etiquette, 0, taille_etiquettes() - 3, decalage_};
}

PlacementSaisie PartieRecons::placement_clic(int etiquette) const
{
    return {etiquette, decalage_, taille_etiquettes(), 0};
}

MessageFin PartieRecons::terminer(const QString &eleve)
{
    return message_fin_recons(eleve, score_trous(), nb_trous());
}
