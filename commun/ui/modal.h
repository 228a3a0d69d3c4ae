#pragma once

class QWidget;

// Shows a screen or a secondary window modally (a maximised screen maximised) and
// returns once it is hidden or closed.
void montrer_modal(QWidget &fenetre);
