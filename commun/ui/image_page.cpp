/*
 * Handles mouse events on a page picture: a release toggles the zoom through the callback and is
 * consumed, a move resets the pointer, and every other event passes through.
 */
#include "image_page.h"

#include "pointeur.h"

#include <QEvent>
#include <QWidget>

bool souris_sur_image_page(QWidget *image, QEvent *e, bool sans_image, const std::function<void()> &basculer_image)
{
    if (e->type() == QEvent::MouseButtonRelease) {
        basculer_image();
        return true;
    }
    if (e->type() == QEvent::MouseMove) {
        pointeur_normal();
        image->setCursor(sans_image ? Qt::ArrowCursor : Qt::SizeAllCursor);
    }
    return false;
}
