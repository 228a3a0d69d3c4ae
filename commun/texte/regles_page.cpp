/*
 * Checks page texts against the stored-size bound by counting the UTF-8 bytes each character takes
 * with CR LF line ends. It counts letters as the teacher sees them for the refusal message, and
 * applies to new and modified pages the checks that fit each.
 */
#include "regles_page.h"

#include "decoupage.h"

#include <QLocale>

qsizetype caracteres_dans_une_page(const QString &texte)
{
    qint64 octets = 0;
    const qsizetype n = texte.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texte.at(i);
        const qsizetype debut = i;
        // A line end is stored CR LF; a lone LF takes the CR it gains.
        if (c == u'\n')
            octets += i > 0 && texte.at(i - 1) == u'\r' ? 1 : 2;
        else if (c.unicode() < 0x80)
            octets += 1;
        else if (c.unicode() < 0x800)
            octets += 2;
        else if (c.isHighSurrogate() && i + 1 < n && texte.at(i + 1).isLowSurrogate())
            octets += 4, ++i;
        else
            octets += 3;
        // Returns the index of the character that overflows, so the part before it fits. For a
        // pair that index is its high unit, so a pair is never split.
        if (octets > taille_texte_page_max)
            return debut;
    }
    return n;
}

qsizetype lettres(QStringView texte)
{
    qsizetype n = 0;
    const qsizetype fin = texte.size();
    for (qsizetype i = 0; i < fin; ++i) {
        const QChar c = texte.at(i);
        if (c.isHighSurrogate() && i + 1 < fin && texte.at(i + 1).isLowSurrogate())
            ++i;
        else if (c == u'\r' && i + 1 < fin && texte.at(i + 1) == u'\n')
            ++i;
        ++n;
    }
    return n;
}

QString refus_page_trop_grande(const QString &texte)
{
    const qsizetype tenant = caracteres_dans_une_page(texte);
    // Every character fits only when the returned count equals the whole length.
    if (tenant == texte.size())
        return {};
    const QLocale francais(QLocale::French);
    // %3 counts the letters of the part that fits, so a pair or a CR LF in it counts once.
    return QStringLiteral("Ce texte est trop long pour une page : il a %1 caractères, et une page en contient au "
                          "plus %2 (un peu moins avec des lettres accentuées ou des passages à la ligne). Seuls ses "
                          "%3 premiers caractères y tiendraient : partagez-le en plusieurs pages.")
        .arg(francais.toString(lettres(texte)), francais.toString(taille_texte_page_max),
             francais.toString(lettres(QStringView(texte).left(tenant))));
}

RefusPage verifier_nouvelle_page(const QString &texte)
{
    if (texte.isEmpty())
        return RefusPage::vide;
    if (texte.contains(u'#'))
        return RefusPage::diese;
    // Tokens are counted on the text as typed, before any spacing is changed.
    if (decouper_texte(texte, ModeFinDeLigne::edition).size() > jetons_max_page)
        return RefusPage::trop_long;
    return RefusPage::aucun;
}

RefusPage verifier_page_modifiee(const QString &texte)
{
    // A modified page skips the empty and token checks: it may be emptied, or grow past
    // jetons_max_page.
    return texte.contains(u'#') ? RefusPage::diese : RefusPage::aucun;
}
