#pragma once

class QWidget;

// A window given an empty title shows none in a window manager's title bar.
// Qt hands the X server the program's name in place of an empty title, as the
// UTF-8 name window managers show in preference to the older one, which stays
// empty: once the window exists, and before it is mapped, that name is emptied
// too. Nothing is done off X, nor for a window with a title.
void garder_titre_vide(QWidget &fenetre);
