/*
 * Gives each screen a child voie_sortie object that holds its way out, its Escape shortcut and a
 * filter on its Close and Hide events. A panel holds a retour_panneau child, which Escape takes
 * instead while the panel is shown. The free functions find these helpers among the screen's
 * children, so donner_sortie and sans_sortie delete any previous road first and a screen keeps
 * one. Before a screen closes itself, it closes the windows parented under it, highest first.
 */
#include "sortie.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeySequence>
#include <QPointer>
#include <QShortcut>
#include <QTimer>
#include <QWidget>

namespace {

// Held by a panel: its way back.
class retour_panneau : public QObject
{
public:
    retour_panneau(QWidget &panneau, std::function<void()> retour)
        : QObject(&panneau), panneau_(panneau), retour_(std::move(retour))
    {
    }

    // A panel that is hidden, or that now lies in another window, is passed over.
    bool montre_sur(const QWidget &ecran) const { return panneau_.isVisible() && panneau_.window() == &ecran; }
    void prendre() { retour_(); }

private:
    QWidget &panneau_;
    std::function<void()> retour_;
};

// Held by the screen: its road, Escape's shortcut, and the filter that turns the
// window manager's close into the road.
class voie_sortie : public QObject
{
public:
    // Parented to the screen, so it is deleted with it.
    voie_sortie(QWidget &ecran, std::function<void()> sortie, echap touche)
        : QObject(&ecran), ecran_(ecran), sortie_(std::move(sortie))
    {
        setObjectName(QStringLiteral("voie_sortie"));
        ecran.installEventFilter(this);
        if (touche == echap::sort) {
            auto *raccourci = new QShortcut(QKeySequence(Qt::Key_Escape), &ecran);
            // Only while the screen's window is active.
            raccourci->setContext(Qt::WindowShortcut);
            connect(raccourci, &QShortcut::activated, this, &voie_sortie::echap);
        }
    }

    // With no function, the screen closes, unless its road was shut, in which case nothing
    // happens.
    void prendre()
    {
        if (sortie_)
            sortie_();
        else if (!ferme_)
            ecran_.close();
    }

    // A panel shown over the screen goes back first, the last made the highest.
    void echap()
    {
        QList<retour_panneau *> panneaux;
        for (QObject *o : ecran_.findChildren<QObject *>())
            if (auto *p = dynamic_cast<retour_panneau *>(o))
                panneaux.append(p);
        // Walked from the end of the list; only the first panel found shown on this screen goes
        // back, one per press.
        for (auto p = panneaux.crbegin(); p != panneaux.crend(); ++p)
            if ((*p)->montre_sur(ecran_)) {
                (*p)->prendre();
                return;
            }
        prendre();
    }

    void fermer_la_voie() { ferme_ = true; sortie_ = nullptr; }

protected:
    bool eventFilter(QObject *objet, QEvent *e) override
    {
        if (objet != &ecran_)
            return false;
        // A hide the program asked for hands the keys to the window below.
        if (e->type() == QEvent::Hide && !e->spontaneous())
            rendre_la_main_dessous(ecran_);
        if (e->type() != QEvent::Close)
            return false;
        auto *fermeture = static_cast<QCloseEvent *>(e);
        // A spontaneous close comes from the window system. On a shut road it is swallowed and
        // nothing else happens.
        if (fermeture->spontaneous()) {
            // The window manager's: the screen's own road instead, once this
            // event is over (the road may ask a question).
            fermeture->ignore();
            if (!ferme_)
                QMetaObject::invokeMethod(this, &voie_sortie::prendre, Qt::QueuedConnection);
            return true;
        }
        // A close the program asked for proceeds only when every window shown over the screen
        // went; one that refuses keeps the screen open too.
        if (!fermer_fenetres_au_dessus(ecran_)) {
            fermeture->ignore();
            return true;
        }
        return false;
    }

private:
    QWidget &ecran_;
    std::function<void()> sortie_;
    bool ferme_ = false;
};

voie_sortie *voie_de(QWidget &ecran)
{
    // Only direct children are searched.
    for (QObject *enfant : ecran.children())
        if (auto *voie = dynamic_cast<voie_sortie *>(enfant))
            return voie;
    return nullptr;
}

// The visible windows whose parent is `ecran` or one of its controls.
QList<QWidget *> fenetres_de(QWidget &ecran)
{
    QList<QWidget *> liste;
    // findChildren goes through all descendants, but only windows whose parent lies in the screen
    // itself are kept. A window opened over one of these belongs to that window instead and is
    // closed by its close.
    for (QWidget *w : ecran.findChildren<QWidget *>())
        if (w->isWindow() && w->isVisible() && w->parentWidget() && w->parentWidget()->window() == &ecran)
            liste.append(w);
    return liste;
}

} // namespace

void donner_sortie(QWidget &ecran, std::function<void()> sortie, echap touche)
{
    delete voie_de(ecran);
    new voie_sortie(ecran, std::move(sortie), touche);
}

void sans_sortie(QWidget &ecran)
{
    // A shut road: no function and no Escape shortcut, and the filter swallows the window
    // manager's close.
    delete voie_de(ecran);
    (new voie_sortie(ecran, nullptr, echap::ne_sort_pas))->fermer_la_voie();
}

void donner_retour(QWidget &panneau, std::function<void()> retour)
{
    new retour_panneau(panneau, std::move(retour));
}

void sortir(QWidget &ecran)
{
    if (voie_sortie *voie = voie_de(ecran))
        voie->prendre();
    else
        ecran.close();
}

void rendre_la_main_dessous(QWidget &fenetre)
{
    QWidget *parent = fenetre.parentWidget();
    if (!parent)
        return;
    QPointer<QWidget> dessous = parent->window();
    // Deferred to a later pass of the event loop. Guarded by dessous, so nothing runs if the
    // window below is deleted first.
    QTimer::singleShot(0, dessous, [dessous] {
        const QWidget *active = QApplication::activeWindow();
        // Only when no visible window is active, so a window that already took the keys keeps
        // them.
        if (dessous && dessous->isVisible() && (!active || !active->isVisible()))
            dessous->activateWindow();
    });
}

bool fermer_fenetres_au_dessus(QWidget &ecran)
{
    // The last shown lies highest: closed first. Each closes those over it.
    const QList<QWidget *> fenetres = fenetres_de(ecran);
    for (auto f = fenetres.crbegin(); f != fenetres.crend(); ++f) {
        // A close can delete windows in the list, this one included. The screen stays only when a
        // close refused and its window still exists and is shown.
        QPointer<QWidget> fenetre = *f;
        if (fenetre && fenetre->isVisible() && !fenetre->close() && fenetre && fenetre->isVisible())
            return false;
    }
    return true;
}
