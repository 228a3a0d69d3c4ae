#pragma once

#include <QFont>
#include <QStringList>

class QPrinter;

// Error number shown after "Erreur imprimante! " when printing fails.
constexpr int erreur_imprimante = 482;

// Prints the captions of the word labels as one run of words in `police`
// (family and size only), wrapping 4000 twips before the printable width; a
// caption holding punctuation or an apostrophe never starts a line.
// Returns 0, or erreur_imprimante when the printer cannot be used.
int imprimer_legendes(QPrinter &imprimante, const QStringList &legendes, const QFont &police);

// What a screen shows when it cannot print: "Erreur imprimante! " and the number.
QString message_erreur_imprimante(int erreur = erreur_imprimante);

// Whether the machine has a printer to print to without asking.
bool imprimante_disponible();
