#include "tri.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace {

enum Classe : char32_t { blanc = 1, signe = 2, chiffre = 3, lettre = 4 };

constexpr char32_t poids(Classe classe, char32_t valeur) { return (char32_t(classe) << 24) | valeur; }

struct Cle {
    std::u32string primaire;   // class and base letter of each character that counts
    std::u32string accents;    // one weight per primary element, 0 for none
    std::u32string casse;      // 1 for a capital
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

void ajouter_lettres(Cle &cle, QStringView base, char32_t accent, bool capitale)
{
    for (QChar l : base) {
        cle.primaire.push_back(poids(lettre, l.unicode() - u'a' + 1));
        cle.accents.push_back(accent);
        cle.casse.push_back(capitale ? 1 : 0);
    }
}

Cle calculer_cle(const QString &texte)
{
    Cle cle;
    cle.primaire.reserve(texte.size());
    for (qsizetype i = 0; i < texte.size(); ++i) {
        QChar c = texte.at(i);
        if (compte_seulement_a_egalite(c))
            continue;
        if (c.isSpace()) {
            cle.primaire.push_back(poids(blanc, c.unicode()));
            cle.accents.push_back(0);
            cle.casse.push_back(0);
            continue;
        }
        if (c.isDigit()) {
            cle.primaire.push_back(poids(chiffre, char32_t(c.digitValue())));
            cle.accents.push_back(c.unicode() == u'0' + c.digitValue() ? 0 : c.unicode());
            cle.casse.push_back(0);
            continue;
        }
        if (!c.isLetter()) {
            cle.primaire.push_back(poids(signe, c.unicode()));
            cle.accents.push_back(0);
            cle.casse.push_back(0);
            continue;
        }
        const bool capitale = c.isUpper();
        const QChar minuscule = c.toLower();
        switch (minuscule.unicode()) {
        case 0x0153: ajouter_lettres(cle, u"oe", 0x80, capitale); continue;   // œ
        case 0x00E6: ajouter_lettres(cle, u"ae", 0x80, capitale); continue;   // æ
        case 0x00DF: ajouter_lettres(cle, u"ss", 0x80, capitale); continue;   // ß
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
        if (base.unicode() >= u'a' && base.unicode() <= u'z') {
            ajouter_lettres(cle, QStringView(&base, 1), marque ? poids_accent(marque) : 0, capitale);
        } else {
            // Letters of other scripts come after z, in code point order.
            cle.primaire.push_back(poids(lettre, 0x100 + base.unicode()));
            cle.accents.push_back(marque ? poids_accent(marque) : 0);
            cle.casse.push_back(capitale ? 1 : 0);
        }
    }
    return cle;
}

int signe_de(int v) { return (v > 0) - (v < 0); }

int comparer_cles(const Cle &ca, const QString &a, const Cle &cb, const QString &b)
{
    if (int r = ca.primaire.compare(cb.primaire))
        return signe_de(r);
    if (int r = ca.accents.compare(cb.accents))
        return signe_de(r);
    if (int r = ca.casse.compare(cb.casse))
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

void trier_liste(QStringList &liste)
{
    std::vector<Cle> cles;
    cles.reserve(liste.size());
    for (const QString &s : liste)
        cles.push_back(calculer_cle(s));
    std::vector<qsizetype> ordre(liste.size());
    std::iota(ordre.begin(), ordre.end(), 0);
    std::sort(ordre.begin(), ordre.end(), [&](qsizetype i, qsizetype j) {
        return comparer_cles(cles[i], liste.at(i), cles[j], liste.at(j)) < 0;
    });
    QStringList triee;
    triee.reserve(liste.size());
    for (qsizetype i : ordre)
        triee.append(liste.at(i));
    liste = std::move(triee);
}
