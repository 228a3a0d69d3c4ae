#pragma once

#include <QString>

#include <optional>

class Livre;
struct EtatGravon;

// The page view's moves over the open book. The page shown and the count are
// the book's (page_courante(), nb_pages()): a move goes where it was asked in
// the book as it now stands, another program's additions and removals followed.

// Opens base_courante on its first page; false when it cannot be read.
bool ouvrir_livre_lu_gravon(Livre &livre, const EtatGravon &etat);

// ">": the next page; from the last page, the book's last page as it now
// stands (the new last one when pages were added meanwhile).
void page_suivante(Livre &livre);

// The go-to box's answer as a page: its leading number ("2,5" reads 2, "2.5"
// reads 2.5), rounded halves to even; nothing when it is not a page of the book.
std::optional<int> page_demandee(const QString &reponse, int nb_pages);

// "3/12": the page indicator.
QString indicateur_page(const Livre &livre);
