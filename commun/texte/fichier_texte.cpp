#include "fichier_texte.h"

#include "ecriture_fichier.h"
#include "lecture_bornee.h"

#include <QFileInfo>

namespace {

// 0x80 to 0x9F; the undefined bytes map to the control character of their value.
constexpr char16_t zone_80_9f[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char octet_windows1252(char16_t u)
{
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return char(u);
    for (int i = 0; i < 32; ++i)
        if (zone_80_9f[i] == u)
            return char(0x80 + i);
    return '?';
}

// Strict UTF-8: no overlong form, no surrogate, nothing above U+10FFFF.
// Tells whether the bytes are valid and whether one lies above 127.
bool est_utf8_non_ascii(const QByteArray &octets)
{
    const auto *p = reinterpret_cast<const unsigned char *>(octets.constData());
    const qsizetype n = octets.size();
    bool non_ascii = false;
    qsizetype i = 0;
    while (i < n) {
        const unsigned char o = p[i];
        if (o < 0x80) {
            ++i;
            continue;
        }
        non_ascii = true;
        int suite;
        unsigned char min2 = 0x80, max2 = 0xBF;
        if (o >= 0xC2 && o <= 0xDF) {
            suite = 1;
        } else if (o >= 0xE0 && o <= 0xEF) {
            suite = 2;
            if (o == 0xE0) min2 = 0xA0;
            if (o == 0xED) max2 = 0x9F;
        } else if (o >= 0xF0 && o <= 0xF4) {
            suite = 3;
            if (o == 0xF0) min2 = 0x90;
            if (o == 0xF4) max2 = 0x8F;
        } else {
            return false;
        }
        if (i + suite >= n)
            return false;
        if (p[i + 1] < min2 || p[i + 1] > max2)
            return false;
        for (int k = 2; k <= suite; ++k)
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
        i += suite + 1;
    }
    return non_ascii;
}

} // namespace

QByteArray en_windows1252(const QString &texte)
{
    QByteArray octets;
    octets.reserve(texte.size());
    const qsizetype n = texte.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texte.at(i);
        if (c.isHighSurrogate() && i + 1 < n && texte.at(i + 1).isLowSurrogate())
            ++i;
        octets.append(octet_windows1252(c.unicode()));
    }
    return octets;
}

QString depuis_windows1252(const QByteArray &octets)
{
    QString texte(octets.size(), Qt::Uninitialized);
    QChar *sortie = texte.data();
    const auto *p = reinterpret_cast<const unsigned char *>(octets.constData());
    for (qsizetype i = 0; i < octets.size(); ++i)
        sortie[i] = QChar(p[i] >= 0x80 && p[i] <= 0x9F ? zone_80_9f[p[i] - 0x80] : char16_t(p[i]));
    return texte;
}

QString caractere_hors_windows1252(const QString &texte)
{
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const qsizetype n = texte.at(i).isHighSurrogate() && i + 1 < texte.size() ? 2 : 1;
        const QString c = texte.mid(i, n);
        if (depuis_windows1252(en_windows1252(c)) != c)
            return c;
        i += n - 1;
    }
    return {};
}

QString decoder_fichier_texte(const QByteArray &octets)
{
    if (!est_utf8_non_ascii(octets))
        return depuis_windows1252(octets);
    QString texte = QString::fromUtf8(octets);
    if (texte.startsWith(QChar(0xFEFF)))
        texte.remove(0, 1);
    return texte;
}

QStringList decouper_lignes(const QString &texte)
{
    QStringList lignes = texte.split(u'\n');
    if (!lignes.isEmpty() && lignes.last().isEmpty())
        lignes.removeLast();
    for (QString &ligne : lignes)
        if (ligne.endsWith(u'\r'))
            ligne.chop(1);
    return lignes;
}

std::optional<QString> lire_fichier_texte(const QString &chemin, qint64 taille_max)
{
    const auto octets = lire_octets_fichier(chemin, taille_max);
    if (!octets)
        return std::nullopt;
    return decoder_fichier_texte(*octets);
}

std::optional<QString> lire_debut_texte(const QString &chemin, BornesListe bornes)
{
    std::optional<DebutFichier> lu = lire_debut_fichier(chemin, bornes.octets);
    if (!lu)
        return std::nullopt;
    QByteArray &octets = lu->octets;
    qsizetype fin = -1;
    if (bornes.lignes >= 0) {
        // The end of the last line wanted, when it was read.
        qsizetype debut = 0;
        int n = 0;
        for (; n < bornes.lignes; ++n) {
            const qsizetype saut = octets.indexOf('\n', debut);
            if (saut < 0)
                break;
            debut = saut + 1;
        }
        if (n == bornes.lignes)
            fin = debut;
    }
    if (fin < 0 && !lu->entier) {
        // The byte bound cut a line: it is not taken.
        fin = octets.lastIndexOf('\n') + 1;
        if (fin == 0)
            return std::nullopt;
    }
    if (fin >= 0)
        octets.truncate(fin);
    return decoder_fichier_texte(octets);
}

std::optional<QStringList> lire_lignes(const QString &chemin, BornesListe bornes)
{
    const auto texte = lire_debut_texte(chemin, bornes);
    if (!texte)
        return std::nullopt;
    return decouper_lignes(*texte);
}

bool ecrire_fichier_texte(const QString &chemin, const QString &texte, QString *erreur)
{
    QString en_crlf;
    en_crlf.reserve(texte.size() + texte.size() / 16);
    for (qsizetype i = 0; i < texte.size(); ++i) {
        if (texte.at(i) == u'\n' && (i == 0 || texte.at(i - 1) != u'\r'))
            en_crlf.append(u'\r');
        en_crlf.append(texte.at(i));
    }
    return ecrire_fichier_entier(chemin, en_windows1252(en_crlf), erreur);
}

namespace {

QString lignes_crlf(const QStringList &lignes)
{
    QString texte;
    for (const QString &ligne : lignes) {
        texte.append(ligne);
        texte.append(QLatin1String("\r\n"));
    }
    return texte;
}

} // namespace

bool ecrire_lignes(const QString &chemin, const QStringList &lignes, QString *erreur)
{
    return ecrire_fichier_texte(chemin, lignes_crlf(lignes), erreur);
}

bool ecrire_liste(const QString &chemin, const QString &texte, QString *erreur)
{
    const QString refuse = caractere_hors_windows1252(texte);
    if (refuse.isEmpty())
        return ecrire_fichier_texte(chemin, texte, erreur);
    if (erreur)
        *erreur = message_fichier_non_enregistre(
            QFileInfo(chemin).fileName(), QStringLiteral("le caractère « %1 » ne peut pas s'y écrire").arg(refuse));
    return false;
}

bool ecrire_liste_lignes(const QString &chemin, const QStringList &lignes, QString *erreur)
{
    return ecrire_liste(chemin, lignes_crlf(lignes), erreur);
}
