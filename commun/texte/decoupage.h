#pragma once

#include <QString>
#include <QStringList>

// How line ends are rewritten inside separator tokens.
//   lecture:  CR -> "#" (paragraph mark), LF dropped   (reading workshop)
//   ecriture: CR and LF dropped                         (writing workshop's page view)
//   edition:  CR dropped, LF kept                       (page editors)
// A tab becomes four spaces in every mode.
enum class ModeFinDeLigne { lecture, ecriture, edition };

// The characters that make up words: digits, every French letter in both
// cases, the apostrophes and the hyphen; compared exactly (case and accents count).
extern const QString caracteres_mot;

bool est_caractere_mot(QChar c);

// A word token keeps at most this many characters.
inline constexpr qsizetype longueur_max_mot = 25;

// End of the word run that starts at `debut` (a word character): the first
// character that is not a word character, or the one after an apostrophe that
// ends the word ("l'" is a word; "quelqu'" and "aujourd'" go on). Tells whether
// the run ended on its apostrophe.
qsizetype fin_mot(QStringView texte, qsizetype debut, bool *apostrophe_finale = nullptr);

// The part of a word from its first hyphen ("-il", "-t-il") is a detached pronoun
// when it occurs in "-je-tu-toi-moi-elle-il-nous-vous-ils-elles-la-là-le-les-en-ce".
bool pronom_detache(QStringView depuis_tiret);
// Position of the euphonic "-t-" in a word ("va-t-il"), -1 when none.
inline qsizetype position_t_euphonique(QStringView mot) { return mot.indexOf(u"-t-"); }

// The straight apostrophe and the typographic one (’), which acts exactly as it.
inline bool est_apostrophe(QChar c)
{
    return c == u'\'' || c == u'\u2019';
}

// Cuts a French text into word and separator tokens, in text order; the token
// count is the list's size. Word tokens hold only word characters (at most 25,
// possibly empty after a hyphen split); separator tokens are never empty.
QStringList decouper_texte(const QString &texte, ModeFinDeLigne mode);
