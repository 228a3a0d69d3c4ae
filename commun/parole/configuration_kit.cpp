/*
 * Turns the sections read by lire_fichier_ini into a configuration_kit: each section other than
 * parametres becomes a voice, then parametres gives the default voice, rate, volume and output.
 * Missing or non-numeric values fall back to the defaults written here, and pitch and volume are
 * clamped to their ranges.
 */
#include "configuration_kit.h"

#include "appli/dossier_appli.h"
#include "texte/fichier_ini.h"

#include <QDir>
#include <QFileInfo>

namespace {

// A whole number of the file, or `defaut` when the key is missing or holds none.
int entier(const QMap<QString, QString> &section, const QString &cle, int defaut)
{
    bool ok = false;
    // toInt fails on an empty or non-numeric value, so "abc" or a missing key gives `defaut`.
    const int n = section.value(cle).toInt(&ok);
    return ok ? n : defaut;
}

} // namespace

std::optional<configuration_kit> lire_configuration_kit(const QString &chemin)
{
    const std::optional<ReglagesIni> ini = lire_fichier_ini(chemin);
    if (!ini)
        return std::nullopt;

    configuration_kit c;
    for (auto s = ini->begin(); s != ini->end(); ++s) {
        if (s.key() == QLatin1String("parametres"))
            continue;
        voix_kit v;
        v.voix_espeak = s->value(QStringLiteral("voix"));
        // hauteur=150 becomes 100 and -5 becomes 0.
        v.hauteur = qBound(0, entier(*s, QStringLiteral("hauteur"), 50), 100);
        // A section without a voix key is dropped.
        if (!v.voix_espeak.isEmpty())
            c.voix.insert(s.key(), v);
    }

    const QMap<QString, QString> parametres = ini->value(QStringLiteral("parametres"));
    c.voix_defaut = parametres.value(QStringLiteral("voix"));
    // The rate is not clamped.
    c.vitesse = entier(parametres, QStringLiteral("vitesse"), 127);
    c.volume = qBound(0, entier(parametres, QStringLiteral("volume"), 100), 200);
    // Only "wav", in any letter case, selects WAV files; any other value keeps the default output.
    if (parametres.value(QStringLiteral("sortie")).compare(QLatin1String("wav"), Qt::CaseInsensitive) == 0) {
        c.sortie.type = reglage_sortie::genre::fichiers_wav;
        const QString dossier = parametres.value(QStringLiteral("dossier_wav"));
        // A relative folder is resolved against the configuration file's own folder, so "parole"
        // lies beside the ini file.
        if (!dossier.isEmpty())
            c.sortie.dossier = QDir::cleanPath(QFileInfo(chemin).absoluteDir().absoluteFilePath(dossier));
    }
    return c;
}

QString chemin_configuration_kit(const QString &nom)
{
    // absoluteFilePath returns an absolute `nom` as it is.
    return QDir(calculer_dossier_appli()).absoluteFilePath(nom);
}
