// WAV files and the synchronous playback of a page's sound, on the kit's WAV output.

#include "parole/kit_parole.h"
#include "son/fichier_wav.h"
#include "parole/parole.h"
#include "son/son_wav.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtEndian>

#include <gtest/gtest.h>

namespace {

// Little-endian bytes of v, e.g. entier(0x1234, 2) gives 0x34 0x12.
QByteArray entier(quint32 v, int octets)
{
    QByteArray b(octets, '\0');
    for (int i = 0; i < octets; ++i)
        b[i] = char((v >> (8 * i)) & 0xFF);
    return b;
}

// A RIFF WAVE file around raw data.
QByteArray fichier(quint16 format, int canaux, int frequence, int bits, const QByteArray &donnees,
                   qint64 taille_annoncee = -1)
{
    // Byte rate and block alignment follow from the other fields, e.g. 44100 Hz stereo 16 bits
    // gives 176400 and 4.
    QByteArray fmt = entier(format, 2) + entier(canaux, 2) + entier(frequence, 4)
                     + entier(frequence * canaux * bits / 8, 4) + entier(canaux * bits / 8, 2) + entier(bits, 2);
    // A 4-byte LIST chunk comes before fmt, so the reader must skip chunks it does not know. A
    // non-negative taille_annoncee replaces the real data size in the data header.
    QByteArray corps = "WAVE" + QByteArray("LIST") + entier(4, 4) + "INFO" + "fmt " + entier(fmt.size(), 4) + fmt
                       + "data" + entier(quint32(taille_annoncee < 0 ? donnees.size() : taille_annoncee), 4) + donnees;
    return "RIFF" + entier(corps.size(), 4) + corps;
}

// The QFile closes when it goes out of scope, so the file is complete when the path is returned.
QString ecrire(const QTemporaryDir &d, const QString &nom, const QByteArray &octets)
{
    const QString chemin = d.filePath(nom);
    QFile f(chemin);
    f.open(QIODevice::WriteOnly);
    f.write(octets);
    return chemin;
}

} // namespace

TEST(fichier_wav, reads_the_usual_sample_formats_as_16_bits)
{
    QTemporaryDir d;
    float flottants[] = {0.5f, -1.0f};
    struct cas {
        const char *nom;
        QByteArray octets;
        int canaux;
        QVector<qint16> attendu;
    } const cas_essai[] = {
        {"8 bits", fichier(1, 1, 8000, 8, QByteArray("\x80\xff\x00", 3)), 1, {0, 127 << 8, -32768}},
        {"16 bits stereo", fichier(1, 2, 44100, 16, entier(0x1234, 2) + entier(0xFFFF, 2)), 2, {0x1234, -1}},
        {"24 bits", fichier(1, 1, 48000, 24, QByteArray("\x00\x00\x80", 3)), 1, {-32768}},
        {"float", fichier(3, 1, 22050, 32, QByteArray(reinterpret_cast<const char *>(flottants), 8)), 1, {16383, -32767}},
        {"data size left at 0", fichier(1, 1, 8000, 16, entier(7, 2) + entier(9, 2), 0), 1, {7, 9}},
        {"data size too large", fichier(1, 1, 8000, 16, entier(7, 2), 1000), 1, {7}},
    };
    for (const cas &c : cas_essai) {
        const auto son = lire_fichier_wav(ecrire(d, QStringLiteral("x.wav"), c.octets));
        ASSERT_TRUE(son.has_value()) << c.nom;
        EXPECT_EQ(son->canaux, c.canaux) << c.nom;
        EXPECT_EQ(son->echantillons, c.attendu) << c.nom;
    }
}

TEST(fichier_wav, refuses_what_is_not_a_playable_wave)
{
    QTemporaryDir d;
    const QByteArray un = entier(1, 2);
    // Each case is rejected: an empty file, a RIFF with no fmt, a non-RIFF file, a compressed
    // format, too many channels, an odd sample width, and a file cut within fmt.
    QList<QByteArray> cas_essai = {
        QByteArray(),
        QByteArray("RIFF\x10\0\0\0WAVE", 12),
        "ID3 not a wave file at all",
        fichier(0x55, 1, 8000, 16, un),     // MP3 inside a WAVE
        fichier(1, 6, 8000, 16, un),        // six channels
        fichier(1, 1, 8000, 12, un),        // 12-bit samples
        fichier(1, 1, 8000, 16, un).left(30),
    };
    // Fewer than 8 bits a sample: a division by zero in the conversion once.
    for (int bits = 0; bits < 8; ++bits)
        cas_essai << fichier(1, 1, 8000, bits, un);
    for (const QByteArray &o : cas_essai)
        EXPECT_FALSE(lire_fichier_wav(ecrire(d, QStringLiteral("x.wav"), o)).has_value()) << o.toHex().toStdString();
    EXPECT_FALSE(lire_fichier_wav(d.filePath(QStringLiteral("absent.wav"))).has_value());
}

TEST(fichier_wav, a_written_file_reads_back)
{
    QTemporaryDir d;
    const QVector<qint16> e = {1, -2, 300, -32768, 32767, 0};
    {
        ecrivain_wav w;
        ASSERT_TRUE(w.ouvrir(d.filePath(QStringLiteral("w.wav")), 22050, 2));
        // The count is in values, not frames: 4 and then 2 values make the six read back, though
        // there are 2 channels.
        ASSERT_TRUE(w.ecrire(e.constData(), 4));
        ASSERT_TRUE(w.ecrire(e.constData() + 4, 2));
    }
    const auto s = lire_fichier_wav(d.filePath(QStringLiteral("w.wav")));
    ASSERT_TRUE(s.has_value());
    EXPECT_EQ(s->frequence, 22050);
    EXPECT_EQ(s->canaux, 2);
    EXPECT_EQ(s->echantillons, e);
}

class son_wav : public ::testing::Test {
protected:
    QTemporaryDir d;
    QString sortie() const { return d.filePath(QStringLiteral("sortie")); }
    reglage_sortie en_fichiers() const { return {reglage_sortie::genre::fichiers_wav, sortie()}; }
    // The files the kit writes, sorted by name.
    QStringList sons() const { return QDir(sortie()).entryList({QStringLiteral("son-*.wav")}, QDir::Files, QDir::Name); }

    void SetUp() override
    {
        QFile f(d.filePath(QStringLiteral("Gravoni30.ini")));
        f.open(QIODevice::WriteOnly);
        // Sends the kit's output to WAV files in the "sortie" folder next to the configuration.
        QTextStream(&f) << "[parametres]\nsortie=wav\ndossier_wav=sortie\n";
        f.close();
        kit_fichier_configuration(d.filePath(QStringLiteral("Gravoni30.ini")));
    }
};

TEST_F(son_wav, plays_the_whole_sound_before_returning)
{
    QByteArray donnees;
    // 8000 stereo frames at 16 kHz are half a second; the left channel flips every 20 frames and
    // the right stays at 0.
    for (int i = 0; i < 8000; ++i)     // half a second of a 16 kHz stereo square wave
        donnees += entier(quint16((i / 20) % 2 ? 8000 : -8000), 2) + entier(0, 2);
    const QString chemin = ecrire(d, QStringLiteral("page.wav"), fichier(1, 2, 16000, 16, donnees));
    jouer_son_wav(chemin, en_fichiers());
    ASSERT_EQ(sons().size(), 1);
    const auto entendu = lire_fichier_wav(QDir(sortie()).filePath(sons().first()));
    ASSERT_TRUE(entendu.has_value());   // closed, so complete, on return
    // The output holds exactly the source samples at the source's rate, with no resampling.
    EXPECT_EQ(entendu->echantillons, lire_fichier_wav(chemin)->echantillons);
    EXPECT_EQ(entendu->frequence, 16000);
}

TEST_F(son_wav, returns_at_once_and_silently_without_a_sound)
{
    // A missing file, a blank name and a file that is not a wave each return without writing any
    // output.
    jouer_son_wav(d.filePath(QStringLiteral("absent.wav")), en_fichiers());
    jouer_son_wav(QStringLiteral(" "), en_fichiers());
    jouer_son_wav(ecrire(d, QStringLiteral("faux.wav"), "pas un son"), en_fichiers());
    EXPECT_TRUE(sons().isEmpty());

    // The workshops play page sounds where the speech goes: the kit's output, and
    // none at all without the kit's configuration.
    ASSERT_TRUE(sortie_parole().has_value());
    EXPECT_EQ(sortie_parole()->type, reglage_sortie::genre::fichiers_wav);
    kit_fichier_configuration(d.filePath(QStringLiteral("absent.ini")));
    // Pointing the kit at a missing configuration leaves no output at all.
    EXPECT_FALSE(sortie_parole().has_value());
}
