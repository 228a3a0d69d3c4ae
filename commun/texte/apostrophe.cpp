/*
 * Doubles the apostrophe of a word holding exactly one; otherwise returns it unchanged.
 */
#include "apostrophe.h"

ResultatApostrophe doubler_apostrophe(const QString &mot)
{
    const int nb = int(mot.count(u'\''));
    if (nb != 1)
        return {mot, nb};
    const qsizetype i = mot.indexOf(u'\'');
    // Both halves keep the apostrophe: "l'eau" gives "l''eau", count 1.
    return {mot.left(i + 1) + mot.mid(i), nb};
}
