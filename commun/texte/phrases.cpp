/*
 * Cuts a text into sentences in one pass: characters gather in a running piece, which becomes a
 * sentence when an ending character or the text's last character closes it. A piece that begins
 * with a lower-case letter is appended to the previous sentence when that one ends with ".", "?"
 * or "!". Also cuts one sentence into words and chosen marks.
 */
#include "phrases.h"

#include "decoupage.h"

namespace {

bool termine_phrase(QChar c, const regles_phrases &regles)
{
    switch (c.unicode()) {
    // A sentence ended by ";" is never joined to the next one (finit_une_phrase_liable).
    case u'.': case u'?': case u'!': case u';': return true;
    case u'\r': return regles.retour_termine;
    default: return false;
    }
}

bool est_guillemet(QChar c)
{
    return c == u'"' || c == u'\u00AB' || c == u'\u00BB';
}

// Codes 97 to 122 and 224 to 254 of Windows-1252, which Unicode keeps in place.
bool commence_en_minuscule(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'a' && u <= u'z') || (u >= 224 && u <= 254);
}

bool finit_une_phrase_liable(const QString &phrase)
{
    // Never empty: every stored sentence ends with the character that closed it.
    const QChar c = phrase.back();
    return c == u'.' || c == u'?' || c == u'!';
}

} // namespace

QStringList decouper_phrases(const QString &texte, const regles_phrases &regles)
{
    QStringList phrases;
    QString morceau;
    const qsizetype n = texte.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = texte.at(i);
        // The last character closes the piece and is kept as its end, whatever it is: "chat" gives
        // "chat", with its "t" as the ending.
        if (i == n - 1 || termine_phrase(c, regles)) {
            // A piece of one character is dropped along with its ending: "a." gives no sentence at
            // all.
            if (morceau.size() > 1) {
                qsizetype debut = 0;
                while (debut < morceau.size() && morceau.at(debut) == u' ')
                    ++debut;
                const QStringView corps = QStringView(morceau).mid(debut);
                // When only spaces came before the ending, the body is empty and the ending itself
                // decides the join. A "." is no lower-case letter, so it stands as a sentence of
                // its own.
                const QChar premier = corps.isEmpty() ? c : corps.front();
                // "Oui. non." gives one sentence, "Oui. non.", because "non" starts in lower case
                // after a sentence ended by ".".
                if (!phrases.isEmpty() && finit_une_phrase_liable(phrases.last()) && commence_en_minuscule(premier)) {
                    // Appended in place: a long run of joins never copies the growing sentence.
                    QString &precedente = phrases.last();
                    precedente.append(u' ').append(corps).append(c);
                } else {
                    QString phrase;
                    phrase.reserve(corps.size() + 1);
                    phrase.append(corps).append(c);
                    phrases.append(std::move(phrase));
                }
            }
            // Emptied without freeing its buffer, ready for the next piece.
            morceau.resize(0);
            continue;
        }
        // When a CR ends sentences, it never reaches this point, so only an LF does, and it is
        // dropped. Otherwise each line break adds one blank, never at the start of a piece and
        // never after another blank.
        if (c == u'\n' || c == u'\r') {
            // Only the sentence exercise that runs across lines gets here with a CR.
            if (!regles.retour_termine && !morceau.isEmpty() && morceau.back() != u' ')
                morceau.append(u' ');
            continue;
        }
        if (regles.sans_guillemets && est_guillemet(c))
            continue;
        morceau.append(c);
    }
    return phrases;
}

elements_phrase decouper_elements(const QString &phrase, const QString &marques)
{
    elements_phrase e;
    const qsizetype n = phrase.size();
    qsizetype i = 0;
    while (i < n) {
        const QChar c = phrase.at(i);
        if (est_caractere_mot(c)) {
            const qsizetype debut = i;
            while (i < n && est_caractere_mot(phrase.at(i)))
                ++i;
            const QString mot = phrase.mid(debut, i - debut);
            e.elements.append(mot);
            e.mots.append(mot);
            continue;
        }
        // With marques ".", "Il dort." gives the elements "Il", "dort", "." and the words "Il",
        // "dort".
        if (marques.contains(c))
            e.elements.append(QString(c));
        ++i;
    }
    return e;
}
