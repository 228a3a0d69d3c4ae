/*
 * Turns theme values and dictionary results into the padded strings that the tools panel's grids
 * and lists display, and builds the letter-search patterns and button captions from the writing
 * zone. The lookups go through Dictionnaire; items() formats each word it returns the same way
 * item_mot does, so theme lists and letter searches come out alike.
 */
#include "dictionnaire_outils.h"

#include "texte/apostrophe.h"
#include "texte/espaces.h"

QString nom_du_theme(const QString &theme)
{
    if (theme.isEmpty())
        return {};
    // The search starts at index 1, past the leading slash: "/animaux//ferme/" finds the next
    // slash at 8, and mid(1, 7) gives "animaux". With no second slash, -1 takes the rest.
    const qsizetype fin = theme.indexOf(u'/', 1);
    return theme.mid(1, fin < 0 ? -1 : fin - 1);
}

QString texte_cellule_theme(const QString &theme)
{
    return QString(8, u' ') + theme;
}

QString item_theme(const QString &theme)
{
    return QStringLiteral("  ") + nom_du_theme(theme);
}

QString texte_cellule_image(const QString &mot)
{
    return QString(16, u' ') + mot + u' ';
}

QString item_mot(const QString &mot)
{
    return u' ' + mot + u' ';
}

static QStringList items(const std::optional<QStringList> &mots)
{
    QStringList liste;
    // An absent result gives an empty list, just as no match does.
    if (!mots)
        return liste;
    liste.reserve(mots->size());
    for (const QString &m : *mots)
        liste << item_mot(m);
    return liste;
}

QStringList mots_du_theme(Dictionnaire &dico, const QString &theme)
{
    return items(dico.mots_du_theme(theme));
}

LegendesRecherche legendes_recherche(const QString &zone)
{
    // A zone of "maison" gives "mais---", "--mais--" and "---mais"; a zone of "lit" gives
    // "lit---", "---lit---" and "---lit".
    const QString p = zone.size() > 4 ? zone.left(4) : zone;
    const QString milieu = zone.size() > 4 ? QStringLiteral("--") : QStringLiteral("---");
    return {p + QStringLiteral("---"), milieu + p + milieu, QStringLiteral("---") + p};
}

QString legende(const LegendesRecherche &legendes, RechercheLettres sorte)
{
    switch (sorte) {
    case RechercheLettres::commence_par:
        return legendes.commence_par;
    case RechercheLettres::contient:
        return legendes.contient;
    case RechercheLettres::termine_par:
        break;
    }
    return legendes.termine_par;
}

QString motif_recherche(RechercheLettres sorte, const QString &zone)
{
    // With the surrounding spaces trimmed, a zone of " chat " and contient give "*chat*".
    const QString w = sans_espaces_autour(zone);
    switch (sorte) {
    case RechercheLettres::commence_par:
        return w + u'*';
    case RechercheLettres::contient:
        return u'*' + w + u'*';
    case RechercheLettres::termine_par:
        break;
    }
    return u'*' + w;
}

QStringList chercher_lettres(Dictionnaire &dico, const QString &motif)
{
    return items(dico.mots_comme(motif));
}

bool mot_incorrect(const QString &m)
{
    return doubler_apostrophe(m).nb_apostrophes >= 2;
}
