#pragma once

#include "etat_gravon.h"

#include <QString>
#include <QStringList>

#include <future>
#include <optional>

class Livre;

// Searching the open book's pages for a carried word.

// The upper-case pattern of a dropped word (spaces around it already removed):
// "*eau" a word ending ("EAU "), "ch*" a word beginning (" CH"), "*ou*" or "ou"
// anywhere. A lone "*" has no pattern.
std::optional<QString> motif_recherche(const QString &mot);

// A dropped word: a new pattern searches the other pages from the first, the
// current pattern goes on to the next page holding it. Leaves the page found
// (or the page shown before, when none) current. False when the word has no
// pattern and nothing was done.
bool chercher_page_mot(Livre &livre, EtatGravon &etat, const QString &mot);

// The next page holding mot_cherche, going round from the page after the one
// shown and coming back to it last; the same page when none holds it (or when
// no search is under way).
void chercher_page_suivante(Livre &livre, EtatGravon &etat);

// The walks on the pages' upper-cased texts (page n is textes[n − 1]); 0 when
// no page holds the pattern.
// The first page holding it, `sauf` aside.
int premiere_page_contenant(const QStringList &textes, const QString &motif, int sauf);
// Round the book from the page after `depuis`, `depuis` itself last.
int page_suivante_contenant(const QStringList &textes, const QString &motif, int depuis);

// The open book's page texts read for the searches on a thread of their own,
// called once the book is opened: the first search does not wait for them (it
// reads them again if the book changed meanwhile).
void lire_textes_a_l_avance(const Livre &livre, EtatGravon &etat);
// That read, until a search takes it.
struct LectureAnticipee {
    std::future<TextesRecherche> lecture;
};
