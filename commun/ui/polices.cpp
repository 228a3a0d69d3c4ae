/*
 * Installs font substitutes, reads fontconfig on its own thread, builds fonts at a fixed pixel
 * size, and shrinks a label's font until its text fits.
 */
#include "polices.h"

#include <QFontInfo>
#include <QLabel>
#include <QStringList>

#include <fontconfig/fontconfig.h>

#include <cmath>

void installer_substitutions_polices()
{
    QFont::insertSubstitutions(police_comic, {QStringLiteral("Comic Neue"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(police_arial, {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
}

std::jthread lire_configuration_polices()
{
    // A jthread joins when destroyed, so the caller must keep it alive while the read runs.
    return std::jthread([] { FcInit(); });
}

QFont police(const QString &famille, double points, bool gras, bool italique)
{
    QFont f(famille);
    // 20 twips a point over 15 twips a pixel: 8.25 points gives 11 pixels, and never less than 1.
    f.setPixelSize(qMax(1, int(std::lround(points * 20.0 / 15.0))));
    f.setBold(gras);
    f.setItalic(italique);
    return f;
}

QFont police_sans_serif(double points, bool gras)
{
    return police(police_arial, points, gras);
}

void montrer_entier(QLabel &etiquette, const QString &texte, const QFont &police)
{
    etiquette.setText(texte);
    QFont f = police;
    // A font sized in points has no pixel size, so the size actually drawn is asked of QFontInfo.
    int taille = f.pixelSize() > 0 ? f.pixelSize() : QFontInfo(f).pixelSize();
    etiquette.setFont(f);
    // Stops at 1 pixel even when the text still does not fit.
    while (taille > 1 && etiquette.sizeHint().width() > etiquette.width()) {
        f.setPixelSize(--taille);
        etiquette.setFont(f);
    }
}
