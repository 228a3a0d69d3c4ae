/*
 * Holds the name of a drawing and paints it over the label's whole rectangle, but only while no
 * picture is set.
 */
#include "etiquette_dessin.h"

#include "dessins.h"

#include <QPaintEvent>
#include <QPainter>

void etiquette_dessin::peindre(const QString &nom)
{
    // The same name again queues no repaint.
    if (nom == nom_)
        return;
    nom_ = nom;
    update();
}

void etiquette_dessin::paintEvent(QPaintEvent *e)
{
    if (nom_.isEmpty() || !pixmap().isNull()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter peintre(this);
    peintre.setClipRegion(e->region());
    peindre_dessin(peintre, nom_, rect());
}
