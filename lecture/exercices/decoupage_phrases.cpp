/*
 * Splits a text into sentences under the rules of `ReglesPhrases`, and a sentence into runs of
 * word characters. It also strips blanks and commas, picks out a sentence's final punctuation, and
 * matches a pupil's words against a sentence's words. The sentence scan builds each sentence in
 * `morceau` and closes it on a terminator, on a CR when CR is set to end sentences, or on the
 * text's last character. A closed sentence is either appended to the list or joined onto the last
 * one kept.
 */
#include "decoupage_phrases.h"

#include "texte/decoupage.h"

#include <QHash>

namespace {

// Lower case in the Windows code page: a to z, and 224 to 254 (à to þ, ÷ included),
// which are the same code points in Unicode.
bool commence_en_minuscule(QChar premier)
{
    const char16_t c = premier.unicode();
    return (c >= 'a' && c <= 'z') || (c >= 224 && c <= 254);
}

bool fin_de_ligne(QChar c)
{
    return c == u'\r' || c == u'\n';
}

} // namespace

QStringList decouper_phrases(const QString &texte, const ReglesPhrases &regles)
{
    QStringList phrases;
    bool precedente = false;   // a sentence was kept already (the last of `phrases`)
    QString morceau;
    // An empty text gives -1 here, so the loop never runs and no sentence comes back.
    const qsizetype derniere = texte.size() - 1;
    for (qsizetype i = 0; i <= derniere; ++i) {
        const QChar c = texte.at(i);
        // The closing test comes before the quotation-mark test, so the last character is never
        // dropped; it always becomes the closing character. For example, "Il part. il rit." gives
        // "Il part." and then " il rit". After its leading blanks are skipped, the second piece
        // starts with a lower-case letter after a ".", so it is joined to give "Il part. il rit.".
        const bool ferme = regles.terminateurs.contains(c) || i == derniere
                           || (c == u'\r' && regles.fin_de_ligne == ReglesPhrases::FinDeLigne::terminateur);
        if (ferme) {
            if (morceau.size() > 1) {
                qsizetype debut = 0;
                while (debut < morceau.size() && morceau.at(debut) == u' ')
                    ++debut;
                const QStringView phrase = QStringView(morceau).sliced(debut);
                // A piece made only of blanks leaves `phrase` empty, so the closing character is
                // tested in its place and becomes the whole sentence.
                const QChar premier = phrase.isEmpty() ? c : phrase.front();
                // Every kept sentence ends with its closing character, so `back()` always has a
                // character to read here.
                if (precedente && QStringLiteral("!?.").contains(phrases.last().back())
                    && commence_en_minuscule(premier)) {
                    // Joined in place: a long run of joins never copies the growing sentence.
                    phrases.last().append(QLatin1Char(' ')).append(phrase).append(c);
                } else {
                    phrases.append(phrase.toString().append(c));
                }
                precedente = true;
            }
            // The piece is cleared even when it was too short to keep, so the "M" of "M." is lost
            // along with its dot.
            morceau.clear();
        } else if (fin_de_ligne(c)) {
            // A line break separates the words on either side.
            if (regles.fin_de_ligne == ReglesPhrases::FinDeLigne::blanc && !morceau.isEmpty()
                && morceau.back() != u' ')
                morceau.append(QLatin1Char(' '));
        } else if (regles.sans_guillemets && (c == u'«' || c == u'»' || c == u'"')) {
            continue;
        } else {
            morceau.append(c);
        }
    }
    return phrases;
}

// `debut` is -1 outside a word. The last run is flushed after the loop, so "le chat" gives "le"
// and "chat" even without a final separator.
QStringList decouper_mots(const QString &phrase)
{
    QStringList mots;
    mots.reserve(phrase.size() / 4);
    qsizetype debut = -1;
    for (qsizetype i = 0; i < phrase.size(); ++i) {
        if (est_caractere_mot(phrase.at(i))) {
            if (debut < 0)
                debut = i;
        } else if (debut >= 0) {
            mots.append(phrase.sliced(debut, i - debut));
            debut = -1;
        }
    }
    if (debut >= 0)
        mots.append(phrase.sliced(debut));
    return mots;
}

QString oter_espaces(const QString &phrase)
{
    QString texte;
    texte.reserve(phrase.size());
    for (QChar c : phrase)
        if (c != u' ' && c != u',')
            texte.append(c);
    return texte;
}

// "Il part." gives "."; "Il part" and "" give nothing.
QString ponctuation_finale(const QString &phrase)
{
    if (phrase.isEmpty())
        return {};
    const QChar c = phrase.back();
    if (est_caractere_mot(c) || c == u' ' || fin_de_ligne(c))
        return {};
    return QString(c);
}

// The sentence's words are counted, and each match uses up one count. With the sentence "le chat
// le" and the pupil's words "le le le", the result is true, true, false.
QList<bool> mots_trouves(const QStringList &mots_phrase, const QStringList &mots_eleve)
{
    QHash<QString, int> restants;
    restants.reserve(mots_phrase.size());
    for (const QString &m : mots_phrase)
        ++restants[m];
    QList<bool> trouves;
    trouves.reserve(mots_eleve.size());
    for (const QString &m : mots_eleve) {
        const auto it = restants.find(m);
        const bool trouve = it != restants.end() && it.value() > 0;
        if (trouve)
            --it.value();
        trouves.append(trouve);
    }
    return trouves;
}
