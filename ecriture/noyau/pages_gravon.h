#pragma once

#include <QString>

#include <optional>

class JeuEnregistrements;
struct EtatGravon;

// Moves through the open book (Data1). The page shown and the count live in the
// state; the record set and page_courante move together. Another program may
// add or remove pages meanwhile: a move never goes past the last record, and a
// page that cannot be read shows as empty.

// Opens base_courante in `data`, first page current, nb_pages counted (0 and
// false when it cannot be read).
bool ouvrir_livre_lu_gravon(JeuEnregistrements &data, EtatGravon &etat);

// True when another page is now current.
bool page_precedente(JeuEnregistrements &data, EtatGravon &etat);
// Past the last page the book is read again; true when its count changed
// (grown or shrunk): its new last page is current.
bool page_suivante(JeuEnregistrements &data, EtatGravon &etat);
// The book read again, then page `page` (1 to the count) current.
void aller_a_page(JeuEnregistrements &data, EtatGravon &etat, int page);
// After the page editor: the book read again, the same page number current, or
// the last page when the book has fewer.
void relire_livre(JeuEnregistrements &data, EtatGravon &etat);
// page_courante made current (clamped to the records there are).
void placer_page(JeuEnregistrements &data, EtatGravon &etat);

// The go-to box's answer as a page: its leading number ("2,5" reads 2, "2.5"
// reads 2.5), rounded halves to even; nothing when it is not a page of the book.
std::optional<int> page_demandee(const QString &reponse, int nb_pages);

// "3/12": the page indicator.
QString indicateur_page(const EtatGravon &etat);

// Text and picture file name of the current page; empty without one.
QString texte_page_courante(const JeuEnregistrements &data);
QString image_page_courante(const JeuEnregistrements &data);
