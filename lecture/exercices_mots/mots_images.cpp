#include "mots_images.h"

#include "base/dico.h"
#include "base/image_enregistrement.h"
#include "base/schemas.h"
#include "partie_images.h"
#include "texte/tri.h"

std::optional<QStringList> lister_mots_images(JeuEnregistrements &dico)
{
    auto mots = lister_mots(dico, Critere::non_vide(champs_dico::icone_integree));
    if (mots)
        trier_liste(*mots);
    return mots;
}

std::optional<QList<ImageGrille>> remplir_grille(JeuEnregistrements &dico, const QStringList &liste,
                                                 const std::function<double()> &hasard)
{
    QList<ImageGrille> grille;
    for (int i : tirer_mots_grille(int(liste.size()), hasard)) {
        const QString &mot = liste.at(i);
        if (!trouver_mot(dico, mot)) {
            if (!dico.erreur().isEmpty())
                return std::nullopt;
            // Deleted by the editor since the list was read: the word, no picture.
            grille.append({u' ' + mot, QImage()});
            continue;
        }
        grille.append({dico.valeur(champs_dico::determinant).toString() + u' '
                           + dico.valeur(champs_dico::mot).toString(),
                       lire_image(dico, champs_dico::icone_integree)});
    }
    return grille;
}
