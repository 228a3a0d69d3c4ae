#pragma once

#include <QDir>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

// A folder nothing can be written into while this lives, as a read-only network
// share would be. Permissions suffice for a user; root is held by the immutable
// flag. actif() is false when neither holds (the test should then be skipped).
class dossier_protege
{
public:
    explicit dossier_protege(const QString &chemin) : chemin_(chemin)
    {
        QFile::setPermissions(chemin_, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup);
        if (!ecriture_possible())
            return;
        changer_immuable(true);
    }
    ~dossier_protege()
    {
        changer_immuable(false);
        QFile::setPermissions(chemin_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    dossier_protege(const dossier_protege &) = delete;
    dossier_protege &operator=(const dossier_protege &) = delete;

    bool actif() const { return !ecriture_possible(); }

private:
    bool ecriture_possible() const
    {
        const QString essai = QDir(chemin_).filePath(QStringLiteral(".essai_ecriture"));
        QFile f(essai);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.close();
        QFile::remove(essai);
        return true;
    }
    void changer_immuable(bool oui)
    {
        const int fd = ::open(QFile::encodeName(chemin_).constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return;
        int drapeaux = 0;
        if (::ioctl(fd, FS_IOC_GETFLAGS, &drapeaux) == 0) {
            drapeaux = oui ? (drapeaux | FS_IMMUTABLE_FL) : (drapeaux & ~FS_IMMUTABLE_FL);
            ::ioctl(fd, FS_IOC_SETFLAGS, &drapeaux);
        }
        ::close(fd);
    }

    QString chemin_;
};
