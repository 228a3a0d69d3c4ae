#pragma once

#include <QString>

#include <functional>
#include <memory>

// Where the sound goes: the sound card, or WAV files in a folder (tests, machines
// without sound). The WAV output keeps the pace of a sound card, so a program
// behaves the same whichever output it has.
struct reglage_sortie {
    enum class genre { carte, fichiers_wav };
    genre type = genre::carte;
    QString dossier;   // folder of the WAV files
};

// One output stream of a fixed format (16-bit samples). Used from one thread.
class sortie_audio {
public:
    virtual ~sortie_audio() = default;

    // A sound begins (the WAV output starts a new file).
    virtual void commencer() = 0;
    // Hands frames over; blocks while the output is full, that is at the pace of
    // the sound. Short pieces (10 ms) keep a stop prompt.
    virtual bool ecrire(const qint16 *echantillons, int nb_trames) = 0;
    // Waits until what was handed over has been heard, or until arret() is true.
    virtual void attendre_fin(const std::function<bool()> &arret) = 0;
    // Drops what is still to be heard; returns once the output has dropped it.
    virtual void couper() = 0;
    // Microseconds until the last sample already in the device is heard
    // (after couper(): until silence).
    virtual qint64 retard_restant_us() { return 0; }
    // The sound ends (the WAV output closes its file).
    virtual void terminer() = 0;
};

// Nothing when the output cannot be used (no sound server, folder not writable).
// WAV files are named <prefixe>-<process>-<number>.wav, numbered in order.
std::unique_ptr<sortie_audio> ouvrir_sortie_audio(const reglage_sortie &reglage, int frequence,
                                                  int canaux, const QString &prefixe);
