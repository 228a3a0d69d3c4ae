#include "porteur_mot.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

PorteurMot::PorteurMot(QObject *parent) : QObject(parent) {}

PorteurMot::~PorteurMot()
{
    annuler();
    avaler_relache_ = false;
    suivre_filtre();
}

// Watches the whole application's mouse only while a word is carried or its
// dropping click is not over.
void PorteurMot::suivre_filtre()
{
    const bool voulu = porte_ || avaler_relache_;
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

bool PorteurMot::eventFilter(QObject *objet, QEvent *evenement)
{
    // Moves without a button reach the window, not the widgets that do not
    // track the mouse: the widget under the pointer is looked up.
    if (porte_) {
        switch (evenement->type()) {
        case QEvent::MouseMove:
            survoler(QApplication::widgetAt(static_cast<QMouseEvent *>(evenement)->globalPosition().toPoint()));
            break;
        case QEvent::Leave:
            // The pointer left one of the program's windows.
            if (!objet->isWidgetType())
                survoler(nullptr);
            break;
        default:
            break;
        }
    }
    if (!objet->isWidgetType())
        return false;
    switch (evenement->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        // The first widget that receives the press is the one under the pointer.
        if (porte_) {
            avaler_relache_ = true;
            deposer(static_cast<QWidget *>(objet));
            return true;
        }
        return false;
    case QEvent::MouseButtonRelease:
        if (avaler_relache_) {
            avaler_relache_ = false;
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
