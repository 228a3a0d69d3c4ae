#pragma once

#include <functional>

class QEvent;
class QWidget;

// The page picture of the reading screen and of the exercise page: a release
// over it zooms it in or out; hovering shows the move pointer while a picture
// is there. True when the event was used.
bool souris_sur_image_page(QWidget *image, QEvent *e, const std::function<void()> &basculer_image);
