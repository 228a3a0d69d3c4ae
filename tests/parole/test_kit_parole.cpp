// The speech kit on eSpeak NG, through its WAV output: the audio itself is checked.

#include "analyse_son.h"
#include "configuration_essai.h"

#include "parole/configuration_kit.h"
#include "parole/kit_parole.h"
#include "parole/moteur_espeak.h"
#include "parole/vitesse_kit.h"
#include "son/sortie_audio.h"

#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// Waits, without a bound a test could hit, until the channel has finished.
void attendre_fin(int canal)
{
    // Polls every 10 ms for at most 3000 rounds, about 30 s, and returns once the channel stops
    // speaking.
    for (int i = 0; i < 3000 && kit_etat(canal) == kit_parle; ++i)
        QThread::msleep(10);
}

son_pcm son(const QString &chemin)
{
    // An unreadable file records a failure and yields an empty son_pcm, so the caller can go on
    // measuring.
    auto s = lire_fichier_wav(chemin);
    EXPECT_TRUE(s.has_value()) << chemin.toStdString();
    return s.value_or(son_pcm{});
}

// Speaks one text on a fresh channel and returns its audio.
son_pcm dire_seul(const configuration_essai &c, const QString &voix, int vitesse, const QString &texte)
{
    // The configuration file and voice are set before opening, since the opening depends on them,
    // as the failing cases of without_a_working_kit show.
    kit_fichier_configuration(c.chemin());
    kit_choisir_voix(voix);
    const int canal = kit_ouvrir();
    EXPECT_NE(canal, 0);
    kit_regler_vitesse(canal, vitesse);
    // Counting files first checks that this one text wrote exactly one file, the last of the
    // folder.
    const int avant = fichiers_wav(c.sortie()).size();
    kit_dire(canal, texte);
    attendre_fin(canal);
    kit_fermer(canal);
    const QStringList f = fichiers_wav(c.sortie());
    EXPECT_EQ(f.size(), avant + 1);
    return f.isEmpty() ? son_pcm{} : son(f.last());
}

} // namespace

TEST(configuration_kit, demo_file_names_both_voices_and_the_sound_card)
{
    // Reads the sample configuration kept with the sources and checks its default voice, the
    // eSpeak voice behind each kit voice, the rate and a sound-card output.
    const auto c = lire_configuration_kit(QStringLiteral(DOSSIER_SOURCES "/donnees/fichiers/Gravoni30.ini"));
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->voix_defaut, QStringLiteral("CATHY16"));
    EXPECT_EQ(c->voix.value(QStringLiteral("CATHY16")).voix_espeak, QStringLiteral("fr+f3"));
    EXPECT_EQ(c->voix.value(QStringLiteral("ROBERT16")).voix_espeak, QStringLiteral("fr"));
    EXPECT_EQ(c->vitesse, 127);
    EXPECT_TRUE(c->sortie.type == reglage_sortie::genre::carte);
}

TEST(configuration_kit, wav_folder_is_relative_to_the_file_and_missing_file_is_nothing)
{
    configuration_essai c;
    const auto lue = lire_configuration_kit(c.chemin());
    ASSERT_TRUE(lue.has_value());
    EXPECT_TRUE(lue->sortie.type == reglage_sortie::genre::fichiers_wav);
    // The folder read back equals the test's output folder; a missing configuration file gives no
    // value at all.
    EXPECT_EQ(lue->sortie.dossier, c.sortie());
    EXPECT_FALSE(lire_configuration_kit(c.dossier.filePath(QStringLiteral("absent.ini"))).has_value());
}

TEST(vitesse_kit, slower_rates_give_fewer_words_and_longer_pauses)
{
    const int vitesses[] = {0, 30, 55, 80, 85, 100, 120, 127, 200};
    // Each step up in rate must not slow the words nor lengthen the pauses, and must change at
    // least one of them.
    for (size_t i = 1; i < std::size(vitesses); ++i) {
        const auto avant = debit_espeak(vitesses[i - 1]), apres = debit_espeak(vitesses[i]);
        EXPECT_LE(avant.mots_par_minute, apres.mots_par_minute) << vitesses[i];
        EXPECT_GE(avant.pause_mots, apres.pause_mots) << vitesses[i];
        EXPECT_TRUE(avant.mots_par_minute < apres.mots_par_minute || avant.pause_mots > apres.pause_mots)
            << vitesses[i];
    }
    // Out-of-range rates stay bounded: -5 still gives at least 80 words per minute and 100000 at
    // most 450.
    EXPECT_GE(debit_espeak(-5).mots_par_minute, 80);
    EXPECT_LE(debit_espeak(100000).mots_par_minute, 450);
    EXPECT_GT(debit_espeak(30).pause_mots, 0);
    // Pauses between words are added at rate 30 but not at 80.
    EXPECT_EQ(debit_espeak(80).pause_mots, 0);
}

TEST(kit_parole, opens_at_normal_rate_then_loads_the_saved_rate)
{
    configuration_essai c(110);
    kit_fichier_configuration(c.chemin());
    const int canal = kit_ouvrir();
    ASSERT_NE(canal, 0);
    EXPECT_EQ(kit_etat(canal), kit_fini);
    // The channel starts at 127 and takes the saved 110 only when kit_charger_parametres is
    // called; an explicit rate then replaces it.
    EXPECT_EQ(kit_lire_vitesse(canal), 127);
    kit_charger_parametres(canal);
    EXPECT_EQ(kit_lire_vitesse(canal), 110);
    kit_regler_vitesse(canal, 30);
    EXPECT_EQ(kit_lire_vitesse(canal), 30);
    kit_fermer(canal);
    // A closed channel reports a state below 1.
    EXPECT_LT(kit_etat(canal), 1);
}

TEST(kit_parole, text_is_spoken_asynchronously_and_is_not_silence)
{
    configuration_essai c;
    kit_fichier_configuration(c.chemin());
    const int canal = kit_ouvrir();
    ASSERT_NE(canal, 0);
    kit_dire(canal, QStringLiteral("Bonjour les enfants, écoutez bien."));
    // kit_dire returns while the text is still being spoken, so speech runs apart from the caller.
    EXPECT_EQ(kit_etat(canal), kit_parle);   // handed over, not yet heard
    attendre_fin(canal);
    EXPECT_EQ(kit_etat(canal), kit_fini);
    kit_fermer(canal);

    const QStringList f = fichiers_wav(c.sortie());
    ASSERT_EQ(f.size(), 1);
    const son_pcm s = son(f.first());
    EXPECT_EQ(s.canaux, 1);
    EXPECT_GT(s.duree_secondes(), 1.0);
    EXPECT_LT(s.duree_secondes(), 6.0);
    // The one file must be mono, last between 1 and 6 s, and reach a niveau_efficace above 500, so
    // it is not silence.
    EXPECT_GT(niveau_efficace(s), 500.0);
}

TEST(kit_parole, queued_texts_are_all_spoken_in_order)
{
    configuration_essai c;
    kit_fichier_configuration(c.chemin());
    const int canal = kit_ouvrir();
    ASSERT_NE(canal, 0);
    kit_dire(canal, QStringLiteral("un"));
    kit_dire(canal, QStringLiteral("deux petits chats gris"));
    attendre_fin(canal);
    kit_fermer(canal);
    const QStringList f = fichiers_wav(c.sortie());
    ASSERT_EQ(f.size(), 2);
    // Two texts give two files in the order spoken: the short un first, then the longer sentence.
    EXPECT_LT(son(f[0]).duree_secondes(), son(f[1]).duree_secondes());
}

TEST(kit_parole, stop_discards_the_queue_and_cuts_the_text)
{
    configuration_essai c;
    kit_fichier_configuration(c.chemin());
    const int canal = kit_ouvrir();
    ASSERT_NE(canal, 0);
    kit_dire(canal, QStringLiteral("Il était une fois un petit chat qui vivait dans une grande maison "
                                   "au bord de la rivière, avec sa mère et ses trois sœurs."));
    kit_dire(canal, QStringLiteral("Ce texte attend son tour."));
    // After 400 ms the first text is under way and the second is queued; the stop must drop the
    // queue and cut the first.
    QThread::msleep(400);
    kit_arreter(canal);
    attendre_fin(canal);
    EXPECT_EQ(kit_etat(canal), kit_fini);
    kit_fermer(canal);
    const QStringList f = fichiers_wav(c.sortie());
    ASSERT_EQ(f.size(), 1);   // the queued text was never spoken
    EXPECT_LT(son(f[0]).duree_secondes(), 2.5);   // the whole text lasts far longer
}

TEST(kit_parole, slow_rate_lasts_longer_than_fast_rate)
{
    configuration_essai c;
    const QString phrase = QStringLiteral("Le petit chat boit son lait.");
    const double lent = dire_seul(c, QStringLiteral("CATHY16"), 30, phrase).duree_secondes();
    const double rapide = dire_seul(c, QStringLiteral("CATHY16"), 120, phrase).duree_secondes();
    // At rate 30 the same sentence must last more than 1.5 times as long as at rate 120.
    EXPECT_GT(lent, 1.5 * rapide) << lent << " s against " << rapide << " s";
}

TEST(kit_parole, male_voice_is_lower_than_female_voice)
{
    configuration_essai c;
    const QString phrase = QStringLiteral("Bonjour, je vais lire une histoire.");
    const double femme = hauteur_mediane(dire_seul(c, QStringLiteral("CATHY16"), 80, phrase));
    const double homme = hauteur_mediane(dire_seul(c, QStringLiteral("ROBERT16"), 80, phrase));
    // A median pitch above 50 Hz shows a pitch was found at all; the female voice must then be at
    // least 30% higher.
    EXPECT_GT(homme, 50.0);
    EXPECT_GT(femme, 1.3 * homme) << femme << " Hz against " << homme << " Hz";
}

TEST(kit_parole, typographic_apostrophe_and_ligature_are_read_as_words)
{
    configuration_essai c;
    const auto duree = [&](const QString &t) {
        return dire_seul(c, QStringLiteral("CATHY16"), 127, t).nb_trames();
    };
    // Frame counts are compared, so the typographic apostrophe must give exactly the same length
    // as the plain one.
    EXPECT_EQ(duree(QStringLiteral("l’école")), duree(QStringLiteral("l'école")));
    // Spelt out, "œ" would last far longer than the sound it stands for.
    EXPECT_LT(duree(QStringLiteral("sœur")), 1.3 * duree(QStringLiteral("seur")));
}

TEST(kit_parole, without_a_working_kit_the_channel_is_silent)
{
    // Its eSpeak voice name is one eSpeak does not have.
    configuration_essai sans_voix(127, QStringLiteral("wav"), QStringLiteral("xx-inconnue"));
    configuration_essai c;
    struct cas {
        const char *nom;
        QString configuration;
        QString voix;
    } const cas_essai[] = {
        {"no configuration file", c.dossier.filePath(QStringLiteral("absent.ini")), QStringLiteral("CATHY16")},
        {"no such voice section", c.chemin(), QStringLiteral("MARCEL16")},
        {"no such eSpeak voice", sans_voix.chemin(), QStringLiteral("ROBERT16")},
    };
    // Each case must fail to open and give channel 0, and every call on channel 0 must then do
    // nothing, leaving both output folders empty.
    for (const cas &k : cas_essai) {
        kit_fichier_configuration(k.configuration);
        kit_choisir_voix(k.voix);
        const int canal = kit_ouvrir();
        EXPECT_EQ(canal, 0) << k.nom;
        EXPECT_LT(kit_etat(canal), 1) << k.nom;
        kit_charger_parametres(canal);
        kit_regler_vitesse(canal, 80);
        kit_dire(canal, QStringLiteral("rien"));
        kit_arreter(canal);
        EXPECT_LT(kit_etat(canal), 1) << k.nom;
        kit_fermer(canal);
    }
    EXPECT_TRUE(fichiers_wav(c.sortie()).isEmpty());
    EXPECT_TRUE(fichiers_wav(sans_voix.sortie()).isEmpty());
}

TEST(kit_parole, sound_card_without_a_sound_server_is_no_engine)
{
    // Points PulseAudio at a socket that does not exist, so a sound-card output cannot connect and
    // opening gives channel 0.
    qputenv("PULSE_SERVER", "unix:/nonexistent/quobrel-pas-de-serveur");
    configuration_essai c(127, QStringLiteral("carte"));
    kit_fichier_configuration(c.chemin());
    const int canal = kit_ouvrir();
    EXPECT_EQ(canal, 0);
    EXPECT_LT(kit_etat(canal), 1);
}

// The programs start without the speech and sound libraries (and the dozen
// they bring): each is opened with its first use.
TEST(kit_parole, speech_and_sound_libraries_are_opened_at_first_use_only)
{
    const auto chargee = [](const char *bibliotheque) {
        // Reads the process's memory map to see whether a shared library is loaded.
        QFile carte(QStringLiteral("/proc/self/maps"));
        return carte.open(QIODevice::ReadOnly) && carte.readAll().contains(bibliotheque);
    };
    EXPECT_FALSE(chargee("libespeak-ng.so"));
    EXPECT_FALSE(chargee("libpulse.so"));

    // The first call into moteur_espeak loads libespeak-ng.
    EXPECT_GT(moteur_espeak::frequence(), 0);
    EXPECT_TRUE(chargee("libespeak-ng.so"));

    qputenv("PULSE_SERVER", "unix:/nonexistent/quobrel-pas-de-serveur");
    // Opening the audio output fails with no server, yet libpulse is loaded by then.
    EXPECT_EQ(ouvrir_sortie_audio({}, 22050, 1, QStringLiteral("essai")), nullptr);
    EXPECT_TRUE(chargee("libpulse.so"));
}

TEST(kit_parole, a_new_opening_replaces_the_old_channel)
{
    configuration_essai c;
    kit_fichier_configuration(c.chemin());
    const int premier = kit_ouvrir();
    const int second = kit_ouvrir();
    ASSERT_NE(premier, 0);
    ASSERT_NE(second, 0);
    EXPECT_NE(premier, second);
    // The second opening gives a new channel and leaves the first with a state below 1; speaking
    // on the old one does not touch the new.
    EXPECT_LT(kit_etat(premier), 1);
    EXPECT_EQ(kit_etat(second), kit_fini);
    kit_dire(premier, QStringLiteral("perdu"));
    EXPECT_EQ(kit_etat(second), kit_fini);
    kit_fermer(second);
}
