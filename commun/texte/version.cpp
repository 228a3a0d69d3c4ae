/*
 * Writes version numbers as text with zero-padded minor and revision, for any triple or for the
 * build's own numbers.
 */
#include "version.h"

QString texte_version(int majeure, int mineure, int revision)
{
    return QStringLiteral("version %1.%2.%3")
        .arg(majeure)
        .arg(mineure, 2, 10, QLatin1Char('0'))
        .arg(revision, 4, 10, QLatin1Char('0'));
}

QString texte_version_programme()
{
    return texte_version(QUOBREL_VERSION_MAJEURE, QUOBREL_VERSION_MINEURE, QUOBREL_VERSION_REVISION);
}
