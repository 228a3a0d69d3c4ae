#pragma once

#include <xcb/xcb.h>

// The X connection Qt holds, for what a window tells the window manager beyond
// Qt's flags; none off X.
xcb_connection_t *connexion_x();

// The atom of that name on `c`, XCB_ATOM_NONE when the server gives none.
xcb_atom_t atome_x(xcb_connection_t *c, const char *nom);
