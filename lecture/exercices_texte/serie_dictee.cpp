/*
 * Builds the dictation rows from the drawn indices, using the dictionary's entry for each word
 * that the lookup finds.
 */
#include "serie_dictee.h"

#include "base/dico.h"

QList<LigneDictee> lignes_dico(Dictionnaire &dico, const QStringList &liste_images, const QList<int> &tirage)
{
    QList<LigneDictee> lignes;
    for (int k : tirage) {
        LigneDictee ligne;
        // value() gives an empty word for an index outside the list.
        ligne.attendu = liste_images.value(k);
        if (const std::optional<MotDico> m = dico.chercher(ligne.attendu)) {
            ligne.attendu = m->mot;
            ligne.article = m->determinant;
            ligne.image = m->icone_integree;
        }
        lignes.append(ligne);
    }
    return lignes;
}
