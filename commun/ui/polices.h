#pragma once

#include <QFont>
#include <QString>

#include <thread>

class QLabel;

// The screens name "Comic Sans MS" and "Arial"; on Linux they fall back to
// the metric-friendly free fonts the installer brings.
inline const QString police_comic = QStringLiteral("Comic Sans MS");
inline const QString police_arial = QStringLiteral("Arial");

void installer_substitutions_polices();

// Reads the system's font configuration on a thread of its own (a few
// milliseconds of files), started before the application connects to the
// display; the first text drawn then finds it read.
std::jthread lire_configuration_polices();

// A font at a size in points, drawn at 20 twips a point whatever the screen's
// reported density, so that it matches the layouts in twips.
QFont police(const QString &famille, double points, bool gras = false, bool italique = false);

// The screens' "MS Sans Serif" (buttons, dialogs): drawn in the Arial-metric free
// font, whose widths match the old layouts; DejaVu Sans would clip the captions.
QFont police_sans_serif(double points, bool gras = false);

// Shows `texte` whole within the width `etiquette` has: in `police`, or, when it
// would be cut, in `police` made smaller a pixel at a time (a counter whose
// place is fixed and whose numbers grow).
void montrer_entier(QLabel &etiquette, const QString &texte, const QFont &police);
