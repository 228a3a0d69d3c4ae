#pragma once

// A session bus started for the display as dbus-launch starts one: a
// dbus-daemon of its own, its address left on the X server ($DISPLAY) for this
// user and this machine, where a program without a bus in its environment
// finds it. Announcements of any address can be made on the server too.

#include "processus_lie.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>

#include <xcb/xcb.h>

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

// The selection dbus-launch owns for the user and machine.
inline QByteArray selection_bus_affichage()
{
    QByteArray machine;
    for (const char *chemin : {"/var/lib/dbus/machine-id", "/etc/machine-id"}) {
        QFile f(QString::fromLatin1(chemin));
        if (f.open(QIODevice::ReadOnly) && (machine = f.readAll().trimmed()).size() == 32)
            break;
    }
    const passwd *p = ::getpwuid(::getuid());
    return QByteArrayLiteral("_DBUS_SESSION_BUS_SELECTION_") + (p ? p->pw_name : "") + '_' + machine;
}

// A window of `c` announcing `adresse` on the selection `selection`, as
// dbus-launch makes it; it lasts as long as the connection.
inline xcb_window_t annoncer_bus(xcb_connection_t *c, const QByteArray &selection, const QByteArray &adresse)
{
    const auto atome = [c](const QByteArray &nom) {
        xcb_intern_atom_reply_t *r =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(nom.size()), nom.constData()), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return a;
    };
    const xcb_window_t fenetre = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, fenetre, xcb_setup_roots_iterator(xcb_get_setup(c)).data->root, -20,
                      -20, 10, 10, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    if (!adresse.isNull())
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, fenetre, atome("_DBUS_SESSION_BUS_ADDRESS"), XCB_ATOM_STRING, 8,
                            uint32_t(adresse.size()), adresse.constData());
    xcb_set_selection_owner(c, fenetre, atome(selection), XCB_CURRENT_TIME);
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));  // the server has done it all
    return fenetre;
}

class bus_affichage_essai
{
public:
    // `annonce` false: a bus of the user's that the server does not name.
    explicit bus_affichage_essai(bool annonce = true)
    {
        lier_au_test(demon_);
        demon_.start(QStringLiteral("dbus-daemon"), {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                                     QStringLiteral("--nopidfile"), QStringLiteral("--print-address")});
        if (!demon_.waitForStarted(10000))
            return;
        while (!adresse_.endsWith('\n') && demon_.waitForReadyRead(10000))
            adresse_ += demon_.readAllStandardOutput();
        adresse_ = adresse_.trimmed();
        if (adresse_.isEmpty() || !annonce) {
            pret_ = !adresse_.isEmpty();
            return;
        }
        c_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(c_))
            return;
        annoncer_bus(c_, selection_bus_affichage(), adresse_);
        pret_ = true;
    }
    ~bus_affichage_essai()
    {
        if (c_)
            xcb_disconnect(c_);
        demon_.terminate();
        if (!demon_.waitForFinished(10000))
            demon_.kill();
        demon_.waitForFinished(10000);
    }
    bus_affichage_essai(const bus_affichage_essai &) = delete;
    bus_affichage_essai &operator=(const bus_affichage_essai &) = delete;

    bool pret() const { return pret_; }
    QByteArray adresse() const { return adresse_; }

private:
    QProcess demon_;
    QByteArray adresse_;
    xcb_connection_t *c_ = nullptr;
    bool pret_ = false;
};
