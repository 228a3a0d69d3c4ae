#include "texte_importe.h"

#include "fichier_texte.h"
#include "lecture_bornee.h"

namespace {

// A page keeps its line breaks and tabs; any other control character is
// dropped (a NUL never comes here: the file is refused).
QString sans_caracteres_de_commande(const QString &texte)
{
    QString propre;
    propre.reserve(texte.size());
    for (const QChar c : texte)
        if (c.category() != QChar::Other_Control || c == u'\r' || c == u'\n' || c == u'\t')
            propre += c;
    return propre;
}

// The bytes the page will hold: UTF-8, each line end (CR LF, LF or a lone CR)
// stored CR LF.
qint64 taille_stockee(QString texte)
{
    texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texte.replace(u'\r', u'\n');
    return texte.toUtf8().size() + texte.count(u'\n');
}

} // namespace

TexteImporte lire_fichier_texte(const QString &chemin, const BornesImport &bornes)
{
    TexteImporte resultat;
    // UTF-16 takes at most twice the bytes the page stores (a line end, an
    // accent written apart from its letter): a file past four times the bound
    // holds no text within it, bar control characters that would be dropped.
    const std::optional<DebutFichier> lu = lire_debut_fichier(chemin, 4 * bornes.maxi);
    if (!lu)
        return resultat;
    if (!lu->entier) {
        resultat.issue = TexteImporte::Issue::trop_long;
        return resultat;
    }
    const TexteLu decode = decoder_texte(lu->octets);
    if (decode.texte.contains(QChar(0))) {
        resultat.issue = TexteImporte::Issue::caractere_nul;
        return resultat;
    }
    if (decode.illisible) {
        resultat.issue = TexteImporte::Issue::mal_code;
        return resultat;
    }
    const QString texte = sans_caracteres_de_commande(decode.texte);
    const qint64 taille = taille_stockee(texte);
    if (taille > bornes.maxi) {
        resultat.issue = TexteImporte::Issue::trop_long;
        return resultat;
    }
    resultat.texte = texte;
    resultat.fin_coupee = decode.fin_coupee;
    resultat.issue = taille < bornes.court ? TexteImporte::Issue::court : TexteImporte::Issue::lu;
    return resultat;
}
