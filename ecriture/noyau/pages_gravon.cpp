/*
 * Moves and reads the page view over the open book through its own page_courante() and nb_pages(),
 * so each move, go-to answer and indicator follows the book as it now stands, pages added by
 * another program included.
 */
#include "pages_gravon.h"

#include "etat_gravon.h"
#include "base/livre.h"

#include <QRegularExpression>

#include <cmath>

bool ouvrir_livre_lu_gravon(Livre &livre, const EtatGravon &etat)
{
    return livre.ouvrir(etat.chemin(etat.base_courante));
}

void page_suivante(Livre &livre)
{
    if (livre.page_courante() < livre.nb_pages())
        livre.suivante();
    else
        livre.derniere();
}

std::optional<int> page_demandee(const QString &reponse, int nb_pages)
{
    static const QRegularExpression nombre(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)"));
    const QRegularExpressionMatch m = nombre.match(reponse);
    // Only a leading decimal number counts: "2,5" reads 2 and "abc" reads 0, refused; with 12
    // pages, "13" is refused, "2.5" gives 2 and "3.5" gives 4.
    const double valeur = m.hasMatch() ? m.captured().trimmed().toDouble() : 0.0;
    if (valeur > nb_pages || valeur <= 0)
        return std::nullopt;
    // Halves go to the even neighbour; 0.5 and below would be page 0: no page.
    const double arrondi = std::nearbyint(valeur);
    if (arrondi < 1)
        return std::nullopt;
    return int(arrondi);
}

QString indicateur_page(const Livre &livre)
{
    return QString::number(livre.page_courante()) + QLatin1Char('/') + QString::number(livre.nb_pages());
}
