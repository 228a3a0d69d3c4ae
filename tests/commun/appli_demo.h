#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>

// A copy of the demo application folder (its data, not its programs), for a
// test that changes it as a user would: false when a file was not copied.
inline bool copier_dossier(const QString &source, const QString &cible)
{
    bool tout = true;
    QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString fichier = it.next();
        if (QFileInfo(fichier).isExecutable())
            continue;  // the programs themselves
        const QString copie = cible + QLatin1Char('/') + QDir(source).relativeFilePath(fichier);
        QDir().mkpath(QFileInfo(copie).absolutePath());
        tout = QFile::copy(fichier, copie) && tout;
    }
    return tout;
}

#ifdef DOSSIER_APPLI_DEMO
// The demo application folder as the build made it (DOSSIER_APPLI_DEMO) copied
// into `vers`, its pupils with it.
inline bool copier_demo(const QString &vers)
{
    return copier_dossier(QStringLiteral(DOSSIER_APPLI_DEMO), vers)
        && QFile::exists(QDir(vers).filePath(QStringLiteral("ELEVES.MDB")));
}
#endif

// Sends the speech of a copied application folder to WAV files in its
// "parole_wav" folder, as on a machine without a sound card: that folder's path,
// or empty when the configuration could not be switched.
inline QString parole_en_fichiers(const QString &appli)
{
    QFile ini(QDir(appli).filePath(QStringLiteral("Gravoni30.ini")));
    if (!ini.open(QIODevice::ReadOnly))
        return {};
    QByteArray config = ini.readAll();
    ini.close();
    if (!config.contains("sortie=carte"))
        return {};
    config.replace("sortie=carte", "sortie=wav");
    if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate) || ini.write(config) != config.size())
        return {};
    ini.close();
    const QString sortie = QDir(appli).filePath(QStringLiteral("parole_wav"));
    return QDir().mkpath(sortie) ? sortie : QString();
}
