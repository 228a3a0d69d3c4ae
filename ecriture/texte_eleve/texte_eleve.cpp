/*
 * Applies the text's rules to its caption list. Enter and drops append or insert captions. A click
 * on a word removes its caption and keeps it in legende_reprise_ for the next drop. The flags
 * mot_repris_ and vider_zone_ carry what a take decided over to the drop that follows it.
 */
#include "texte_eleve.h"

#include "texte/espaces.h"

QString legende_du_mot(const QString &porte)
{
    // Trims before padding, so "  chat" becomes " chat " whatever spaces it was typed with.
    return QLatin1Char(' ') + sans_espaces_autour(porte) + QLatin1Char(' ');
}

QString mot_de_la_zone(const QString &zone)
{
    // Trimming comes first, so leading spaces do not use up the 20 characters kept.
    return sans_espaces_autour(zone).left(longueur_mot_zone);
}

texte_eleve::issue texte_eleve::entree(const QString &zone)
{
    if (zone.isEmpty())
        return issue::rien;
    // With 91 elements the last index is 90, which is not above 90, so Enter adds a 92nd element;
    // with 92 elements it refuses.
    if (nb_etiquettes_eleve() > limite_entree)
        return issue::trop;
    // A typed word ends any retake, so a later drop uses what is carried, not the removed caption.
    mot_repris_ = false;
    vider_zone_ = true;
    legendes_.append(legende_du_mot(mot_de_la_zone(zone)));
    return issue::fait;
}

QString texte_eleve::prise_zone(const QString &zone)
{
    if (zone.isEmpty())
        return {};
    mot_repris_ = false;
    vider_zone_ = true;
    return legende_du_mot(mot_de_la_zone(zone));
}

QString texte_eleve::prise_mot(int k)
{
    if (k < 0 || k > nb_etiquettes_eleve())
        return {};
    legende_reprise_ = legendes_.at(k);
    mot_repris_ = true;
    // With element 0 alone, the count is 0: its caption is copied but it stays in the text.
    if (nb_etiquettes_eleve() > 0)
        legendes_.removeAt(k);
    return legende_reprise_;
}

QString texte_eleve::depot_zone(const QString &porte) const
{
    // A retaken word comes back with its surrounding spaces; any other carried text comes back
    // trimmed.
    return mot_repris_ ? legende_reprise_ : sans_espaces_autour(porte);
}

QString texte_eleve::legende_deposee(const QString &porte) const
{
    return mot_repris_ ? legende_reprise_ : legende_du_mot(porte);
}

texte_eleve::depot texte_eleve::depot_panneau(const QString &porte)
{
    // A word taken out of the text always fits back: only a word from elsewhere
    // can need a 102nd element.
    if (legendes_.size() >= nb_elements_max) {
        // A refusal also ends the retake, so no later drop puts the removed caption back.
        mot_repris_ = false;
        return {issue::trop, false};
    }
    // Built before mot_repris_ is reset, because the zone empties only for a word not taken out of
    // the text.
    const depot d{issue::fait, !mot_repris_ && vider_zone_};
    legendes_.append(legende_deposee(porte));
    mot_repris_ = false;
    return d;
}

texte_eleve::depot texte_eleve::depot_mot(int k, const QString &porte)
{
    if (k < 0 || k > nb_etiquettes_eleve())
        return {};
    if (legendes_.size() >= nb_elements_max) {
        mot_repris_ = false;
        return {issue::trop, false};
    }
    // Here the zone empties whatever the word's source.
    const depot d{issue::fait, vider_zone_};
    legendes_.insert(k, legende_deposee(porte));
    mot_repris_ = false;
    return d;
}

void texte_eleve::vider()
{
    legendes_ = QStringList{legende_blanche};
}
