/*
 * Reaches the application's own X connection through Qt's native interface, null when the program
 * is not on X11, and interns atoms on it, creating any that are absent and giving XCB_ATOM_NONE
 * when no reply comes.
 */
#include "connexion_x.h"

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <cstdlib>
#include <cstring>

xcb_connection_t *connexion_x()
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atome_x(xcb_connection_t *c, const char *nom)
{
    xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(nom)), nom), nullptr);
    const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return a;
}
