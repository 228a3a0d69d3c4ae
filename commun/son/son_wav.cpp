/*
 * Plays a WAV file and returns only when it has finished. It reads the whole file, opens an output
 * of the file's rate and channels, writes 10 ms pieces at the output's pace, then waits for the
 * end and closes the sound.
 */
#include "son_wav.h"

#include "fichier_wav.h"

#include <algorithm>

void jouer_son_wav(const QString &chemin, const reglage_sortie &reglage)
{
    const auto son = lire_fichier_wav(chemin);
    if (!son || son->echantillons.isEmpty())
        return;
    auto sortie = ouvrir_sortie_audio(reglage, son->frequence, son->canaux, QStringLiteral("son"));
    if (!sortie)
        return;
    // Pieces of 10 ms, as the speech goes out.
    const int piece = std::max(1, son->frequence / 100);
    const qint64 trames = son->nb_trames();
    sortie->commencer();
    for (qint64 t = 0; t < trames; t += piece) {
        const int n = int(std::min<qint64>(piece, trames - t));
        // The offset counts samples, which are frames times channels.
        if (!sortie->ecrire(son->echantillons.constData() + t * son->canaux, n))
            break;
    }
    // The stop condition never fires, so the whole sound is heard.
    sortie->attendre_fin([] { return false; });
    sortie->terminer();
}
