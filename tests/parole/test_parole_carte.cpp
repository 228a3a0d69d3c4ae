// Speech through the real sound card path: a PulseAudio server with a null sink,
// started by the test command (serveur_son.sh), takes the samples.

#include "analyse_son.h"
#include "configuration_essai.h"

#include "parole/kit_parole.h"
#include "parole/moteur_espeak.h"
#include "parole/parole.h"
#include "son/son_wav.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <iostream>

namespace {

// Records what the null sink plays, as 16-bit mono at 22050 Hz.
class enregistreur {
public:
    enregistreur()
    {
        // Records the monitor of the null sink "muet" as raw little-endian 16-bit mono at 22050
        // Hz, with a 20 ms latency so that samples arrive soon after they are played.
        parec_.start(QStringLiteral("parec"), {QStringLiteral("--device=muet.monitor"), QStringLiteral("--raw"),
                                               QStringLiteral("--format=s16le"), QStringLiteral("--rate=22050"),
                                               QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=20")});
        parec_.waitForStarted();
        QThread::msleep(300);   // connected before anything is played
    }
    // Waits 300 ms so that the tail of the sound reaches the recorder, then stops parec and reads
    // what it wrote. The byte count is halved into samples, and an odd last byte is dropped.
    son_pcm arreter()
    {
        QThread::msleep(300);
        parec_.terminate();
        parec_.waitForFinished();
        const QByteArray octets = parec_.readAllStandardOutput();
        son_pcm s;
        s.frequence = 22050;
        s.canaux = 1;
        s.echantillons.resize(octets.size() / 2);
        memcpy(s.echantillons.data(), octets.constData(), size_t(s.echantillons.size()) * 2);
        return s;
    }

private:
    QProcess parec_;
};

// Gives the length of the speech by synthesizing the text straight through the espeak engine and
// counting the samples the callback receives. The samples are divided by the engine's rate, e.g.
// 44100 samples at 22050 Hz give 2.0 s. debit_espeak(127) matches the rate of 127 saved in the
// configuration.
double duree_synthese(const QString &texte, const QString &voix, int hauteur)
{
    qint64 echantillons = 0;
    moteur_espeak::reglages r;
    r.voix = voix.toUtf8();
    r.hauteur = hauteur;
    r.debit = debit_espeak(127);
    moteur_espeak::synthetiser(texte.toUtf8(), r, [&](const qint16 *, int n) {
        echantillons += n;
        return true;
    });
    return double(echantillons) / moteur_espeak::frequence();
}

} // namespace

TEST(parole_carte, status_reads_speaking_then_finished_after_the_sound_has_been_played)
{
    // The sound server comes from the test command; without it there is no null sink to record.
    ASSERT_FALSE(qEnvironmentVariable("PULSE_SERVER").isEmpty()) << "run by ctest, with its sound server";
    configuration_essai c(127, QStringLiteral("carte"));
    kit_fichier_configuration(c.chemin());
    const int canal = kit_ouvrir();
    ASSERT_NE(canal, 0);

    const QString phrase = QStringLiteral("Le petit chat boit son lait dans la cuisine.");
    const double duree = duree_synthese(phrase, QStringLiteral("fr+f3"), 55);
    ASSERT_GT(duree, 1.0);

    enregistreur micro;
    QElapsedTimer chrono;
    chrono.start();
    kit_dire(canal, phrase);
    // The first status is read right after kit_dire returns and must already say speaking.
    QList<int> etats{kit_etat(canal)};
    // Polls every 5 ms, for at most 30 s, until the status leaves kit_parle.
    while (kit_etat(canal) == kit_parle && chrono.elapsed() < 30000)
        QThread::msleep(5);
    etats << kit_etat(canal);
    const double ecoule = chrono.elapsed() / 1000.0;
    const son_pcm entendu = micro.arreter();
    kit_fermer(canal);

    std::cout << "status 2 after " << ecoule << " s for " << duree << " s of speech\n";
    EXPECT_EQ(etats, QList<int>({kit_parle, kit_fini}));
    // A status of finished earlier than 80% of the synthesized length would mean it did not wait
    // for playback.
    EXPECT_GT(ecoule, 0.8 * duree) << "status read 2 after " << ecoule << " s of a " << duree << " s sentence";
    // A level over 300 shows that the sink really received the speech.
    EXPECT_GT(niveau_efficace(entendu), 300.0) << "the sink heard silence";
}

TEST(parole_carte, a_stop_silences_the_card_and_a_page_sound_plays_to_its_end)
{
    configuration_essai c(127, QStringLiteral("carte"));
    kit_fichier_configuration(c.chemin());
    const int canal = kit_ouvrir();
    ASSERT_NE(canal, 0);
    kit_dire(canal, QStringLiteral("Il était une fois un petit chat qui vivait dans une grande maison "
                                   "au bord de la rivière, avec sa mère et ses trois sœurs."));
    QThread::msleep(500);
    EXPECT_EQ(kit_etat(canal), kit_parle);
    kit_arreter(canal);
    // Waits at most 100 × 10 ms = 1 s for the stop to take effect.
    for (int i = 0; i < 100 && kit_etat(canal) == kit_parle; ++i)
        QThread::msleep(10);
    EXPECT_EQ(kit_etat(canal), kit_fini);
    kit_fermer(canal);

    // A page sound of 0.6 s through the same output.
    QVector<qint16> bip(13230);
    for (int i = 0; i < bip.size(); ++i)
        bip[i] = qint16(((i / 25) % 2) ? 6000 : -6000);
    {
        // Scoped so that the writer is destroyed, and the file finished, before it is played.
        ecrivain_wav w;
        ASSERT_TRUE(w.ouvrir(c.dossier.filePath(QStringLiteral("bip.wav")), 22050, 1));
        w.ecrire(bip.constData(), bip.size());
    }
    QElapsedTimer chrono;
    chrono.start();
    jouer_son_wav(c.dossier.filePath(QStringLiteral("bip.wav")), *sortie_parole());
    // 450 ms, below the 600 ms of the sound, leaves a margin for timing while still proving that
    // playback was synchronous.
    EXPECT_GT(chrono.elapsed(), 450) << "returned before the sound had been played";
}
