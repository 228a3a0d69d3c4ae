#include "navigation_livre.h"

#include "base/jeu_enregistrements.h"
#include "base/livre.h"

#include <algorithm>

namespace {

// The current record has gone (removed by another program) when it cannot be read.
bool page_disparue(const JeuEnregistrements &data)
{
    if (data.nombre() == 0 || data.debut() || data.fin())
        return true;
    texte_page(data);
    return !data.erreur().isEmpty();
}

// Reads the book again and goes back to the same page number, or to the last page.
effet_deplacement resynchroniser(JeuEnregistrements &data, int &num_texte, int &nb_textes)
{
    data.rafraichir();
    nb_textes = data.nombre();
    num_texte = std::clamp(num_texte, 1, std::max(1, nb_textes));
    aller_a_la_page(data, num_texte);
    return effet_deplacement::nombre_change;
}

effet_deplacement apres_deplacement(JeuEnregistrements &data, int &num_texte, int &nb_textes)
{
    if (page_disparue(data))
        return resynchroniser(data, num_texte, nb_textes);
    return effet_deplacement::texte_change;
}

} // namespace

bool ouvrir_livre_lu(JeuEnregistrements &data, const QString &fichier, int &nb_textes)
{
    if (!ouvrir_livre(data, fichier))
        return false;
    data.dernier();
    data.premier();
    nb_textes = data.nombre();
    return true;
}

effet_deplacement texte_precedent(JeuEnregistrements &data, int &num_texte, int &nb_textes)
{
    if (num_texte - 1 < 1) {
        num_texte = 1;
        return effet_deplacement::aucun;
    }
    --num_texte;
    if (num_texte > data.nombre())  // the count was read past what the set holds
        return resynchroniser(data, num_texte, nb_textes);
    data.precedent();
    return apres_deplacement(data, num_texte, nb_textes);
}

effet_deplacement texte_suivant(JeuEnregistrements &data, int &num_texte, int &nb_textes)
{
    if (num_texte + 1 <= nb_textes && num_texte + 1 <= data.nombre()) {
        ++num_texte;
        data.suivant();
        return apres_deplacement(data, num_texte, nb_textes);
    }

    // Past the last page: read the book again.
    const int avant = nb_textes;
    const int ancien_num = num_texte;
    data.rafraichir();
    data.dernier();
    nb_textes = data.nombre();
    if (nb_textes > avant) {
        // Pages were added: the page after the one shown, not the new last one.
        num_texte = ancien_num + 1;
        aller_a_la_page(data, num_texte);
        return apres_deplacement(data, num_texte, nb_textes) == effet_deplacement::aucun
            ? effet_deplacement::aucun : effet_deplacement::nombre_change;
    }
    num_texte = std::max(1, nb_textes);
    if (nb_textes == avant && ancien_num == nb_textes)
        return effet_deplacement::aucun;
    return effet_deplacement::nombre_change;  // pages were removed: the last one now
}

effet_deplacement aller_au_texte(JeuEnregistrements &data, int numero, int &num_texte, int &nb_textes)
{
    num_texte = numero;
    if (numero < 1 || numero > data.nombre())
        return resynchroniser(data, num_texte, nb_textes);
    aller_a_la_page(data, numero);
    return apres_deplacement(data, num_texte, nb_textes);
}

QString texte_courant(const JeuEnregistrements &data)
{
    return page_disparue(data) ? QString() : texte_page(data);
}

QString image_courante(const JeuEnregistrements &data)
{
    return page_disparue(data) ? QString() : image_page(data);
}
