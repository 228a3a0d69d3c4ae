#include "pointeur.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>

void montrer_sablier()
{
    QCursor *actuel = QApplication::overrideCursor();
    if (actuel && actuel->shape() == Qt::WaitCursor)
        return;
    pointeur_normal();
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void pointeur_normal()
{
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void attendre_ms(int millisecondes)
{
    QElapsedTimer horloge;
    horloge.start();
    while (horloge.elapsed() < millisecondes) {
        const qint64 reste = millisecondes - horloge.elapsed();
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, int(qMin<qint64>(reste, 10)));
        QThread::msleep(quint64(std::clamp<qint64>(reste, 0, 5)));
    }
}
