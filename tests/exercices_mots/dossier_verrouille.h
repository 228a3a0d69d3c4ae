#pragma once

#include <QFile>
#include <QProcess>
#include <QString>

// A folder in which nothing can be created while the object lives. Permissions
// do it for a user; for root, who ignores them, the immutable attribute does.
// `actif()` is false where neither works.
class DossierVerrouille
{
public:
    explicit DossierVerrouille(const QString &dossier) : dossier_(dossier)
    {
        QFile(dossier_).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        if (!ecrivable())
            return;
        immuable_ = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), dossier_}) == 0;
    }
    ~DossierVerrouille()
    {
        if (immuable_)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), dossier_});
        QFile(dossier_).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    bool actif() const { return !ecrivable(); }

private:
    bool ecrivable() const
    {
        QFile essai(dossier_ + QStringLiteral("/.essai_ecriture"));
        if (!essai.open(QIODevice::WriteOnly))
            return false;
        essai.remove();
        return true;
    }

    QString dossier_;
    bool immuable_ = false;
};
