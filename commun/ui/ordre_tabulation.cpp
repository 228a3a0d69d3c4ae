/*
 * Sets a window's Tab order to reading order. It collects the window's own tab stops, sorts their
 * places into rows, and chains them one after another with setTabOrder. A filter parented to the
 * window repeats this after each show or resize, once the queued events have run.
 */
#include "ordre_tabulation.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>
#include <numeric>

QList<int> ordre_lecture(const QList<QRect> &places)
{
    QList<int> restants(places.size());
    // Indexes 0 to n-1, sorted by top; the stable sort keeps equal tops in their given order.
    std::iota(restants.begin(), restants.end(), 0);
    std::stable_sort(restants.begin(), restants.end(),
                     [&](int a, int b) { return places[a].top() < places[b].top(); });
    QList<int> ordre;
    while (!restants.isEmpty()) {
        // The highest left opens a row; those starting above its middle join it.
        const QRect &tete = places[restants.first()];
        // Example: a head with top 100 and height 30 has its middle at 115. A place with top 110
        // joins its row, and one with top 120 opens the next; being sorted by top, every place
        // before the first one past 115 joins.
        const int milieu = tete.top() + tete.height() / 2;
        auto fin = std::find_if(restants.begin(), restants.end(),
                                [&](int i) { return places[i].top() > milieu; });
        QList<int> rangee(restants.begin(), fin);
        restants.erase(restants.begin(), fin);
        // Within a row, ordered by left, with ties broken by top.
        std::stable_sort(rangee.begin(), rangee.end(), [&](int a, int b) {
            return places[a].left() != places[b].left() ? places[a].left() < places[b].left()
                                                        : places[a].top() < places[b].top();
        });
        ordre += rangee;
    }
    return ordre;
}

namespace {

// The controls Tab stops on: a list's or a box's own parts are the control's.
QList<QWidget *> arrets(QWidget &fenetre)
{
    QList<QWidget *> controles;
    for (QWidget *w : fenetre.findChildren<QWidget *>()) {
        // Skips controls of other windows, controls Tab never stops on, and controls whose focus
        // proxy stands for them.
        if (w->window() != &fenetre || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy())
            continue;
        bool partie = false;
        // A control inside a Tab-focusable ancestor is part of that ancestor's stop.
        for (QWidget *p = w->parentWidget(); p && p != &fenetre && !partie; p = p->parentWidget())
            partie = (p->focusPolicy() & Qt::TabFocus) != 0;
        if (!partie)
            controles.append(w);
    }
    return controles;
}

void ordonner(QWidget &fenetre)
{
    const QList<QWidget *> controles = arrets(fenetre);
    QList<QRect> places;
    for (QWidget *w : controles)
        places.append(QRect(w->mapTo(&fenetre, QPoint(0, 0)), w->size()));
    QWidget *precedent = nullptr;
    for (int i : ordre_lecture(places)) {
        if (precedent)
            QWidget::setTabOrder(precedent, controles[i]);
        precedent = controles[i];
    }
}

class tabulation : public QObject
{
public:
    explicit tabulation(QWidget &fenetre) : QObject(&fenetre), fenetre_(fenetre)
    {
        setObjectName(QStringLiteral("tabulation_en_lecture"));
        fenetre.installEventFilter(this);
        ordonner(fenetre);
    }

protected:
    bool eventFilter(QObject *objet, QEvent *e) override
    {
        // Once the screen has placed its controls for its new size.
        if (objet == &fenetre_ && (e->type() == QEvent::Show || e->type() == QEvent::Resize) && !en_attente_) {
            // Several show or resize events arriving before the queued call collapse into a single
            // reordering.
            en_attente_ = true;
            QMetaObject::invokeMethod(this, [this] {
                en_attente_ = false;
                ordonner(fenetre_);
            }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    QWidget &fenetre_;
    bool en_attente_ = false;
};

} // namespace

void tabulation_en_lecture(QWidget &fenetre)
{
    // A window that already has the filter is reordered at once instead of getting a second
    // filter.
    for (QObject *enfant : fenetre.children())
        if (dynamic_cast<tabulation *>(enfant)) {
            ordonner(fenetre);
            return;
        }
    // Parented to the window, so it is deleted along with the window.
    new tabulation(fenetre);
}
