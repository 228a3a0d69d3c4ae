#include "demarrage.h"

#include "exo.h"
#include "form1.h"
#include "intro.h"
#include "module1.h"
#include "base/dossier_appli.h"
#include "motdepasse/code_maitre.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QLockFile>
#include <QStandardPaths>

namespace {
QString dossier_programme_force;
}

QString chemin_verrou_instance(const QString &programme)
{
    // One lock per user and per installed program file.
    const QByteArray empreinte = QCryptographicHash::hash(programme.toUtf8(), QCryptographicHash::Sha1).toHex().left(12);
    QString dossier = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dossier.isEmpty())
        dossier = QDir::tempPath();
    return dossier + QStringLiteral("/Sorbel-") + QString::fromLatin1(empreinte) + QStringLiteral(".lock");
}

bool une_seule_instance(QLockFile *&verrou)
{
    verrou = new QLockFile(chemin_verrou_instance(QCoreApplication::applicationFilePath()));
    verrou->setStaleLockTime(0);  // a copy that died leaves a stale lock: its process is checked
    return verrou->tryLock(0);
}

void forcer_dossier_programme(const QString &dossier)
{
    dossier_programme_force = dossier;
}

void calculer_dossier_appli_sorbel()
{
    Module1::dossier_appli = dossier_programme_force.isEmpty() ? calculer_dossier_appli()
                                                               : dossier_appli_depuis(dossier_programme_force);
}

intro *demarrer_sorbel()
{
    auto *splash = new intro;  // version shown, centred
    calculer_dossier_appli_sorbel();
    // On screen before the reading screen is even built: it is the first thing
    // the pupil sees, and its load below only shows it again.
    splash->show();
    splash->repaint();
    auto *lecture = new Form1;
    Form1::ouvrir_page_exercices = [lecture] { ouvrir_exo(lecture); };
    lecture->charger(splash);
    Module1::code_maitre = lire_code_maitre(Module1::dossier_appli);
    return splash;
}
