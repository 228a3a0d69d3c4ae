#include "dessins.h"

#include "mesures.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

static void charger_ressources_ui()
{
    // Resources of a static library are only registered when asked for.
    static bool charge = false;
    if (!charge) {
        Q_INIT_RESOURCE(dessins_ui);
        charge = true;
    }
}

static QString chemin(const QString &nom)
{
    return QStringLiteral(":/ui/images/") + nom + QStringLiteral(".svg");
}

bool dessin_existe(const QString &nom)
{
    charger_ressources_ui();
    return QFile::exists(chemin(nom));
}

QPixmap dessin(const QString &nom, QSize taille_px)
{
    charger_ressources_ui();
    if (taille_px.isEmpty())
        return {};
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    const QString cle = QStringLiteral("ui:%1:%2x%3@%4").arg(nom).arg(taille_px.width()).arg(taille_px.height()).arg(ratio);
    QPixmap image;
    if (QPixmapCache::find(cle, &image))
        return image;
    QSvgRenderer rendu(chemin(nom));
    if (!rendu.isValid())
        return {};
    image = QPixmap(taille_px * ratio);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter peintre(&image);
    peintre.setRenderHint(QPainter::Antialiasing);
    rendu.render(&peintre, QRectF(QPointF(0, 0), QSizeF(taille_px)));
    peintre.end();
    QPixmapCache::insert(cle, image);
    return image;
}

QPixmap dessin_twips(const QString &nom, int largeur_twips, int hauteur_twips)
{
    return dessin(nom, px_taille(largeur_twips, hauteur_twips));
}
