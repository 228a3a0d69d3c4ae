#pragma once

// Programs watched from outside, as the user sees them: a process started (or
// a click or a key sent through the X server's test extension), then its
// windows mapped by the X server and holding what the program drew, or what it
// draws into a window followed by the server's damage reports. Steady-clock
// milliseconds.

#include "outils_bench.h"

#include <QProcess>
#include <QSize>
#include <QStringList>
#include <QThread>

#include <xcb/xcb.h>
#include <xcb/xcbext.h>
#include <xcb/xtest.h>

#include <poll.h>
#include <sys/uio.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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
        // Structure too: Qt answers a ping to the root with that mask.
        const uint32_t masque = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        xcb_change_window_attributes(x_, racine_, XCB_CW_EVENT_MASK, &masque);
        protocoles_ = atome("WM_PROTOCOLS");
        ping_ = atome("_NET_WM_PING");
        nom_net_ = atome("_NET_WM_NAME");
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

    // The mapped top-level window whose name (_NET_WM_NAME) starts with
    // `debut`, the topmost; 0 when none.
    xcb_window_t fenetre_nommee(const QString &debut) const
    {
        xcb_window_t trouvee = 0;
        auto *arbre = xcb_query_tree_reply(x_, xcb_query_tree(x_, racine_), nullptr);
        if (!arbre)
            return 0;
        const xcb_window_t *enfants = xcb_query_tree_children(arbre);
        for (int i = xcb_query_tree_children_length(arbre) - 1; i >= 0 && !trouvee; --i) {
            auto *a = xcb_get_window_attributes_reply(x_, xcb_get_window_attributes(x_, enfants[i]), nullptr);
            auto *nom = xcb_get_property_reply(
                x_, xcb_get_property(x_, 0, enfants[i], nom_net_, XCB_GET_PROPERTY_TYPE_ANY, 0, 256), nullptr);
            if (a && nom && a->map_state == XCB_MAP_STATE_VIEWABLE
                && QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(nom)),
                                     xcb_get_property_value_length(nom))
                       .startsWith(debut))
                trouvee = enfants[i];
            free(a);
            free(nom);
        }
        free(arbre);
        return trouvee;
    }

    QPoint coin(xcb_window_t fenetre) const
    {
        QPoint p(-1, -1);
        if (auto *g = xcb_get_geometry_reply(x_, xcb_get_geometry(x_, fenetre), nullptr)) {
            p = QPoint(g->x, g->y);
            free(g);
        }
        return p;
    }

    // The keys go to `fenetre`, as a window manager gives them to a window
    // (with none, nobody else does).
    void donner_clavier(xcb_window_t fenetre)
    {
        xcb_set_input_focus(x_, XCB_INPUT_FOCUS_POINTER_ROOT, fenetre, XCB_CURRENT_TIME);
        xcb_flush(x_);
    }

    // The key `keysym` pressed and released while `modificateur` (a keysym
    // too) is held; returns the moment the key was pressed.
    double touche(quint32 keysym, quint32 modificateur = 0)
    {
        const xcb_keycode_t code = code_touche(keysym);
        const xcb_keycode_t tenue = modificateur ? code_touche(modificateur) : 0;
        if (tenue)
            xcb_test_fake_input(x_, XCB_KEY_PRESS, tenue, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(x_);
        const double t = maintenant_ms();
        xcb_test_fake_input(x_, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(x_, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        if (tenue)
            xcb_test_fake_input(x_, XCB_KEY_RELEASE, tenue, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(x_);
        return t;
    }

    // What the program draws into the top-level `fenetre` is dated from now
    // on, by the server's damage reports. False when the server has none.
    bool suivre_dessins(xcb_window_t fenetre)
    {
        // The build machines have no xcb-damage headers: the extension's two
        // requests are written here, as its protocol defines them.
        static xcb_extension_t dommages{"DAMAGE", 0};
        const xcb_query_extension_reply_t *extension = xcb_get_extension_data(x_, &dommages);
        if (!extension || !extension->present)
            return false;
        struct {
            uint8_t majeur = 0, mineur = 0;
            uint16_t longueur = 0;
            uint32_t version_majeure = 1, version_mineure = 1;
        } version;
        iovec parties[3];
        parties[2] = {&version, sizeof version};
        xcb_protocol_request_t demande_version{1, &dommages, 0 /* QueryVersion */, 0};
        free(xcb_wait_for_reply(x_, xcb_send_request(x_, XCB_REQUEST_CHECKED, parties + 2, &demande_version),
                                nullptr));
        struct {
            uint8_t majeur = 0, mineur = 0;
            uint16_t longueur = 0;
            uint32_t dommage, dessin;
            uint8_t niveau = 0 /* each rectangle drawn */, vide[3] = {};
        } creation{.dommage = xcb_generate_id(x_), .dessin = fenetre};
        parties[2] = {&creation, sizeof creation};
        xcb_protocol_request_t demande_creation{1, &dommages, 1 /* Create */, 1};
        xcb_send_request(x_, 0, parties + 2, &demande_creation);
        xcb_flush(x_);
        premier_dommage_ = extension->first_event;
        dernier_dessin_ = -1;
        return true;
    }

    // Whether the program of the top-level `fenetre` has handled every event
    // sent to it so far: it answered a ping twice, the second after what it
    // queued for itself on the first.
    bool repond(xcb_window_t fenetre, double limite_ms = 60000)
    {
        const double limite = maintenant_ms() + limite_ms;
        for (int i = 0; i < 2; ++i)
            if (!pinger(fenetre, limite))
                return false;
        return true;
    }

    // Waits until the program of `fenetre` is idle and draws nothing more;
    // with `un_dessin`, after it drew at least once since oublier_dessins().
    // The moment of the last drawing (not a caret's blink), -1 when none came
    // within `limite_ms`. Idle is two turns without a drawing: a ping
    // answered, then 10 ms, more than Qt waits before painting what changed.
    double fin_des_dessins(xcb_window_t fenetre, bool un_dessin = true, double limite_ms = 60000)
    {
        const double limite = maintenant_ms() + limite_ms;
        int calmes = 0;
        while (calmes < 2) {
            const double avant = dernier_dessin_;
            if (!pinger(fenetre, limite))
                return -1;
            lire_jusqu_a([] { return false; }, maintenant_ms() + 10);
            const bool calme = dernier_dessin_ == avant && (dernier_dessin_ >= 0 || !un_dessin);
            calmes = calme ? calmes + 1 : 0;
        }
        return dernier_dessin_;
    }

    void oublier_dessins()
    {
        lire_jusqu_a([] { return true; }, 0);
        dernier_dessin_ = -1;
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
    xcb_atom_t atome(const char *nom) const
    {
        auto *r = xcb_intern_atom_reply(x_, xcb_intern_atom(x_, 0, uint16_t(strlen(nom)), nom), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(r);
        return a;
    }

    xcb_keycode_t code_touche(quint32 keysym) const
    {
        const xcb_setup_t *s = xcb_get_setup(x_);
        const int nb = s->max_keycode - s->min_keycode + 1;
        auto *r = xcb_get_keyboard_mapping_reply(x_, xcb_get_keyboard_mapping(x_, s->min_keycode, uint8_t(nb)),
                                                 nullptr);
        xcb_keycode_t code = 0;
        if (r) {
            const xcb_keysym_t *k = xcb_get_keyboard_mapping_keysyms(r);
            for (int i = 0; i < nb && !code; ++i)
                if (k[i * r->keysyms_per_keycode] == keysym)
                    code = xcb_keycode_t(s->min_keycode + i);
            free(r);
        }
        return code;
    }

    // One ping sent to `fenetre`, its answer waited for.
    bool pinger(xcb_window_t fenetre, double limite)
    {
        xcb_client_message_event_t m{};
        m.response_type = XCB_CLIENT_MESSAGE;
        m.format = 32;
        m.window = fenetre;
        m.type = protocoles_;
        m.data.data32[0] = ping_;
        m.data.data32[1] = ++numero_ping_;  // a time the answer carries back
        m.data.data32[2] = fenetre;
        xcb_send_event(x_, 0, fenetre, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&m));
        xcb_flush(x_);
        return lire_jusqu_a([&] { return reponse_ == numero_ping_; }, limite);
    }

    // Reads the server's events until `fini` holds or the moment `limite`
    // passes, woken by each as it comes: a drawing is dated when it is read.
    bool lire_jusqu_a(const std::function<bool()> &fini, double limite)
    {
        pollfd attente{xcb_get_file_descriptor(x_), POLLIN, 0};
        for (;;) {
            while (xcb_generic_event_t *e = xcb_poll_for_event(x_)) {
                noter(e);
                free(e);
            }
            if (fini())
                return true;
            const double reste = limite - maintenant_ms();
            if (reste <= 0 || xcb_connection_has_error(x_))
                return false;
            poll(&attente, 1, int(std::ceil(std::min(reste, 100.0))));
        }
    }

    void noter(const xcb_generic_event_t *e)
    {
        const uint8_t type = e->response_type & 0x7f;
        if (premier_dommage_ && type == premier_dommage_) {
            // DamageNotify: its rectangle after four words of header. A
            // caret's blink (a few pixels wide) is not what a change drew.
            const auto *mots = reinterpret_cast<const uint16_t *>(e);
            const uint16_t largeur = mots[10], hauteur = mots[11];
            if (largeur > 8 && hauteur > 8)
                dernier_dessin_ = maintenant_ms();
        } else if (type == XCB_CLIENT_MESSAGE) {
            const auto *r = reinterpret_cast<const xcb_client_message_event_t *>(e);
            if (r->type == protocoles_ && r->data.data32[0] == ping_)
                reponse_ = r->data.data32[1];
        }
    }

    xcb_connection_t *x_ = nullptr;
    xcb_window_t racine_ = 0;
    bool ok_ = false;
    xcb_atom_t protocoles_ = XCB_ATOM_NONE, ping_ = XCB_ATOM_NONE, nom_net_ = XCB_ATOM_NONE;
    uint32_t numero_ping_ = 0, reponse_ = 0;
    uint8_t premier_dommage_ = 0;
    double dernier_dessin_ = -1;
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
