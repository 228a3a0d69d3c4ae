/*
 * Checks that decouper_texte cuts text into alternating word and separator tokens, by comparing
 * the tokens, written in angle marks by en_chevrons, with a table of expected strings. The table
 * also shows the splitting rules the cutter keeps. An elision apostrophe splits a word and adds a
 * " " separator, except in words it recognises such as aujourd'hui, quelqu'un and d'abord. A
 * hyphen splits before a pronoun-like piece. Words are cut to 25 characters, and a tab becomes
 * four spaces. In lecture mode a CRLF becomes "#", in ecriture it is dropped, in edition it
 * becomes "\n", and a bare LF is dropped. Further tests check the word alphabet and a text longer
 * than 65535 characters.
 */
#include "texte/decoupage.h"

#include <gtest/gtest.h>

#include <ostream>

// Google Test uses this overload to print a QString in quotes in failure messages.
void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

// Tokens written ⟨like⟩⟨ ⟩⟨this⟩ so that spaces and empty tokens show.
QString en_chevrons(const QStringList &jetons)
{
    QString s;
    for (const QString &j : jetons)
        s += u'⟨' + j + u'⟩';
    return s;
}

struct Cas {
    const char *texte;
    const char *jetons;
    // Most cases use the reading mode, so the field defaults to it.
    ModeFinDeLigne mode = ModeFinDeLigne::lecture;
};

const Cas cas[] = {
    // Worked examples.
    {"Le petit chat dort.", "⟨Le⟩⟨ ⟩⟨petit⟩⟨ ⟩⟨chat⟩⟨ ⟩⟨dort⟩⟨.⟩"},
    {"D'abord, il mange.", "⟨D'abord⟩⟨, ⟩⟨il⟩⟨ ⟩⟨mange⟩⟨.⟩"},
    {"Il arrive, d'abord lui.", "⟨Il⟩⟨ ⟩⟨arrive⟩⟨, ⟩⟨d'abord⟩⟨ ⟩⟨lui⟩⟨.⟩"},
    {"lorsqu'il pleut", "⟨lorsqu'⟩⟨ ⟩⟨il⟩⟨ ⟩⟨pleut⟩"},
    {"Aujourd'hui, quelqu'un m'a dit : « Dis-moi ! »\r\nVa-t-il venir ?",
     "⟨Aujourd'hui⟩⟨, ⟩⟨quelqu'un⟩⟨ ⟩⟨m'⟩⟨ ⟩⟨a⟩⟨ ⟩⟨dit⟩⟨ : « ⟩⟨Dis⟩⟨-⟩⟨moi⟩⟨ ! »#⟩"
     "⟨Va⟩⟨-⟩⟨t⟩⟨-⟩⟨il⟩⟨ ⟩⟨venir⟩⟨ ?⟩"},
    {"Est-ce que tu viens ? Prends-le.",
     "⟨Est⟩⟨-⟩⟨ce⟩⟨ ⟩⟨que⟩⟨ ⟩⟨tu⟩⟨ ⟩⟨viens⟩⟨ ? ⟩⟨Prends⟩⟨-⟩⟨le⟩⟨.⟩"},
    {"Il dit :\r\n-Bonjour, Paul.", "⟨Il⟩⟨ ⟩⟨dit⟩⟨ :#-⟩⟨Bonjour⟩⟨, ⟩⟨Paul⟩⟨.⟩"},
    {"C'est un arc-en-ciel.", "⟨C'⟩⟨ ⟩⟨est⟩⟨ ⟩⟨un⟩⟨ ⟩⟨arc-en-ciel⟩⟨.⟩"},
    {"Donne-le-moi", "⟨Donne-le-moi⟩"},
    {"a - b", "⟨a⟩⟨ ⟩⟨⟩⟨-⟩⟨⟩⟨ ⟩⟨b⟩"},
    {"L'École", "⟨L'⟩⟨ ⟩⟨École⟩"},
    {"\tIl", "⟨    ⟩⟨Il⟩"},
    {"fin\nDébut", "⟨fin⟩⟨Début⟩"},
    {"hippopotomonstrosesquippedaliophobie", "⟨hippopotomonstrosesquippe⟩"},

    // Edges.
    {"", ""},
    {" , ; ! ", "⟨ , ; ! ⟩"},
    {"l'", "⟨l'⟩⟨ ⟩"},
    {"quelqu'", "⟨quelqu'⟩⟨ ⟩"},
    {"aujourd' hui", "⟨aujourd'⟩⟨ ⟩⟨hui⟩"},     // no space added: the run went on past the apostrophe
    {"Quelqu'un AUJOURD'HUI", "⟨Quelqu'un⟩⟨ ⟩⟨AUJOURD'HUI⟩"},
    {"jusqu'à", "⟨jusqu'⟩⟨ ⟩⟨à⟩"},
    {"l'’", "⟨l'⟩⟨ ⟩⟨’⟩⟨ ⟩"},
    {"D' abord", "⟨D'abord⟩"},
    {"d'Abord", "⟨d'⟩⟨ ⟩⟨Abord⟩"},
    {"l'abord", "⟨l'⟩⟨ ⟩⟨abord⟩"},
    {"abord", "⟨abord⟩"},
    {" abord", "⟨ ⟩⟨abord⟩"},
    {"dis-moi es-tu celle-là rendez-vous est-ce",
     "⟨dis⟩⟨-⟩⟨moi⟩⟨ ⟩⟨es⟩⟨-⟩⟨tu⟩⟨ ⟩⟨celle⟩⟨-⟩⟨là⟩⟨ ⟩⟨rendez⟩⟨-⟩⟨vous⟩⟨ ⟩⟨est⟩⟨-⟩⟨ce⟩"},
    {"Dis-Moi peut-être lui-même vas-y grand-mère",
     "⟨Dis-Moi⟩⟨ ⟩⟨peut-être⟩⟨ ⟩⟨lui-même⟩⟨ ⟩⟨vas-y⟩⟨ ⟩⟨grand-mère⟩"},
    {"x-le-les y-l", "⟨x⟩⟨-⟩⟨le-les⟩⟨ ⟩⟨y⟩⟨-⟩⟨l⟩"},  // any piece of the pronoun string matches
    {"-moi", "⟨⟩⟨-⟩⟨moi⟩"},
    {"arrière-", "⟨arrière⟩⟨-⟩⟨⟩"},
    {" - ", "⟨ ⟩⟨⟩⟨-⟩⟨⟩⟨ ⟩"},
    {"va-t-il VA-T-IL", "⟨va⟩⟨-⟩⟨t⟩⟨-⟩⟨il⟩⟨ ⟩⟨VA-T-IL⟩"},
    {"a\r\nb\nc\td", "⟨a⟩⟨#⟩⟨b⟩⟨c⟩⟨    ⟩⟨d⟩"},
    {"anticonstitutionnellement anticonstitutionnellements",
     "⟨anticonstitutionnellement⟩⟨ ⟩⟨anticonstitutionnellement⟩"},
    {"abcdefghijklmnopqrstuvwxyz'x", "⟨abcdefghijklmnopqrstuvwxy⟩⟨ ⟩⟨x⟩"},  // the cut word still elides
    // Every French letter in both cases; ’ acts as '.
    {"trois œufs, Œdipe, cæcum, Ærø", "⟨trois⟩⟨ ⟩⟨œufs⟩⟨, ⟩⟨Œdipe⟩⟨, ⟩⟨cæcum⟩⟨, ⟩⟨Ær⟩⟨ø⟩"},
    {"ÀÂÇÈÉÊËÎÏÔÖÙÛÜŸ àâçèéêëîïôöùûüÿ", "⟨ÀÂÇÈÉÊËÎÏÔÖÙÛÜŸ⟩⟨ ⟩⟨àâçèéêëîïôöùûüÿ⟩"},
    {"l’arbre", "⟨l’⟩⟨ ⟩⟨arbre⟩"},
    {"D’abord, aujourd’hui QUELQU’UN", "⟨D’abord⟩⟨, ⟩⟨aujourd’hui⟩⟨ ⟩⟨QUELQU’UN⟩"},
    // Guillemets and the no-break space separate words.
    {"cœur\u00a0«\u00a0Ça »", "⟨cœur⟩⟨\u00a0«\u00a0⟩⟨Ça⟩⟨ »⟩"},
    // A dash at the very start has no separator before it: it stays a token of its own.
    {"-Bonjour, Paul.", "⟨-⟩⟨Bonjour⟩⟨, ⟩⟨Paul⟩⟨.⟩"},
    {"-Bonjour", "⟨-⟩⟨Bonjour⟩"},
    // Nor after a dropped line end: the word before keeps no dash.
    {"fin\n-Bonjour", "⟨fin⟩⟨-⟩⟨Bonjour⟩"},
    {"Au revoir\r\n-Bonjour", "⟨Au⟩⟨ ⟩⟨revoir⟩⟨-⟩⟨Bonjour⟩", ModeFinDeLigne::ecriture},

    // The other line-end modes.
    {"Il dit :\r\n-Bonjour", "⟨Il⟩⟨ ⟩⟨dit⟩⟨ :-⟩⟨Bonjour⟩", ModeFinDeLigne::ecriture},
    {"fin\r\nDébut\tici", "⟨fin⟩⟨Début⟩⟨    ⟩⟨ici⟩", ModeFinDeLigne::ecriture},
    {"Il dit :\r\n-Bonjour", "⟨Il⟩⟨ ⟩⟨dit⟩⟨ :\n-⟩⟨Bonjour⟩", ModeFinDeLigne::edition},
    {"fin\r\nDébut\tici", "⟨fin⟩⟨\n⟩⟨Début⟩⟨    ⟩⟨ici⟩", ModeFinDeLigne::edition},
};

} // namespace

TEST(Decoupage, Table)
{
    for (const Cas &c : cas) {
        // The literals hold non-ASCII characters, so they are decoded from UTF-8.
        const QString texte = QString::fromUtf8(c.texte);
        EXPECT_EQ(en_chevrons(decouper_texte(texte, c.mode)), QString::fromUtf8(c.jetons))
            << "texte: " << c.texte << " mode " << int(c.mode);
    }
}

TEST(Decoupage, Alphabet)
{
    // The word alphabet has 102 characters, including the capital accented letters, the ligatures
    // and the ’ apostrophe, but not ø, ‘, spaces or punctuation.
    EXPECT_EQ(caracteres_mot.size(), 102);
    for (QChar c : caracteres_mot)
        EXPECT_TRUE(est_caractere_mot(c)) << int(c.unicode());
    for (QChar c : QString::fromUtf8("ÉÈÊÀÂÇÎÔÛÙŸŒÆœæÿ’"))
        EXPECT_TRUE(caracteres_mot.contains(c)) << int(c.unicode());
    for (QChar c : QString::fromUtf8("ø‘ \u00a0«».,;:!?#\r\n\t"))
        EXPECT_FALSE(est_caractere_mot(c)) << int(c.unicode());
}

TEST(Decoupage, TexteLongSansLimiteDe16Bits)
{
    const QString phrase = QStringLiteral("Le petit chat dort. ");
    // 100000 characters go past what a 16-bit index could hold.
    const QString texte = phrase.repeated(5000);
    ASSERT_EQ(texte.size(), 100000);
    const QStringList jetons = decouper_texte(texte, ModeFinDeLigne::lecture);
    // Each sentence gives 8 tokens (4 words and 4 separators, the last one ". "), and 8 × 5000 =
    // 40000.
    ASSERT_EQ(jetons.size(), 40000);
    // Joining the tokens gives back the text, so nothing is lost or added.
    EXPECT_EQ(jetons.join(QString()), texte);
    EXPECT_EQ(jetons.at(39998), QStringLiteral("dort"));
    EXPECT_EQ(jetons.at(39999), QStringLiteral(". "));
}
