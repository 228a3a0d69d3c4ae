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

// The straight apostrophe and the typographic one (’), which acts exactly as it.
inline bool est_apostrophe(QChar c)
{
    return c == u'\'' || c == u'\u2019';
}

// Cuts a French text into word and separator tokens, in text order; the token
// count is the list's size. Word tokens hold only word characters (at most 25,
// possibly empty after a hyphen split); separator tokens are never empty.
QStringList decouper_texte(const QString &texte, ModeFinDeLigne mode);
