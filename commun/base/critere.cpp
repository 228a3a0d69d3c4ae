/*
 * Builds each kind of Critere with only the members its operator reads filled in: a field and a
 * value for comparisons, a field alone for presence tests, and the parts alone for et and ou.
 */
#include "critere.h"

Critere Critere::egal(const QString &champ, const QVariant &valeur)
{
    return Critere{Operateur::egal, champ, valeur, {}};
}

Critere Critere::identique(const QString &champ, const QString &texte)
{
    return Critere{Operateur::identique, champ, texte, {}};
}

Critere Critere::comme(const QString &champ, const QString &motif)
{
    return Critere{Operateur::comme, champ, motif, {}};
}

Critere Critere::sans_valeur(const QString &champ)
{
    // No value is stored. The translation for sans_valeur, non_nul and non_vide reads only the
    // field's column.
    return Critere{Operateur::sans_valeur, champ, {}, {}};
}

Critere Critere::non_nul(const QString &champ)
{
    return Critere{Operateur::non_nul, champ, {}, {}};
}

Critere Critere::non_vide(const QString &champ)
{
    return Critere{Operateur::non_vide, champ, {}, {}};
}

Critere Critere::au_moins(const QString &champ, qint64 seuil)
{
    // The threshold becomes a qint64 QVariant, bound as it is on the right of the >= comparison.
    return Critere{Operateur::au_moins, champ, seuil, {}};
}

Critere Critere::et(std::vector<Critere> parties)
{
    // An empty list is kept: traduire_critere turns it into the constant 1 for et and 0 for ou,
    // without looking up any column.
    return Critere{Operateur::et, {}, {}, std::move(parties)};
}

Critere Critere::ou(std::vector<Critere> parties)
{
    return Critere{Operateur::ou, {}, {}, std::move(parties)};
}
