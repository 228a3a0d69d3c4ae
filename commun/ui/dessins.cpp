#include "dessins.h"

#include "mesures.h"
#include "ressource_une_fois.h"

#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>

#include <map>
#include <memory>

static void charger_ressources_ui()
{
    RESSOURCE_UNE_FOIS(dessins_ui);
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

// Each drawing is read and parsed once a run: screens paint some of them often.
static QSvgRenderer *rendu(const QString &nom)
{
    static std::map<QString, std::unique_ptr<QSvgRenderer>> rendus;
    auto it = rendus.find(nom);
    if (it == rendus.end()) {
        charger_ressources_ui();
        it = rendus.emplace(nom, std::make_unique<QSvgRenderer>(chemin(nom))).first;
    }
    return it->second->isValid() ? it->second.get() : nullptr;
}

void peindre_dessin(QPainter &peintre, const QString &nom, const QRectF &zone)
{
    QSvgRenderer *r = rendu(nom);
    if (!r)
        return;
    peintre.save();
    peintre.setRenderHint(QPainter::Antialiasing);
    r->render(&peintre, zone);
    peintre.restore();
}

QPixmap dessin_a_part(const QString &nom, QSize taille_px)
{
    if (taille_px.isEmpty() || !rendu(nom))
        return {};
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QPixmap image(taille_px * ratio);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter peintre(&image);
    peindre_dessin(peintre, nom, QRectF(QPointF(0, 0), QSizeF(taille_px)));
    return image;
}

QPixmap dessin(const QString &nom, QSize taille_px)
{
    if (taille_px.isEmpty())
        return {};
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    const QString cle = QStringLiteral("ui:%1:%2x%3@%4").arg(nom).arg(taille_px.width()).arg(taille_px.height()).arg(ratio);
    QPixmap image;
    if (QPixmapCache::find(cle, &image))
        return image;
    image = dessin_a_part(nom, taille_px);
    if (!image.isNull())
        QPixmapCache::insert(cle, image);
    return image;
}

QPixmap dessin_twips(const QString &nom, int largeur_twips, int hauteur_twips)
{
    return dessin(nom, px_taille(largeur_twips, hauteur_twips));
}
