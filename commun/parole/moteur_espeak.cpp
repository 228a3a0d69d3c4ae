/*
 * Runs eSpeak NG, loaded on demand through the library helper, as one process-wide synthesiser
 * behind a single mutex. Each public call takes the lock, then demarrer starts the engine once and
 * caches its sample rate, and choisir changes the voice only when it differs from the last one
 * set. synthetiser sets rate, word gap, pitch and volume, then synthesises synchronously in the
 * calling thread. The samples reach the caller's function through rappel, which finds that
 * function in the event's user data.
 */
#include "moteur_espeak.h"

#include "appli/bibliotheque.h"

#include <espeak-ng/speak_lib.h>

#include <mutex>

namespace moteur_espeak {
namespace {

// One list both declares the members and resolves them in charger, so a function added here is
// handled in both places.
#define FONCTIONS_ESPEAK(F) \
    F(espeak_Initialize) F(espeak_SetSynthCallback) F(espeak_SetVoiceByName) F(espeak_SetParameter) F(espeak_Synth)

struct fonctions_espeak {
    FONCTIONS_ESPEAK(BIBLIOTHEQUE_FONCTION)
    bool charger(QLibrary &bibliotheque) { return true FONCTIONS_ESPEAK(BIBLIOTHEQUE_RESOUDRE); }
};

// Opened at the first word to say, not at start; null without eSpeak NG.
const fonctions_espeak *espeak()
{
    return ouvrir_bibliotheque<fonctions_espeak>("espeak-ng", 1);
}

std::mutex verrou;
// Once it is 0, demarrer never tries to start the engine again.
int frequence_moteur = -1;        // -1 not started yet, 0 failed
QByteArray voix_courante;

// Length of the pieces eSpeak hands over, in ms: short, so the first samples come early.
constexpr int duree_piece_ms = 20;

int rappel(short *echantillons, int nb, espeak_EVENT *evenements)
{
    // A call without samples is answered 0, so synthesis goes on.
    if (!echantillons || nb <= 0 || !evenements)
        return 0;
    auto *recevoir = static_cast<const std::function<bool(const qint16 *, int)> *>(evenements->user_data);
    // Returning 1 tells eSpeak to abort the synthesis, which is how a false from recevoir stops
    // it.
    return (*recevoir)(echantillons, nb) ? 0 : 1;
}

int demarrer()
{
    if (frequence_moteur < 0) {
        if (!espeak()) {
            frequence_moteur = 0;
            return 0;
        }
        const int f = espeak()->espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, duree_piece_ms, nullptr,
                                                  espeakINITIALIZE_DONT_EXIT);
        // A zero or negative rate from espeak_Initialize means failure and is stored as 0.
        frequence_moteur = f > 0 ? f : 0;
        if (frequence_moteur > 0)
            espeak()->espeak_SetSynthCallback(rappel);
    }
    return frequence_moteur;
}

bool choisir(const QByteArray &voix)
{
    // Callers reach this only after demarrer() > 0, so espeak() is not null here. voix_courante
    // changes only on success, so a refused voice is asked for again next time.
    if (voix == voix_courante)
        return true;
    if (espeak()->espeak_SetVoiceByName(voix.constData()) != EE_OK)
        return false;
    voix_courante = voix;
    return true;
}

} // namespace

int frequence()
{
    std::lock_guard<std::mutex> l(verrou);
    return demarrer();
}

bool voix_existe(const QByteArray &voix)
{
    std::lock_guard<std::mutex> l(verrou);
    // The order matters: an empty name is refused before the engine starts, and a voice that
    // passes stays selected.
    return !voix.isEmpty() && demarrer() > 0 && choisir(voix);
}

bool synthetiser(const QByteArray &texte_utf8, const reglages &r,
                 const std::function<bool(const qint16 *, int)> &recevoir)
{
    std::lock_guard<std::mutex> l(verrou);
    if (demarrer() <= 0 || !choisir(r.voix))
        return false;
    espeak()->espeak_SetParameter(espeakRATE, r.debit.mots_par_minute, 0);
    espeak()->espeak_SetParameter(espeakWORDGAP, r.debit.pause_mots, 0);
    espeak()->espeak_SetParameter(espeakPITCH, r.hauteur, 0);
    espeak()->espeak_SetParameter(espeakVOLUME, r.volume, 0);
    // Empty text still applies the settings and counts as success.
    if (texte_utf8.isEmpty())
        return true;
    // The size passed includes the added terminating nul.
    const QByteArray texte = texte_utf8 + '\0';
    const espeak_ERROR e = espeak()->espeak_Synth(texte.constData(), size_t(texte.size()), 0, POS_CHARACTER, 0,
                                                  espeakCHARS_UTF8, nullptr,
                                                  const_cast<std::function<bool(const qint16 *, int)> *>(&recevoir));
    return e == EE_OK;
}

} // namespace moteur_espeak
