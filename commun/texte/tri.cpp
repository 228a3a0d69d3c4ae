#include "tri.h"

#include <algorithm>
#include <array>
#include <future>
#include <string>
#include <string_view>
#include <vector>

namespace {

enum Classe : char32_t { blanc = 1, signe = 2, chiffre = 3, lettre = 4 };

constexpr char32_t poids(Classe classe, char32_t valeur) { return (char32_t(classe) << 24) | valeur; }

// Primary weights, then a 0, then one accent weight per primary weight, then
// one case weight each: comparing two keys whole compares the primary weights
// first (a shorter run of them, ended by the 0, before a longer one it begins),
// then, when those are equal and so of one length, the accents, then the case.
using Cle = std::u32string;

struct Poids {
    char32_t primaire[2];  // letters of a ligature take two
    char32_t accent;
    char32_t casse;
    quint8 n;  // primary weights: 0 for a sign that counts only to break ties
};

char32_t poids_accent(char16_t marque)
{
    switch (marque) {
    case 0x0301: return 1;  // aigu
    case 0x0300: return 2;  // grave
    case 0x0302: return 3;  // circonflexe
    case 0x0308: return 4;  // tréma
    case 0x0327: return 5;  // cédille
    default: return 0x100 + marque;
    }
}

bool compte_seulement_a_egalite(QChar c)
{
    return c == u'\'' || c == u'-' || c == QChar(0x2019);
}

Poids lettres(char32_t l1, char32_t l2, char32_t accent, bool capitale)
{
    return {{poids(lettre, l1 - u'a' + 1), l2 ? poids(lettre, l2 - u'a' + 1) : 0}, accent, capitale ? 1u : 0u,
            quint8(l2 ? 2 : 1)};
}

Poids calculer_poids(QChar c)
{
    if (compte_seulement_a_egalite(c))
        return {{0, 0}, 0, 0, 0};
    if (c.isSpace())
        return {{poids(blanc, c.unicode()), 0}, 0, 0, 1};
    if (c.isDigit())
        return {{poids(chiffre, char32_t(c.digitValue())), 0}, c.unicode() == u'0' + c.digitValue() ? 0u : c.unicode(), 0,
                1};
    if (!c.isLetter())
        return {{poids(signe, c.unicode()), 0}, 0, 0, 1};
    const bool capitale = c.isUpper();
    const QChar minuscule = c.toLower();
    switch (minuscule.unicode()) {
    case 0x0153: return lettres(u'o', u'e', 0x80, capitale);  // œ
    case 0x00E6: return lettres(u'a', u'e', 0x80, capitale);  // æ
    case 0x00DF: return lettres(u's', u's', 0x80, capitale);  // ß
    default: break;
    }
    // Strip accents: follow canonical decompositions down to the base letter.
    QChar base = minuscule;
    char16_t marque = 0;
    while (base.decompositionTag() == QChar::Canonical) {
        const QString d = base.decomposition();
        if (d.size() > 1 && marque == 0)
            marque = d.at(1).unicode();
        base = d.at(0);
    }
    const char32_t accent = marque ? poids_accent(marque) : 0;
    if (base.unicode() >= u'a' && base.unicode() <= u'z')
        return lettres(base.unicode(), 0, accent, capitale);
    // Letters of other scripts come after z, in code point order.
    return {{poids(lettre, 0x100 + base.unicode()), 0}, accent, capitale ? 1u : 0u, 1};
}

// The weights of the Latin letters, signs and digits, worked out once: most
// lists hold nothing else.
constexpr char16_t fin_table = 0x0250;

const Poids &poids_latins(char16_t c)
{
    static const std::vector<Poids> table = [] {
        std::vector<Poids> t(fin_table);
        for (char16_t i = 0; i < fin_table; ++i)
            t[i] = calculer_poids(QChar(i));
        return t;
    }();
    return table[c];
}

const Poids &poids_de(QChar c, Poids &hors_table)
{
    if (c.unicode() < fin_table)
        return poids_latins(c.unicode());
    hors_table = calculer_poids(c);
    return hors_table;
}

// The number of primary weights of `texte`.
size_t nombre_primaires(const QString &texte)
{
    Poids hors_table;
    size_t m = 0;
    for (QChar c : texte)
        m += poids_de(c, hors_table).n;
    return m;
}

// Writes the key of `texte`, of `m` primary weights, at `cle` (3m + 2 places, zeroed).
void ecrire_cle(const QString &texte, size_t m, char32_t *cle)
{
    Poids hors_table;
    char32_t *primaire = cle, *accents = primaire + m + 1, *casse = accents + m + 1;
    for (QChar c : texte) {
        const Poids &p = poids_de(c, hors_table);
        for (int i = 0; i < p.n; ++i) {
            *primaire++ = p.primaire[i];
            *accents++ = p.accent;
            *casse++ = p.casse;
        }
    }
}

Cle calculer_cle(const QString &texte)
{
    const size_t m = nombre_primaires(texte);
    Cle cle(3 * m + 2, 0);
    ecrire_cle(texte, m, cle.data());
    return cle;
}

int signe_de(int v) { return (v > 0) - (v < 0); }

int comparer_cles(std::u32string_view ca, const QString &a, std::u32string_view cb, const QString &b)
{
    if (int r = ca.compare(cb))
        return signe_de(r);
    return signe_de(QString::compare(a, b, Qt::CaseSensitive));
}

} // namespace

int comparer_pour_liste(const QString &a, const QString &b)
{
    return comparer_cles(calculer_cle(a), a, calculer_cle(b), b);
}

bool avant_dans_liste(const QString &a, const QString &b)
{
    return comparer_pour_liste(a, b) < 0;
}

namespace {

// The first sixteen weights of a key, 16 bits each, in four integers that
// compare as the key does: each weight squeezed keeping its order (class, then
// value up to a ceiling), and nothing kept after a weight at the ceiling, as two
// weights there may differ. Equal beginnings leave the order to the keys.
struct Debut {
    std::array<quint64, 4> mots{};
    auto operator<=>(const Debut &) const = default;
};

Debut debut_de(std::u32string_view cle)
{
    constexpr char32_t plafond = 0x1FFF;
    Debut d;
    for (size_t i = 0; i < std::min<size_t>(16, cle.size()); ++i) {
        const char32_t valeur = cle[i] & 0xFFFFFF;
        const quint64 p = quint64(cle[i] >> 24) << 13 | std::min(valeur, plafond);
        d.mots[i / 4] |= p << (48 - 16 * (i % 4));
        if (valeur >= plafond)
            break;
    }
    return d;
}

// The same straight from the text, the key written nowhere but for a short text.
Debut debut_du_texte(const QString &texte)
{
    constexpr size_t n = 16;
    const size_t m = nombre_primaires(texte);
    if (m >= n) {
        Poids hors_table;
        char32_t premiers[n];
        size_t k = 0;
        for (qsizetype i = 0; k < n; ++i) {
            const Poids &p = poids_de(texte.at(i), hors_table);
            for (int j = 0; j < p.n && k < n; ++j)
                premiers[k++] = p.primaire[j];
        }
        return debut_de(std::u32string_view(premiers, n));
    }
    char32_t cle[3 * n + 2] = {};
    ecrire_cle(texte, m, cle);
    return debut_de(std::u32string_view(cle, 3 * m + 2));
}

} // namespace

void trier_liste(QStringList &liste)
{
    struct Entree {
        Debut debut;
        qsizetype i;
    };
    std::vector<Entree> ordre;
    ordre.reserve(liste.size());
    for (qsizetype i = 0; i < liste.size(); ++i)
        ordre.push_back({debut_du_texte(liste.at(i)), i});
    // Whole keys only for the texts whose beginnings tie, each made once.
    std::vector<Cle> cles(size_t(liste.size()));
    const auto cle = [&](qsizetype i) -> const Cle & {
        Cle &c = cles[size_t(i)];
        if (c.empty())
            c = calculer_cle(liste.at(i));
        return c;
    };
    const auto avant = [&](const Entree &a, const Entree &b) {
        if (a.debut != b.debut)
            return a.debut < b.debut;
        return comparer_cles(cle(a.i), liste.at(a.i), cle(b.i), liste.at(b.i)) < 0;
    };
    if (ordre.size() < 50000) {
        std::sort(ordre.begin(), ordre.end(), avant);
    } else {
        // A long list in two halves side by side, then merged. Each half holds
        // its own texts, so each makes its own keys.
        const auto milieu = ordre.begin() + qsizetype(ordre.size() / 2);
        auto premiere = std::async(std::launch::async, [&] { std::sort(ordre.begin(), milieu, avant); });
        std::sort(milieu, ordre.end(), avant);
        premiere.get();
        std::inplace_merge(ordre.begin(), milieu, ordre.end(), avant);
    }
    QStringList triee;
    triee.reserve(liste.size());
    for (const Entree &e : ordre)
        triee.append(liste.at(e.i));
    liste = std::move(triee);
}
