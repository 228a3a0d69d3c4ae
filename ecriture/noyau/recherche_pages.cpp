#include "recherche_pages.h"

#include "etat_gravon.h"
#include "pages_gravon.h"
#include "base/jeu_enregistrements.h"
#include "base/livre.h"
#include "texte/espaces.h"

#include <algorithm>

namespace {

bool contient(const JeuEnregistrements &data, const QString &motif)
{
    return data.a_courant() && texte_page(data).toUpper().contains(motif);
}

// Pages the walks may visit: never past the last record.
int pages_parcourues(const JeuEnregistrements &data, const EtatGravon &etat)
{
    return std::min(etat.nb_pages, data.nombre());
}

} // namespace

std::optional<QString> motif_recherche(const QString &mot)
{
    QString motif = mot;
    const bool etoile_debut = motif.startsWith(u'*');
    const bool etoile_fin = motif.endsWith(u'*');
    if (etoile_debut && !etoile_fin) {
        motif = motif.mid(1) + QLatin1Char(' ');
    } else if (etoile_fin && !etoile_debut) {
        motif = QLatin1Char(' ') + motif.chopped(1);
    } else if (etoile_debut && etoile_fin) {
        if (motif.size() < 2)
            return std::nullopt;
        motif = sans_espaces_autour(motif.mid(1, motif.size() - 2));
    }
    return motif.toUpper();
}

bool chercher_page_mot(JeuEnregistrements &data, EtatGravon &etat, const QString &mot)
{
    const std::optional<QString> motif = motif_recherche(mot);
    if (!motif)
        return false;
    if (*motif == etat.mot_cherche) {
        chercher_page_suivante(data, etat);
        return true;
    }
    etat.mot_cherche = *motif;
    etat.texte_precedent = etat.page_courante;
    const int n = pages_parcourues(data, etat);
    int trouvee = 0;
    data.premier();
    for (int page = 1; page <= n && !trouvee; ++page) {
        if (page != etat.texte_precedent && contient(data, *motif))
            trouvee = page;
        else
            data.suivant();
    }
    etat.page_courante = trouvee ? trouvee : etat.texte_precedent;
    placer_page(data, etat);
    return true;
}

void chercher_page_suivante(JeuEnregistrements &data, EtatGravon &etat)
{
    etat.texte_precedent = etat.page_courante;
    const int n = pages_parcourues(data, etat);
    if (n < 1) {
        placer_page(data, etat);
        return;
    }
    // From the page after the one shown to the end, then at most one whole turn:
    // the page shown is looked at last.
    int page = etat.page_courante + 1 > n ? 1 : etat.page_courante + 1;
    aller_a_la_page(data, page);
    const int examens = (n - std::min(etat.texte_precedent, n)) + n;
    int trouvee = 0;
    for (int k = 0; k < examens && !trouvee; ++k) {
        if (contient(data, etat.mot_cherche)) {
            trouvee = page;
            break;
        }
        if (++page > n) {
            page = 1;
            data.premier();
        } else {
            data.suivant();
        }
    }
    etat.page_courante = trouvee ? trouvee : etat.texte_precedent;
    placer_page(data, etat);
}
