#pragma once

#include "son/fichier_wav.h"

#include <QDir>
#include <QStringList>

#include <cmath>
#include <vector>

// Measures of a spoken sound, to check the audio itself.

// Root mean square level of the samples, 0 to 32767.
inline double niveau_efficace(const son_pcm &s)
{
    if (s.echantillons.isEmpty())
        return 0.0;
    double somme = 0.0;
    for (qint16 e : s.echantillons)
        somme += double(e) * e;
    return std::sqrt(somme / s.echantillons.size());
}

// Median pitch, in Hz, of the voiced 40 ms frames (autocorrelation between 60 and 400 Hz).
inline double hauteur_mediane(const son_pcm &s)
{
    const int f = s.frequence;
    const int n = f * 40 / 1000;
    const int tmin = f / 400, tmax = f / 60;
    const double seuil = 0.25 * niveau_efficace(s);
    std::vector<double> hauteurs;
    for (qint64 debut = 0; debut + n + tmax < s.nb_trames(); debut += n / 2) {
        const qint16 *x = s.echantillons.constData() + debut * s.canaux;
        double energie = 0.0;
        for (int i = 0; i < n; ++i)
            energie += double(x[i * s.canaux]) * x[i * s.canaux];
        if (std::sqrt(energie / n) < seuil)
            continue;
        double meilleure = 0.0;
        int periode = 0;
        for (int t = tmin; t <= tmax; ++t) {
            double c = 0.0, e2 = 0.0;
            for (int i = 0; i < n; ++i) {
                c += double(x[i * s.canaux]) * x[(i + t) * s.canaux];
                e2 += double(x[(i + t) * s.canaux]) * x[(i + t) * s.canaux];
            }
            const double r = c / std::sqrt(energie * e2 + 1.0);
            if (r > meilleure) {
                meilleure = r;
                periode = t;
            }
        }
        if (meilleure > 0.6 && periode > 0)
            hauteurs.push_back(double(f) / periode);
    }
    if (hauteurs.empty())
        return 0.0;
    std::sort(hauteurs.begin(), hauteurs.end());
    return hauteurs[hauteurs.size() / 2];
}

// WAV files of a folder whose name starts with the prefix, in the order they were written.
inline QStringList fichiers_wav(const QString &dossier, const QString &prefixe = QStringLiteral("parole"))
{
    QStringList chemins;
    const QDir d(dossier);
    for (const QString &nom : d.entryList({prefixe + QStringLiteral("-*.wav")}, QDir::Files, QDir::Name))
        chemins << d.filePath(nom);
    return chemins;
}
