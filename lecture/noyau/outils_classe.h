#pragma once

#include <QFont>

class QDialog;
class QWidget;

// Shows a screen or a secondary window modally (a maximised screen maximised) and
// returns once it is hidden or closed.
void montrer_modal(QWidget &fenetre);

// The artwork of the class screens, in the forms kit's resources under "classe/".
void charger_dessins_classe();

// The screens' "MS Sans Serif" (buttons, dialogs): drawn in the Arial-metric free
// font, whose widths match the old layouts; DejaVu Sans would clip the captions.
QFont police_sans_serif(double points, bool gras = false);

// The yellow password dialogs: fixed size in twips, yellow background, bold "MS Sans Serif" 8.25.
void preparer_dialogue_mot_de_passe(QDialog &dialogue, int largeur, int hauteur);
