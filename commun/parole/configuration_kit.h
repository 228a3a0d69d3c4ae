#pragma once

#include "son/sortie_audio.h"

#include <QMap>
#include <QString>

#include <optional>

// The speech kit's configuration file, kept in the application folder:
//
//   [parametres]
//   voix=CATHY16          section of the voice spoken before any choice
//   vitesse=127           saved rate, on the kit's scale
//   volume=100            saved volume, 0 to 200 (100 is normal)
//   sortie=carte          "carte": the sound card; "wav": a WAV file per text, in dossier_wav
//   dossier_wav=parole    absolute, or relative to the configuration file's folder
//
//   [CATHY16]             one section per voice
//   voix=fr+f3            eSpeak NG voice (language and variant)
//   hauteur=60            pitch, 0 to 100 (50 is the voice's own)

struct voix_kit {
    QString voix_espeak;
    int hauteur = 50;
};

struct configuration_kit {
    QString voix_defaut;
    int vitesse = 127;
    int volume = 100;
    reglage_sortie sortie;
    QMap<QString, voix_kit> voix;   // by section name
};

inline const QString nom_configuration_defaut = QStringLiteral("Gravoni30.ini");

// Nothing when the file is missing, unreadable or past the bound of settings
// files (fichier_ini.h): the kit then stays closed.
std::optional<configuration_kit> lire_configuration_kit(const QString &chemin);

// Path of a configuration file named to the kit: a bare name lies in the application folder.
QString chemin_configuration_kit(const QString &nom);
