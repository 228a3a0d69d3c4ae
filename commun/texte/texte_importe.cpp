#include "texte_importe.h"

#include "fichier_texte.h"
#include "lecture_bornee.h"

namespace {

// A page keeps its line breaks and tabs; any other control character (a NUL
// ends the text for the database's own functions) is dropped.
QString sans_caracteres_de_commande(const QString &texte)
{
    QString propre;
    propre.reserve(texte.size());
    for (const QChar c : texte)
        if (c.category() != QChar::Other_Control || c == u'\r' || c == u'\n' || c == u'\t')
            propre += c;
    return propre;
}

} // namespace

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
    resultat.texte = sans_caracteres_de_commande(decoder_fichier_texte(lu->octets));
    resultat.issue = lu->octets.size() < bornes.court ? TexteImporte::Issue::court : TexteImporte::Issue::lu;
    return resultat;
}
