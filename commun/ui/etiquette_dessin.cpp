#include "etiquette_dessin.h"

#include "dessins.h"

#include <QPaintEvent>
#include <QPainter>

void etiquette_dessin::peindre(const QString &nom)
{
    if (nom == m_nom)
        return;
    m_nom = nom;
    update();
}

void etiquette_dessin::paintEvent(QPaintEvent *e)
{
    if (m_nom.isEmpty() || !pixmap().isNull()) {
        QLabel::paintEvent(e);
        return;
    }
    QPainter peintre(this);
    peintre.setClipRegion(e->region());
    peindre_dessin(peintre, m_nom, rect());
}
