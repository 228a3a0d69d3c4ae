#pragma once

#include <QList>
#include <QRect>

class QWidget;

// Where the controls stand, in reading order: rows from top to bottom, left to
// right in a row. A control belongs to the row of the first one above it when
// its top lies above that one's middle (buttons a few twips apart, or a list
// and the buttons beside its top, read as one row). Returns the indexes of
// `places` in that order; equal places keep their order.
QList<int> ordre_lecture(const QList<QRect> &places);

// Tab reaches the controls of the window `fenetre` in reading order, from
// where they stand in it; a list or a grid is one stop (its arrows inside it).
// The order follows the controls again each time the window is shown or
// resized, since some screens place them only then; a screen that builds
// controls once shown calls it again.
void tabulation_en_lecture(QWidget &fenetre);
