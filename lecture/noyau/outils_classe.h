#pragma once

#include <QFont>

class QWidget;

// Shows a screen or a secondary window modally (a maximised screen maximised) and
// returns once it is hidden or closed.
void montrer_modal(QWidget &fenetre);

// The artwork of the class screens, in the forms kit's resources under "classe/".
void charger_dessins_classe();

// The screens' "MS Sans Serif" (buttons, dialogs): drawn in the Arial-metric free
// font, whose widths match the old layouts; DejaVu Sans would clip the captions.
QFont police_sans_serif(double points, bool gras = false);
