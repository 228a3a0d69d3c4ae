/*
 * Trims U+0020 from both ends by moving two indices inward; an all-space text gives an empty
 * string.
 */
#include "espaces.h"

QString sans_espaces_autour(const QString &texte)
{
    qsizetype debut = 0, fin = texte.size();
    while (debut < fin && texte.at(debut) == u' ')
        ++debut;
    while (fin > debut && texte.at(fin - 1) == u' ')
        --fin;
    return texte.mid(debut, fin - debut);
}
