#pragma once

#include <QString>
#include <QStringList>

class Livre;

// Saving the pupil's text as a page of a book.

// The text to save: the captions joined in order with nothing between them,
// the blank caption (12 spaces) left out. Empty when there is nothing to save.
QString texte_a_sauver(const QStringList &legendes);

// Stores `texte`, after the spacing rule, into the open book: into its
// only page when that one is empty, otherwise as a new last page; only the
// text field is written. A book without any page gets it as its page 1. The
// book is counted again after the write, since another program may have added
// pages meanwhile: the new page is current. False when the write failed (book
// locked, read-only, damaged or gone): the book is unchanged and its first
// page current.
bool ajouter_page(Livre &livre, const QString &texte);
