#pragma once

#include <QPoint>

class QWidget;

// Shows a screen or a secondary window modally (a maximised screen maximised) and
// returns once it is hidden or closed.
void montrer_modal(QWidget &fenetre);

// Places a window of its final size at the centre of its screen (its parent's,
// or the primary one), moved by `decalage`.
void centrer_sur_ecran(QWidget &fenetre, QPoint decalage = {});
