#include "pages_gravon.h"

#include "etat_gravon.h"
#include "base/livre.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

bool ouvrir_livre_lu_gravon(Livre &livre, EtatGravon &etat)
{
    if (!livre.ouvrir(etat.chemin(etat.base_courante))) {
        etat.nb_pages = 0;
        return false;
    }
    etat.nb_pages = livre.nb_pages();
    return true;
}

void placer_page(Livre &livre, EtatGravon &etat)
{
    const int avant = livre.nb_pages();
    etat.page_courante = std::max(1, livre.aller_a_page(etat.page_courante));
    // The book followed another program's change: its count now.
    if (livre.nb_pages() != avant)
        etat.nb_pages = livre.nb_pages();
}

bool page_precedente(Livre &livre, EtatGravon &etat)
{
    if (etat.page_courante <= 1) {
        etat.page_courante = 1;
        return false;
    }
    --etat.page_courante;
    placer_page(livre, etat);
    return true;
}

bool page_suivante(Livre &livre, EtatGravon &etat)
{
    if (etat.page_courante + 1 <= std::min(etat.nb_pages, livre.nb_pages())) {
        ++etat.page_courante;
        placer_page(livre, etat);
        return true;
    }
    // Past the last page: pages may have been added or removed meanwhile.
    const int avant = etat.nb_pages;
    etat.nb_pages = livre.relire();
    etat.page_courante = std::max(1, etat.nb_pages);
    if (etat.nb_pages == avant) {
        livre.aller_a_page(etat.page_courante);
        return false;
    }
    placer_page(livre, etat);
    return true;
}

void aller_a_page(Livre &livre, EtatGravon &etat, int page)
{
    etat.nb_pages = livre.relire();
    etat.page_courante = page;
    placer_page(livre, etat);
}

void relire_livre(Livre &livre, EtatGravon &etat)
{
    aller_a_page(livre, etat, etat.page_courante);
}

std::optional<int> page_demandee(const QString &reponse, int nb_pages)
{
    static const QRegularExpression nombre(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)"));
    const QRegularExpressionMatch m = nombre.match(reponse);
    const double valeur = m.hasMatch() ? m.captured().trimmed().toDouble() : 0.0;
    if (valeur > nb_pages || valeur <= 0)
        return std::nullopt;
    // Halves go to the even neighbour; 0.5 and below would be page 0: no page.
    const double arrondi = std::nearbyint(valeur);
    if (arrondi < 1)
        return std::nullopt;
    return int(arrondi);
}

QString indicateur_page(const EtatGravon &etat)
{
    return QString::number(etat.page_courante) + QLatin1Char('/') + QString::number(etat.nb_pages);
}
