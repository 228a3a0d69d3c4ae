#include "indications_fenetre.h"

#include "connexion_x.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

// The Motif hints' fields (flags, functions, decorations, input mode, status).
enum : uint32_t {
    mwm_fonctions = 1u << 0,
    mwm_decorations = 1u << 1,
    mwm_fonction_redimensionner = 1u << 1,
    mwm_fonction_deplacer = 1u << 2,
    mwm_fonction_agrandir = 1u << 4,
    mwm_fonction_fermer = 1u << 5,
    mwm_decor_bord = 1u << 1,
    mwm_decor_poignees = 1u << 2,
    mwm_decor_titre = 1u << 3,
    mwm_decor_menu = 1u << 4,
};
using indications_motif = std::array<uint32_t, 5>;

// Every function a window manager offers but minimise.
constexpr uint32_t fonctions_sans_reduction =
    mwm_fonction_redimensionner | mwm_fonction_deplacer | mwm_fonction_agrandir | mwm_fonction_fermer;

const char nom_indications[] = "indications_fenetre";
const char nom_fenetres_au_dessus[] = "fenetres_au_dessus";

void ecrire_indications(QWidget &fenetre, const indications_motif &valeurs)
{
    xcb_connection_t *c = connexion_x();
    if (!c || !fenetre.isWindow())
        return;
    const xcb_atom_t motif = atome_x(c, "_MOTIF_WM_HINTS");
    if (motif == XCB_ATOM_NONE)
        return;
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, xcb_window_t(fenetre.winId()), motif, motif, 32,
                        uint32_t(valeurs.size()), valeurs.data());
    xcb_flush(c);
}

// Out of the task bar, written into the state of the window before its map:
// Qt adds its own states to those it finds there, and the manager reads them
// when it maps the window.
void ecrire_hors_barre(QWidget &fenetre)
{
    xcb_connection_t *c = connexion_x();
    if (!c)
        return;
    const xcb_atom_t etat = atome_x(c, "_NET_WM_STATE");
    const xcb_atom_t hors_barre = atome_x(c, "_NET_WM_STATE_SKIP_TASKBAR");
    if (etat == XCB_ATOM_NONE || hors_barre == XCB_ATOM_NONE)
        return;
    const xcb_window_t f = xcb_window_t(fenetre.winId());
    xcb_get_property_reply_t *r =
        xcb_get_property_reply(c, xcb_get_property(c, 0, f, etat, XCB_ATOM_ATOM, 0, 1024), nullptr);
    std::vector<xcb_atom_t> etats;
    if (r && r->format == 32 && r->type == XCB_ATOM_ATOM) {
        const auto *a = static_cast<const xcb_atom_t *>(xcb_get_property_value(r));
        etats.assign(a, a + xcb_get_property_value_length(r) / 4);
    }
    std::free(r);
    if (std::find(etats.cbegin(), etats.cend(), hors_barre) != etats.cend())
        return;
    etats.push_back(hors_barre);
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, f, etat, XCB_ATOM_ATOM, 32, uint32_t(etats.size()), etats.data());
    xcb_flush(c);
}

// A minimised window brought back as it was (a maximised screen stays
// maximised), above the others and active, once the manager's change is told.
void faire_revenir(QWidget &fenetre)
{
    QTimer::singleShot(0, &fenetre, [f = QPointer<QWidget>(&fenetre)] {
        if (!f || !f->isVisible() || !f->isMinimized())
            return;
        f->setWindowState(f->windowState() & ~Qt::WindowMinimized);
        f->raise();
        f->activateWindow();
    });
}

// Writes the hints at each show, after Qt's own and before the map; with
// `revenir`, a window the manager minimised comes back at once.
class indications : public QObject
{
public:
    indications(QWidget &fenetre, indications_motif valeurs, bool revenir)
        : QObject(&fenetre), fenetre_(fenetre), valeurs_(valeurs), revenir_(revenir)
    {
        setObjectName(QLatin1String(nom_indications));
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
            faire_revenir(fenetre_);
        return false;
    }

private:
    QWidget &fenetre_;
    indications_motif valeurs_;
    bool revenir_;
};

// A dialog or a tool window with a parent: Qt makes it transient for the
// parent's window (a popup, a tooltip or a window of its own is none).
bool au_dessus_d_une_autre(const QWidget &w)
{
    return w.isWindow() && w.parentWidget() && (w.windowType() == Qt::Dialog || w.windowType() == Qt::Tool);
}

// The Motif hints of a window shown over another when Qt leaves every function
// to the manager: Qt's decorations, every function but minimise. None when the
// kit gave the window hints of its own, or when Qt names its functions (a close
// button asked for), minimise then left out unless asked.
std::optional<indications_motif> motif_au_dessus(const QWidget &w)
{
    if (w.findChild<QObject *>(QLatin1String(nom_indications), Qt::FindDirectChildrenOnly))
        return std::nullopt;
    const Qt::WindowFlags f = w.windowFlags();
    const bool titre = !(f & Qt::FramelessWindowHint) && !((f & Qt::CustomizeWindowHint) && !(f & Qt::WindowTitleHint));
    if (titre && (f & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint)))
        return std::nullopt;
    const uint32_t decorations = titre ? mwm_decor_bord | mwm_decor_poignees | mwm_decor_titre
            | (f & Qt::WindowSystemMenuHint ? uint32_t(mwm_decor_menu) : 0u)
                                       : 0u;
    return indications_motif{mwm_fonctions | mwm_decorations, fonctions_sans_reduction, decorations, 0, 0};
}

class fenetres_au_dessus : public QObject
{
public:
    explicit fenetres_au_dessus(QObject *application) : QObject(application)
    {
        setObjectName(QLatin1String(nom_fenetres_au_dessus));
        application->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objet, QEvent *e) override
    {
        if ((e->type() != QEvent::Show && e->type() != QEvent::WindowStateChange) || !objet->isWidgetType())
            return false;
        auto &w = static_cast<QWidget &>(*objet);
        if (!au_dessus_d_une_autre(w))
            return false;
        if (e->type() == QEvent::Show) {
            if (const auto motif = motif_au_dessus(w))
                ecrire_indications(w, *motif);
            ecrire_hors_barre(w);
        } else if (w.isMinimized()) {
            faire_revenir(w);
        }
        return false;
    }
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

void sans_reduction(QWidget &fenetre)
{
    new indications(fenetre, {mwm_fonctions | mwm_decorations, fonctions_sans_reduction, 0, 0, 0}, false);
}

void indiquer_fenetres_au_dessus()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (application
        && !application->findChild<QObject *>(QLatin1String(nom_fenetres_au_dessus), Qt::FindDirectChildrenOnly))
        new fenetres_au_dessus(application);
}
