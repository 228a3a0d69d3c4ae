#pragma once

#include "pages/ecran_pages.h"

#include <memory>

struct EtatGravon;
class QWidget;

// The writing workshop's page editor: the page editors' screen reduced to
// moving, modifying the shown page, adding a page at the end, its picture and
// sound, the import and the dictionary update; its exit returns to the
// workshop. It keeps its own page counters and writes none of the workshop's.

ecran_pages::Options options_edit_corpus();

// The editor over the book the workshop shows, on `page`, the page the pupil
// reads; not yet shown.
std::unique_ptr<ecran_pages> creer_edit_corpus(EtatGravon &etat, int page, QWidget *parent);

// Shown modal; returns once the teacher has left it.
void ouvrir_edit_corpus(EtatGravon &etat, int page, QWidget *parent);

inline const QString legende_edit_corpus =
    QStringLiteral("Uniquement pour modifier ou ajouter une page! Pour le reste, utilisez l' Editeur de textes!");
