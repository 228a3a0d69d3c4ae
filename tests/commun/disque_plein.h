#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

// A small file system of its own (tmpfs), to fill up: only when the tests may
// mount one (as root); otherwise pret() is false and the test is skipped.
class DisquePlein
{
public:
    explicit DisquePlein(int kilo_octets)
    {
        if (!point_.isValid())
            return;
        pret_ = QProcess::execute(QStringLiteral("mount"),
                                  {QStringLiteral("-t"), QStringLiteral("tmpfs"),
                                   QStringLiteral("-o"), QStringLiteral("size=%1k").arg(kilo_octets),
                                   QStringLiteral("tmpfs"), point_.path()})
            == 0;
    }
    ~DisquePlein()
    {
        if (pret_)
            QProcess::execute(QStringLiteral("umount"), {QStringLiteral("-l"), point_.path()});
    }
    DisquePlein(const DisquePlein &) = delete;
    DisquePlein &operator=(const DisquePlein &) = delete;

    bool pret() const { return pret_; }
    QString path() const { return point_.path(); }
    QString filePath(const QString &nom) const { return QDir(point_.path()).filePath(nom); }

    // Fills what is left but `laisser` bytes with a file of its own.
    void remplir(qint64 laisser = 0)
    {
        QFile bourre(filePath(QStringLiteral("bourre")));
        bourre.open(QIODevice::WriteOnly);
        const QByteArray bloc(1024, 'x');
        while (bourre.write(bloc) == bloc.size() && bourre.flush()) {
        }
        bourre.close();
        if (laisser > 0)
            bourre.resize(qMax<qint64>(0, bourre.size() - laisser));
    }

private:
    QTemporaryDir point_;
    bool pret_ = false;
};
