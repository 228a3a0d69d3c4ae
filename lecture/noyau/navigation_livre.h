#pragma once

#include <QString>

class Livre;

// The reading screen's page moves over the open book. The page number and
// count are Sorbel's num_texte and nb_textes, passed in; the book may be
// changed by another program meanwhile (pages added at the end, pages removed).
enum class effet_deplacement {
    aucun,          // same page as before
    texte_change,   // another page is current
    nombre_change,  // another page, and the page count changed
};

// Opens a book: first page current, pages counted. False with the book's error.
bool ouvrir_livre_lu(Livre &livre, const QString &fichier, int &nb_textes);

effet_deplacement texte_precedent(Livre &livre, int &num_texte, int &nb_textes);
// Past the last page the book is read again: pages added since show the next one.
effet_deplacement texte_suivant(Livre &livre, int &num_texte, int &nb_textes);
effet_deplacement aller_au_texte(Livre &livre, int numero, int &num_texte, int &nb_textes);
