#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class QPrinter;
class QWidget;

// Error number shown after "Erreur imprimante! " when printing fails.
constexpr int erreur_imprimante = 482;

// Prints the captions of the word labels as one run of words in `police`
// (family and size only), wrapping 4000 twips before the printable width; a
// caption holding punctuation or an apostrophe never starts a line.
// Returns 0, or erreur_imprimante when the printer cannot be used.
// How a screen's printing differs from the page print.
struct variante_impression {
    int gauche = 1;                  // where every line starts, twips
    // The wrap test measures the next caption with its leading spaces.
    bool suivante_entiere = false;
};

int imprimer_legendes(QPrinter &imprimante, const QStringList &legendes, const QFont &police,
                      const variante_impression &variante = {});

// What a screen shows when it cannot print: "Erreur imprimante! " and the number.
QString message_erreur_imprimante(int erreur = erreur_imprimante);

// Whether the machine has a printer to print to without asking.
bool imprimante_disponible();

// The one message every screen gives when no printer is installed.
inline const QString message_sans_imprimante = QStringLiteral("Aucune imprimante n'est installée.");

// The printer every screen prints to without asking: the default one, else the
// first installed. With none, says message_sans_imprimante and returns null:
// screens call it before any other dialog of their printing.
std::unique_ptr<QPrinter> imprimante_pour(QWidget *parent);

// The font a printing of labels uses (family and size), asked of the teacher;
// nothing when the choice is cancelled.
using choisir_police = std::function<std::optional<QFont>(QWidget *parent)>;
// The standard font dialog, opened on the labels' own font.
std::optional<QFont> police_du_dialogue(QWidget *parent);

using fournir_imprimante = std::function<std::unique_ptr<QPrinter>(QWidget *parent)>;

// A screen's print button for its word labels: the printer (none: said first),
// the font, the hourglass, the captions printed; a failure said as
// "Erreur imprimante! " and its number. A cancelled font prints nothing.
void imprimer_legendes_ecran(QWidget *parent, const QStringList &legendes,
                             const choisir_police &choisir = police_du_dialogue,
                             const fournir_imprimante &imprimante = imprimante_pour,
                             const variante_impression &variante = {});
