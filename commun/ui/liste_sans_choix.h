#pragma once

#include <QStringList>

class QListWidget;

// A pick list filled with `entrees`, none of them chosen: no entry current nor
// selected. The focus arriving later (the window activated, the list shown)
// leaves it so, where by default it makes the first entry current and the
// style draws it framed as if picked. A click or a key still picks one.
void remplir_sans_choix(QListWidget *liste, const QStringList &entrees);
