#include "configuration_kit.h"

#include "appli/dossier_appli.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

std::optional<configuration_kit> lire_configuration_kit(const QString &chemin)
{
    const QFileInfo info(chemin);
    if (!info.isFile() || !info.isReadable())
        return std::nullopt;
    QSettings ini(chemin, QSettings::IniFormat);
    if (ini.status() != QSettings::NoError)
        return std::nullopt;

    configuration_kit c;
    const QStringList sections = ini.childGroups();
    for (const QString &section : sections) {
        if (section == QLatin1String("parametres"))
            continue;
        ini.beginGroup(section);
        voix_kit v;
        v.voix_espeak = ini.value(QStringLiteral("voix")).toString().trimmed();
        v.hauteur = qBound(0, ini.value(QStringLiteral("hauteur"), 50).toInt(), 100);
        ini.endGroup();
        if (!v.voix_espeak.isEmpty())
            c.voix.insert(section, v);
    }

    ini.beginGroup(QStringLiteral("parametres"));
    c.voix_defaut = ini.value(QStringLiteral("voix")).toString().trimmed();
    c.vitesse = ini.value(QStringLiteral("vitesse"), 127).toInt();
    c.volume = qBound(0, ini.value(QStringLiteral("volume"), 100).toInt(), 200);
    if (ini.value(QStringLiteral("sortie")).toString().trimmed().compare(QLatin1String("wav"), Qt::CaseInsensitive) == 0) {
        c.sortie.type = reglage_sortie::genre::fichiers_wav;
        const QString dossier = ini.value(QStringLiteral("dossier_wav")).toString().trimmed();
        if (!dossier.isEmpty())
            c.sortie.dossier = QDir::cleanPath(info.absoluteDir().absoluteFilePath(dossier));
    }
    ini.endGroup();
    return c;
}

QString chemin_configuration_kit(const QString &nom)
{
    return QDir(calculer_dossier_appli()).absoluteFilePath(nom);
}
