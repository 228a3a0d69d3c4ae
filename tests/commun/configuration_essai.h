#pragma once

#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>

// A kit configuration of its own, in a temporary folder, for one test.
struct configuration_essai {
    QTemporaryDir dossier;

    QString chemin() const { return dossier.filePath(QStringLiteral("Gravoni30.ini")); }
    QString sortie() const { return dossier.filePath(QStringLiteral("sortie")); }

    // sortie: "wav" (files in sortie()) or "carte".
    explicit configuration_essai(int vitesse = 127, const QString &genre_sortie = QStringLiteral("wav"),
                                 const QString &voix_masculine = QStringLiteral("fr"))
    {
        QFile f(chemin());
        f.open(QIODevice::WriteOnly);
        QTextStream(&f) << "[parametres]\nvoix=CATHY16\nvitesse=" << vitesse << "\nvolume=100\n"
                        << "sortie=" << genre_sortie << "\ndossier_wav=sortie\n"
                        << "[CATHY16]\nvoix=fr+f3\nhauteur=55\n"
                        << "[ROBERT16]\nvoix=" << voix_masculine << "\nhauteur=45\n";
    }
};
