#pragma once

#include <QByteArray>
#include <QProcessEnvironment>

#include <optional>

// The desktop's session bus, which accessibility (screen readers) and the
// volume control reach. A session that has one names it in
// DBUS_SESSION_BUS_ADDRESS, in the user's $XDG_RUNTIME_DIR/bus, or on the X
// server, where the bus started for the display left its address. An address
// found through the X server is used only when it is the user's own socket.

// The address the bus started for the display left on the X server of
// $DISPLAY, as dbus-launch leaves it for the user on this machine (the window
// that owns the selection "_DBUS_SESSION_BUS_SELECTION_<user>_<machine id>"
// holds it in "_DBUS_SESSION_BUS_ADDRESS"). Nothing when none was started, or
// when the address names anything but the user's own sockets
// (adresse_de_l_utilisateur). Nothing is started, and nothing is created on
// the server.
std::optional<QByteArray> bus_de_l_affichage();

// Whether every entry of a bus address is a Unix socket (a path or an
// abstract name) that a process of this user listens on, as the peer's
// credentials tell: never a program to run ("unixexec:"), a bus to start, a
// TCP port or a socket of another user. Connects to each, and waits on none.
bool adresse_de_l_utilisateur(const QByteArray &adresse);

// Run first, before any thread or connection starts. When the environment
// names no session bus and the user has none, the program uses the bus started
// for the display; when there is none either, an address that names none: the
// bus library would otherwise start one for the display, and that start can
// hold the first window for good. The accessibility bus (AT_SPI_BUS_ADDRESS),
// unless the environment names one, is the one on the X server's root window
// when it is the user's own socket, else none, and never the one a bus found
// on the X server hands out. Whether it chose the session bus's address.
bool choisir_bus_de_session();

// The environment of the programs the suite starts (the volume control): the
// one the program was started with, without the addresses chosen for itself.
QProcessEnvironment environnement_des_programmes_lances();
