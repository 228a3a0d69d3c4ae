/*
 * appli_lancee prepares a copy of the demo application in a temporary folder, with its speech
 * written to files and its speaking speed set in its ini. The constructor does the whole setup and
 * sets pret_ only when every step succeeded. lancer starts the main process and lancer_autre
 * starts further ones, both through demarrer. Each process started there gets a probe file of its
 * own, kept in sondes_ under its QProcess's address and read back by sonde. secondes_dites
 * measures how long the speech files written so far last, secondes_pour what the speech engine
 * gives for a text, and sqlite queries the application's databases.
 */
#include "appli_lancee.h"

#include "appli_demo.h"
#include "pilote_x.h"
#include "sonde.h"
#include "parole/configuration_kit.h"
#include "parole/moteur_espeak.h"
#include "parole/vitesse_kit.h"
#include "processus_lie.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QtEndian>

// Any failing step returns early and leaves pret_ false: the folder, the copy, the speech setup
// when it returns an empty string, or reading and rewriting the ini.
appli_lancee::appli_lancee(const QString &programme, int vitesse) : programme_(programme), vitesse_(vitesse)
{
    if (!dossier_.isValid())
        return;
    copier_dossier(QStringLiteral(DOSSIER_APPLI_DEMO), dossier_.path());
    if (!copier_programme(programme))
        return;
    if (parole_en_fichiers(dossier_.path()).isEmpty())
        return;
    QFile ini(chemin(QStringLiteral("Gravoni30.ini")));
    if (!ini.open(QIODevice::ReadOnly))
        return;
    QString config = QString::fromUtf8(ini.readAll());
    ini.close();
    // (?m) makes ^ and $ match at each line, so with speed 3 a line "vitesse=1" becomes
    // "vitesse=3" and the other lines stay as they were.
    config.replace(QRegularExpression(QStringLiteral("(?m)^vitesse=.*$")), QStringLiteral("vitesse=%1").arg(vitesse));
    if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    ini.write(config.toUtf8());
    ini.close();
    pret_ = true;
}

appli_lancee::~appli_lancee()
{
    if (processus_.state() == QProcess::NotRunning)
        return;
    // The process is asked to end first and killed only if it is still running after 10 s.
    processus_.terminate();
    if (!processus_.waitForFinished(10000)) {
        processus_.kill();
        processus_.waitForFinished(10000);
    }
}

bool appli_lancee::copier_programme(const QString &programme)
{
    // A copy already present is kept, so a second call for the same program copies nothing.
    if (QFile::exists(chemin(programme)))
        return true;
    // The program's folder is its executable's: a copy, not a link.
    const QString source = QDir(QStringLiteral(DOSSIER_APPLI_DEMO)).filePath(programme);
    // Copying the permissions keeps the executable bit.
    return QFile::copy(source, chemin(programme)) && QFile::setPermissions(chemin(programme), QFile::permissions(source));
}

bool appli_lancee::demarrer(QProcess &processus, const QString &programme, const QProcessEnvironment &environnement)
{
    // The caller's variables are added over the system's, so a key given in both takes the
    // caller's value.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(environnement);
    // A probe file of its own, none left from an earlier run of the same process.
    if (!sondes_.contains(&processus))
        sondes_.insert(&processus, chemin(QStringLiteral("sonde_%1.json").arg(sondes_.size() + 1)));
    QFile::remove(sondes_.value(&processus));
    env.insert(QStringLiteral("QUOBREL_SONDE"), sondes_.value(&processus));
    // The X server's own platform, whatever the test command sets for others.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    processus.setProcessEnvironment(env);
    // The application's output appears within the test's own output.
    processus.setProcessChannelMode(QProcess::ForwardedChannels);
    processus.setWorkingDirectory(dossier_.path());
    lier_au_test(processus);
    processus.start(chemin(programme), {});
    return processus.waitForStarted(30000);
}

bool appli_lancee::lancer(const QProcessEnvironment &environnement)
{
    return demarrer(processus_, programme_, environnement);
}

bool appli_lancee::lancer_autre(QProcess &processus, const QString &programme,
                                const QProcessEnvironment &environnement)
{
    // An empty name means the main program; nothing starts unless the setup succeeded.
    const QString nom = programme.isEmpty() ? programme_ : programme;
    return pret_ && copier_programme(nom) && demarrer(processus, nom, environnement);
}

QJsonObject appli_lancee::sonde(const QProcess *processus) const
{
    // A null pointer means the main process; a process never started through demarrer has no file
    // and gives an empty object.
    const QString fichier = sondes_.value(processus ? processus : &processus_);
    return fichier.isEmpty() ? QJsonObject{} : lire_sonde(fichier);
}

int appli_lancee::attendre_fin(int ms)
{
    // -1 means the wait ran out or the process crashed; otherwise the exit code is returned.
    if (!attendre([&] { return processus_.state() == QProcess::NotRunning; }, ms))
        return -1;
    return processus_.exitStatus() == QProcess::NormalExit ? processus_.exitCode() : -1;
}

QString appli_lancee::sqlite(const QString &base, const QString &requete) const
{
    QProcess p;
    p.start(QStringLiteral("sqlite3"), {chemin(base), requete});
    // A fixed marker is returned on failure or timeout, so a comparison with an expected value
    // fails visibly.
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return QStringLiteral("<sqlite3>");
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

QStringList appli_lancee::fichiers_parole() const
{
    return QDir(parole()).entryList({QStringLiteral("*.wav")}, QDir::Files, QDir::Name);
}

// Sums the length of the speech files not listed in avant. The 44-byte WAV header gives the byte
// rate at offset 28 and the data size at 40. A file counts only once its size equals 44 plus that
// data size, i.e. once it is finished: 88200 data bytes at 88200 bytes per second add 1.0 s.
double appli_lancee::secondes_dites(const QStringList &avant) const
{
    double secondes = 0;
    for (const QString &nom : fichiers_parole()) {
        if (avant.contains(nom))
            continue;
        QFile f(QDir(parole()).filePath(nom));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        const QByteArray entete = f.read(44);
        // The writer fills the data size in when the text is said to its end.
        const quint32 octets = entete.size() == 44 ? qFromLittleEndian<quint32>(entete.constData() + 40) : 0;
        const quint32 par_seconde = entete.size() == 44 ? qFromLittleEndian<quint32>(entete.constData() + 28) : 0;
        if (octets == 0 || par_seconde == 0 || f.size() != 44 + qint64(octets))
            continue;
        secondes += double(octets) / par_seconde;
    }
    return secondes;
}

// Synthesizes the text with the default voice at this speed and counts the frames the callback
// receives, returning true each time to go on; the count is then divided by the rate, so 22050
// frames at 22050 Hz give 1.0 s. It returns 0 if the ini, its default voice or the rate is
// missing.
double appli_lancee::secondes_pour(const QString &texte) const
{
    const auto config = lire_configuration_kit(chemin(QStringLiteral("Gravoni30.ini")));
    if (!config || !config->voix.contains(config->voix_defaut))
        return 0;
    const voix_kit voix = config->voix.value(config->voix_defaut);
    const int frequence = moteur_espeak::frequence();
    if (frequence <= 0)
        return 0;
    qint64 trames = 0;
    moteur_espeak::synthetiser(texte.toUtf8(),
                               {voix.voix_espeak.toUtf8(), voix.hauteur, debit_espeak(vitesse_), config->volume},
                               [&](const qint16 *, int n) {
                                   trames += n;
                                   return true;
                               });
    return double(trames) / frequence;
}

// Sets QT_USE_NATIVE_WINDOWS so Qt gives the application's widgets native windows of their own.
QProcessEnvironment controles_natifs()
{
    QProcessEnvironment env;
    env.insert(QStringLiteral("QT_USE_NATIVE_WINDOWS"), QStringLiteral("1"));
    return env;
}
