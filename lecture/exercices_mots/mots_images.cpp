/*
 * Reads the dictionary for the picture test. lister_mots_images returns the sorted words that have
 * a picture. remplir_grille draws grid positions in that list, then looks up each word for its
 * article and decoded picture.
 */
#include "mots_images.h"

#include "base/dico.h"
#include "base/image_enregistrement.h"
#include "partie_images.h"
#include "texte/tri.h"

std::optional<QStringList> lister_mots_images(Dictionnaire &dico)
{
    auto mots = dico.mots_avec_image();
    if (mots)
        trier_liste(*mots);
    return mots;
}

std::optional<QList<ImageGrille>> remplir_grille(Dictionnaire &dico, const QStringList &liste,
                                                 const std::function<double()> &hasard)
{
    QList<ImageGrille> grille;
    for (int i : tirer_mots_grille(int(liste.size()), hasard)) {
        const QString &mot = liste.at(i);
        const std::optional<MotDico> trouve = dico.chercher(mot);
        if (!trouve) {
            // A dictionary error fails the whole grid. A word that is simply not found is kept
            // without a picture.
            if (!dico.erreur().isEmpty())
                return std::nullopt;
            // Deleted by the editor since the list was read: the word, no picture.
            grille.append({u' ' + mot, QImage()});
            continue;
        }
        grille.append({trouve->determinant + u' ' + trouve->mot, decoder_image(trouve->icone_integree)});
    }
    return grille;
}
