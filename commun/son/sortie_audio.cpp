#include "sortie_audio.h"

#include "fichier_wav.h"

#include <QCoreApplication>
#include <QDir>

#include <pulse/simple.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

using horloge = std::chrono::steady_clock;

// What a sound card holds ahead of what is heard: the WAV output copies it so
// that stopping and waiting behave alike on both.
constexpr auto avance_tampon = std::chrono::milliseconds(100);
constexpr auto pas_attente = std::chrono::milliseconds(5);

class sortie_pulse final : public sortie_audio {
public:
    sortie_pulse(pa_simple *flux, int frequence, int canaux)
        : flux_(flux), frequence_(frequence), canaux_(canaux) {}
    ~sortie_pulse() override
    {
        int err = 0;
        pa_simple_flush(flux_, &err);
        pa_simple_free(flux_);
    }

    void commencer() override
    {
        trames_ = 0;
        debut_ = horloge::now();
    }

    bool ecrire(const qint16 *e, int n) override
    {
        if (trames_ == 0)
            debut_ = horloge::now();
        trames_ += n;
        int err = 0;
        return pa_simple_write(flux_, e, size_t(n) * canaux_ * sizeof(qint16), &err) == 0;
    }

    void attendre_fin(const std::function<bool()> &arret) override
    {
        if (trames_ == 0)
            return;
        // Polled rather than drained, so that a stop is heard at once; the
        // deadline covers a server that stops playing.
        const auto limite = std::max(horloge::now(), debut_ + duree(trames_)) + std::chrono::seconds(1);
        while (!arret() && horloge::now() < limite) {
            int err = 0;
            const pa_usec_t retard = pa_simple_get_latency(flux_, &err);
            if (retard == pa_usec_t(-1) || retard < 2000)
                break;
            std::this_thread::sleep_for(std::min<std::chrono::microseconds>(
                std::chrono::microseconds(retard), pas_attente));
        }
        if (!arret()) {
            int err = 0;
            pa_simple_drain(flux_, &err);
        }
    }

    void couper() override
    {
        int err = 0;
        pa_simple_flush(flux_, &err);
    }

    void terminer() override { trames_ = 0; }

private:
    std::chrono::microseconds duree(qint64 trames) const
    {
        return std::chrono::microseconds(trames * 1000000 / frequence_);
    }

    pa_simple *flux_;
    int frequence_, canaux_;
    qint64 trames_ = 0;
    horloge::time_point debut_;
};

std::atomic<int> numero_fichier{0};

class sortie_fichiers final : public sortie_audio {
public:
    sortie_fichiers(QString dossier, QString prefixe, int frequence, int canaux)
        : dossier_(std::move(dossier)), prefixe_(std::move(prefixe)), frequence_(frequence), canaux_(canaux) {}

    void commencer() override
    {
        const QString nom = QStringLiteral("%1-%2-%3.wav")
                                .arg(prefixe_)
                                .arg(QCoreApplication::applicationPid())
                                .arg(++numero_fichier, 6, 10, QLatin1Char('0'));
        fichier_.ouvrir(QDir(dossier_).filePath(nom), frequence_, canaux_);
        trames_ = 0;
        debut_ = horloge::now();
    }

    bool ecrire(const qint16 *e, int n) override
    {
        if (!fichier_.ecrire(e, qint64(n) * canaux_))
            return false;
        trames_ += n;
        std::this_thread::sleep_until(debut_ + duree(trames_) - avance_tampon);
        return true;
    }

    void attendre_fin(const std::function<bool()> &arret) override
    {
        const auto fin = debut_ + duree(trames_);
        while (!arret() && horloge::now() < fin)
            std::this_thread::sleep_for(std::min<horloge::duration>(fin - horloge::now(), pas_attente));
    }

    void couper() override {}
    void terminer() override { fichier_.fermer(); }

private:
    std::chrono::microseconds duree(qint64 trames) const
    {
        return std::chrono::microseconds(trames * 1000000 / frequence_);
    }

    QString dossier_, prefixe_;
    int frequence_, canaux_;
    ecrivain_wav fichier_;
    qint64 trames_ = 0;
    horloge::time_point debut_;
};

} // namespace

std::unique_ptr<sortie_audio> ouvrir_sortie_audio(const reglage_sortie &reglage, int frequence,
                                                  int canaux, const QString &prefixe)
{
    if (frequence <= 0 || canaux < 1 || canaux > 2)
        return nullptr;
    if (reglage.type == reglage_sortie::genre::fichiers_wav) {
        if (reglage.dossier.isEmpty() || !QDir().mkpath(reglage.dossier))
            return nullptr;
        return std::make_unique<sortie_fichiers>(reglage.dossier, prefixe, frequence, canaux);
    }

    pa_sample_spec spec;
    spec.format = PA_SAMPLE_S16LE;
    spec.rate = uint32_t(frequence);
    spec.channels = uint8_t(canaux);
    // A small buffer: a stop is silent at once and the end of a word is known
    // to within a few milliseconds.
    const uint32_t octets_ms = uint32_t(frequence * canaux * 2 / 1000);
    pa_buffer_attr tampon;
    tampon.maxlength = uint32_t(-1);
    tampon.tlength = octets_ms * 100;
    tampon.prebuf = octets_ms * 10;
    tampon.minreq = octets_ms * 10;
    tampon.fragsize = uint32_t(-1);
    int err = 0;
    pa_simple *flux = pa_simple_new(nullptr, "Quobrel", PA_STREAM_PLAYBACK, nullptr, prefixe.toUtf8().constData(),
                                    &spec, nullptr, &tampon, &err);
    if (!flux)
        return nullptr;
    return std::make_unique<sortie_pulse>(flux, frequence, canaux);
}
