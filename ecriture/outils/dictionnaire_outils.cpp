#include "dictionnaire_outils.h"

#include "base/dico.h"
#include "base/jeu_enregistrements.h"
#include "base/schemas.h"
#include "texte/apostrophe.h"
#include "texte/espaces.h"

using namespace champs_dico;

QString nom_du_theme(const QString &theme)
{
    if (theme.isEmpty())
        return {};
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

static QStringList items(const std::optional<QVariantList> &valeurs)
{
    QStringList liste;
    if (!valeurs)
        return liste;
    liste.reserve(valeurs->size());
    for (const QVariant &v : *valeurs)
        liste << item_mot(v.toString());
    return liste;
}

QStringList mots_du_theme(JeuEnregistrements &dico, const QString &theme)
{
    return items(dico.valeurs_correspondantes(critere_du_theme(theme), mot));
}

QList<ImageMot> images_du_theme(JeuEnregistrements &dico, const QString &theme, int maximum)
{
    const Critere critere = Critere::et({critere_du_theme(theme), Critere::non_vide(icone_integree)});
    const std::optional<QVariantList> mots = dico.valeurs_correspondantes(critere, mot, maximum);
    const std::optional<QVariantList> icones = dico.valeurs_correspondantes(critere, icone_integree, maximum);
    QList<ImageMot> images;
    if (!mots || !icones)
        return images;
    const qsizetype n = std::min(mots->size(), icones->size());
    images.reserve(n);
    for (qsizetype i = 0; i < n; ++i)
        images.append({mots->at(i).toString(), icones->at(i).toByteArray()});
    return images;
}

LegendesRecherche legendes_recherche(const QString &zone)
{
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

QStringList chercher_lettres(JeuEnregistrements &dico, const QString &motif)
{
    return items(dico.valeurs_correspondantes(Critere::comme(mot, motif), mot));
}

bool mot_incorrect(const QString &m)
{
    return doubler_apostrophe(m).nb_apostrophes >= 2;
}

static std::optional<QString> champ_du_premier(JeuEnregistrements &dico, const QString &m, const QString &champ)
{
    const std::optional<QVariantList> valeurs = dico.valeurs_correspondantes(Critere::comme(mot, m), champ, 1);
    if (!valeurs || valeurs->isEmpty())
        return std::nullopt;
    return valeurs->first().toString();
}

std::optional<QString> article_du_mot(JeuEnregistrements &dico, const QString &m)
{
    return champ_du_premier(dico, m, determinant);
}

std::optional<QString> theme_du_mot(JeuEnregistrements &dico, const QString &m)
{
    return champ_du_premier(dico, m, theme);
}
