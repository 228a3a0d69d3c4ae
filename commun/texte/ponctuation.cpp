/*
 * Fixes the spacing of a page text in one pass: each character is copied unless it is a space
 * after a space, and a space is added after a punctuation mark.
 */
#include "ponctuation.h"

namespace {

bool est_ponctuation(QChar c)
{
    return QStringView(u",;.!:?").contains(c);
}

} // namespace

QString normaliser_ponctuation(const QString &texte)
{
    QString resultat;
    resultat.reserve(texte.size() + texte.size() / 8);
    const qsizetype n = texte.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texte.at(i);
        // The previous character is read from the input: "a   b" gives "a b".
        if (c != u' ' || i == 0 || texte.at(i - 1) != u' ')
            resultat += c;
        if (est_ponctuation(c) && i + 1 < n) {
            const QChar suivant = texte.at(i + 1);
            // "Oui,non" gives "Oui, non"; "Quoi?!" stays as it is.
            if (!est_ponctuation(suivant) && suivant != u' ')
                resultat += u' ';
        }
    }
    return resultat;
}
