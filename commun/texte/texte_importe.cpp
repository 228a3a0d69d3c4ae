#include "texte_importe.h"

#include "fichier_texte.h"
#include "lecture_bornee.h"

TexteImporte lire_fichier_texte(const QString &chemin, const BornesImport &bornes)
{
    TexteImporte resultat;
    const std::optional<DebutFichier> lu = lire_debut_fichier(chemin, bornes.maxi);
    if (!lu)
        return resultat;
    if (!lu->entier) {
        resultat.issue = TexteImporte::Issue::trop_long;
        return resultat;
    }
    resultat.texte = decoder_fichier_texte(lu->octets);
    resultat.issue = lu->octets.size() < bornes.court ? TexteImporte::Issue::court : TexteImporte::Issue::lu;
    return resultat;
}
