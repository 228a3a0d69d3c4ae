#include "fichier_texte.h"

#include "composition.h"
#include "ecriture_fichier.h"
#include "lecture_bornee.h"

#include <QFileInfo>
#include <QStringDecoder>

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

const QByteArray marque_utf8("\xEF\xBB\xBF");

// The text of bytes that start with a byte-order mark of UTF-16 ("Unicode"
// in a Windows editor), in its byte order; nothing for any other bytes.
std::optional<QString> texte_utf16(const QByteArray &octets)
{
    QStringConverter::Encoding codage;
    if (octets.startsWith("\xFF\xFE"))
        codage = QStringConverter::Utf16LE;
    else if (octets.startsWith("\xFE\xFF"))
        codage = QStringConverter::Utf16BE;
    else
        return std::nullopt;
    return QStringDecoder(codage, QStringDecoder::Flag::Stateless).decode(QByteArrayView(octets).sliced(2));
}

// A line ends with CR LF, LF or a lone CR (the line ends of older Mac editors).
// Where the line starting at `debut` ends: its line end, or the text's end.
template <typename Texte>
qsizetype fin_de_ligne(const Texte &texte, qsizetype debut)
{
    qsizetype i = debut;
    while (i < texte.size() && texte.at(i) != u'\n' && texte.at(i) != u'\r')
        ++i;
    return i;
}

// Past the line end at `fin`.
template <typename Texte>
qsizetype apres_fin_de_ligne(const Texte &texte, qsizetype fin)
{
    if (fin >= texte.size())
        return fin;
    if (texte.at(fin) == u'\r' && fin + 1 < texte.size() && texte.at(fin + 1) == u'\n')
        return fin + 2;
    return fin + 1;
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
    QString texte;
    if (std::optional<QString> utf16 = texte_utf16(octets)) {
        texte = std::move(*utf16);
    } else if (octets.startsWith(marque_utf8)) {
        texte = QString::fromUtf8(QByteArrayView(octets).sliced(marque_utf8.size()));
    } else if (est_utf8_non_ascii(octets)) {
        texte = QString::fromUtf8(octets);
    } else {
        texte = depuis_windows1252(octets);
    }
    return texte_compose(texte);
}

QStringList decouper_lignes(const QString &texte)
{
    QStringList lignes;
    qsizetype debut = 0;
    while (debut < texte.size()) {
        const qsizetype fin = fin_de_ligne(QStringView(texte), debut);
        const qsizetype suite = apres_fin_de_ligne(QStringView(texte), fin);
        lignes << texte.mid(debut, fin - debut);
        debut = suite;
    }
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
    // UTF-16 is cut into lines as the same text in UTF-8 would be: a line end
    // is then a byte of its own.
    if (const std::optional<QString> utf16 = texte_utf16(octets))
        octets = marque_utf8 + utf16->toUtf8();
    qsizetype fin = -1;
    if (bornes.lignes >= 0) {
        // The end of the last line wanted, when it was read.
        qsizetype debut = 0;
        int n = 0;
        for (; n < bornes.lignes; ++n) {
            const qsizetype saut = fin_de_ligne(octets, debut);
            if (saut == octets.size())
                break;
            debut = apres_fin_de_ligne(octets, saut);
        }
        if (n == bornes.lignes)
            fin = debut;
    }
    if (fin < 0 && !lu->entier) {
        // The byte bound cut a line: it is not taken.
        fin = std::max(octets.lastIndexOf('\n'), octets.lastIndexOf('\r')) + 1;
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

bool ecrire_fichier_texte(const QString &chemin, const QString &brut, QString *erreur)
{
    const QString texte = texte_compose(brut);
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

bool ecrire_liste(const QString &chemin, const QString &brut, QString *erreur)
{
    const QString texte = texte_compose(brut);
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
