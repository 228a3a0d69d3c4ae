#include "une_seule_instance.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QStandardPaths>

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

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

VerrouInstance::~VerrouInstance()
{
    if (descripteur_ >= 0)
        ::close(descripteur_);
}

std::unique_ptr<VerrouInstance> une_seule_instance(const QString &programme)
{
    // A lock of the system on the open file: it goes with the process, so a
    // copy that died leaves nothing stale, and taking it writes nothing that
    // must reach the disk (a lock file made durable cost a flush at each start).
    const QByteArray chemin = QFile::encodeName(chemin_verrou_instance(programme, QCoreApplication::applicationFilePath()));
    const int descripteur = ::open(chemin.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // No lock to be had (no folder to make it in, no locks on its file
    // system): the program runs unguarded rather than not at all.
    if (descripteur < 0)
        return std::make_unique<VerrouInstance>(-1);
    if (::flock(descripteur, LOCK_EX | LOCK_NB) != 0) {
        const bool autre_copie = errno == EWOULDBLOCK;
        ::close(descripteur);
        return autre_copie ? nullptr : std::make_unique<VerrouInstance>(-1);
    }
    // Who holds it, in the usual form of lock files: process, program, host.
    const QByteArray qui = QByteArray::number(QCoreApplication::applicationPid()) + '\n' + programme.toUtf8() + '\n'
        + QSysInfo::machineHostName().toUtf8() + '\n';
    if (::ftruncate(descripteur, 0) != 0 || ::write(descripteur, qui.constData(), size_t(qui.size())) < 0) {
        // Only information for whoever looks: the lock itself is held.
    }
    return std::make_unique<VerrouInstance>(descripteur);
}
