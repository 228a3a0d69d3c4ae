#pragma once

#include <QByteArray>
#include <QProcessEnvironment>

#include <optional>

// The desktop's session bus, which accessibility (screen readers) and the
// volume control reach. A session that has one names it in
// DBUS_SESSION_BUS_ADDRESS, in the user's $XDG_RUNTIME_DIR/bus, or on the X
// server, where the bus started for the display left its address.

// The address the bus started for the display left on the X server of
// $DISPLAY, as dbus-launch leaves it for the user on this machine (the window
// that owns the selection "_DBUS_SESSION_BUS_SELECTION_<user>_<machine id>"
// holds it in "_DBUS_SESSION_BUS_ADDRESS"). Nothing when none was started, or
// when the address names anything but sockets. Nothing is started, and nothing
// is created on the server.
std::optional<QByteArray> bus_de_l_affichage();

// Run first, before any thread or connection starts. When the environment
// names no session bus and the user has none, the program uses the bus started
// for the display; when there is none either, an address that names none: the
// bus library would otherwise start one for the display, and that start can
// hold the first window for good. Whether it chose the address.
bool choisir_bus_de_session();

// The environment of the programs the suite starts (the volume control): the
// one the program was started with, without the address chosen for itself.
QProcessEnvironment environnement_des_programmes_lances();
