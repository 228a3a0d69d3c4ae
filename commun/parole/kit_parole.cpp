/*
 * Runs the one speech channel of the process: a single kit, built on first use, holds the
 * configuration, the voice, rate and volume, a queue of texts and a worker thread that speaks them
 * with moteur_espeak into a sortie_audio. Each entry point takes verrou, checks the channel
 * number, then changes a setting or queues a demande and wakes the worker. A stop does not
 * interrupt the worker directly: it moves generation on, and the worker drops the audio of any
 * older request. kit_ouvrir must come first; each opening closes the previous worker and gives a
 * new number, so an old number does nothing.
 */
#include "kit_parole.h"

#include "configuration_kit.h"
#include "moteur_espeak.h"
#include "sonde_kit.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace {

// Pieces handed to the output, in frames: 10 ms at eSpeak's 22050 Hz, so a stop
// is heard within a few milliseconds.
constexpr int piece_sortie = 220;

std::int64_t maintenant_ns()
{
    // A steady clock, so the probe's times compare even if the wall clock changes.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch()).count();
}

struct demande {
    QByteArray texte;
    moteur_espeak::reglages reglages;
    // The generation current when the text was queued; a later stop makes it differ.
    quint64 generation;
};

struct kit {
    std::mutex verrou;
    std::condition_variable reveil;

    QString nom_configuration = nom_configuration_defaut;
    QString voix_choisie;

    int canal = 0;               // the open channel, 0 when closed
    // Starting at 1 and only growing keeps 0 for "closed" and never lets an old channel number
    // match again.
    int prochain_canal = 1;
    configuration_kit configuration;
    voix_kit voix;
    int vitesse = 127;
    int volume = 100;

    std::deque<demande> file;
    bool en_cours = false;       // the worker is speaking a text
    std::atomic<quint64> generation{0};   // moves on at each stop: older texts fall silent
    std::atomic<bool> fin{false};
    std::unique_ptr<sortie_audio> sortie;
    std::thread travailleur;

    ~kit() { fermer(); }

    bool ouvert(int c) const { return c != 0 && c == canal; }

    void fermer()
    {
        {
            std::lock_guard<std::mutex> l(verrou);
            // Nothing open, or already closed: this makes a second close a no-op.
            if (!travailleur.joinable())
                return;
            fin = true;
            ++generation;
            file.clear();
            canal = 0;
        }
        reveil.notify_all();
        travailleur.join();
        // Released only after the join, since the worker uses the output until it returns.
        sortie.reset();
    }

    void travailler()
    {
        std::unique_lock<std::mutex> l(verrou);
        for (;;) {
            reveil.wait(l, [this] { return fin || !file.empty(); });
            if (fin)
                return;
            const demande d = std::move(file.front());
            file.pop_front();
            en_cours = true;
            // Unlocked while speaking so that stop, status and queue calls are not blocked.
            l.unlock();
            dire_texte(d);
            l.lock();
            en_cours = false;
        }
    }

    void dire_texte(const demande &d)
    {
        // Reads only the atomics, so it is checked without verrou while speaking.
        const auto arrete = [this, &d] { return fin || generation != d.generation; };
        // A blank text never starts the output.
        if (arrete() || d.texte.trimmed().isEmpty())
            return;
        sortie->commencer();
        bool premiers = true;
        moteur_espeak::synthetiser(d.texte, d.reglages, [&](const qint16 *e, int n) {
            while (n > 0) {
                if (arrete())
                    return false;
                // A 1000-frame block goes out as 220, 220, 220, 220 and 120, with a stop check
                // before each piece.
                const int p = std::min(n, piece_sortie);
                sortie->ecrire(e, p);
                if (premiers) {
                    sonde().premiers_echantillons = maintenant_ns();  // handed to the output
                    premiers = false;
                }
                e += p;
                n -= p;
            }
            return !arrete();
        });
        if (!arrete())
            sortie->attendre_fin(arrete);
        // After a stop, the output is cut and the probe records when the last sample will be
        // heard: now plus the output's remaining delay.
        if (arrete()) {
            sortie->couper();
            sonde().silence = maintenant_ns() + sortie->retard_restant_us() * 1000;  // last sample heard
        }
        // Reached on each path that called commencer.
        sortie->terminer();
    }
};

kit &le_kit()
{
    // A function-local static: built on the first call, with initialisation guarded by the
    // language.
    static kit k;
    return k;
}

} // namespace

namespace {
sonde_kit la_sonde;   // trivially destroyed: the worker may still write it at exit
}

sonde_kit &sonde()
{
    return la_sonde;
}

void kit_fichier_configuration(const QString &nom)
{
    kit &k = le_kit();
    std::lock_guard<std::mutex> l(k.verrou);
    k.nom_configuration = nom;
}

QString kit_nom_configuration()
{
    kit &k = le_kit();
    std::lock_guard<std::mutex> l(k.verrou);
    return k.nom_configuration;
}

void kit_choisir_voix(const QString &section)
{
    kit &k = le_kit();
    std::lock_guard<std::mutex> l(k.verrou);
    k.voix_choisie = section;
}

int kit_ouvrir()
{
    kit &k = le_kit();
    // Called before verrou is taken, since fermer takes it itself and joins the worker.
    k.fermer();
    QString nom, section;
    {
        std::lock_guard<std::mutex> l(k.verrou);
        nom = k.nom_configuration;
        section = k.voix_choisie;
    }
    const auto configuration = lire_configuration_kit(chemin_configuration_kit(nom));
    if (!configuration)
        return 0;
    // With no voice chosen, the configuration's default voice section is used.
    if (section.isEmpty())
        section = configuration->voix_defaut;
    const auto voix = configuration->voix.constFind(section);
    if (voix == configuration->voix.constEnd() || !moteur_espeak::voix_existe(voix->voix_espeak.toUtf8()))
        return 0;
    auto sortie = ouvrir_sortie_audio(configuration->sortie, moteur_espeak::frequence(), 1,
                                      QStringLiteral("parole"));
    if (!sortie)
        return 0;

    std::lock_guard<std::mutex> l(k.verrou);
    k.configuration = *configuration;
    k.voix = *voix;
    // Normal rate and volume on each opening; kit_charger_parametres applies the saved ones.
    k.vitesse = 127;
    k.volume = 100;
    k.file.clear();
    k.en_cours = false;
    k.fin = false;
    k.sortie = std::move(sortie);
    k.canal = k.prochain_canal++;
    // Started under the lock, so the worker waits on verrou until this function returns.
    k.travailleur = std::thread([&k] { k.travailler(); });
    return k.canal;
}

void kit_charger_parametres(int canal)
{
    kit &k = le_kit();
    std::lock_guard<std::mutex> l(k.verrou);
    if (!k.ouvert(canal))
        return;
    k.vitesse = k.configuration.vitesse;
    k.volume = k.configuration.volume;
}

int kit_lire_vitesse(int canal)
{
    kit &k = le_kit();
    std::lock_guard<std::mutex> l(k.verrou);
    return k.ouvert(canal) ? k.vitesse : 0;
}

void kit_regler_vitesse(int canal, int vitesse)
{
    kit &k = le_kit();
    std::lock_guard<std::mutex> l(k.verrou);
    if (k.ouvert(canal))
        k.vitesse = vitesse;
}

void kit_dire(int canal, const QString &texte)
{
    kit &k = le_kit();
    {
        std::lock_guard<std::mutex> l(k.verrou);
        if (!k.ouvert(canal))
            return;
        moteur_espeak::reglages r;
        r.voix = k.voix.voix_espeak.toUtf8();
        r.hauteur = k.voix.hauteur;
        // The rate is converted when the text is queued, so a later kit_regler_vitesse changes
        // only texts handed over afterwards.
        r.debit = debit_espeak(k.vitesse);
        r.volume = k.volume;
        k.file.push_back({texte.toUtf8(), r, k.generation});
    }
    k.reveil.notify_all();
}

void kit_arreter(int canal)
{
    kit &k = le_kit();
    std::lock_guard<std::mutex> l(k.verrou);
    if (!k.ouvert(canal))
        return;
    k.file.clear();
    // Queued texts are dropped, and the text being spoken no longer matches the new generation.
    ++k.generation;
}

int kit_etat(int canal)
{
    kit &k = le_kit();
    std::lock_guard<std::mutex> l(k.verrou);
    if (!k.ouvert(canal))
        return kit_sans_moteur;
    // Still kit_parle while any text waits, even between two texts.
    return (k.en_cours || !k.file.empty()) ? kit_parle : kit_fini;
}

void kit_fermer(int canal)
{
    kit &k = le_kit();
    {
        std::lock_guard<std::mutex> l(k.verrou);
        if (!k.ouvert(canal))
            return;
    }
    // Closed outside the lock, since fermer takes verrou and joins the worker.
    k.fermer();
}
