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
