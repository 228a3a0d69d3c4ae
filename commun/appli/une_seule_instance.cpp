#include "une_seule_instance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

QString chemin_verrou_instance(const QString &programme, const QString &fichier)
{
    // One lock per user and per installed program file.
    const QByteArray empreinte = QCryptographicHash::hash(fichier.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    QString dossier = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dossier.isEmpty())
        dossier = QDir::tempPath();
    return dossier + QLatin1Char('/') + programme + QLatin1Char('-') + QString::fromLatin1(empreinte)
           + QStringLiteral(".lock");
}

std::unique_ptr<QLockFile> une_seule_instance(const QString &programme)
{
    auto verrou = std::make_unique<QLockFile>(chemin_verrou_instance(programme, QCoreApplication::applicationFilePath()));
    verrou->setStaleLockTime(0);  // a copy that died leaves a stale lock: its process is checked
    if (!verrou->tryLock(0))
        return nullptr;
    return verrou;
}
