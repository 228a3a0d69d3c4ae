#include "porteur_mot.h"

#include <QApplication>
#include <QCursor>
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
}

void PorteurMot::annuler()
{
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
