#include "porteur_mot.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QWindow>

PorteurMot::PorteurMot(QObject *parent) : QObject(parent) {}

PorteurMot::~PorteurMot()
{
    annuler();
    bouton_depot_ = bouton_double_ = Qt::NoButton;
    suivre_filtre();
}

// Watches the whole application's mouse only while a word is carried, or
// until the press after the dropping click.
void PorteurMot::suivre_filtre()
{
    const bool voulu = porte_ || bouton_depot_ != Qt::NoButton || bouton_double_ != Qt::NoButton;
    if (voulu == filtre_)
        return;
    filtre_ = voulu;
    if (voulu)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

void PorteurMot::porter(QWidget *source, const QPixmap &icone, QPoint point_actif)
{
    if (porte_)
        QGuiApplication::restoreOverrideCursor();
    porte_ = true;
    source_ = source;
    QGuiApplication::setOverrideCursor(icone.isNull() ? QCursor(Qt::DragMoveCursor)
                                                      : QCursor(icone, point_actif.x(), point_actif.y()));
    suivre_filtre();
    survoler(QApplication::widgetAt(QCursor::pos()));
}

void PorteurMot::survoler(QWidget *cible)
{
    if (cible == survol_)
        return;
    if (QPointer<QWidget> ancien = survol_) {
        survol_.clear();
        emit quitte(ancien);
    }
    survol_ = cible;
    if (cible)
        emit entre(cible);
}

void PorteurMot::annuler()
{
    survoler(nullptr);
    if (porte_) {
        porte_ = false;
        QGuiApplication::restoreOverrideCursor();
    }
    source_.clear();
    suivre_filtre();
}

void PorteurMot::deposer(QWidget *cible)
{
    if (!porte_)
        return;
    QPointer<QWidget> source = source_;
    annuler();
    emit depose(source, cible);
}

namespace {

// The widget a mouse event at `position` of `objet` (a window or a widget) is
// over, found as the window hands its events out: from the window's own
// widgets, not from the screen's windows.
QWidget *widget_sous(QObject *objet, QPointF position)
{
    QWidget *haut = nullptr;
    QPoint point = position.toPoint();
    if (objet->isWidgetType()) {
        auto *w = static_cast<QWidget *>(objet);
        haut = w->window();
        point = w->mapTo(haut, point);
    } else if (auto *fenetre = qobject_cast<QWindow *>(objet)) {
        haut = QWidget::find(fenetre->winId());
    }
    if (!haut)
        return nullptr;
    QWidget *enfant = haut->childAt(point);
    return enfant ? enfant : haut;
}

} // namespace

bool PorteurMot::eventFilter(QObject *objet, QEvent *evenement)
{
    switch (evenement->type()) {
    case QEvent::Leave:
        // The pointer left one of the program's windows.
        if (porte_ && !objet->isWidgetType())
            survoler(nullptr);
        return false;
    case QEvent::MouseMove:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
        break;
    default:
        return false;
    }
    const auto *souris = static_cast<QMouseEvent *>(evenement);
    // The window sees each press and release before its widgets do, and sees
    // them all: the dropping click is taken there, so which widget it would
    // have reached, and what the drop does to that widget, do not matter.
    // Events sent straight to a widget are taken where they arrive.
    switch (evenement->type()) {
    case QEvent::MouseMove:
        // Moves without a button reach the window, not the widgets that do
        // not track the mouse.
        if (porte_)
            survoler(widget_sous(objet, souris->position()));
        return false;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        if (porte_) {
            bouton_depot_ = bouton_double_ = souris->button();
            deposer(objet->isWidgetType() ? static_cast<QWidget *>(objet) : widget_sous(objet, souris->position()));
            return true;
        }
        if (bouton_double_ != Qt::NoButton) {
            // The second press of a double click begun by the dropping click
            // (the window marks it so), or the double click sent alone: kept
            // from the widgets, with its release.
            const bool suite = souris->button() == bouton_double_
                               && (evenement->type() == QEvent::MouseButtonDblClick
                                   || souris->flags().testFlag(Qt::MouseEventCreatedDoubleClick));
            bouton_double_ = Qt::NoButton;
            if (suite) {
                if (evenement->type() == QEvent::MouseButtonPress)
                    bouton_depot_ = souris->button();
                suivre_filtre();
                return true;
            }
            suivre_filtre();
        }
        if (bouton_depot_ == Qt::NoButton)
            return false;
        // The double click reported after a press kept here.
        if (evenement->type() == QEvent::MouseButtonDblClick && souris->button() == bouton_depot_)
            return true;
        // A new press of that button, or one while it is up: its release
        // never came here (a modal window took it), and no later release is
        // taken for it.
        if (souris->button() == bouton_depot_ || !(souris->buttons() & bouton_depot_)) {
            bouton_depot_ = Qt::NoButton;
            suivre_filtre();
        }
        return false;
    case QEvent::MouseButtonRelease:
        if (bouton_depot_ != Qt::NoButton && souris->button() == bouton_depot_) {
            bouton_depot_ = Qt::NoButton;
            suivre_filtre();
            return true;
        }
        return false;
    default:
        return false;
    }
}

QString mot_porte(const QWidget *source)
{
    if (!source)
        return {};
    const QVariant mot = source->property("mot_porte");
    if (mot.isValid())
        return mot.toString();
    if (const auto *l = qobject_cast<const QLabel *>(source))
        return l->text();
    if (const auto *e = qobject_cast<const QLineEdit *>(source))
        return e->text();
    return {};
}
