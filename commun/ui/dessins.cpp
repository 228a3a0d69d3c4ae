/*
 * Renders the suite's SVG drawings from the resources at the pixel size they are shown. rendu
 * keeps one parsed renderer per name for the whole run, and returns null for a name that does not
 * parse. peindre_dessin and dessin_a_part use it, while image_dessin parses its own renderer on
 * each call. dessin adds a QPixmapCache layer keyed by name, size and device pixel ratio, and
 * dessin_twips converts twips first. charger_ressources_ui runs before any path is read.
 */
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
    // An invalid renderer is kept in the map too, so a name that fails is not parsed again; the
    // null comes from the isValid check.
    static std::map<QString, std::unique_ptr<QSvgRenderer>> rendus;
    auto it = rendus.find(nom);
    if (it == rendus.end()) {
        charger_ressources_ui();
        it = rendus.emplace(nom, std::make_unique<QSvgRenderer>(chemin(nom))).first;
    }
    return it->second->isValid() ? it->second.get() : nullptr;
}

static void peindre(QPainter &peintre, QSvgRenderer &r, const QRectF &zone)
{
    peintre.save();
    peintre.setRenderHint(QPainter::Antialiasing);
    r.render(&peintre, zone);
    peintre.restore();
}

static QImage peindre_image(QSvgRenderer &r, QSize taille_px, qreal ratio)
{
    // The buffer holds taille_px times the ratio in device pixels, while the painter still works
    // in taille_px units. Example: at ratio 2, 100x50 gives a 200x100 image drawn over a 100x50
    // zone.
    QImage image(taille_px * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter peintre(&image);
    peindre(peintre, r, QRectF(QPointF(0, 0), QSizeF(taille_px)));
    return image;
}

static qreal ratio_ecran()
{
    return qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
}

void peindre_dessin(QPainter &peintre, const QString &nom, const QRectF &zone)
{
    if (QSvgRenderer *r = rendu(nom))
        peindre(peintre, *r, zone);
}

QPixmap dessin_a_part(const QString &nom, QSize taille_px)
{
    QSvgRenderer *r = rendu(nom);
    if (taille_px.isEmpty() || !r)
        return {};
    return QPixmap::fromImage(peindre_image(*r, taille_px, ratio_ecran()));
}

QImage image_dessin(const QString &nom, QSize taille_px, qreal ratio)
{
    if (taille_px.isEmpty())
        return {};
    charger_ressources_ui();
    QSvgRenderer r(chemin(nom));
    return r.isValid() ? peindre_image(r, taille_px, ratio) : QImage();
}

QPixmap dessin(const QString &nom, QSize taille_px)
{
    if (taille_px.isEmpty())
        return {};
    const qreal ratio = ratio_ecran();
    // The ratio is part of the key, so a display of another ratio renders the drawing anew instead
    // of reusing a picture made at the wrong density.
    const QString cle = QStringLiteral("ui:%1:%2x%3@%4").arg(nom).arg(taille_px.width()).arg(taille_px.height()).arg(ratio);
    QPixmap image;
    if (QPixmapCache::find(cle, &image))
        return image;
    image = dessin_a_part(nom, taille_px);
    // A null picture is not cached, so an empty size or a missing drawing is asked for again on
    // each call.
    if (!image.isNull())
        QPixmapCache::insert(cle, image);
    return image;
}

QPixmap dessin_twips(const QString &nom, int largeur_twips, int hauteur_twips)
{
    return dessin(nom, px_taille(largeur_twips, hauteur_twips));
}
