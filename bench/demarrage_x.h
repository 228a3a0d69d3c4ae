#pragma once

// Programs watched from outside, as the user sees them: a process started (or
// a click sent through the X server's test extension), then its windows mapped
// by the X server and holding what the program drew. Steady-clock milliseconds.

#include "outils_bench.h"

#include <QProcess>
#include <QSize>
#include <QStringList>
#include <QThread>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

class ecran_x
{
public:
    // Connects to the X server and follows every window mapped on it.
    ecran_x()
    {
        x_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(x_))
            return;
        racine_ = xcb_setup_roots_iterator(xcb_get_setup(x_)).data->root;
        const uint32_t masque = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(x_, racine_, XCB_CW_EVENT_MASK, &masque);
        xcb_flush(x_);
        ok_ = true;
    }
    ~ecran_x() { xcb_disconnect(x_); }
    ecran_x(const ecran_x &) = delete;
    ecran_x &operator=(const ecran_x &) = delete;

    bool ok() const
    {
        if (!ok_)
            std::printf("pas de serveur X : lancer sous xvfb-run\n");
        return ok_;
    }

    QSize taille_ecran() const
    {
        const xcb_screen_t *e = xcb_setup_roots_iterator(xcb_get_setup(x_)).data;
        return {e->width_in_pixels, e->height_in_pixels};
    }

    // Forgets the windows mapped so far.
    void oublier()
    {
        while (xcb_generic_event_t *e = xcb_poll_for_event(x_))
            free(e);
    }

    // True when the window's middle row holds a colour other than black and
    // white: what the program painted, not the bare root pattern a window
    // without background shows before its first paint.
    bool dessinee(xcb_window_t fenetre, QSize taille) const
    {
        auto *image = xcb_get_image_reply(
            x_, xcb_get_image(x_, XCB_IMAGE_FORMAT_Z_PIXMAP, fenetre, 0, int16_t(taille.height() / 2),
                              uint16_t(taille.width()), 1, ~0u),
            nullptr);
        if (!image)
            return false;
        const auto *pixels = reinterpret_cast<const quint32 *>(xcb_get_image_data(image));
        const int n = xcb_get_image_data_length(image) / 4;
        bool peinte = false;
        for (int i = 0; i < n && !peinte; ++i) {
            const quint32 p = pixels[i] & 0xFFFFFF;
            peinte = p != 0 && p != 0xFFFFFF;
        }
        free(image);
        return peinte;
    }

    // Waits until a window of each size in `tailles`, in that order, is mapped
    // (since the last oublier()) and drawn; the first `couvertes` are only
    // counted, as the next window covers them. The moment the last one was
    // drawn, -1 after `limite_ms` or when `vivant` says the program ended.
    double attendre_fenetres(const std::vector<QSize> &tailles, double limite_ms,
                             const std::function<bool()> &vivant = {}, size_t couvertes = 0)
    {
        std::vector<xcb_window_t> fenetres(tailles.size(), 0);
        std::vector<bool> dessinees(tailles.size(), false);
        for (size_t i = 0; i < couvertes && i < tailles.size(); ++i)
            dessinees[i] = true;
        const double depart = maintenant_ms();
        double fin = -1;
        while (maintenant_ms() - depart < limite_ms && (!vivant || vivant())) {
            while (xcb_generic_event_t *e = xcb_poll_for_event(x_)) {
                if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY) {
                    const auto w = reinterpret_cast<xcb_map_notify_event_t *>(e)->window;
                    auto *g = xcb_get_geometry_reply(x_, xcb_get_geometry(x_, w), nullptr);
                    for (size_t i = 0; g && i < tailles.size(); ++i)
                        if (!fenetres[i] && g->width == tailles[i].width() && g->height == tailles[i].height()) {
                            fenetres[i] = w;
                            break;
                        }
                    free(g);
                }
                free(e);
            }
            bool toutes = true;
            for (size_t i = 0; i < tailles.size(); ++i) {
                if (fenetres[i] && !dessinees[i] && dessinee(fenetres[i], tailles[i])) {
                    dessinees[i] = true;
                    fin = maintenant_ms();
                }
                toutes = toutes && fenetres[i] && dessinees[i];
            }
            if (toutes)
                return fin;
            QThread::usleep(200);
        }
        return -1;
    }

    // Where the window of size `taille` mapped last lies on the screen; the
    // first one found among the root's children.
    QPoint position(QSize taille) const
    {
        QPoint p(-1, -1);
        auto *arbre = xcb_query_tree_reply(x_, xcb_query_tree(x_, racine_), nullptr);
        if (!arbre)
            return p;
        const xcb_window_t *enfants = xcb_query_tree_children(arbre);
        for (int i = xcb_query_tree_children_length(arbre) - 1; i >= 0 && p.x() < 0; --i) {
            auto *g = xcb_get_geometry_reply(x_, xcb_get_geometry(x_, enfants[i]), nullptr);
            auto *a = xcb_get_window_attributes_reply(x_, xcb_get_window_attributes(x_, enfants[i]), nullptr);
            if (g && a && a->map_state == XCB_MAP_STATE_VIEWABLE && g->width == taille.width()
                && g->height == taille.height())
                p = QPoint(g->x, g->y);
            free(g);
            free(a);
        }
        free(arbre);
        return p;
    }

    // A left click at `point` of the screen, through the X server as a mouse
    // would; returns the moment the press was sent.
    double cliquer(QPoint point)
    {
        xcb_test_fake_input(x_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, racine_, int16_t(point.x()),
                            int16_t(point.y()), 0);
        free(xcb_get_input_focus_reply(x_, xcb_get_input_focus(x_), nullptr));
        QThread::msleep(20);  // the program sees the pointer over the button first
        const double t = maintenant_ms();
        xcb_test_fake_input(x_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(x_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(x_);
        return t;
    }

private:
    xcb_connection_t *x_ = nullptr;
    xcb_window_t racine_ = 0;
    bool ok_ = false;
};

// Starts `programme` and returns the milliseconds until a window of each size
// of `tailles` is mapped and drawn (see attendre_fenetres); -1 on failure. The
// process is left running in `enfant`.
inline double demarrer_jusqu_a_fenetres(ecran_x &x, QProcess &enfant, const QString &programme,
                                        const QStringList &arguments, const std::vector<QSize> &tailles,
                                        size_t couvertes = 0)
{
    x.oublier();
    const double depart = maintenant_ms();
    enfant.start(programme, arguments);
    const double fin = x.attendre_fenetres(
        tailles, 20000, [&] { return enfant.state() != QProcess::NotRunning; }, couvertes);
    return fin < 0 ? -1 : fin - depart;
}

inline void arreter(QProcess &enfant)
{
    enfant.kill();
    enfant.waitForFinished(5000);
}
