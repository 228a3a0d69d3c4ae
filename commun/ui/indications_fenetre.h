#pragma once

class QWidget;

// What a window tells the window manager beyond Qt's flags, written on the X
// server before each map (nothing is done off X). Qt asks for the window
// buttons through `_MOTIF_WM_HINTS` only by adding them: a window without
// them leaves the manager free to draw them all.

// No title bar and no window buttons, a thin border; the window manager may
// move the window, never close, minimise, maximise or resize it (a window
// with no control box: openbox, like most managers, draws a close button on
// any title bar it gives).
void sans_boutons_de_fenetre(QWidget &fenetre);

// A question's box: its title and its close (its Escape answer), never
// minimised nor maximised. Managers that draw a minimise button whatever they
// are told (openbox) see the box come straight back with its window, which
// they minimised with it.
void boite_sans_reduction(QWidget &boite);
