/*
 * Turns syllable labels into spoken text, respelling some letter groups from their place in the
 * word, and lists the labels to play for hearing the syllables in word order.
 */
#include "syllabes.h"

QString syllabe_parlee(const QString &legende, const QString &ligne_mot)
{
    const QString s = legende.trimmed();
    const QString S = s.toUpper();
    const qsizetype p = s.isEmpty() ? -1 : ligne_mot.indexOf(s);
    // The first letter of the next syllable of a two-letter one; none past the end.
    const qsizetype ic = p + 3;
    // An empty label or one not found in the line gives a null char, and so does an index at or
    // past the end, so no nasal respelling happens.
    const QChar c = p >= 0 && ic < ligne_mot.size() ? ligne_mot.at(ic).toUpper() : QChar();
    const bool labiale = c == u'B' || c == u'P';
    if (labiale) {
        if (S == u"IM")
            return QStringLiteral(" ein");
        if (S == u"AM" || S == u"EM")
            return QStringLiteral(" an");
        if (S == u"OM")
            return QStringLiteral(" on");
    }
    // A last syllable ending in "ER" is said as "ée": "ter" at the end of the line gives " tée".
    if (S.endsWith(u"ER") && ligne_mot.toUpper().endsWith(S))
        return QLatin1Char(' ') + s.chopped(2) + QStringLiteral("ée");
    return QLatin1Char(' ') + legende;
}

QList<syllabe_entendue> syllabes_a_entendre(const QStringList &jetons, const QStringList &legendes)
{
    QList<syllabe_entendue> suite;
    for (const QString &jeton : jetons) {
        for (int i = 0; i < legendes.size(); ++i) {
            // Labels are compared trimmed, and an element that appears twice maps both times to
            // the same first matching label.
            if (legendes.at(i).trimmed() == jeton) {
                suite.append({i, jeton});
                break;
            }
        }
    }
    return suite;
}
