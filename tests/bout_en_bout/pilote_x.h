#pragma once

// Drives the built programs as a user does, through the X server only: the
// pointer and the keys by XTest, what is shown read back from the server
// (its windows and their geometry, the screen's pixels). Nothing here reaches
// into a program.

#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

struct xcb_connection_t;

// A top-level window as the server has it, in screen coordinates, with the
// process that made it (0 when it does not say).
struct fenetre_x {
    quint32 id = 0;
    QString nom;
    QRect cadre;
    qint64 processus = 0;
};

// The two names of a window that window managers read for its title bar:
// `_NET_WM_NAME` (UTF-8), shown in preference, and the older `WM_NAME`; each
// empty when the window has none.
struct noms_fenetre_x {
    QString net_wm_name;
    QString wm_name;
};

class pilote_x
{
public:
    pilote_x();  // on $DISPLAY
    ~pilote_x();
    pilote_x(const pilote_x &) = delete;
    pilote_x &operator=(const pilote_x &) = delete;

    bool connecte() const { return c_ != nullptr; }
    // A window manager (openbox) frames the windows: `fenetres()` still gives
    // the programs' own windows, inside their frames.
    bool sous_gestionnaire() const { return gestionnaire_; }
    QSize taille_ecran() const;

    // The pointer goes from where it is to `p` in small steps, as a hand moves it.
    void aller(QPoint p);
    void appuyer(int bouton = 1);
    void relacher(int bouton = 1);
    // Goes to `p`, presses, releases.
    void cliquer(QPoint p, int bouton = 1);
    // A key pressed and released, by its keysym (XK_Return is 0xff0d...),
    // while the modifier `modificateur` (a keysym: XK_Control_L...) is held.
    // Sent once the window that should take it holds the keyboard focus
    // (`attendre_focus`).
    void touche(quint32 keysym, quint32 modificateur = 0);
    // Each character of `texte` typed (those of Latin-1, whose keysym is their code).
    void taper(const QString &texte);

    // The screen's pixels (the whole screen when `zone` is empty).
    QImage capture(const QRect &zone = {}) const;
    // Mapped top-level windows, lowest first.
    QList<fenetre_x> fenetres() const;
    // The newest mapped top-level whose name is `nom`.
    std::optional<fenetre_x> fenetre(const QString &nom) const;
    // Both names of the window `f`.
    noms_fenetre_x noms(quint32 f) const;
    // The part of each mapped window inside `f` that can be seen, clipped by its
    // ancestors below `f`, in screen coordinates (controls are windows of their
    // own when the program runs with QT_USE_NATIVE_WINDOWS).
    QList<QRect> parties_visibles(quint32 f) const;

    // What a task bar asks the window manager for `f`: its close, its minimising.
    void demander_fermeture(quint32 f);
    void demander_reduction(quint32 f);
    // The window `f` stands above for the window manager (WM_TRANSIENT_FOR), 0 when none.
    quint32 transitoire_pour(quint32 f) const;
    // The window manager's frame around `f` (its title bar and border), in
    // screen coordinates: `f`'s own rectangle when nothing frames it.
    QRect cadre_exterieur(quint32 f) const;
    // The keys go to `f` or to a window inside it (the server's input focus).
    bool a_le_clavier(quint32 f) const;

    // The window that takes the keys, as a window manager sees it: the topmost
    // mapped top-level (its program's window under a manager), a menu or a
    // tooltip left aside; 0 when none.
    quint32 fenetre_des_touches() const;
    // Whether the keyboard focus is in `f` (on it or on one of its controls).
    bool focus_dans(quint32 f) const;
    // Waits until the window that takes the keys holds the focus. With no
    // window manager nobody else gives it (a program asks for it with a time
    // the server may refuse), so it is given here as a manager gives it to a
    // window just mapped; under a manager, its own. Whether it came.
    bool attendre_focus(int ms = 20000);

    // The window manager has handled every event sent to it so far (a key it
    // binds, a task bar's request): asked for a window's frame sizes, it has
    // answered. Nothing to wait for when none runs.
    bool attendre_gestionnaire() const;
    // The program of the window `f` has handled every event sent to it so far,
    // the window manager's too: it answered a ping twice (the second after
    // what it queued for itself on the first). Where a step must change
    // nothing, the test looks once this came.
    bool attendre_programme(quint32 f) const;

    // Every request sent has been handled by the server.
    void synchroniser() const;

private:
    void mouvement(QPoint p);
    quint8 code_touche(quint32 keysym, bool *majuscule) const;

    xcb_connection_t *c_ = nullptr;
    quint32 racine_ = 0;
    bool gestionnaire_ = false;
    quint32 base_gestionnaire_ = 0;
    QPoint pointeur_;
    quint32 sans_focus_ = 0;  // a window the manager did not give the focus to: not waited for again
};

// The top-level windows the server maps from the moment this is made, as it
// announces them: a window mapped for a moment and gone is seen too.
class guet_fenetres
{
public:
    guet_fenetres();  // on $DISPLAY
    ~guet_fenetres();
    guet_fenetres(const guet_fenetres &) = delete;
    guet_fenetres &operator=(const guet_fenetres &) = delete;

    bool connecte() const { return c_ != nullptr; }
    // The windows mapped so far, each time it was mapped; without `bulles`, a
    // menu's or a tooltip's left aside (those a window manager never frames).
    QList<quint32> montrees(bool bulles = true);

private:
    xcb_connection_t *c_ = nullptr;
    QList<quint32> montrees_;
    QList<quint32> bulles_;
};

// Waits for `condition`, keeping the test's own events going, up to `ms`
// milliseconds (generous: the programs may run under a sanitizer on a loaded
// machine). Whether it came.
bool attendre(const std::function<bool()> &condition, int ms = 60000);

// Waits for a top-level window named `nom` to be mapped.
std::optional<fenetre_x> attendre_fenetre(const pilote_x &x, const QString &nom, int ms = 60000);

// Waits for a top-level window that is not one of `avant` to be mapped (the newest).
std::optional<fenetre_x> attendre_nouvelle_fenetre(const pilote_x &x, const QList<fenetre_x> &avant, int ms = 60000);

// Waits for the window `f` to be unmapped or destroyed.
bool attendre_disparition(const pilote_x &x, const fenetre_x &f, int ms = 60000);

// The controls of `f` that reach outside it, written out with the window's
// frame; empty when every control lies inside its window.
QString controles_hors_cadre(const pilote_x &x, const fenetre_x &f);

// The visible part of the control of `f` that lies furthest down and right
// (the "Ok" of a window, the last answer of a message box).
QRect dernier_controle(const pilote_x &x, const fenetre_x &f);

// Waits until the screen in `zone` holds still: two looks a little apart see
// the same pixels (a window just mapped may still be painting).
bool attendre_stable(const pilote_x &x, const QRect &zone = {}, int ms = 60000);

// Waits until the screen in `zone` is no longer `avant`.
bool attendre_changement(const pilote_x &x, const QImage &avant, const QRect &zone = {}, int ms = 60000);
