#pragma once

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QString>

// A copy of the demo application folder (its data, not its programs), for a
// test that changes it as a user would.
inline void copier_dossier(const QString &source, const QString &cible)
{
    QDirIterator it(source, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString fichier = it.next();
        if (QFileInfo(fichier).isExecutable())
            continue;  // the programs themselves
        const QString copie = cible + QLatin1Char('/') + QDir(source).relativeFilePath(fichier);
        QDir().mkpath(QFileInfo(copie).absolutePath());
        QFile::copy(fichier, copie);
    }
}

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
