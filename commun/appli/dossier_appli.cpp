/*
 * Finds the running program's folder, from the application object or else /proc/self/exe, always
 * ending in one slash.
 */
#include "dossier_appli.h"

#include <QCoreApplication>
#include <QFileInfo>

QString dossier_appli_depuis(const QString &dossier_programme)
{
    if (dossier_programme.endsWith(QLatin1Char('/')))
        return dossier_programme;
    return dossier_programme + QLatin1Char('/');
}

QString calculer_dossier_appli()
{
    // Without an application object (tools, tests) the kernel still knows our file.
    QString dossier = QCoreApplication::instance()
        ? QCoreApplication::applicationDirPath()
        : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
    // Empty when /proc/self/exe cannot be resolved or the program lies at the root; the root is
    // used then.
    if (dossier.isEmpty())
        dossier = QStringLiteral("/");
    return dossier_appli_depuis(dossier);
}
