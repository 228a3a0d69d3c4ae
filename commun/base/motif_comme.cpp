/*
 * Case-insensitive wildcard matching in the manner of a LIKE pattern: "*" matches any run, "?" one
 * character, "#" one digit, and "[...]" one character from a set, or outside it with "!". Pattern
 * and text are folded the same way through plier_utf8 before compiling or matching, so letters
 * match whatever their case. compiler turns the pattern into elements, then reperer_morceaux
 * checks whether the pattern is only literal runs between stars. If it is, correspond searches run
 * by run; otherwise it walks the elements, backtracking to the last star. comme compiles and
 * matches in one call, and echapper_motif makes a text match itself literally.
 */
#include "motif_comme.h"

#include <QCoreApplication>

char32_t plier_caractere(char32_t c)
{
    // ASCII is lowered by hand; other code points take Qt's simple folding, one code point for
    // one.
    if (c < 0x80)
        return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
    return QChar::toCaseFolded(c);
}

QString plier_casse(const QString &texte)
{
    std::u32string tampon;
    // The text takes the same path as patterns do, so a folded text and a folded pattern compare
    // code point by code point.
    const QByteArray utf8 = texte.toUtf8();
    plier_utf8(std::string_view(utf8.constData(), size_t(utf8.size())), tampon);
    return QString::fromUcs4(tampon.data(), qsizetype(tampon.size()));
}

void plier_utf8(std::string_view utf8, std::u32string &sortie)
{
    // At most one code point a byte: written in place, the size set at the end.
    sortie.resize(utf8.size());
    char32_t *s = sortie.data();
    const auto *p = reinterpret_cast<const unsigned char *>(utf8.data());
    const auto *fin = p + utf8.size();
    while (p < fin) {
        const unsigned char o = *p;
        if (o < 0x80) {
            *s++ = o >= 'A' && o <= 'Z' ? char32_t(o + ('a' - 'A')) : char32_t(o);
            ++p;
            continue;
        }
        // The lead byte gives the count of continuation bytes: 0xC0–0xDF one, 0xE0–0xEF two, 0xF0
        // and above three. A stray continuation byte (0x80–0xBF) gets -1.
        int suite = o >= 0xF0 ? 3 : o >= 0xE0 ? 2 : o >= 0xC0 ? 1 : -1;
        // A stray byte, or a sequence cut short by the end, is kept as a code point of its own
        // byte value. One byte is consumed, so nothing is lost and decoding resumes at the next
        // byte.
        if (suite < 0 || fin - p <= suite) {
            *s++ = o;
            ++p;
            continue;
        }
        // The lead's payload bits are masked with 0x1F, 0x0F or 0x07 for 1, 2 or 3 following
        // bytes. Example: "É" is C3 89, giving (0x03 << 6) | 0x09 = 0xC9, folded to 0xE9.
        char32_t c = o & (0x3F >> suite);
        bool valide = true;
        for (int i = 1; i <= suite; ++i) {
            if ((p[i] & 0xC0) != 0x80) { valide = false; break; }
            c = (c << 6) | (p[i] & 0x3F);
        }
        // On a bad continuation byte only the lead is emitted raw; the byte after it is decoded
        // afresh.
        if (!valide) {
            *s++ = o;
            ++p;
            continue;
        }
        *s++ = plier_caractere(c);
        p += suite + 1;
    }
    sortie.resize(size_t(s - sortie.data()));
}

static QString tr_motif(const char *texte)
{
    return QCoreApplication::translate("MotifComme", texte);
}

std::optional<MotifComme> MotifComme::compiler(const QString &motif, QString *erreur)
{
    std::u32string m;
    const QByteArray utf8 = motif.toUtf8();
    // The pattern is folded before parsing, so set bounds fold too: "[A-Z]" becomes the range a to
    // z.
    plier_utf8(std::string_view(utf8.constData(), size_t(utf8.size())), m);

    MotifComme resultat;
    for (size_t i = 0; i < m.size(); ++i) {
        const char32_t c = m[i];
        Element e;
        if (c == U'*') {
            // Consecutive stars collapse into one, so both the runs and the backtracking see a
            // single star between pieces.
            if (!resultat.elements_.empty() && resultat.elements_.back().sorte == Element::etoile)
                continue;
            e.sorte = Element::etoile;
        } else if (c == U'?') {
            e.sorte = Element::un;
        } else if (c == U'#') {
            e.sorte = Element::chiffre;
        } else if (c == U'[') {
            size_t j = i + 1;
            // "[!...]" negates the set; "[!]" has no ranges and so accepts any one character.
            if (j < m.size() && m[j] == U'!') {
                e.negation = true;
                ++j;
            }
            bool ferme = false;
            while (j < m.size()) {
                if (m[j] == U']') { ferme = true; break; }
                char32_t debut = m[j];
                // "x-y" is a range only when its end is not the closing "]": "[a-]" holds "a" and
                // "-".
                if (j + 2 < m.size() && m[j + 1] == U'-' && m[j + 2] != U']') {
                    char32_t fin = m[j + 2];
                    if (fin < debut) {
                        if (erreur)
                            *erreur = tr_motif("Motif de recherche incorrect : plage de caractères à l'envers.");
                        return std::nullopt;
                    }
                    e.plages.emplace_back(debut, fin);
                    j += 3;
                } else {
                    e.plages.emplace_back(debut, debut);
                    ++j;
                }
            }
            if (!ferme) {
                if (erreur)
                    *erreur = tr_motif("Motif de recherche incorrect : crochet « [ » non fermé.");
                return std::nullopt;
            }
            // The loop's ++i then steps past the "]".
            i = j;
            // "[]" stands for nothing at all.
            if (e.plages.empty() && !e.negation)
                continue;
            e.sorte = Element::ensemble;
        } else {
            e.sorte = Element::caractere;
            e.c = c;
        }
        resultat.elements_.push_back(std::move(e));
    }
    resultat.reperer_morceaux();
    return resultat;
}

// Runs are recorded only when every element other than a star is one fixed character, and only
// then is par_morceaux_ set. Any other element returns at once, leaving matching to the
// backtracking walk. Example: "*ab*c" gives runs "ab" and "c", with a free start and a fixed end.
void MotifComme::reperer_morceaux()
{
    morceaux_.clear();
    bool apres_etoile = true;
    for (const Element &e : elements_) {
        char32_t c;
        if (e.sorte == Element::etoile) {
            apres_etoile = true;
            continue;
        }
        if (e.sorte == Element::caractere)
            c = e.c;
        else if (e.sorte == Element::ensemble && !e.negation && e.plages.size() == 1
                 && e.plages.front().first == e.plages.front().second)
            c = e.plages.front().first;  // "[*]" and the like: the character itself
        else
            return;
        if (apres_etoile)
            morceaux_.emplace_back();
        morceaux_.back().push_back(c);
        apres_etoile = false;
    }
    par_morceaux_ = true;
    debut_libre_ = !elements_.empty() && elements_.front().sorte == Element::etoile;
    fin_libre_ = !elements_.empty() && elements_.back().sorte == Element::etoile;
}

bool MotifComme::morceaux_correspondent(std::u32string_view texte) const
{
    if (morceaux_.empty())
        return debut_libre_ || texte.empty();  // "*" takes anything, "" the empty text only
    size_t premier = 0, dernier = morceaux_.size();
    size_t position = 0;
    if (!debut_libre_) {
        const std::u32string &m = morceaux_.front();
        // A lone run with neither end free must be the whole text.
        if (morceaux_.size() == 1 && !fin_libre_)
            return texte == m;
        if (!texte.starts_with(m))
            return false;
        position = m.size();
        premier = 1;
    }
    if (!fin_libre_) {
        const std::u32string &m = morceaux_.back();
        // The size check keeps the last run from overlapping the first, so "ab*b" refuses "ab".
        // Removing the suffix then keeps the middle runs off it.
        if (texte.size() < position + m.size() || !texte.ends_with(m))
            return false;
        texte.remove_suffix(m.size());
        dernier -= 1;
    }
    // Each run found leftmost after the one before: with stars only between
    // them, no other placing can match where this one fails.
    for (size_t i = premier; i < dernier; ++i) {
        const size_t trouve = texte.find(morceaux_[i], position);
        if (trouve == std::u32string_view::npos)
            return false;
        position = trouve + morceaux_[i].size();
    }
    return true;
}

bool MotifComme::accepte(const Element &e, char32_t c) const
{
    switch (e.sorte) {
    case Element::un:
        return true;
    case Element::chiffre:
        return c >= U'0' && c <= U'9';
    case Element::caractere:
        return c == e.c;
    case Element::ensemble: {
        bool dedans = false;
        for (const auto &[debut, fin] : e.plages)
            if (c >= debut && c <= fin) { dedans = true; break; }
        return dedans != e.negation;
    }
    case Element::etoile:
        break;
    }
    return false;
}

bool MotifComme::correspond(std::u32string_view texte) const
{
    if (par_morceaux_)
        return morceaux_correspondent(texte);
    // Every element but "*" takes exactly one character: backtracking to the
    // last star is enough.
    size_t t = 0, m = 0;
    // etoile marks the last star seen (size_t(-1) for none), and reprise the text position where
    // that star last stopped taking characters.
    size_t etoile = size_t(-1), reprise = 0;
    const size_t n = elements_.size();
    while (t < texte.size()) {
        if (m < n && elements_[m].sorte == Element::etoile) {
            etoile = m++;
            reprise = t;
        } else if (m < n && accepte(elements_[m], texte[t])) {
            ++m;
            ++t;
        } else if (etoile != size_t(-1)) {
            m = etoile + 1;
            t = ++reprise;
        } else {
            return false;
        }
    }
    // Once the text is used up, only trailing stars may remain, each matching nothing.
    while (m < n && elements_[m].sorte == Element::etoile)
        ++m;
    return m == n;
}

bool MotifComme::correspond(const QString &texte) const
{
    std::u32string plie;
    const QByteArray utf8 = texte.toUtf8();
    // The text is folded as the pattern was in compiler, so the comparison ignores case.
    plier_utf8(std::string_view(utf8.constData(), size_t(utf8.size())), plie);
    return correspond(plie);
}

bool comme(const QString &valeur, const QString &motif)
{
    // The pattern is compiled on each call; an incorrect pattern matches nothing.
    const auto m = MotifComme::compiler(motif);
    return m && m->correspond(valeur);
}

QString echapper_motif(const QString &texte)
{
    QString resultat;
    resultat.reserve(texte.size());
    for (const QChar c : texte) {
        // Each special character is wrapped as a one-character set, "5*" becoming "5[*]".
        // reperer_morceaux reads such sets as plain characters, so escaped patterns keep the
        // search by runs.
        if (c == u'*' || c == u'?' || c == u'#' || c == u'[')
            resultat += u'[' + QString(c) + u']';
        else
            resultat += c;
    }
    return resultat;
}
