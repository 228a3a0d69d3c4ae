#pragma once

class QWidget;

// What a window tells the window manager beyond Qt's flags, written on the X
// server before each map (nothing is done off X). Qt asks for the window
// buttons through `_MOTIF_WM_HINTS` only by adding them: a window without
// them (a frameless one, or a title without a close button) leaves the
// manager free to offer them all, minimise included.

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

// A frameless screen with no minimise of its own (the maximised screens):
// the manager may close, move, resize and maximise it, and offers no minimise
// (Alt+F9, its window menu).
void sans_reduction(QWidget &fenetre);

// Every window the program shows over another (a dialog or a tool window with
// a parent: a screen, a box, Qt's own dialogs) stands out of the task bar and
// the pager, where only each program's main window is, offers no minimise
// where Qt would leave it offered, and comes straight back when a manager or
// a task bar minimises it anyway: the window under it answers nothing while
// it waits, and a window out of the task bar would have no way back. Qt
// already makes it transient for its parent's window. Once per program.
void indiquer_fenetres_au_dessus();
