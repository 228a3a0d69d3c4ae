/*
 * Drives the test's X server through XCB: it lists the mapped top-level windows with their names,
 * frames and process ids, follows the keyboard focus, captures the screen and sends pointer and
 * key input through the XTEST extension. pilote_x keeps one connection, the root window, whether a
 * window manager runs and the base of that manager's window ids. Every reply is released through
 * tenir. Each input step ends with a round trip, so the server has handled it before the next
 * step. The attendre helpers poll a condition until a deadline. attendre_gestionnaire,
 * attendre_programme and guet_fenetres each use a connection of their own, so the events they
 * select stay off the main one.
 */
#include "pilote_x.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QStringList>
#include <QThread>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>

namespace {

// XCB replies are allocated with malloc and must be released with free. This unique_ptr does that
// when it leaves scope, and it also holds a null reply.
template<typename T>
using reponse = std::unique_ptr<T, decltype(&std::free)>;

// A reply that failed is null, so the wrapper tests false and callers check it before reading.
template<typename T>
reponse<T> tenir(T *r)
{
    return reponse<T>(r, &std::free);
}

// only_if_exists is 0, so the server creates the atom if it does not exist yet. NONE is returned
// only when no reply comes.
xcb_atom_t atome(xcb_connection_t *c, const char *nom)
{
    const auto r = tenir(xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(nom)), nom), nullptr));
    return r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// A text property of a window, whatever type it was written with; empty when absent.
QString texte_propriete(xcb_connection_t *c, xcb_window_t f, xcb_atom_t propriete, bool utf8)
{
    // At most 1024 32-bit units (4096 bytes) are read, so a longer value is cut short.
    const auto r = tenir(xcb_get_property_reply(
        c, xcb_get_property(c, 0, f, propriete, XCB_GET_PROPERTY_TYPE_ANY, 0, 1024), nullptr));
    if (!r || xcb_get_property_value_length(r.get()) <= 0)
        return {};
    const char *valeur = static_cast<const char *>(xcb_get_property_value(r.get()));
    const int longueur = xcb_get_property_value_length(r.get());
    // _NET_WM_NAME holds UTF-8, while the older WM_NAME is read here as Latin-1.
    return utf8 ? QString::fromUtf8(valeur, longueur) : QString::fromLatin1(valeur, longueur);
}

noms_fenetre_x noms_fenetre(xcb_connection_t *c, xcb_window_t f)
{
    return {texte_propriete(c, f, atome(c, "_NET_WM_NAME"), true), texte_propriete(c, f, XCB_ATOM_WM_NAME, false)};
}

// The name a window manager shows: the UTF-8 one, else the older one.
QString nom_fenetre(xcb_connection_t *c, xcb_window_t f)
{
    const noms_fenetre_x n = noms_fenetre(c, f);
    return n.net_wm_name.isEmpty() ? n.wm_name : n.net_wm_name;
}

// A pid is a single 32-bit CARDINAL. When the property is absent or of another type, the value is
// empty and 0 is returned.
qint64 processus_fenetre(xcb_connection_t *c, xcb_window_t f)
{
    const xcb_atom_t pid = atome(c, "_NET_WM_PID");
    const auto r = tenir(xcb_get_property_reply(c, xcb_get_property(c, 0, f, pid, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    if (!r || xcb_get_property_value_length(r.get()) != 4)
        return 0;
    return *static_cast<const quint32 *>(xcb_get_property_value(r.get()));
}

// Every request sent on `c` has been handled by the server.
void synchroniser(xcb_connection_t *c)
{
    // GetInputFocus needs a reply, and the server handles requests in order, so the reply arriving
    // proves that every earlier request was handled. The focus itself is dropped.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}

// Viewable means the window is mapped and so are all its ancestors. InputOnly windows are left out
// because they draw nothing.
bool visible(xcb_connection_t *c, xcb_window_t f)
{
    const auto a = tenir(xcb_get_window_attributes_reply(c, xcb_get_window_attributes(c, f), nullptr));
    return a && a->map_state == XCB_MAP_STATE_VIEWABLE && a->_class == XCB_WINDOW_CLASS_INPUT_OUTPUT;
}

// A window's outer rectangle in screen coordinates.
QRect cadre(xcb_connection_t *c, xcb_window_t racine, xcb_window_t f)
{
    // The geometry gives the size. Translating (0,0) to the root gives the position, with every
    // parent's offset included.
    const auto g = tenir(xcb_get_geometry_reply(c, xcb_get_geometry(c, f), nullptr));
    const auto t = tenir(xcb_translate_coordinates_reply(c, xcb_translate_coordinates(c, f, racine, 0, 0), nullptr));
    if (!g || !t)
        return {};
    return QRect(t->dst_x, t->dst_y, g->width, g->height);
}

// The children come in stacking order, lowest first. The list is empty when the query fails.
QList<xcb_window_t> enfants(xcb_connection_t *c, xcb_window_t f)
{
    QList<xcb_window_t> liste;
    const auto r = tenir(xcb_query_tree_reply(c, xcb_query_tree(c, f), nullptr));
    if (!r)
        return liste;
    const xcb_window_t *e = xcb_query_tree_children(r.get());
    for (int i = 0; i < xcb_query_tree_children_length(r.get()); ++i)
        liste.append(e[i]);
    return liste;
}

// Depth first over the viewable descendants. Each rectangle is clipped by `vue`, the area its
// ancestors leave; a null `vue` means unclipped. For example, a child at 90,0 of size 50x20 inside
// a parent at 0,0 of size 100x100 is added as 90,0 10x20.
void parcourir(xcb_connection_t *c, xcb_window_t racine, xcb_window_t f, const QRect &vue, QList<QRect> &parties)
{
    for (xcb_window_t e : enfants(c, f)) {
        if (!visible(c, e))
            continue;
        const QRect r = cadre(c, racine, e);
        parties.append(vue.isNull() ? r : r & vue);
        parcourir(c, racine, e, vue.isNull() ? r : r & vue, parties);
    }
}

// A length of 0 reads no data, but the reply's type still tells whether WM_STATE exists; it is
// NONE when the property is absent.
bool gere(xcb_connection_t *c, xcb_window_t f)
{
    const auto r = tenir(xcb_get_property_reply(
        c, xcb_get_property(c, 0, f, atome(c, "WM_STATE"), XCB_GET_PROPERTY_TYPE_ANY, 0, 0), nullptr));
    return r && r->type != XCB_ATOM_NONE;
}

// The program's own window behind a top-level one: a window manager frames
// each window it manages (and marks it with WM_STATE); without one, or for a
// window it does not manage (a menu, a tooltip), the top-level window itself.
xcb_window_t fenetre_client(xcb_connection_t *c, xcb_window_t f, int profondeur = 0)
{
    // The search goes at most three levels below the top-level window. A child is taken when it is
    // managed itself, or when a managed window was found beneath it (its search returned another
    // window).
    if (gere(c, f))
        return f;
    if (profondeur < 3)
        for (xcb_window_t e : enfants(c, f)) {
            const xcb_window_t client = fenetre_client(c, e, profondeur + 1);
            if (client != e || gere(c, e))
                return client;
        }
    return f;
}

// The window manager's own connection, as the base of the window numbers it
// makes (its frames, its pop-ups); 0 when none runs on the display, which it
// would announce on the root window.
quint32 base_du_gestionnaire(xcb_connection_t *c, xcb_window_t racine)
{
    // The property names a window the manager created. Masking off resource_id_mask leaves its
    // connection's id base: for example, 0x00a00008 with mask 0x001fffff gives 0x00a00000.
    const auto r = tenir(xcb_get_property_reply(
        c, xcb_get_property(c, 0, racine, atome(c, "_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!r || xcb_get_property_value_length(r.get()) != 4)
        return 0;
    return *static_cast<const quint32 *>(xcb_get_property_value(r.get())) & ~xcb_get_setup(c)->resource_id_mask;
}

// A connection to $DISPLAY, or none.
xcb_connection_t *connecter()
{
    // With a null display name, $DISPLAY is used. xcb_connect returns a connection object even on
    // failure, and that object still has to be disconnected.
    xcb_connection_t *c = xcb_connect(nullptr, nullptr);
    if (!xcb_connection_has_error(c))
        return c;
    xcb_disconnect(c);
    return nullptr;
}

} // namespace

// The window manager is looked for only here, so one started later is not seen. The pointer's
// position is read so that the first aller starts from where the pointer really is.
pilote_x::pilote_x() : c_(connecter())
{
    if (!c_)
        return;
    racine_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    base_gestionnaire_ = base_du_gestionnaire(c_, racine_);
    gestionnaire_ = base_gestionnaire_ != 0;
    const auto p = tenir(xcb_query_pointer_reply(c_, xcb_query_pointer(c_, racine_), nullptr));
    if (p)
        pointeur_ = QPoint(p->root_x, p->root_y);
}

pilote_x::~pilote_x()
{
    if (c_)
        xcb_disconnect(c_);
}

noms_fenetre_x pilote_x::noms(quint32 f) const
{
    return noms_fenetre(c_, f);
}

// The size is taken from the connection setup, which is fixed when the connection opens.
QSize pilote_x::taille_ecran() const
{
    const xcb_screen_t *e = xcb_setup_roots_iterator(xcb_get_setup(c_)).data;
    return QSize(e->width_in_pixels, e->height_in_pixels);
}

void pilote_x::synchroniser() const
{
    ::synchroniser(c_);
}

void pilote_x::mouvement(QPoint p)
{
    // Detail 0 makes the motion absolute, in root coordinates. pointeur_ keeps the position as the
    // start of the next aller.
    xcb_test_fake_input(c_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, racine_, int16_t(p.x()), int16_t(p.y()), 0);
    pointeur_ = p;
    synchroniser();
    // A hand's move takes time: the program sees each step as its own event.
    QThread::msleep(5);
}

void pilote_x::aller(QPoint p)
{
    const QPoint depart = pointeur_;
    // One step per 12 pixels of Manhattan distance, kept between 2 and 40. For example, 0,0 to
    // 300,180 gives 480/12 = 40 steps, and 0,0 to 30,0 gives 2. The last step, i == pas, lands
    // exactly on p.
    const int pas = qBound(2, (p - depart).manhattanLength() / 12, 40);
    for (int i = 1; i <= pas; ++i)
        mouvement(depart + (p - depart) * i / pas);
}

void pilote_x::appuyer(int bouton)
{
    // With window NONE, the button acts at the pointer's current position. The round trip makes
    // the press land before the pause that follows it.
    xcb_test_fake_input(c_, XCB_BUTTON_PRESS, uint8_t(bouton), XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    synchroniser();
}

void pilote_x::relacher(int bouton)
{
    xcb_test_fake_input(c_, XCB_BUTTON_RELEASE, uint8_t(bouton), XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    synchroniser();
}

void pilote_x::cliquer(QPoint p, int bouton)
{
    aller(p);
    appuyer(bouton);
    // The button is held 30 ms, so the program gets the press and the release as separate events.
    QThread::msleep(30);
    relacher(bouton);
}

quint8 pilote_x::code_touche(quint32 keysym, bool *majuscule) const
{
    const xcb_setup_t *s = xcb_get_setup(c_);
    const int nb = s->max_keycode - s->min_keycode + 1;
    const auto r = tenir(
        xcb_get_keyboard_mapping_reply(c_, xcb_get_keyboard_mapping(c_, s->min_keycode, uint8_t(nb)), nullptr));
    if (!r)
        return 0;
    const xcb_keysym_t *k = xcb_get_keyboard_mapping_keysyms(r.get());
    const int par_code = r->keysyms_per_keycode;
    for (int colonne = 0; colonne < qMin(2, par_code); ++colonne)
        for (int i = 0; i < nb; ++i)
            if (k[i * par_code + colonne] == keysym) {
                *majuscule = colonne == 1;
                return quint8(s->min_keycode + i);
            }
    return 0;
}

quint32 pilote_x::fenetre_des_touches() const
{
    // The list runs lowest first, so reading it backwards finds the topmost non-override-redirect
    // window. 0 is returned when there is none.
    const QList<fenetre_x> liste = fenetres();
    for (auto f = liste.crbegin(); f != liste.crend(); ++f) {
        const auto a = tenir(xcb_get_window_attributes_reply(c_, xcb_get_window_attributes(c_, f->id), nullptr));
        // Menus, completion lists and tooltips take no focus: a menu grabs the keys.
        if (a && !a->override_redirect)
            return f->id;
    }
    return 0;
}

bool pilote_x::focus_dans(quint32 f) const
{
    const auto r = tenir(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
    if (!r)
        return false;
    // None and PointerRoot are 0 and 1, the root no program's window.
    for (xcb_window_t w = r->focus; w > 1 && w != racine_;) {
        if (w == f)
            return true;
        const auto t = tenir(xcb_query_tree_reply(c_, xcb_query_tree(c_, w), nullptr));
        if (!t)
            return false;
        w = t->parent;
    }
    return false;
}

bool pilote_x::attendre_focus(int ms)
{
    // The wait succeeds when there is no window to focus or the focus already lies inside the
    // target. With a manager, it only waits, and a window that timed out is kept in sans_focus_,
    // so the next wait on that same window returns at once. Without a manager, it sets the focus
    // itself.
    quint32 cible = 0;
    const bool venu = attendre(
        [&] {
            // The window may change while waiting: a box mapped, a screen closed.
            cible = fenetre_des_touches();
            if (!cible || focus_dans(cible))
                return true;
            if (gestionnaire_)
                return cible == sans_focus_;
            // A window unmapped since is refused by the server: asked again next time.
            xcb_void_cookie_t k = xcb_set_input_focus_checked(c_, XCB_INPUT_FOCUS_PARENT, cible, XCB_CURRENT_TIME);
            // The checked request's error, for a window unmapped meanwhile, is collected and freed
            // here instead of arriving later as an event.
            std::free(xcb_request_check(c_, k));
            return focus_dans(cible);
        },
        ms);
    if (!venu && gestionnaire_)
        sans_focus_ = cible;
    return venu;
}

void pilote_x::touche(quint32 keysym, quint32 modificateur)
{
    // A manager keeps a window from the focus by its own rules: not waited on long.
    if (!attendre_focus(gestionnaire_ ? 5000 : 20000))
        qWarning("touche %#x envoyée sans que la fenêtre %#x ait le focus", keysym, fenetre_des_touches());
    bool majuscule = false;
    const quint8 code = code_touche(keysym, &majuscule);
    if (!code)
        return;
    bool m = false;
    // For example, 'A' is found in column 1 of the 'a' key, so Shift_L is held around 'a'. A
    // modifier with no key gives 0 and is removed before any press.
    QList<quint8> tenues;  // pressed first, released last
    if (modificateur)
        tenues << code_touche(modificateur, &m);
    if (majuscule)
        tenues << code_touche(0xffe1, &m);  // Shift_L
    tenues.removeAll(0);
    for (quint8 t : tenues)
        xcb_test_fake_input(c_, XCB_KEY_PRESS, t, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(c_, XCB_KEY_PRESS, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    xcb_test_fake_input(c_, XCB_KEY_RELEASE, code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    if (modificateur) {
        // Held a moment, as a hand holds it: a window manager's Alt+Tab takes
        // the keyboard on the key's press and ends on the modifier's release.
        synchroniser();
        QThread::msleep(200);
    }
    for (auto t = tenues.crbegin(); t != tenues.crend(); ++t)
        xcb_test_fake_input(c_, XCB_KEY_RELEASE, *t, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
    synchroniser();
    QThread::msleep(5);
}

void pilote_x::taper(const QString &texte)
{
    // Each character's code is sent as a keysym; for Latin-1 characters the two values are the
    // same.
    for (QChar c : texte)
        touche(c.unicode());
}

QImage pilote_x::capture(const QRect &zone) const
{
    // An empty zone means the whole screen. The reply must hold 4 bytes per pixel; anything
    // shorter gives a null image. The data is copied because it belongs to the reply, which is
    // freed on return.
    const QRect z = zone.isEmpty() ? QRect(QPoint(0, 0), taille_ecran()) : zone;
    const auto r = tenir(xcb_get_image_reply(
        c_, xcb_get_image(c_, XCB_IMAGE_FORMAT_Z_PIXMAP, racine_, int16_t(z.x()), int16_t(z.y()),
                          uint16_t(z.width()), uint16_t(z.height()), ~0u),
        nullptr));
    if (!r || xcb_get_image_data_length(r.get()) < z.width() * z.height() * 4)
        return {};
    return QImage(xcb_get_image_data(r.get()), z.width(), z.height(), z.width() * 4, QImage::Format_RGB32).copy();
}

QList<fenetre_x> pilote_x::fenetres() const
{
    QList<fenetre_x> liste;
    // Lowest first. With a manager, each frame is replaced by the program's window inside it, and
    // that window's name, rectangle and pid are recorded.
    for (xcb_window_t f : enfants(c_, racine_))
        if (visible(c_, f)) {
            const xcb_window_t client = gestionnaire_ ? fenetre_client(c_, f) : f;
            // The manager's own pop-ups (Alt+Tab's list) belong to no program.
            if (client == f && gestionnaire_ && (f & ~xcb_get_setup(c_)->resource_id_mask) == base_gestionnaire_)
                continue;
            liste.append({client, nom_fenetre(c_, client), cadre(c_, racine_, client), processus_fenetre(c_, client)});
        }
    return liste;
}

std::optional<fenetre_x> pilote_x::fenetre(const QString &nom) const
{
    const QList<fenetre_x> liste = fenetres();
    // When several windows share the name, the topmost is returned.
    for (auto f = liste.crbegin(); f != liste.crend(); ++f)
        if (f->nom == nom)
            return *f;
    return std::nullopt;
}

namespace {

void message_au_gestionnaire(xcb_connection_t *c, xcb_window_t racine, xcb_window_t f, const char *type,
                             std::array<uint32_t, 5> donnees)
{
    // EWMH requests go to the root window with the substructure masks, which is where the manager
    // listens. Format 32 carries five data words.
    xcb_client_message_event_t m{};
    m.response_type = XCB_CLIENT_MESSAGE;
    m.format = 32;
    m.window = f;
    m.type = atome(c, type);
    for (size_t i = 0; i < donnees.size(); ++i)
        m.data.data32[i] = donnees[i];
    xcb_send_event(c, 0, racine, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&m));
    synchroniser(c);
}

} // namespace

void pilote_x::demander_fermeture(quint32 f)
{
    // _NET_CLOSE_WINDOW from a pager or task bar (source 2).
    message_au_gestionnaire(c_, racine_, f, "_NET_CLOSE_WINDOW", {XCB_CURRENT_TIME, 2, 0, 0, 0});
}

void pilote_x::demander_reduction(quint32 f)
{
    // WM_CHANGE_STATE to IconicState (3), as ICCCM has a client or a task bar ask it.
    message_au_gestionnaire(c_, racine_, f, "WM_CHANGE_STATE", {3, 0, 0, 0, 0});
}

bool pilote_x::attendre_gestionnaire() const
{
    if (!gestionnaire_)
        return true;
    // A window of its own, never mapped, whose frame sizes the manager is asked.
    xcb_connection_t *c = connecter();
    if (!c)
        return false;
    const xcb_window_t f = xcb_generate_id(c);
    const uint32_t masque = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, f, racine_, 0, 0, 10, 10, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &masque);
    const xcb_atom_t etendue = atome(c, "_NET_FRAME_EXTENTS");
    message_au_gestionnaire(c, racine_, f, "_NET_REQUEST_FRAME_EXTENTS", {0, 0, 0, 0, 0});
    const bool venu = attendre([&] {
        const auto r = tenir(xcb_get_property_reply(c, xcb_get_property(c, 0, f, etendue, XCB_ATOM_CARDINAL, 0, 4), nullptr));
        return r && xcb_get_property_value_length(r.get()) > 0;
    }, 20000);
    xcb_disconnect(c);
    return venu;
}

bool pilote_x::attendre_programme(quint32 f) const
{
    // Two _NET_WM_PING messages, numbered 1 and 2, are sent straight to the program's window. The
    // program sends each back to the root, where this connection listens. Both answers, each
    // matched by number and window, must come within 20 s each.
    if (!attendre_gestionnaire())
        return false;
    xcb_connection_t *c = connecter();
    if (!c)
        return false;
    // The answers come to the root window, sent to those that watch its own
    // structure (as Qt sends them) or its children's.
    const uint32_t masque = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, racine_, XCB_CW_EVENT_MASK, &masque);
    const xcb_atom_t protocoles = atome(c, "WM_PROTOCOLS"), ping = atome(c, "_NET_WM_PING");
    bool repondu = true;
    for (uint32_t numero = 1; numero <= 2 && repondu; ++numero) {
        xcb_client_message_event_t m{};
        m.response_type = XCB_CLIENT_MESSAGE;
        m.format = 32;
        m.window = f;
        m.type = protocoles;
        m.data.data32[0] = ping;
        m.data.data32[1] = numero;  // a time the answer carries back
        m.data.data32[2] = f;
        xcb_send_event(c, 0, f, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char *>(&m));
        ::synchroniser(c);
        repondu = attendre([&] {
            bool vu = false;
            ::synchroniser(c);
            while (xcb_generic_event_t *e = xcb_poll_for_event(c)) {
                // The high bit marks events delivered by SendEvent, and the program's answer is
                // one of them.
                if ((e->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                    const auto *r = reinterpret_cast<xcb_client_message_event_t *>(e);
                    vu = vu || (r->type == protocoles && r->data.data32[0] == ping && r->data.data32[1] == numero
                                && r->data.data32[2] == f);
                }
                std::free(e);
            }
            return vu;
        }, 20000);
    }
    xcb_disconnect(c);
    return repondu;
}

// The window this one is transient for, or 0 when it has none.
quint32 pilote_x::transitoire_pour(quint32 f) const
{
    const auto r = tenir(xcb_get_property_reply(
        c_, xcb_get_property(c_, 0, f, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1), nullptr));
    if (!r || xcb_get_property_value_length(r.get()) != 4)
        return 0;
    return *static_cast<const quint32 *>(xcb_get_property_value(r.get()));
}

// The climb stops at the root's child: the manager's frame when there is one, else the window
// itself.
QRect pilote_x::cadre_exterieur(quint32 f) const
{
    xcb_window_t w = f;
    for (;;) {
        const auto r = tenir(xcb_query_tree_reply(c_, xcb_query_tree(c_, w), nullptr));
        if (!r || r->parent == racine_ || r->parent == XCB_NONE)
            break;
        w = r->parent;
    }
    return cadre(c_, racine_, w);
}

bool pilote_x::a_le_clavier(quint32 f) const
{
    const auto focus = tenir(xcb_get_input_focus_reply(c_, xcb_get_input_focus(c_), nullptr));
    if (!focus)
        return false;
    // Unlike focus_dans, this walk stops on None, PointerRoot and the root by name.
    for (xcb_window_t w = focus->focus; w != XCB_NONE && w != racine_ && w != XCB_INPUT_FOCUS_POINTER_ROOT;) {
        if (w == f)
            return true;
        const auto r = tenir(xcb_query_tree_reply(c_, xcb_query_tree(c_, w), nullptr));
        if (!r)
            return false;
        w = r->parent;
    }
    return false;
}

// Every viewable descendant of `f` is included, each clipped by the ancestors it lies in below
// `f`.
QList<QRect> pilote_x::parties_visibles(quint32 f) const
{
    QList<QRect> parties;
    parcourir(c_, racine_, f, {}, parties);
    return parties;
}

// SubstructureNotify on the root reports the maps of the root's children. The round trip makes
// every map after the constructor returns show up.
guet_fenetres::guet_fenetres() : c_(connecter())
{
    if (!c_)
        return;
    const xcb_window_t racine = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    const uint32_t masque = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(c_, racine, XCB_CW_EVENT_MASK, &masque);
    // Watching from here on.
    ::synchroniser(c_);
}

guet_fenetres::~guet_fenetres()
{
    if (c_)
        xcb_disconnect(c_);
}

// Queued events are drained, and map notices add up across calls. A window mapped twice is listed
// twice, and nothing is removed on unmap. With `bulles` false, override-redirect windows are left
// out.
QList<quint32> guet_fenetres::montrees(bool bulles)
{
    // Whatever the server did before this request, it has announced.
    ::synchroniser(c_);
    while (xcb_generic_event_t *e = xcb_poll_for_event(c_)) {
        if ((e->response_type & 0x7f) == XCB_MAP_NOTIFY) {
            const auto *m = reinterpret_cast<xcb_map_notify_event_t *>(e);
            montrees_.append(m->window);
            if (m->override_redirect)
                bulles_.append(m->window);
        }
        std::free(e);
    }
    if (bulles)
        return montrees_;
    QList<quint32> fenetres = montrees_;
    fenetres.removeIf([&](quint32 f) { return bulles_.contains(f); });
    return fenetres;
}

// The condition is checked before the deadline, so it runs at least once even with ms 0. Between
// checks, Qt events are handled for up to 20 ms and then the thread sleeps 20 ms.
bool attendre(const std::function<bool()> &condition, int ms)
{
    const QDeadlineTimer fin(ms);
    while (!condition()) {
        if (fin.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(20);
    }
    return true;
}

std::optional<fenetre_x> attendre_fenetre(const pilote_x &x, const QString &nom, int ms)
{
    std::optional<fenetre_x> f;
    // The last lookup stays in f, so a timeout leaves it empty.
    attendre([&] { return bool(f = x.fenetre(nom)); }, ms);
    return f;
}

bool attendre_changement(const pilote_x &x, const QImage &avant, const QRect &zone, int ms)
{
    // Any difference from `avant` counts as a change, whether a single pixel or the image's size.
    return attendre([&] { return x.capture(zone) != avant; }, ms);
}

bool attendre_stable(const pilote_x &x, const QRect &zone, int ms)
{
    // The zone is stable when two captures taken 150 ms apart are equal. Each poll therefore adds
    // 150 ms on top of attendre's own pause.
    QImage avant = x.capture(zone);
    return attendre(
        [&] {
            QThread::msleep(150);
            QImage maintenant = x.capture(zone);
            const bool stable = maintenant == avant;
            avant = std::move(maintenant);
            return stable;
        },
        ms);
}

// The topmost new window is chosen first. With ms 0, the list is checked once.
std::optional<fenetre_x> attendre_nouvelle_fenetre(const pilote_x &x, const QList<fenetre_x> &avant, int ms)
{
    std::optional<fenetre_x> nouvelle;
    attendre(
        [&] {
            const QList<fenetre_x> liste = x.fenetres();
            for (auto f = liste.crbegin(); f != liste.crend(); ++f)
                if (std::none_of(avant.cbegin(), avant.cend(), [&](const fenetre_x &a) { return a.id == f->id; })) {
                    nouvelle = *f;
                    return true;
                }
            return false;
        },
        ms);
    return nouvelle;
}

bool attendre_disparition(const pilote_x &x, const fenetre_x &f, int ms)
{
    // The window counts as gone once it is no longer among the mapped windows, whether it was
    // unmapped or destroyed.
    return attendre(
        [&] {
            const QList<fenetre_x> liste = x.fenetres();
            return std::none_of(liste.cbegin(), liste.cend(), [&](const fenetre_x &g) { return g.id == f.id; });
        },
        ms);
}

// Lists as text the non-empty parts that reach outside the window's rectangle. The result is empty
// when every part fits.
QString controles_hors_cadre(const pilote_x &x, const fenetre_x &f)
{
    const auto decrire = [](const QRect &r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    QStringList hors;
    for (const QRect &r : x.parties_visibles(f.id))
        if (!r.isEmpty() && !f.cadre.contains(r))
            hors << decrire(r);
    if (hors.isEmpty())
        return {};
    return QStringLiteral("fenêtre %1, hors d'elle : %2").arg(decrire(f.cadre), hors.join(QStringLiteral("; ")));
}

QRect dernier_controle(const pilote_x &x, const fenetre_x &f)
{
    const QList<QRect> parties = x.parties_visibles(f.id);
    QRect dernier;
    for (const QRect &r : parties) {
        // A control, not a box that holds others.
        const bool contenant = std::any_of(parties.cbegin(), parties.cend(),
                                           [&](const QRect &p) { return p != r && r.contains(p); });
        if (r.isEmpty() || contenant)
            continue;
        // The rectangle whose bottom-right corner has the largest x+y wins. For example, corners
        // (100,50) then (60,100) give d = (-40,50), whose sum is 10 > 0, so the second replaces
        // the first.
        const QPoint d = r.bottomRight() - dernier.bottomRight();
        if (dernier.isNull() || d.x() + d.y() > 0)
            dernier = r;
    }
    return dernier;
}

