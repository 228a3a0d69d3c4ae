/*
 * Prints captions as flowing text on the default printer, or else the first installed one, keeping
 * the pen position in twips and converting it to device pixels only to draw.
 * imprimer_legendes_ecran sets the order a screen follows: the printer first, then the font
 * dialog, then the hourglass while printing. A line breaks before a caption that would reach
 * within 4000 twips of the printable width, unless the caption holds punctuation. A new page
 * starts when the line would not fit.
 */
#include "impression_texte.h"

#include "messages.h"
#include "pointeur.h"
#include "polices.h"

#include <QFontDialog>
#include <QFontInfo>

#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

QString sans_espaces_devant(const QString &s)
{
    // Only plain spaces are skipped, not tabs: "  le" gives "le".
    int i = 0;
    while (i < s.size() && s.at(i) == u' ')
        ++i;
    return s.mid(i);
}

bool commence_pas_une_ligne(const QString &legende)
{
    // Any of these characters anywhere in the caption, not only at its start, keeps the caption on
    // the current line.
    for (const QChar c : QStringLiteral("!:;.,?'"))
        if (legende.contains(c))
            return true;
    return false;
}

} // namespace

bool imprimante_disponible()
{
    return !QPrinterInfo::defaultPrinter().isNull() || !QPrinterInfo::availablePrinterNames().isEmpty();
}

std::unique_ptr<QPrinter> imprimante_pour(QWidget *parent)
{
    QPrinterInfo choisie = QPrinterInfo::defaultPrinter();
    if (choisie.isNull() && !QPrinterInfo::availablePrinterNames().isEmpty())
        choisie = QPrinterInfo::printerInfo(QPrinterInfo::availablePrinterNames().first());
    if (choisie.isNull()) {
        message_ok(parent, message_sans_imprimante, icone_message::avertissement);
        return nullptr;
    }
    return std::make_unique<QPrinter>(choisie, QPrinter::HighResolution);
}

int imprimer_legendes(QPrinter &imprimante, const QStringList &legendes, const QFont &police,
                      const variante_impression &variante)
{
    QFont f(police.family());
    // A font sized in pixels has a point size of -1, so 12 points is used instead.
    f.setPointSizeF(police.pointSizeF() > 0 ? police.pointSizeF() : 12.0);

    QPainter peintre;
    if (!peintre.begin(&imprimante))
        return erreur_imprimante;
    peintre.setFont(f);
    const QFontMetricsF m(f, &imprimante);

    // Positions are kept in twips, as the printer is measured.
    const double par_twip = imprimante.resolution() / 1440.0;
    // At 1200 dpi, par_twip is 1200/1440, about 0.833 pixels a twip, so a page 9600 pixels wide
    // measures 11520 twips.
    const double largeur = imprimante.pageRect(QPrinter::DevicePixel).width() / par_twip;
    const double hauteur = imprimante.pageRect(QPrinter::DevicePixel).height() / par_twip;
    const double interligne = m.lineSpacing() / par_twip;
    auto largeur_legende = [&](const QString &s) { return m.horizontalAdvance(s) / par_twip; };

    // The first line starts 6 twips down; drawText places text by its baseline, so the ascent is
    // added to the top.
    double x = variante.gauche, y = 6;
    for (int i = 0; i < legendes.size(); ++i) {
        const QString legende = sans_espaces_devant(legendes.at(i));
        peintre.drawText(QPointF(x * par_twip, y * par_twip + m.ascent()), legende);
        x += largeur_legende(legende);
        if (i + 1 == legendes.size())
            break;
        const QString suivante = variante.suivante_entiere ? legendes.at(i + 1) : sans_espaces_devant(legendes.at(i + 1));
        // On a page 11520 twips wide the wrap point is 7520: at x 7000, a caption 600 twips wide
        // goes to a new line, while "c'est" stays on the line whatever its width.
        if (!commence_pas_une_ligne(suivante) && x + largeur_legende(suivante) >= largeur - 4000) {
            x = variante.gauche;
            y += interligne;
            // The line just begun needs one line spacing below y; when the page lacks it, the next
            // page starts again at y 6.
            if (y + interligne > hauteur) {
                // On a failed page feed the painter is ended before the error is returned.
                if (!imprimante.newPage()) {
                    peintre.end();
                    return erreur_imprimante;
                }
                y = 6;
            }
        }
    }
    return peintre.end() ? 0 : erreur_imprimante;
}

QString message_erreur_imprimante(int erreur)
{
    return QStringLiteral("Erreur imprimante! ") + QString::number(erreur);
}

std::optional<QFont> police_du_dialogue(QWidget *parent)
{
    bool choisi = false;
    // The dialog lists real families: offer the one the labels are drawn with, in points.
    const QFont depart(QFontInfo(police(police_comic, 18)).family(), 18);
    const QFont f = QFontDialog::getFont(&choisi, depart, parent, QStringLiteral("Police"));
    if (!choisi)
        return std::nullopt;
    return f;
}

void imprimer_legendes_ecran(QWidget *parent, const QStringList &legendes, const choisir_police &choisir,
                             const fournir_imprimante &imprimante, const variante_impression &variante)
{
    // No printer: said before the font is asked for.
    const std::unique_ptr<QPrinter> sortie = imprimante(parent);
    if (!sortie)
        return;
    const std::optional<QFont> police_choisie = choisir(parent);
    if (!police_choisie)
        return;
    // The hourglass once the teacher has chosen: it would cover the dialog.
    montrer_sablier();
    QFont f(police_choisie->family());
    // A chosen font sized in pixels is converted at 15 twips a pixel and 20 twips a point, so 24
    // pixels gives 18 points.
    f.setPointSizeF(police_choisie->pointSizeF() > 0 ? police_choisie->pointSizeF()
                                                     : police_choisie->pixelSize() * 15.0 / 20.0);
    const int erreur = imprimer_legendes(*sortie, legendes, f, variante);
    // The normal pointer comes back before any error message is shown.
    pointeur_normal();
    if (erreur)
        message_ok(parent, message_erreur_imprimante(erreur));
}
