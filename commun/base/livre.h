#pragma once

#include "jeu_enregistrements.h"

#include <QImage>
#include <QString>

// A book: a ".bib" file of the application folder, table textes, one record
// per page; page n is the n-th record in record order.

// A page text holds at most this many bytes: far above what an import takes
// (1,700), and what every reader of pages still lays out at once.
inline constexpr int taille_page_max = 1024 * 1024;

// Opens the book's pages, first page current. A file whose table textes is
// no table of pages, or that holds a page past the bound, is refused.
bool ouvrir_livre(JeuEnregistrements &jeu, const QString &chemin);
inline int nombre_pages(const JeuEnregistrements &jeu) { return jeu.nombre(); }
// Page n (from 1) becomes current: first record, then n − 1 moves.
bool aller_a_la_page(JeuEnregistrements &jeu, int page);

// Fields of the current page; empty when unset.
QString texte_page(const JeuEnregistrements &jeu);
QString image_page(const JeuEnregistrements &jeu);
// The page sound's file name; a single space, as older books hold, is none.
QString son_page(const JeuEnregistrements &jeu);

// The page's picture: the file of that name in the folder "images" of the
// application folder, its letter case ignored. Null when it cannot be loaded, and
// for a name leading out of the folder or anything but a regular file (a FIFO
// would block the reader).
QImage lire_image_page(const QString &dossier_appli, const QString &nom_image);

// A book the pupil cannot read: its first page has no text (or it has no page).
// Leaves the first page current.
bool livre_vide(JeuEnregistrements &jeu);

// The book's title: its file name up to, not including, the first ".".
QString titre_livre(const QString &nom_fichier);
