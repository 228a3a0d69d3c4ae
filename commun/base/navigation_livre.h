#pragma once

#include <QString>

class JeuEnregistrements;

// Moves through the open book's pages. The page number and count are the
// process-wide num_texte and nb_textes, passed in; the book may be changed by
// another program meanwhile (pages added at the end, pages removed).
enum class effet_deplacement {
    aucun,          // same page as before
    texte_change,   // another page is current
    nombre_change,  // another page, and the page count changed
};

// Opens a book: first page current, pages counted. False with the book's error.
bool ouvrir_livre_lu(JeuEnregistrements &data, const QString &fichier, int &nb_textes);

effet_deplacement texte_precedent(JeuEnregistrements &data, int &num_texte, int &nb_textes);
// Past the last page the book is read again: pages added since show the next one.
effet_deplacement texte_suivant(JeuEnregistrements &data, int &num_texte, int &nb_textes);
effet_deplacement aller_au_texte(JeuEnregistrements &data, int numero, int &num_texte, int &nb_textes);

// Fields of the current page; empty when there is no current page.
QString texte_courant(const JeuEnregistrements &data);
QString image_courante(const JeuEnregistrements &data);
