#include "navigation_livre.h"

#include "base/livre.h"

#include <algorithm>

namespace {

// The page the book reached, and whether its count changed meanwhile.
effet_deplacement atteinte(const Livre &livre, int &num_texte, int &nb_textes)
{
    num_texte = std::max(1, livre.page_courante());
    if (livre.nb_pages() == nb_textes)
        return effet_deplacement::texte_change;
    nb_textes = livre.nb_pages();
    return effet_deplacement::nombre_change;
}

} // namespace

bool ouvrir_livre_lu(Livre &livre, const QString &fichier, int &nb_textes)
{
    if (!livre.ouvrir(fichier))
        return false;
    nb_textes = livre.nb_pages();
    return true;
}

effet_deplacement texte_precedent(Livre &livre, int &num_texte, int &nb_textes)
{
    if (num_texte - 1 < 1) {
        num_texte = 1;
        return effet_deplacement::aucun;
    }
    livre.aller_a_page(num_texte - 1);
    return atteinte(livre, num_texte, nb_textes);
}

effet_deplacement texte_suivant(Livre &livre, int &num_texte, int &nb_textes)
{
    if (num_texte + 1 <= std::min(nb_textes, livre.nb_pages())) {
        livre.aller_a_page(num_texte + 1);
        return atteinte(livre, num_texte, nb_textes);
    }
    // Past the last page: read the book again.
    const int avant = nb_textes;
    const int ancien_num = num_texte;
    nb_textes = livre.relire();
    if (nb_textes > avant) {
        // Pages were added: the page after the one shown, not the new last one.
        livre.aller_a_page(ancien_num + 1);
        atteinte(livre, num_texte, nb_textes);
        return effet_deplacement::nombre_change;
    }
    num_texte = std::max(1, nb_textes);
    livre.aller_a_page(num_texte);
    if (nb_textes == avant && ancien_num == nb_textes)
        return effet_deplacement::aucun;
    return effet_deplacement::nombre_change;  // pages were removed: the last one now
}

effet_deplacement aller_au_texte(Livre &livre, int numero, int &num_texte, int &nb_textes)
{
    if (numero < 1 || numero > livre.nb_pages()) {
        // Out of the book as last counted: read again, the last page.
        nb_textes = livre.relire();
        livre.aller_a_page(numero);
        num_texte = std::max(1, livre.page_courante());
        return effet_deplacement::nombre_change;
    }
    livre.aller_a_page(numero);
    return atteinte(livre, num_texte, nb_textes);
}
