#pragma once

#include <QString>

#include <optional>

class Livre;
struct EtatGravon;

// The page view's moves over the open book. The page shown and the count live
// in the state, taken from the book's answers. Another program may add or
// remove pages meanwhile: a move never goes past the last page.

// Opens base_courante, first page current, nb_pages counted (0 and false when
// it cannot be read).
bool ouvrir_livre_lu_gravon(Livre &livre, EtatGravon &etat);

// True when another page is now current.
bool page_precedente(Livre &livre, EtatGravon &etat);
// Past the last page the book is read again; true when its count changed
// (grown or shrunk): its new last page is current.
bool page_suivante(Livre &livre, EtatGravon &etat);
// The book read again, then page `page` (1 to the count) current.
void aller_a_page(Livre &livre, EtatGravon &etat, int page);
// After the page editor: the book read again, the same page number current, or
// the last page when the book has fewer.
void relire_livre(Livre &livre, EtatGravon &etat);
// page_courante made current (clamped to the pages there are).
void placer_page(Livre &livre, EtatGravon &etat);

// The go-to box's answer as a page: its leading number ("2,5" reads 2, "2.5"
// reads 2.5), rounded halves to even; nothing when it is not a page of the book.
std::optional<int> page_demandee(const QString &reponse, int nb_pages);

// "3/12": the page indicator.
QString indicateur_page(const EtatGravon &etat);
