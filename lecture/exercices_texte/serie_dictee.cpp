#include "serie_dictee.h"

#include "base/dico.h"
#include "base/jeu_enregistrements.h"
#include "base/schemas.h"

std::optional<QStringList> lister_mots_dico(JeuEnregistrements &dico, const QString &theme_choisi)
{
    if (!dico.est_ouvert())
        return std::nullopt;
    return lister_mots(dico, critere_dictee(theme_choisi));
}

QList<LigneDictee> lignes_dico(JeuEnregistrements &dico, const QStringList &liste_images, const QList<int> &tirage)
{
    QList<LigneDictee> lignes;
    for (int k : tirage) {
        LigneDictee ligne;
        ligne.attendu = liste_images.value(k);
        if (dico.est_ouvert() && trouver_mot(dico, ligne.attendu)) {
            ligne.attendu = dico.valeur(champs_dico::mot).toString();
            ligne.article = dico.valeur(champs_dico::determinant).toString();
            ligne.image = dico.valeur(champs_dico::icone_integree).toByteArray();
        }
        lignes.append(ligne);
    }
    return lignes;
}
