/*
 * Implements the two audio outputs behind sortie_audio and the factory that picks one.
 * sortie_pulse drives PulseAudio through a threaded main loop loaded on first use. Every call on
 * its context, stream or operations holds the loop's lock through verrou, and the state callbacks
 * only wake the waiting thread. Both outputs pace their writes with cadence on the steady clock,
 * so the caller stays at most avance_tampon ahead of what is heard. Calls go commencer, then
 * ecrire repeatedly, then attendre_fin or couper, then terminer; the factory connects a
 * sortie_pulse before handing it out.
 */
#include "sortie_audio.h"

#include "fichier_wav.h"

#include "appli/bibliotheque.h"

#include <QCoreApplication>
#include <QDir>

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

using horloge = std::chrono::steady_clock;

// One list both declares the members and resolves them in charger.
#define FONCTIONS_PULSE(F) \
    F(pa_context_connect) F(pa_context_disconnect) F(pa_context_get_state) F(pa_context_new) \
    F(pa_context_set_state_callback) F(pa_context_unref) F(pa_operation_cancel) \
    F(pa_operation_get_state) F(pa_operation_unref) F(pa_stream_connect_playback) \
    F(pa_stream_disconnect) F(pa_stream_drain) F(pa_stream_flush) F(pa_stream_get_latency) \
    F(pa_stream_get_state) F(pa_stream_new) F(pa_stream_set_state_callback) F(pa_stream_unref) \
    F(pa_stream_write) F(pa_threaded_mainloop_free) F(pa_threaded_mainloop_get_api) \
    F(pa_threaded_mainloop_lock) F(pa_threaded_mainloop_new) F(pa_threaded_mainloop_signal) \
    F(pa_threaded_mainloop_start) F(pa_threaded_mainloop_stop) F(pa_threaded_mainloop_unlock) \
    F(pa_threaded_mainloop_wait)

struct fonctions_pulse {
    FONCTIONS_PULSE(BIBLIOTHEQUE_FONCTION)
    bool charger(QLibrary &bibliotheque) { return true FONCTIONS_PULSE(BIBLIOTHEQUE_RESOUDRE); }
};

// Opened with the first sound output, not at start; null without PulseAudio.
const fonctions_pulse *bibliotheque_pulse()
{
    return ouvrir_bibliotheque<fonctions_pulse>("pulse", 0);
}

// Only once the library is open (a sortie_pulse exists).
const fonctions_pulse &pulse()
{
    // The factory checks bibliotheque_pulse before it creates any sortie_pulse, so the dereference
    // does not meet a null pointer.
    return *bibliotheque_pulse();
}

// How far ahead of what is heard the samples are handed over. Both outputs keep
// to it by the clock, so a stop never waits behind a full sound server buffer
// (a server may ask for data in large pieces, leaving a write blocked long).
constexpr auto avance_tampon = std::chrono::milliseconds(100);
// The step of the polling waits.
constexpr auto pas_attente = std::chrono::milliseconds(5);

// The pace of one sound: when each frame is due to be heard.
struct cadence {
    int frequence;
    // Frames handed over since the sound began.
    qint64 trames = 0;
    horloge::time_point debut;

    void commencer() { trames = 0; debut = horloge::now(); }
    // The time is computed in 64-bit microseconds. For example, 44100 frames at 22050 Hz end 2 s
    // after debut.
    horloge::time_point fin() const { return debut + std::chrono::microseconds(trames * 1000000 / frequence); }
    // Counts the frames handed over, then waits until they are no more than the lead ahead.
    void avancer(int n)
    {
        // The clock restarts at the first write, so time spent before the first samples arrive
        // does not count as played.
        if (trames == 0)
            debut = horloge::now();
        trames += n;
        // After 1 s of frames this sleeps until 0.9 s after debut. It returns at once when that
        // moment has passed.
        std::this_thread::sleep_until(fin() - avance_tampon);
    }
};

// PulseAudio through its asynchronous interface: a write never blocks and a
// stop is only a flush request, whatever the server's buffering.
class sortie_pulse final : public sortie_audio {
public:
    sortie_pulse(int frequence, int canaux) : canaux_(canaux), cadence_{frequence} {}

    // Under the lock, the stream is released and then the context. PulseAudio requires the loop
    // thread to be stopped outside the lock, and only a started loop is stopped.
    ~sortie_pulse() override
    {
        // After a failed connecter only the pieces that were created are released.
        if (!boucle_)
            return;
        pulse().pa_threaded_mainloop_lock(boucle_);
        if (flux_) {
            pulse().pa_stream_disconnect(flux_);
            pulse().pa_stream_unref(flux_);
        }
        if (contexte_) {
            pulse().pa_context_disconnect(contexte_);
            pulse().pa_context_unref(contexte_);
        }
        pulse().pa_threaded_mainloop_unlock(boucle_);
        if (demarree_)
            pulse().pa_threaded_mainloop_stop(boucle_);
        pulse().pa_threaded_mainloop_free(boucle_);
    }

    bool connecter(const QString &nom)
    {
        boucle_ = pulse().pa_threaded_mainloop_new();
        if (!boucle_)
            return false;
        contexte_ = pulse().pa_context_new(pulse().pa_threaded_mainloop_get_api(boucle_), "Quobrel");
        if (!contexte_)
            return false;
        // The loop is the callback's user data, so the callback can wake the thread waiting below.
        pulse().pa_context_set_state_callback(contexte_, &sortie_pulse::signaler, boucle_);
        if (pulse().pa_context_connect(contexte_, nullptr, PA_CONTEXT_NOFLAGS, nullptr) < 0)
            return false;
        if (pulse().pa_threaded_mainloop_start(boucle_) < 0)
            return false;
        demarree_ = true;
        // The lock is held to the end of connecter, including early returns.
        // pa_threaded_mainloop_wait releases it while waiting.
        verrou v(boucle_);
        for (;;) {
            const pa_context_state_t etat = pulse().pa_context_get_state(contexte_);
            if (etat == PA_CONTEXT_READY)
                break;
            // A failed or terminated context returns false instead of waiting for ever.
            if (!PA_CONTEXT_IS_GOOD(etat))
                return false;
            pulse().pa_threaded_mainloop_wait(boucle_);
        }

        pa_sample_spec echantillons;
        echantillons.format = PA_SAMPLE_S16LE;
        echantillons.rate = uint32_t(cadence_.frequence);
        echantillons.channels = uint8_t(canaux_);
        flux_ = pulse().pa_stream_new(contexte_, nom.toUtf8().constData(), &echantillons, nullptr);
        if (!flux_)
            return false;
        pulse().pa_stream_set_state_callback(flux_, &sortie_pulse::signaler_flux, boucle_);
        // A latency of about the lead we keep: the end of a word is heard when we say so.
        const uint32_t octets_ms = uint32_t(cadence_.frequence * canaux_ * 2 / 1000);
        pa_buffer_attr tampon;
        // -1 leaves the value to the server.
        tampon.maxlength = uint32_t(-1);
        // The 100 ms target matches avance_tampon. Playback starts once 10 ms is queued.
        tampon.tlength = octets_ms * 100;
        tampon.prebuf = octets_ms * 10;
        tampon.minreq = uint32_t(-1);
        tampon.fragsize = uint32_t(-1);
        // Latency adjustment sizes the server's buffering to tlength. The timing flags let
        // pa_stream_get_latency answer from interpolated timing.
        const auto drapeaux = pa_stream_flags_t(PA_STREAM_ADJUST_LATENCY | PA_STREAM_AUTO_TIMING_UPDATE
                                                | PA_STREAM_INTERPOLATE_TIMING);
        if (pulse().pa_stream_connect_playback(flux_, nullptr, &tampon, drapeaux, nullptr, nullptr) < 0)
            return false;
        for (;;) {
            const pa_stream_state_t etat = pulse().pa_stream_get_state(flux_);
            if (etat == PA_STREAM_READY)
                return true;
            if (!PA_STREAM_IS_GOOD(etat))
                return false;
            pulse().pa_threaded_mainloop_wait(boucle_);
        }
    }

    void commencer() override { cadence_.commencer(); }

    bool ecrire(const qint16 *e, int n) override
    {
        bool ok;
        {
            verrou v(boucle_);
            // With no free callback PulseAudio copies the data, so the caller may reuse the
            // buffer.
            ok = pulse().pa_stream_write(flux_, e, size_t(n) * canaux_ * sizeof(qint16), nullptr, 0,
                                         PA_SEEK_RELATIVE) == 0;
        }
        // Pacing happens after the lock is released, so the loop thread is never held while this
        // thread sleeps.
        cadence_.avancer(n);
        return ok;
    }

    void attendre_fin(const std::function<bool()> &arret) override
    {
        // Nothing was written since construction or the last terminer, so there is nothing to
        // drain.
        if (cadence_.trames == 0)
            return;
        pa_operation *vidange;
        {
            verrou v(boucle_);
            vidange = pulse().pa_stream_drain(flux_, nullptr, nullptr);
        }
        if (!vidange)
            return;
        // A server that stops playing must not hold the speech channel for ever.
        const auto limite = std::max(horloge::now(), cadence_.fin()) + std::chrono::seconds(3);
        for (;;) {
            {
                verrou v(boucle_);
                if (pulse().pa_operation_get_state(vidange) != PA_OPERATION_RUNNING)
                    break;
                // A stop or the time limit cancels the drain operation and ends the wait.
                if (arret() || horloge::now() > limite) {
                    pulse().pa_operation_cancel(vidange);
                    break;
                }
            }
            std::this_thread::sleep_for(pas_attente);
        }
        // The operation is released on every path out of the loop.
        verrou v(boucle_);
        pulse().pa_operation_unref(vidange);
    }

    void couper() override
    {
        pa_operation *o;
        {
            verrou v(boucle_);
            o = pulse().pa_stream_flush(flux_, nullptr, nullptr);
        }
        if (!o)
            return;
        // The server's answer: what it held is dropped. Bounded, as a server may hang.
        const auto limite = horloge::now() + std::chrono::milliseconds(50);
        for (;;) {
            {
                verrou v(boucle_);
                // The flush answer is awaited about 50 ms at most, and the operation is released
                // in both cases.
                if (pulse().pa_operation_get_state(o) != PA_OPERATION_RUNNING || horloge::now() > limite) {
                    pulse().pa_operation_unref(o);
                    return;
                }
            }
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    qint64 retard_restant_us() override
    {
        verrou v(boucle_);
        pa_usec_t retard = 0;
        int negatif = 0;
        // A failed query or a negative latency reads as 0.
        if (pulse().pa_stream_get_latency(flux_, &retard, &negatif) < 0 || negatif)
            return 0;
        return qint64(retard);
    }

    // The stream stays connected for the next sound; only the count is reset, so a later
    // attendre_fin with no writes returns at once.
    void terminer() override { cadence_.trames = 0; }

private:
    struct verrou {
        pa_threaded_mainloop *b;
        explicit verrou(pa_threaded_mainloop *b) : b(b) { pulse().pa_threaded_mainloop_lock(b); }
        ~verrou() { pulse().pa_threaded_mainloop_unlock(b); }
    };
    // Both callbacks only wake the thread in pa_threaded_mainloop_wait, which then reads the state
    // again.
    static void signaler(pa_context *, void *boucle)
    {
        pulse().pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop *>(boucle), 0);
    }
    static void signaler_flux(pa_stream *, void *boucle)
    {
        pulse().pa_threaded_mainloop_signal(static_cast<pa_threaded_mainloop *>(boucle), 0);
    }

    int canaux_;
    cadence cadence_;
    pa_threaded_mainloop *boucle_ = nullptr;
    bool demarree_ = false;
    pa_context *contexte_ = nullptr;
    pa_stream *flux_ = nullptr;
};

// Shared by all file outputs in the process and atomic, so each file gets its own number in order.
std::atomic<int> numero_fichier{0};

class sortie_fichiers final : public sortie_audio {
public:
    sortie_fichiers(QString dossier, QString prefixe, int frequence, int canaux)
        : dossier_(std::move(dossier)), prefixe_(std::move(prefixe)), frequence_(frequence), canaux_(canaux),
          cadence_{frequence} {}

    void commencer() override
    {
        // Prefix "son", process 1234 and the third file give son-1234-000003.wav.
        const QString nom = QStringLiteral("%1-%2-%3.wav")
                                .arg(prefixe_)
                                .arg(QCoreApplication::applicationPid())
                                .arg(++numero_fichier, 6, 10, QLatin1Char('0'));
        // The result is not checked; if opening failed, the first ecrire returns false.
        fichier_.ouvrir(QDir(dossier_).filePath(nom), frequence_, canaux_);
        cadence_.commencer();
    }

    bool ecrire(const qint16 *e, int n) override
    {
        // The count passed is in samples: frames times channels.
        if (!fichier_.ecrire(e, qint64(n) * canaux_))
            return false;
        cadence_.avancer(n);
        return true;
    }

    void attendre_fin(const std::function<bool()> &arret) override
    {
        // Waits to the full clock end of the sound, without the lead that avancer subtracts. It
        // sleeps in steps of at most 5 ms so arret is checked often.
        const auto fin = cadence_.fin();
        while (!arret() && horloge::now() < fin)
            std::this_thread::sleep_for(std::min<horloge::duration>(fin - horloge::now(), pas_attente));
    }

    // Frames already written to the file stay there.
    void couper() override {}
    // Closing fills in the sizes in the header.
    void terminer() override { fichier_.fermer(); }

private:
    QString dossier_, prefixe_;
    int frequence_, canaux_;
    ecrivain_wav fichier_;
    cadence cadence_;
};

} // namespace

std::unique_ptr<sortie_audio> ouvrir_sortie_audio(const reglage_sortie &reglage, int frequence,
                                                  int canaux, const QString &prefixe)
{
    if (frequence <= 0 || canaux < 1 || canaux > 2)
        return nullptr;
    if (reglage.type == reglage_sortie::genre::fichiers_wav) {
        // mkpath also succeeds when the folder already exists.
        if (reglage.dossier.isEmpty() || !QDir().mkpath(reglage.dossier))
            return nullptr;
        return std::make_unique<sortie_fichiers>(reglage.dossier, prefixe, frequence, canaux);
    }

    // Loads PulseAudio on the first call here.
    if (!bibliotheque_pulse())
        return nullptr;
    auto sortie = std::make_unique<sortie_pulse>(frequence, canaux);
    // On failure the unique_ptr destroys the partly connected output.
    if (!sortie->connecter(prefixe))
        return nullptr;
    return sortie;
}
