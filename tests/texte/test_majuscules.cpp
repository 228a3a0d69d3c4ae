#include "texte/majuscules.h"

#include <gtest/gtest.h>

#include <ostream>

void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

// What the search compares: the library's upper case, to the last unit.
TEST(Majuscules, CommeLaBibliotheque)
{
    const QString cas[] = {
        QString(),
        QStringLiteral("le chat dort près de la cheminée"),
        QStringLiteral("« Aujourd'hui », dit-elle : œufs, Ça, ÿ, àéèêëîïôöùûüç"),
        QStringLiteral("straße"),                   // ß grows into SS
        QStringLiteral("ﬁn, ŉ, ǰ"),                 // other characters that grow
        QStringLiteral("µ, ı, ſ, ǅ, ΐ, ω, я, ꙁ"),   // Greek, Cyrillic, titlecase
        QStringLiteral("déjà 😀 vu"),               // a pair
        QStringLiteral("a\U00010428b"),             // a pair that has an upper case (Deseret)
        QString(QChar(0xD800)) + QStringLiteral("é"),  // lone surrogates
        QStringLiteral("é") + QChar(0xDC00),
        QString(QChar(0xFFFF)) + QStringLiteral("a"),
    };
    for (const QString &texte : cas) {
        EXPECT_EQ(majuscules(texte), texte.toUpper()) << texte.toStdString();
        EXPECT_EQ(majuscules(texte), texte.toUpper()) << "again, from the table: " << texte.toStdString();
    }
}

TEST(Majuscules, ChaqueCaractereDuPlanDeBase)
{
    // Each unit between two letters, as in a page's text.
    for (char32_t c = 0; c < 0x10000; ++c) {
        const QString texte = QStringLiteral("aé") + QChar(char16_t(c)) + QStringLiteral("z");
        ASSERT_EQ(majuscules(texte), texte.toUpper()) << "U+" << std::hex << unsigned(c);
    }
}
