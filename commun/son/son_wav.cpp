#include "son_wav.h"

#include "fichier_wav.h"
#include "parole/configuration_kit.h"
#include "parole/kit_parole.h"

#include <algorithm>

void jouer_son_wav(const QString &chemin)
{
    const auto son = lire_fichier_wav(chemin);
    if (!son || son->echantillons.isEmpty())
        return;
    const auto configuration = lire_configuration_kit(chemin_configuration_kit(kit_nom_configuration()));
    if (!configuration)
        return;
    auto sortie = ouvrir_sortie_audio(configuration->sortie, son->frequence, son->canaux, QStringLiteral("son"));
    if (!sortie)
        return;
    // Pieces of 10 ms, as the speech goes out.
    const int piece = std::max(1, son->frequence / 100);
    const qint64 trames = son->nb_trames();
    sortie->commencer();
    for (qint64 t = 0; t < trames; t += piece) {
        const int n = int(std::min<qint64>(piece, trames - t));
        if (!sortie->ecrire(son->echantillons.constData() + t * son->canaux, n))
            break;
    }
    sortie->attendre_fin([] { return false; });
    sortie->terminer();
}
