// Starting the program while a copy runs: the new process ends at once and
// leaves the running copy alone.

#include "appli/une_seule_instance.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

TEST(UneSeuleCopie, LaSecondeCopieSArreteSansRienMontrer)
{
    // A copy of its own: another Sorbel running on this machine holds another lock.
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const QString programme = dossier.filePath(QStringLiteral("Sorbel"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(PROGRAMME_SORBEL), programme));
    const QString verrou = chemin_verrou_instance(QStringLiteral("Sorbel"), QFileInfo(programme).canonicalFilePath());

    QProcess premier;
    premier.start(programme, {});
    ASSERT_TRUE(premier.waitForStarted(10000));
    // Wait until the first copy holds the lock (an older copy may have left a stale file).
    auto tenu_par_le_premier = [&] {
        qint64 pid = 0;
        QString hote, appli;
        return QLockFile(verrou).getLockInfo(&pid, &hote, &appli) && pid == premier.processId();
    };
    QElapsedTimer attente;
    attente.start();
    while (!tenu_par_le_premier() && attente.elapsed() < 20000)
        QThread::msleep(20);
    ASSERT_TRUE(tenu_par_le_premier());

    QProcess second;
    second.start(programme, {});
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(premier.state(), QProcess::Running);

    premier.kill();
    premier.waitForFinished(10000);
}
