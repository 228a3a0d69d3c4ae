/*
 * Sets and clears the application's wait cursor, leaving at most one override cursor in place.
 */
#include "pointeur.h"

#include <QApplication>


void montrer_sablier()
{
    QCursor *actuel = QApplication::overrideCursor();
    // Repeated calls while waiting keep that single override.
    if (actuel && actuel->shape() == Qt::WaitCursor)
        return;
    pointeur_normal();
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

void pointeur_normal()
{
    // Pops every override, including ones set elsewhere.
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}
