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
struct AnalyseUtf8
{
    qsizetype valides;   // bytes read as UTF-8 before the first that is not
    bool non_ascii;      // a character above 127 among them
    bool coupe;          // what follows them is the start of a character the bytes end within
};

AnalyseUtf8 analyser_utf8(QByteArrayView octets)
{
    const auto *p = reinterpret_cast<const unsigned char *>(octets.data());
    const qsizetype n = octets.size();
    bool non_ascii = false;
    qsizetype i = 0;
    while (i < n) {
        const unsigned char o = p[i];
        if (o < 0x80) {
            ++i;
            continue;
        }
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
            return {i, non_ascii, false};
        }
        for (int k = 1; k <= suite; ++k) {
            if (i + k >= n)
                return {i, non_ascii, true};
            const unsigned char c = p[i + k];
            if (k == 1 ? (c < min2 || c > max2) : (c & 0xC0) != 0x80)
                return {i, non_ascii, false};
        }
        non_ascii = true;
        i += suite + 1;
    }
    return {n, non_ascii, false};
}

const QByteArray marque_utf8("\xEF\xBB\xBF");

// How the bytes are read, and from where (after their byte-order mark).
enum class Codage { utf8_ou_windows1252, utf8, utf16le, utf16be };
struct Lecture
{
    Codage codage;
    qsizetype debut = 0;
};

bool est_utf16(Codage c)
{
    return c == Codage::utf16le || c == Codage::utf16be;
}

// UTF-16 without a mark (what some editors save): a character below U+0100
// has a zero high byte, so most of a French text's pairs of bytes hold a zero
// on the same side, and almost none on the other. Text in any 8-bit encoding
// holds no zero at all.
std::optional<Codage> utf16_sans_marque(QByteArrayView octets)
{
    const qsizetype n = octets.size();
    if (n < 2 || n % 2 != 0)
        return std::nullopt;
    qsizetype zeros[2] = {0, 0};
    for (qsizetype i = 0; i < n; ++i)
        if (octets[i] == '\0')
            ++zeros[i % 2];
    const qsizetype paires = n / 2;
    // Side 1 holds the high bytes in little-endian order, side 0 in big-endian.
    for (const int cote : {1, 0})
        if (zeros[cote] * 2 >= paires && zeros[1 - cote] * 4 < zeros[cote])
            return cote == 1 ? Codage::utf16le : Codage::utf16be;
    return std::nullopt;
}

Lecture reconnaitre(QByteArrayView octets)
{
    if (octets.startsWith("\xFF\xFE"))
        return {Codage::utf16le, 2};
    if (octets.startsWith("\xFE\xFF"))
        return {Codage::utf16be, 2};
    if (octets.startsWith(marque_utf8))
        return {Codage::utf8, marque_utf8.size()};
    if (const std::optional<Codage> c = utf16_sans_marque(octets))
        return {*c};
    return {Codage::utf8_ou_windows1252};
}

// The UTF-16 code units of the bytes, as they are; an odd last byte left out.
QString unites_utf16(QByteArrayView octets, Codage codage)
{
    const auto *p = reinterpret_cast<const unsigned char *>(octets.data());
    const bool le = codage == Codage::utf16le;
    QString unites(octets.size() / 2, Qt::Uninitialized);
    QChar *sortie = unites.data();
    for (qsizetype i = 0; i < unites.size(); ++i)
        sortie[i] = QChar(char16_t(le ? p[2 * i] | p[2 * i + 1] << 8 : p[2 * i] << 8 | p[2 * i + 1]));
    return unites;
}

TexteLu lire_utf16(QByteArrayView octets, Codage codage)
{
    TexteLu lu;
    lu.texte = unites_utf16(octets, codage);
    lu.fin_coupee = octets.size() % 2 != 0;
    QString &t = lu.texte;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const QChar c = t.at(i);
        if (c.isHighSurrogate() && i + 1 < t.size() && t.at(i + 1).isLowSurrogate()) {
            ++i;
        } else if (c.isHighSurrogate() && i + 1 == t.size()) {
            // The first half of a pair, the second cut off.
            t.chop(1);
            lu.fin_coupee = true;
        } else if (c.isSurrogate()) {
            t[i] = QChar::ReplacementCharacter;
            lu.illisible = true;
        }
    }
    return lu;
}

TexteLu lire_utf8(QByteArrayView octets, const AnalyseUtf8 &analyse)
{
    TexteLu lu;
    if (analyse.valides == octets.size() || analyse.coupe) {
        lu.texte = QString::fromUtf8(octets.first(analyse.valides));
        lu.fin_coupee = analyse.coupe;
    } else {
        lu.texte = QString::fromUtf8(octets);
        lu.illisible = true;
    }
    return lu;
}

TexteLu lire_selon(QByteArrayView octets, Lecture lecture)
{
    const QByteArrayView corps = octets.sliced(lecture.debut);
    TexteLu lu;
    if (est_utf16(lecture.codage)) {
        lu = lire_utf16(corps, lecture.codage);
    } else if (lecture.codage == Codage::utf8) {
        lu = lire_utf8(corps, analyser_utf8(corps));
    } else {
        // Valid UTF-8 beyond ASCII, or cut in its last character (Windows-1252
        // rarely ends with two bytes that start one; a lone last "é" it does).
        const AnalyseUtf8 analyse = analyser_utf8(corps);
        const bool utf8 = analyse.valides == corps.size()
            ? analyse.non_ascii
            : analyse.coupe && (analyse.non_ascii || corps.size() - analyse.valides >= 2);
        if (utf8)
            lu = lire_utf8(corps, analyse);
        else
            lu.texte = depuis_windows1252(corps.toByteArray());
    }
    lu.texte = texte_compose(lu.texte);
    return lu;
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

// Where the text of a list's first bytes is cut: after its first
// `bornes.lignes` lines, or, when the byte bound cut a line, after the last
// whole one; -1 to take it all; nothing when the bound cut the first line (a
// file of one endless line is no list).
template <typename Texte>
std::optional<qsizetype> fin_des_lignes(const Texte &texte, BornesListe bornes, bool entier)
{
    qsizetype fin = -1;
    if (bornes.lignes >= 0) {
        // The end of the last line wanted, when it was read.
        qsizetype debut = 0;
        int n = 0;
        for (; n < bornes.lignes; ++n) {
            const qsizetype saut = fin_de_ligne(texte, debut);
            if (saut == texte.size())
                break;
            debut = apres_fin_de_ligne(texte, saut);
        }
        if (n == bornes.lignes)
            fin = debut;
    }
    if (fin < 0 && !entier) {
        fin = texte.size();
        while (fin > 0 && texte.at(fin - 1) != u'\n' && texte.at(fin - 1) != u'\r')
            --fin;
        if (fin == 0)
            return std::nullopt;
    }
    return fin;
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

TexteLu decoder_texte(const QByteArray &octets)
{
    return lire_selon(octets, reconnaitre(octets));
}

QString decoder_fichier_texte(const QByteArray &octets)
{
    return decoder_texte(octets).texte;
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

std::optional<TexteLu> lire_debut_texte_lu(const QString &chemin, BornesListe bornes)
{
    std::optional<DebutFichier> lu = lire_debut_fichier(chemin, bornes.octets);
    if (!lu)
        return std::nullopt;
    QByteArray &octets = lu->octets;
    // Recognised on the bytes read (on whole pairs where the bound cut one),
    // and kept for the lines taken of them.
    const Lecture lecture = reconnaitre(
        lu->entier ? QByteArrayView(octets) : QByteArrayView(octets).first(octets.size() - octets.size() % 2));
    std::optional<qsizetype> fin;
    if (est_utf16(lecture.codage)) {
        // A line end is a code unit of its own: found among the units, cut as bytes.
        fin = fin_des_lignes(unites_utf16(QByteArrayView(octets).sliced(lecture.debut), lecture.codage), bornes,
                             lu->entier);
        if (fin && *fin >= 0)
            *fin = lecture.debut + 2 * *fin;
    } else {
        fin = fin_des_lignes(octets, bornes, lu->entier);
    }
    if (!fin)
        return std::nullopt;
    if (*fin >= 0)
        octets.truncate(*fin);
    return lire_selon(octets, lecture);
}

std::optional<QString> lire_debut_texte(const QString &chemin, BornesListe bornes)
{
    std::optional<TexteLu> lu = lire_debut_texte_lu(chemin, bornes);
    if (!lu)
        return std::nullopt;
    return std::move(lu->texte);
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
