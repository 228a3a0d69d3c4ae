#include "texte/phrases.h"

#include <gtest/gtest.h>

namespace {

struct cas_phrases {
    const char *texte;
    QStringList attendues;
};

void verifier(const regles_phrases &regles, std::initializer_list<cas_phrases> table)
{
    for (const cas_phrases &c : table)
        EXPECT_EQ(decouper_phrases(QString::fromUtf8(c.texte), regles), c.attendues) << c.texte;
}

} // namespace

TEST(DecouperPhrases, PhraseMelangee)
{
    verifier(regles_phrase_melangee, {
        {"", {}},
        // A lower-case start after a full stop joins; after ";" it never does.
        {"Le chat dort. il rêve beaucoup.", {"Le chat dort. il rêve beaucoup."}},
        {"Le chat dort; il rêve beaucoup.", {"Le chat dort;", "il rêve beaucoup."}},
        {"Il a vu. élan et âne.", {"Il a vu. élan et âne."}},
        {"Il a vu. Élan et âne.", {"Il a vu.", "Élan et âne."}},
        // A line ends a sentence with its carriage return; the line feed is dropped.
        {"Le petit chat\r\nIl dort sur le lit.", {"Le petit chat\r", "Il dort sur le lit."}},
        {"Fin du jour\r\nil dort.", {"Fin du jour\r", "il dort."}},
        // The last character ends the last sentence, whatever it is.
        {"Il pleut. Le chat dort", {"Il pleut.", "Le chat dort"}},
        {"A.", {}},
        {"Il dort...", {"Il dort."}},
        {"Oh! ... Non.", {"Oh!", "Non."}},
        {"   Bonjour Paul!", {"Bonjour Paul!"}},
        {"Le chat dort.\r\n", {"Le chat dort."}},
        // Quotation marks stay in the sentence.
        {"Papa dit : « Viens ici ! » Je cours.", {"Papa dit : « Viens ici !", "» Je cours."}},
    });
}

TEST(DecouperPhrases, PhraseSansEspaces)
{
    verifier(regles_phrase_sans_espaces, {
        {"Le chat dort. il rêve!", {"Le chat dort. il rêve!"}},
        {"Qui est là ? demanda Paul. Il ouvre la porte.", {"Qui est là ? demanda Paul.", "Il ouvre la porte."}},
        {"Papa dit : « Viens ici ! » Je cours.", {"Papa dit :  Viens ici !", "Je cours."}},
        {"M. Martin est là.", {"Martin est là."}},
        // A line break between words is one blank, never a sentence's end.
        {"Le petit\r\nchat dort.", {"Le petit chat dort."}},
        {"Le petit \r\nchat dort.", {"Le petit chat dort."}},
        {"Le chat dort.\r\n\r\n", {"Le chat dort."}},
    });
}

TEST(DecouperElements, MotsEtMarques)
{
    const elements_phrase e = decouper_elements(QStringLiteral("« L'oiseau, dit-il : chante #3 fois! »"),
                                                QStringLiteral(":,;.!?#"));
    EXPECT_EQ(e.elements, (QStringList{"L'oiseau", ",", "dit-il", ":", "chante", "#", "3", "fois", "!"}));
    EXPECT_EQ(e.mots, (QStringList{"L'oiseau", "dit-il", "chante", "3", "fois"}));
    // Without marks only the words remain; the last one counts.
    EXPECT_EQ(decouper_elements(QStringLiteral("ca/de/nas"), QString()).elements, (QStringList{"ca", "de", "nas"}));
    EXPECT_TRUE(decouper_elements(QStringLiteral(" «» "), QStringLiteral(",")).elements.isEmpty());
}
