#include "indications_fenetre.h"

#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <array>
#include <cstdlib>
#include <cstring>

namespace {

// The Motif hints' fields (flags, functions, decorations, input mode, status).
enum : uint32_t {
    mwm_fonctions = 1u << 0,
    mwm_decorations = 1u << 1,
    mwm_fonction_deplacer = 1u << 2,
    mwm_fonction_fermer = 1u << 5,
    mwm_decor_bord = 1u << 1,
    mwm_decor_titre = 1u << 3,
    mwm_decor_menu = 1u << 4,
};
using indications_motif = std::array<uint32_t, 5>;

void ecrire_indications(QWidget &fenetre, const indications_motif &valeurs)
{
    const auto *x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t *c = x11 ? x11->connection() : nullptr;
    if (!c || !fenetre.isWindow())
        return;
    const char nom[] = "_MOTIF_WM_HINTS";
    xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(nom)), nom), nullptr);
    const xcb_atom_t atome = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    if (atome == XCB_ATOM_NONE)
        return;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(fenetre.winId()), atome, atome, 32,
                        uint32_t(valeurs.size()), valeurs.data());
    xcb_flush(c);
}

// Writes the hints at each show, after Qt's own and before the map; with
// `revenir`, a window the manager minimised comes back at once.
class indications : public QObject
{
public:
    indications(QWidget &fenetre, indications_motif valeurs, bool revenir)
        : QObject(&fenetre), fenetre_(fenetre), valeurs_(valeurs), revenir_(revenir)
    {
        fenetre.installEventFilter(this);
        if (fenetre.testAttribute(Qt::WA_WState_Created))
            ecrire_indications(fenetre, valeurs_);
    }

protected:
    bool eventFilter(QObject *objet, QEvent *e) override
    {
        if (objet != &fenetre_)
            return false;
        if (e->type() == QEvent::Show)
            ecrire_indications(fenetre_, valeurs_);
        else if (revenir_ && e->type() == QEvent::WindowStateChange && fenetre_.isMinimized())
            QTimer::singleShot(0, this, [this] {
                if (!fenetre_.isMinimized())
                    return;
                fenetre_.showNormal();
                fenetre_.raise();
                fenetre_.activateWindow();
            });
        return false;
    }

private:
    QWidget &fenetre_;
    indications_motif valeurs_;
    bool revenir_;
};

} // namespace

void sans_boutons_de_fenetre(QWidget &fenetre)
{
    new indications(fenetre, {mwm_fonctions | mwm_decorations, mwm_fonction_deplacer, mwm_decor_bord, 0, 0}, false);
}

void boite_sans_reduction(QWidget &boite)
{
    new indications(boite,
                    {mwm_fonctions | mwm_decorations, mwm_fonction_deplacer | mwm_fonction_fermer,
                     mwm_decor_bord | mwm_decor_titre | mwm_decor_menu, 0, 0},
                    true);
}
