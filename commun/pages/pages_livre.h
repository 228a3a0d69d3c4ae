#pragma once

#include "base/livre.h"

#include <QString>

// The page editors' rules over their open book: what each move does to the
// "insert a page" button, and the search of their "chercher" and "suite
// recherche" buttons. The pages, their count and every write are the book's.
class PagesLivre
{
public:
    explicit PagesLivre(Livre &livre) : livre_(livre) {}

    // What a move does to the "insert a page" button.
    enum class Insertion { inchangee, montree, cachee };

    Insertion premiere();
    Insertion precedente();
    Insertion suivante();
    Insertion derniere();
    // Page `page` current (the last page when the book has fewer).
    Insertion aller_a_page(int page);

    // "chercher": the first page from page 1 whose text holds `mot`; when none,
    // back on the page the search started from. True when a page matched.
    bool chercher(const QString &mot);
    // "suite recherche": the same from the page after the shown one; from the
    // last page nothing changes.
    bool suite_recherche(const QString &mot);
    // Case and accents count; an empty `mot` matches any text that is not empty.
    static bool page_correspond(const QString &texte, const QString &mot);

private:
    // The first page from `depuis` holding `mot`, made current; false (back on
    // the page shown) when none.
    bool chercher_depuis(int depuis, const QString &mot);

    Livre &livre_;
};
