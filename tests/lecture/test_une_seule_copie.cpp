// Starting a workshop while a copy runs: the new process ends at once and
// leaves the running copy alone; the two workshops run side by side.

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

namespace {

// The program `nom` copied into `dossier`, started; returns once it holds its lock.
bool demarrer_copie(QProcess &processus, const QTemporaryDir &dossier, const QString &nom, const QString &source)
{
    const QString programme = dossier.filePath(nom);
    if (!QFile::exists(programme) && !QFile::copy(source, programme))
        return false;
    const QString verrou = chemin_verrou_instance(nom, QFileInfo(programme).canonicalFilePath());
    processus.start(programme, {});
    if (!processus.waitForStarted(10000))
        return false;
    // An older copy may have left a stale file.
    auto tenu = [&] {
        qint64 pid = 0;
        QString hote, appli;
        return QLockFile(verrou).getLockInfo(&pid, &hote, &appli) && pid == processus.processId();
    };
    QElapsedTimer attente;
    attente.start();
    while (!tenu() && attente.elapsed() < 20000)
        QThread::msleep(20);
    return tenu();
}

void la_seconde_copie_s_arrete(const QString &nom, const QString &source)
{
    // A copy of its own: another copy running on this machine holds another lock.
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    QProcess premier;
    ASSERT_TRUE(demarrer_copie(premier, dossier, nom, source));

    QProcess second;
    second.start(dossier.filePath(nom), {});
    ASSERT_TRUE(second.waitForFinished(20000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(premier.state(), QProcess::Running);

    premier.kill();
    premier.waitForFinished(10000);
}

} // namespace

TEST(UneSeuleCopie, LaSecondeCopieSArreteSansRienMontrer)
{
    la_seconde_copie_s_arrete(QStringLiteral("Sorbel"), QStringLiteral(PROGRAMME_SORBEL));
    la_seconde_copie_s_arrete(QStringLiteral("Gravon"), QStringLiteral(PROGRAMME_GRAVON));
}

TEST(UneSeuleCopie, LesDeuxAteliersTournentEnsemble)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    QProcess sorbel, gravon;
    ASSERT_TRUE(demarrer_copie(sorbel, dossier, QStringLiteral("Sorbel"), QStringLiteral(PROGRAMME_SORBEL)));
    ASSERT_TRUE(demarrer_copie(gravon, dossier, QStringLiteral("Gravon"), QStringLiteral(PROGRAMME_GRAVON)));
    EXPECT_EQ(sorbel.state(), QProcess::Running);
    for (QProcess *p : {&sorbel, &gravon}) {
        p->kill();
        p->waitForFinished(10000);
    }
}
