#include "apparence_etiquette.h"

#include <QLabel>

void appliquer_apparence(QLabel *etiquette, const ApparenceEtiquette &a)
{
    // A style sheet rather than a palette: a plain frame would take the text's
    // colour, and a blank's text is white.
    QString style = QStringLiteral("QLabel { color: %1; ").arg(a.texte.name());
    if (a.fond)
        style += QStringLiteral("background-color: %1; ").arg(a.fond->name());
    if (a.bordure)
        style += QStringLiteral("border: 1px solid black; ");
    if (a.souligne)
        style += QStringLiteral("text-decoration: underline; ");
    etiquette->setStyleSheet(style + QLatin1Char('}'));
}
