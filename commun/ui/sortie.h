#pragma once

#include <functional>

class QWidget;

// A screen's way out: the one road that its back or quit control, the window
// manager's close (its button, Alt+F4, a task bar) and Escape all take, so that
// each leaves the marks, the pupil and the text as that control leaves them.
// A screen closes the windows shown over it before itself, each through its own
// close: whatever ends a screen, the one above records what it records on closing.

// Whether Escape takes the road too: it does on a screen shown over another
// (a way back); a program's main screen is left by its own control or by the
// window manager, never by a stray key.
enum class echap { sort, ne_sort_pas };

// `ecran` (a window) leaves by `sortie`, which closes or hides it, or keeps it
// when the user changes their mind. Its back or quit control calls `sortir`.
void donner_sortie(QWidget &ecran, std::function<void()> sortie, echap touche = echap::sort);

// `ecran` has no way out of its own: the window manager's close and Escape do
// nothing (a screen with a road of its own that is shut for now says so in it).
void sans_sortie(QWidget &ecran);

// A panel shown over a screen's controls with a way back of its own (an arrow
// that hides it): while it is shown, Escape takes that way instead of the
// screen's. The window manager's close still takes the screen's.
void donner_retour(QWidget &panneau, std::function<void()> retour);

// Runs the way out `ecran` was given; closes it when it was given none.
void sortir(QWidget &ecran);

// Once `fenetre` (shown over another) is hidden, the window below takes the
// keys back when none has them: with no window manager, nobody else gives them.
void rendre_la_main_dessous(QWidget &fenetre);

// Closes the visible windows that belong to `ecran` (shown over it), the
// highest first, each by its own close; whether they all went.
bool fermer_fenetres_au_dessus(QWidget &ecran);
