#pragma once

#include <QFile>
#include <QString>
#include <QVector>

#include <optional>

// A sound as 16-bit signed samples, channels interleaved.
struct son_pcm {
    int frequence = 0;   // frames per second
    int canaux = 0;      // 1 or 2
    QVector<qint16> echantillons;

    qint64 nb_trames() const { return canaux > 0 ? echantillons.size() / canaux : 0; }
    double duree_secondes() const { return frequence > 0 ? double(nb_trames()) / frequence : 0.0; }
};

// Reads a RIFF WAVE file: PCM of 8, 16, 24 or 32 bits or 32-bit float, mono or stereo.
// Nothing when the file is missing, unreadable, no regular file, longer than
// taille_son_max or of another kind.
std::optional<son_pcm> lire_fichier_wav(const QString &chemin);

// Writes a 16-bit PCM WAVE file as samples come; the sizes in the header are
// set when the file is closed, so a cut sound is still a valid file.
class ecrivain_wav {
public:
    ecrivain_wav() = default;
    ~ecrivain_wav() { fermer(); }
    ecrivain_wav(const ecrivain_wav &) = delete;
    ecrivain_wav &operator=(const ecrivain_wav &) = delete;

    bool ouvrir(const QString &chemin, int frequence, int canaux);
    bool ecrire(const qint16 *echantillons, qint64 nb);
    void fermer();
    bool ouvert() const { return fichier_.isOpen(); }

private:
    QFile fichier_;
    qint64 octets_donnees_ = 0;
};
