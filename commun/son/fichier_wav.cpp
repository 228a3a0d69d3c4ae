/*
 * Reads and writes RIFF WAVE files. lire_fichier_wav reads the whole file up to taille_son_max and
 * walks its chunks after the 12-byte header. It takes the format from "fmt ", then turns the first
 * "data" chunk into 16-bit samples through convertir. ecrivain_wav writes a fixed 44-byte PCM
 * header with empty sizes, appends little-endian samples, and fills in the two sizes when it
 * closes.
 */
#include "fichier_wav.h"

#include "texte/lecture_bornee.h"

#include <QFile>
#include <QtEndian>

#include <cstring>

namespace {

constexpr quint16 format_pcm = 1;
constexpr quint16 format_flottant = 3;
// In this extensible form the real format code sits at offset 24 of the fmt chunk.
constexpr quint16 format_etendu = 0xFFFE;

quint16 lu16(const char *p) { return qFromLittleEndian<quint16>(p); }
quint32 lu32(const char *p) { return qFromLittleEndian<quint32>(p); }

bool convertir(const QByteArray &donnees, quint16 format, int bits, son_pcm &son)
{
    // Checked before the size of a sample divides anything.
    if (bits != 8 && bits != 16 && bits != 24 && bits != 32)
        return false;
    const int octets = bits / 8;
    // A trailing partial sample is dropped, then the count is cut to whole frames. For example, 10
    // bytes of 16-bit stereo give nb 5 and keep 4 samples. The caller guarantees canaux is at
    // least 1.
    const qint64 nb = donnees.size() / octets;
    son.echantillons.resize(nb - nb % son.canaux);
    const char *p = donnees.constData();
    for (qint64 i = 0; i < son.echantillons.size(); ++i, p += octets) {
        qint32 v = 0;
        if (format == format_flottant) {
            // Float is accepted only as 32 bits. A false here discards the partly filled sound,
            // because the caller returns nothing.
            if (bits != 32)
                return false;
            float f;
            std::memcpy(&f, p, 4);
            f = qBound(-1.0f, f, 1.0f);
            // The value is clamped before scaling, so 1.0 gives 32767 and -1.0 gives -32767.
            v = qint32(f * 32767.0f);
        } else if (bits == 8) {
            // 8-bit samples are unsigned and centred on 128: 0 gives -32768 and 255 gives 32512.
            v = (qint32(quint8(*p)) - 128) << 8;
        } else if (bits == 16) {
            v = qint16(lu16(p));
        } else if (bits == 24) {
            // The three bytes go into the top 24 bits, and the arithmetic shift keeps the top 16
            // with their sign, dropping the lowest byte. Bytes 00 00 80 give 0x80000000 >> 16 =
            // -32768.
            v = qint32((quint32(quint8(p[0])) << 8) | (quint32(quint8(p[1])) << 16)
                       | (quint32(quint8(p[2])) << 24)) >> 16;
        } else {
            // Keeps the high 16 bits of a 32-bit integer sample.
            v = qint32(lu32(p)) >> 16;
        }
        son.echantillons[i] = qint16(v);
    }
    return true;
}

} // namespace

std::optional<son_pcm> lire_fichier_wav(const QString &chemin)
{
    const std::optional<QByteArray> lu = lire_octets_fichier(chemin, taille_son_max);
    if (!lu)
        return std::nullopt;
    const QByteArray &tout = *lu;
    if (tout.size() < 12 || !tout.startsWith("RIFF") || tout.mid(8, 4) != "WAVE")
        return std::nullopt;

    quint16 format = 0, canaux = 0, bits = 0;
    quint32 frequence = 0;
    bool fmt_lu = false;
    qint64 pos = 12;
    // Each chunk starts with an 8-byte header; the loop ends when no full header fits.
    while (pos + 8 <= tout.size()) {
        const QByteArray id = tout.mid(pos, 4);
        // The size is read unsigned, so taille is never negative.
        const qint64 taille = lu32(tout.constData() + pos + 4);
        const qint64 debut = pos + 8;
        if (id == "fmt ") {
            if (taille < 16 || debut + 16 > tout.size())
                return std::nullopt;
            const char *p = tout.constData() + debut;
            format = lu16(p);
            canaux = lu16(p + 2);
            frequence = lu32(p + 4);
            // Bits per sample sit at offset 14; the byte rate and block alignment in between are
            // not used.
            bits = lu16(p + 14);
            // A subformat needs a fmt chunk of at least 40 bytes, with the code in its first two
            // bytes at offset 24.
            if (format == format_etendu && taille >= 40 && debut + 26 <= tout.size())
                format = lu16(p + 24);
            fmt_lu = true;
        } else if (id == "data") {
            // A data chunk met before any fmt chunk is refused.
            if (!fmt_lu || (format != format_pcm && format != format_flottant)
                || canaux < 1 || canaux > 2 || frequence < 1000 || frequence > 384000)
                return std::nullopt;
            // Some writers leave the size at 0 or too large: take what the file holds.
            const qint64 dispo = tout.size() - debut;
            const qint64 n = (taille == 0 || taille > dispo) ? dispo : taille;
            son_pcm son;
            son.frequence = int(frequence);
            son.canaux = canaux;
            if (!convertir(tout.mid(debut, n), format, bits, son))
                return std::nullopt;
            return son;
        }
        // Chunks are padded to an even size, so an odd size skips one more byte. A size beyond the
        // file moves pos past the end and ends the loop.
        pos = debut + taille + (taille & 1);
    }
    return std::nullopt;
}

bool ecrivain_wav::ouvrir(const QString &chemin, int frequence, int canaux)
{
    // Closing first completes the header of any previous file.
    fermer();
    fichier_.setFileName(chemin);
    if (!fichier_.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    octets_donnees_ = 0;
    char e[44];
    std::memcpy(e, "RIFF", 4);
    // 36 is the RIFF size with no data: the 44-byte header less the 8 bytes of "RIFF" and the size
    // field. fermer rewrites it.
    qToLittleEndian<quint32>(36, e + 4);
    std::memcpy(e + 8, "WAVEfmt ", 8);
    qToLittleEndian<quint32>(16, e + 16);
    qToLittleEndian<quint16>(format_pcm, e + 20);
    qToLittleEndian<quint16>(quint16(canaux), e + 22);
    qToLittleEndian<quint32>(quint32(frequence), e + 24);
    // The byte rate is frames per second times two bytes per channel; 22050 Hz mono gives 44100.
    qToLittleEndian<quint32>(quint32(frequence * canaux * 2), e + 28);
    qToLittleEndian<quint16>(quint16(canaux * 2), e + 32);
    qToLittleEndian<quint16>(16, e + 34);
    std::memcpy(e + 36, "data", 4);
    // The data size stays 0 until fermer writes the real one.
    qToLittleEndian<quint32>(0, e + 40);
    return fichier_.write(e, 44) == 44;
}

bool ecrivain_wav::ecrire(const qint16 *echantillons, qint64 nb)
{
    if (!fichier_.isOpen())
        return false;
    QByteArray octets(nb * 2, Qt::Uninitialized);
    for (qint64 i = 0; i < nb; ++i)
        qToLittleEndian<qint16>(echantillons[i], octets.data() + 2 * i);
    if (fichier_.write(octets) != octets.size())
        return false;
    octets_donnees_ += octets.size();
    return true;
}

void ecrivain_wav::fermer()
{
    if (!fichier_.isOpen())
        return;
    char t[4];
    // The RIFF size is 36 plus the data bytes, and the data size goes at offset 40.
    qToLittleEndian<quint32>(quint32(36 + octets_donnees_), t);
    fichier_.seek(4);
    fichier_.write(t, 4);
    qToLittleEndian<quint32>(quint32(octets_donnees_), t);
    fichier_.seek(40);
    fichier_.write(t, 4);
    fichier_.close();
}
