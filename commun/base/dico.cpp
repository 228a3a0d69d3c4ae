#include "dico.h"

#include "motif_comme.h"
#include "schemas.h"

#include <QDir>

using namespace champs_dico;

bool ouvrir_dico(JeuEnregistrements &jeu, const QString &dossier_appli)
{
    return jeu.ouvrir(QDir(dossier_appli).filePath(nom_base_dico), table);
}

Critere critere_mot(const QString &m)
{
    return Critere::egal(mot, m);
}

bool trouver_mot(JeuEnregistrements &jeu, const QString &m)
{
    return jeu.trouver_premier(critere_mot(m));
}

Critere critere_du_theme(const QString &t)
{
    return Critere::comme(theme, u'*' + echapper_motif(t) + u'*');
}

Critere critere_dictee(const QString &theme_choisi)
{
    if (theme_choisi.isEmpty())
        return Critere::et({Critere::non_vide(icone_integree), Critere::au_moins(categorie, 1)});
    if (theme_choisi == theme_mots_marques)
        return Critere::et({Critere::egal(mot_marque, QStringLiteral("O")),
                            Critere::ou({Critere::non_vide(icone_integree), Critere::non_vide(fichier_son_associe)})});
    return Critere::et({Critere::non_vide(icone_integree), critere_du_theme(theme_choisi)});
}

Critere critere_compte_theme(const QString &t)
{
    return Critere::et({t == theme_mots_marques ? Critere::egal(mot_marque, QStringLiteral("O")) : critere_du_theme(t),
                        Critere::ou({Critere::non_vide(icone_integree), Critere::non_vide(fichier_son_associe)})});
}

std::optional<QStringList> lister_mots(JeuEnregistrements &jeu, const Critere &critere)
{
    const std::optional<QVariantList> valeurs = jeu.valeurs_correspondantes(critere, mot);
    if (!valeurs)
        return std::nullopt;
    QStringList mots;
    mots.reserve(valeurs->size());
    for (const QVariant &v : *valeurs)
        mots << v.toString();
    return mots;
}
