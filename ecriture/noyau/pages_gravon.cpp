#include "pages_gravon.h"

#include "etat_gravon.h"
#include "base/jeu_enregistrements.h"
#include "base/livre.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

// The current record has gone (removed by another program) when it cannot be read.
bool page_lisible(const JeuEnregistrements &data)
{
    if (!data.a_courant())
        return false;
    texte_page(data);
    return data.erreur().isEmpty();
}

void aller(JeuEnregistrements &data, EtatGravon &etat)
{
    etat.page_courante = std::clamp(etat.page_courante, 1, std::max(1, data.nombre()));
    aller_a_la_page(data, etat.page_courante);
}

} // namespace

bool ouvrir_livre_lu_gravon(JeuEnregistrements &data, EtatGravon &etat)
{
    if (!ouvrir_livre(data, etat.chemin(etat.base_courante))) {
        etat.nb_pages = 0;
        return false;
    }
    data.dernier();
    data.premier();
    etat.nb_pages = data.nombre();
    return true;
}

void placer_page(JeuEnregistrements &data, EtatGravon &etat)
{
    aller(data, etat);
    if (data.nombre() == 0 || page_lisible(data))
        return;
    data.rafraichir();
    etat.nb_pages = data.nombre();
    aller(data, etat);
}

bool page_precedente(JeuEnregistrements &data, EtatGravon &etat)
{
    if (etat.page_courante <= 1) {
        etat.page_courante = 1;
        return false;
    }
    --etat.page_courante;
    placer_page(data, etat);
    return true;
}

bool page_suivante(JeuEnregistrements &data, EtatGravon &etat)
{
    if (etat.page_courante + 1 <= std::min(etat.nb_pages, data.nombre())) {
        ++etat.page_courante;
        placer_page(data, etat);
        return true;
    }
    // Past the last page: pages may have been added or removed meanwhile.
    const int avant = etat.nb_pages;
    data.rafraichir();
    data.dernier();
    etat.nb_pages = data.nombre();
    etat.page_courante = std::max(1, etat.nb_pages);
    if (etat.nb_pages == avant)
        return false;
    placer_page(data, etat);
    return true;
}

void aller_a_page(JeuEnregistrements &data, EtatGravon &etat, int page)
{
    data.rafraichir();
    etat.nb_pages = data.nombre();
    etat.page_courante = page;
    placer_page(data, etat);
}

void relire_livre(JeuEnregistrements &data, EtatGravon &etat)
{
    aller_a_page(data, etat, etat.page_courante);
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

QString texte_page_courante(const JeuEnregistrements &data)
{
    return data.a_courant() ? texte_page(data) : QString();
}

QString image_page_courante(const JeuEnregistrements &data)
{
    return data.a_courant() ? image_page(data) : QString();
}
