#include "attente.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>

void attendre_jusqu_a(const std::function<bool()> &fini, qint64 max_ms)
{
    constexpr qint64 pas_ms = 5;
    QElapsedTimer horloge;
    horloge.start();
    while (!fini()) {
        const qint64 reste = max_ms - horloge.elapsed();
        if (reste <= 0)
            break;
        if (QCoreApplication::instance())
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, int(std::min(reste, 2 * pas_ms)));
        QThread::msleep(quint64(std::clamp<qint64>(reste, 0, pas_ms)));
    }
    // The GLib event loop leaves the input held back meanwhile queued until the
    // next window event: wake it so a click made during the wait is handled now.
    if (auto *boucle = QAbstractEventDispatcher::instance())
        boucle->wakeUp();
}

void attendre_ms(int millisecondes)
{
    attendre_jusqu_a([] { return false; }, millisecondes);
}
