#pragma once

#include <functional>

class QEvent;
class QWidget;

// The page picture of a screen: a release over it zooms it in or out; hovering
// shows the move pointer while there is a picture (`sans_image` false). True
// when the event was used.
bool souris_sur_image_page(QWidget *image, QEvent *e, bool sans_image, const std::function<void()> &basculer_image);
