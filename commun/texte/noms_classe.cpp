/*
 * Checks a typed name in a fixed order, so that the first rule it breaks names the refusal, and
 * turns each refusal into the French text shown.
 */
#include "noms_classe.h"

#include "texte/espaces.h"
#include "texte/nom_fichier.h"

refus_nom verifier_nom(const QString &nom, const QStringList &existants)
{
    const QString sans_blancs = sans_espaces_autour(nom);
    if (sans_blancs.isEmpty())
        return refus_nom::vide;
    if (sans_blancs == u"?")
        return refus_nom::aucun_nom;
    // From here the name is checked as typed, blanks included: " Paul " padded to 31 characters is
    // too long even though its letters fit.
    if (nom.contains(QLatin1Char('\'')))
        return refus_nom::apostrophe;
    if (nom.size() > longueur_max_nom)
        return refus_nom::trop_long;
    if (!nom_sur_pour_fichier(nom))
        return refus_nom::caractere_interdit;
    // Both sides are trimmed and compared ignoring case, so "paul " matches a listed " Paul".
    for (const QString &existant : existants)
        if (sans_espaces_autour(existant).compare(sans_blancs, Qt::CaseInsensitive) == 0)
            return refus_nom::existe_deja;
    return refus_nom::aucun;
}

QString message_refus(refus_nom refus)
{
    switch (refus) {
    case refus_nom::apostrophe: return QStringLiteral("Pas d'apostrophe SVP!");
    case refus_nom::trop_long: return QStringLiteral("Maximum 30 caractères SVP!");
    case refus_nom::caractere_interdit: return message_nom_interdit;
    case refus_nom::existe_deja: return QStringLiteral("Existe déjà!");
    case refus_nom::aucun_nom: return QStringLiteral("« ? » veut dire « aucun » : choisissez un autre nom SVP!");
    // Both fall through to an empty message: `vide` ends the action without a word.
    case refus_nom::aucun:
    case refus_nom::vide: break;
    }
    return {};
}
