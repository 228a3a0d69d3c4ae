// Speech kit figures: from a word label's press to the first sample handed to
// the output, from a stop to the last sample heard (the output's own remaining
// latency included), synthesis speed.
//
//   bench_parole           WAV output in a temporary folder
//   bench_parole --carte   the sound card (PulseAudio; PULSE_SERVER may name a server)

#include "parole/kit_parole.h"
#include "parole/moteur_espeak.h"
#include "parole/sonde_kit.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

std::int64_t maintenant_ns()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch()).count();
}

void attendre_fin(int canal)
{
    while (kit_etat(canal) == kit_parle)
        QThread::usleep(500);
}

// Waits until the probe moves past `depuis`; its delay in ms.
double delai_ms(const std::atomic<std::int64_t> &sonde_moment, std::int64_t depuis)
{
    for (int i = 0; i < 20000 && sonde_moment.load() <= depuis; ++i)
        QThread::usleep(100);
    return (sonde_moment.load() - depuis) / 1e6;
}

void afficher(const char *quoi, std::vector<double> v, const char *unite, const char *cible)
{
    std::sort(v.begin(), v.end());
    std::printf("%-52s median %8.2f %s   p90 %8.2f %s   max %8.2f %s   (target %s, %zu runs)\n", quoi,
                v[v.size() / 2], unite, v[v.size() * 9 / 10], unite, v.back(), unite, cible, v.size());
}

const char *cent_mots =
    "Il était une fois, au bord d'une rivière, une petite maison où vivait une famille de lapins. "
    "Le plus jeune s'appelait Léon. Chaque matin, il sortait de son terrier pour regarder le soleil "
    "se lever sur la prairie. Un jour, il vit un oiseau blessé près d'un grand chêne. Léon le porta "
    "doucement jusqu'à la maison, et sa mère soigna son aile avec des feuilles de menthe. Au bout "
    "d'une semaine, l'oiseau put voler de nouveau. Pour remercier Léon, il lui apprit une chanson que "
    "tous les enfants de la forêt connaissent encore aujourd'hui. Depuis ce jour, on entend "
    "parfois cette mélodie.";

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const bool carte = app.arguments().contains(QStringLiteral("--carte"));

    QTemporaryDir dossier;
    const QString ini = dossier.filePath(QStringLiteral("Gravoni30.ini"));
    {
        QFile f(ini);
        f.open(QIODevice::WriteOnly);
        QTextStream(&f) << "[parametres]\nvoix=CATHY16\nvitesse=127\nsortie=" << (carte ? "carte" : "wav")
                        << "\ndossier_wav=sortie\n[CATHY16]\nvoix=fr+f3\nhauteur=55\n";
    }
    kit_fichier_configuration(ini);
    const int canal = kit_ouvrir();
    if (!canal) {
        std::printf("no speech output (%s)\n", carte ? "sound card" : "WAV");
        return 1;
    }
    std::printf("output: %s\n", carte ? "sound card (PulseAudio)" : "WAV files");

    // A word label's press: what is being said is stopped, the word is handed over.
    std::vector<double> premiers;
    for (int i = 0; i < 30; ++i) {
        const std::int64_t t0 = maintenant_ns();
        kit_arreter(canal);
        kit_dire(canal, QStringLiteral("chat "));
        premiers.push_back(delai_ms(sonde().premiers_echantillons, t0));
        attendre_fin(canal);
    }
    afficher("press -> first sample handed to the output", premiers, "ms", "p90 <= 10 ms");

    std::vector<double> silences;
    for (int i = 0; i < 15; ++i) {
        kit_dire(canal, QString::fromUtf8(cent_mots));
        QThread::msleep(300 + 37 * i);
        const std::int64_t t0 = maintenant_ns();
        kit_arreter(canal);
        silences.push_back(delai_ms(sonde().silence, t0));
        attendre_fin(canal);
    }
    afficher("stop during a long text -> last sample heard", silences, "ms", "p90 <= 20 ms");
    kit_fermer(canal);

    std::vector<double> vitesses;
    double duree_audio = 0;
    for (int i = 0; i < 5; ++i) {
        qint64 echantillons = 0;
        moteur_espeak::reglages r;
        r.voix = "fr+f3";
        r.debit = debit_espeak(127);
        const std::int64_t t0 = maintenant_ns();
        moteur_espeak::synthetiser(QByteArray(cent_mots), r, [&](const qint16 *, int n) {
            echantillons += n;
            return true;
        });
        const double calcul = (maintenant_ns() - t0) / 1e9;
        duree_audio = double(echantillons) / moteur_espeak::frequence();
        vitesses.push_back(duree_audio / calcul);
    }
    std::printf("(100 words = %.1f s of speech at rate 127)\n", duree_audio);
    afficher("synthesis speed, times real time", vitesses, "x ", ">= 100 x");
    return 0;
}
