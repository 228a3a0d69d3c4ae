/*
 * Maps each move on the Livre to an Insertion value for the insert-a-page button, and searches the
 * book's page texts. Pages are numbered from 1; the book's own methods do each move, and these
 * methods read nb_pages and page_courante around them to pick the result.
 */
#include "pages_livre.h"

PagesLivre::Insertion PagesLivre::premiere()
{
    if (livre_.nb_pages() == 0)
        return Insertion::inchangee;
    livre_.premiere();
    return Insertion::montree;
}

PagesLivre::Insertion PagesLivre::precedente()
{
    // Taken before the move: on page 2 of 5 the result is montree, on page 1 it is inchangee.
    const bool au_debut = livre_.nb_pages() == 0 || livre_.page_courante() <= 1;
    livre_.precedente();
    return au_debut ? Insertion::inchangee : Insertion::montree;
}

PagesLivre::Insertion PagesLivre::suivante()
{
    // Already on or past the last page, e.g. page 5 of 5 (6 > 5): the move is still passed on and
    // the button is hidden, unless the book is empty.
    if (livre_.page_courante() + 1 > livre_.nb_pages()) {
        livre_.suivante();
        return livre_.nb_pages() == 0 ? Insertion::inchangee : Insertion::cachee;
    }
    livre_.suivante();
    // Landing on the last page hides the button: from page 4 of 5, page 5 >= 5 gives cachee.
    return livre_.page_courante() >= livre_.nb_pages() ? Insertion::cachee : Insertion::montree;
}

PagesLivre::Insertion PagesLivre::derniere()
{
    if (livre_.nb_pages() == 0)
        return Insertion::inchangee;
    livre_.derniere();
    return Insertion::cachee;
}

PagesLivre::Insertion PagesLivre::aller_a_page(int page)
{
    if (livre_.nb_pages() == 0)
        return Insertion::inchangee;
    livre_.aller_a_page(page);
    return livre_.page_courante() < livre_.nb_pages() ? Insertion::montree : Insertion::cachee;
}

bool PagesLivre::page_correspond(const QString &texte, const QString &mot)
{
    return mot.isEmpty() ? !texte.isEmpty() : texte.contains(mot, Qt::CaseSensitive);
}

bool PagesLivre::chercher_depuis(int depuis, const QString &mot)
{
    const QStringList textes = livre_.textes();
    // Pages are numbered from 1, hence at(p - 1); when `depuis` is past the last page the loop
    // does not run.
    for (int p = depuis; p <= textes.size(); ++p)
        if (page_correspond(textes.at(p - 1), mot)) {
            livre_.aller_a_page(p);
            return true;
        }
    return false;
}

bool PagesLivre::chercher(const QString &mot)
{
    // The book as it now stands: another program may have changed it.
    livre_.aller_a_page(livre_.page_courante());
    // An empty word stops here although page_correspond would accept it, so only suite_recherche
    // uses the empty-word rule.
    if (livre_.nb_pages() == 0 || mot.isEmpty())
        return false;
    return chercher_depuis(1, mot);
}

bool PagesLivre::suite_recherche(const QString &mot)
{
    livre_.aller_a_page(livre_.page_courante());
    const int depart = livre_.page_courante();
    // From the last page, e.g. 5 of 5, nothing is searched.
    if (depart + 1 > livre_.nb_pages())
        return false;
    return chercher_depuis(depart + 1, mot);
}
