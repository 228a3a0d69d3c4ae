/*
 * Empties the UTF-8 window-name property of an untitled window through the X connection, doing
 * nothing off X or when an atom is missing.
 */
#include "titre_vide.h"

#include "connexion_x.h"

#include <QWidget>

void garder_titre_vide(QWidget &fenetre)
{
    if (!fenetre.isWindow() || !fenetre.windowTitle().isEmpty())
        return;
    xcb_connection_t *c = connexion_x();
    if (!c)
        return;
    const xcb_atom_t nom = atome_x(c, "_NET_WM_NAME");
    const xcb_atom_t utf8 = atome_x(c, "UTF8_STRING");
    if (nom == XCB_ATOM_NONE || utf8 == XCB_ATOM_NONE)
        return;
    // A zero-length value of 8-bit items replaces the name.
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(fenetre.winId()), nom, utf8, 8, 0, nullptr);
    xcb_flush(c);
}
