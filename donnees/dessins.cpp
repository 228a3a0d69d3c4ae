/*
 * Draws the demo pictures with QPainter. dessiner_emoji turns a dash-joined hexadecimal code
 * string into text, paints it large in the colour emoji font, crops to the opaque pixels and
 * scales the result into a transparent square. Digit keycaps of the 14-character form take a
 * separate path through dessiner_touche. dessiner_page paints a 640 × 480 setting chosen by name
 * through dessiner_fond, then places each emoji, drawn by dessiner_emoji, across it. No state is
 * kept between calls.
 */
#include "dessins.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// Each dash-separated part parsed as hexadecimal becomes one code point; a part that does not
// parse is dropped silently rather than failing the whole string, and an empty string gives empty
// text.
QString texte_emoji(const QString &codes)
{
    QString texte;
    for (const QString &code : codes.split(u'-', Qt::SkipEmptyParts)) {
        bool ok = false;
        const char32_t c = code.toUInt(&ok, 16);
        if (ok)
            texte += QString::fromUcs4(&c, 1);
    }
    return texte;
}

// Vertical gradient from the zone's top edge to its bottom edge; fillRect uses the gradient as a
// brush and ignores the painter's pen.
void degrade(QPainter &p, const QRectF &zone, const QColor &haut, const QColor &bas)
{
    QLinearGradient g(zone.topLeft(), zone.bottomLeft());
    g.setColorAt(0, haut);
    g.setColorAt(1, bas);
    p.fillRect(zone, g);
}

// The split sits at 62% of the height, so a 480-high page has 297.6 pixels above and 182.4 below.
// A name matching no branch falls through to the garden look at the end. The pen is cleared so
// shapes have no outline; only "pluie" sets one, for its drops.
void dessiner_fond(QPainter &p, const QString &fond, const QSizeF &taille)
{
    const qreal l = taille.width(), h = taille.height();
    const QRectF haut(0, 0, l, h * 0.62), bas(0, h * 0.62, l, h * 0.38);
    p.setPen(Qt::NoPen);
    if (fond == u"classe") {
        degrade(p, haut, QColor(255, 244, 214), QColor(250, 230, 190));
        degrade(p, bas, QColor(214, 160, 100), QColor(170, 115, 65));
        p.setBrush(QColor(40, 90, 60));
        p.drawRoundedRect(QRectF(l * 0.2, h * 0.08, l * 0.6, h * 0.3), 8, 8);
        return;
    }
    if (fond == u"maison") {
        degrade(p, haut, QColor(255, 236, 236), QColor(250, 215, 215));
        degrade(p, bas, QColor(196, 140, 90), QColor(150, 100, 60));
        p.setBrush(QColor(170, 215, 255));
        p.drawRect(QRectF(l * 0.7, h * 0.1, l * 0.2, h * 0.25));
        return;
    }
    if (fond == u"nuit") {
        degrade(p, haut, QColor(20, 30, 80), QColor(50, 60, 120));
        degrade(p, bas, QColor(40, 70, 60), QColor(20, 40, 35));
        p.setBrush(QColor(255, 250, 200));
        // Fixed arithmetic spreads the stars without randomness, so every build draws the same
        // sky; for i = 3, x is 111 % 100 = 11% of the width, and y stays between 4% and 44% of the
        // height.
        for (int i = 0; i < 14; ++i)
            p.drawEllipse(QPointF(l * ((i * 37) % 100) / 100.0, h * 0.04 + h * 0.4 * ((i * 53) % 100) / 100.0), 2.5, 2.5);
        return;
    }
    if (fond == u"pluie") {
        degrade(p, haut, QColor(170, 180, 195), QColor(205, 215, 225));
        degrade(p, bas, QColor(120, 170, 90), QColor(80, 130, 60));
        p.setPen(QPen(QColor(90, 120, 200), 2));
        for (int i = 0; i < 40; ++i) {
            // Drops are placed the same way over the top half, each drawn as a slanted line offset
            // by (-6, 16).
            const QPointF a(l * ((i * 41) % 100) / 100.0, h * 0.5 * ((i * 29) % 100) / 100.0);
            p.drawLine(a, a + QPointF(-6, 16));
        }
        return;
    }
    if (fond == u"mer") {
        degrade(p, QRectF(0, 0, l, h * 0.45), QColor(150, 210, 255), QColor(220, 240, 255));
        degrade(p, QRectF(0, h * 0.45, l, h * 0.25), QColor(40, 120, 200), QColor(80, 170, 220));
        degrade(p, QRectF(0, h * 0.7, l, h * 0.3), QColor(245, 225, 160), QColor(225, 200, 130));
        return;
    }
    // jardin, ferme: sky, sun and grass (a fence at the farm)
    degrade(p, haut, QColor(150, 210, 255), QColor(225, 243, 255));
    degrade(p, bas, QColor(140, 205, 100), QColor(85, 160, 60));
    p.setBrush(QColor(255, 220, 70));
    p.drawEllipse(QPointF(l * 0.88, h * 0.14), h * 0.08, h * 0.08);
    if (fond == u"ferme") {
        p.setBrush(QColor(160, 110, 60));
        for (int i = 0; i < 12; ++i)
            p.drawRect(QRectF(i * l / 12 + 10, h * 0.5, 10, h * 0.14));
        p.drawRect(QRectF(0, h * 0.54, l, 8));
    }
}

// A digit keycap ("0031-FE0F-20E3"): the font draws the digit apart from its
// key, so the key is drawn here.
QImage dessiner_touche(QChar chiffre, int taille)
{
    // The rounded square is inset by half a pixel so its antialiased edge stays inside the image.
    // The digit's pixel size is three quarters of the side, so 24 for 32.
    QImage image(taille, taille, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 130, 220));
    p.drawRoundedRect(QRectF(0.5, 0.5, taille - 1, taille - 1), taille / 5.0, taille / 5.0);
    QFont police(QStringLiteral("Liberation Sans"));
    police.setBold(true);
    police.setPixelSize(taille * 3 / 4);
    p.setFont(police);
    p.setPen(Qt::white);
    p.drawText(image.rect(), Qt::AlignCenter, QString(chiffre));
    return image;
}

} // namespace

QImage dessiner_emoji(const QString &codes, int taille)
{
    // The string's first four hex digits give the character drawn on the key.
    if (codes.size() == 14 && codes.endsWith(QStringLiteral("-FE0F-20E3")))
        return dessiner_touche(texte_emoji(codes.left(4)).at(0), taille);

    // The font holds 136-pixel bitmaps: drawn large, then reduced.
    const int grand = 192;
    QImage image(grand, grand, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        QFont police(QStringLiteral("Noto Color Emoji"));
        police.setPixelSize(128);
        p.setFont(police);
        p.drawText(image.rect(), Qt::AlignCenter, texte_emoji(codes));
    }
    // Crop to the drawn part so every picture fills its square alike.
    int gauche = grand, haut = grand, droite = -1, bas = -1;
    // Every pixel is scanned for alpha above 8, so faint antialiasing fringes do not widen the
    // bounding box.
    for (int y = 0; y < grand; ++y) {
        const auto *ligne = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < grand; ++x)
            if (qAlpha(ligne[x]) > 8) {
                gauche = std::min(gauche, x);
                droite = std::max(droite, x);
                haut = std::min(haut, y);
                bas = std::max(bas, y);
            }
    }
    // Nothing opaque was drawn: the font lacks the emoji, and the null image lets callers report
    // it.
    if (droite < 0)
        return {};
    // A QRect built from two points includes both corners. KeepAspectRatio keeps a wide crop wide,
    // so the shorter side ends up under taille and is centred below with integer division.
    const QImage dessin = image.copy(QRect(QPoint(gauche, haut), QPoint(droite, bas)))
                              .scaled(taille, taille, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage resultat(taille, taille, QImage::Format_ARGB32);
    resultat.fill(Qt::transparent);
    QPainter p(&resultat);
    p.drawImage((taille - dessin.width()) / 2, (taille - dessin.height()) / 2, dessin);
    return resultat;
}

QImage dessiner_page(const QString &fond, const QStringList &emojis)
{
    const QSize taille(640, 480);
    // No alpha channel is needed because every setting paints the whole area.
    QImage image(taille, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    dessiner_fond(p, fond, taille);
    // Standing on the ground line (in the sky for "^"), spread over the width,
    // the first one larger and in front.
    const int n = int(emojis.size());
    // Drawn from last to first so the first emoji ends up on top of the others.
    for (int i = n - 1; i >= 0; --i) {
        const bool ciel = emojis.at(i).startsWith(u'^');
        const int cote = ciel ? 150 : i == 0 ? 240 : 160;
        const QImage dessin = dessiner_emoji(ciel ? emojis.at(i).mid(1) : emojis.at(i), cote);
        // Centres divide the width into n + 1 equal steps; with two emojis on 640 pixels they sit
        // at about 213.3 and 426.7. The bottom edge rests at 78% of the height (374.4) on the
        // ground, or at 40% (192) in the sky. An empty list leaves only the setting.
        const qreal centre = taille.width() * (i + 1.0) / (n + 1.0);
        const qreal bas = ciel ? taille.height() * 0.4 : taille.height() * 0.78;
        p.drawImage(QPointF(centre - cote / 2.0, bas - cote), dessin);
    }
    return image;
}
