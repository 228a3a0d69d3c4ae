#include "liste_sans_choix.h"

#include <QListWidget>

void remplir_sans_choix(QListWidget *liste, const QStringList &entrees)
{
    liste->clear();
    liste->addItems(entrees);
    // Set through the view, an empty current index is one the view was given:
    // its focus-in no longer puts the first entry in its place.
    liste->setCurrentIndex(QModelIndex());
    liste->clearSelection();
}
