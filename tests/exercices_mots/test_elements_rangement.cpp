#include "exercices_mots/elements_rangement.h"

#include <gtest/gtest.h>

namespace {

QString phrase_de(int nb_mots)
{
    QStringList mots{QStringLiteral("Mot")};
    for (int i = 1; i < nb_mots; ++i)
        mots.append(QStringLiteral("mot"));
    return mots.join(u' ') + QLatin1Char('.');
}

} // namespace

TEST(PhraseMelangee, DecoupageEnPhrases)
{
    struct cas {
        const char *texte;
        QStringList attendues;
    };
    for (const cas &c : std::initializer_list<cas>{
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
    })
        EXPECT_EQ(decouper_phrases(QString::fromUtf8(c.texte), regles_phrase_melangee()), c.attendues) << c.texte;
}

TEST(PhraseMelangee, DecoupageEnElements)
{
    EXPECT_EQ(decouper_elements(QStringLiteral("« L'oiseau, dit-il : chante #3 fois! »"), QStringLiteral(":,;.!?#")),
              (QStringList{"L'oiseau", ",", "dit-il", ":", "chante", "#", "3", "fois", "!"}));
    EXPECT_EQ(decouper_elements(QStringLiteral("ca/de/nas"), QString()), (QStringList{"ca", "de", "nas"}));
    EXPECT_TRUE(decouper_elements(QStringLiteral(" «» "), QStringLiteral(",")).isEmpty());
}

TEST(PhraseMelangee, DecoupageEtChoixDeLaPhrase)
{
    struct cas {
        QString texte;
        QList<int> elements;    // elements of each sentence
        int choisie;            // first sentence offered, -1 for none
    };
    const QList<cas> table = {
        // Two sentences of three words joined after a full stop: 6 words and 2 full stops.
        {"Le chat dort. il rêve beaucoup.", {8}, 0},
        {"Le chat dort; il rêve beaucoup.", {4, 4}, 0},
        // A title line has three elements: passed over.
        {"Le petit chat\r\nIl dort sur le lit.", {3, 6}, 1},
        // 33 elements are too many, 32 are not.
        {phrase_de(32) + QLatin1Char(' ') + phrase_de(31), {33, 32}, 1},
        // Without final punctuation the last word stays.
        {"Il pleut. Le chat dort bien", {3, 4}, 1},
        {"A.", {}, -1},
        {"Il dort...", {3}, -1},
        {"", {}, -1},
        // Marks only: nothing to place, passed over.
        {", , : # . Le chien court vite.", {5, 5}, 1},
        {", , : #.", {5}, -1},
    };
    for (const cas &c : table) {
        const QStringList phrases = decouper_phrases(c.texte, regles_phrase_melangee());
        QList<int> elements;
        for (const QString &p : phrases)
            elements.append(decouper_mots_melanges(p).nb_elements());
        EXPECT_EQ(elements, c.elements) << c.texte.toStdString();
        int num_phrase = 0;
        const auto choix = choisir_phrase(phrases, num_phrase);
        EXPECT_EQ(choix ? choix->position : -1, c.choisie) << c.texte.toStdString();
    }
}

TEST(PhraseMelangee, ElementsEtEtiquettes)
{
    const elements_rangement e = decouper_mots_melanges(QStringLiteral("le Chat, arbre : école # Elle!"));
    EXPECT_EQ(e.jetons, (QStringList{"le", "Chat", ",", "arbre", ":", "école", "#", "Elle", "!"}));
    // Sorted as the suite's lists are: case and accents aside.
    EXPECT_EQ(e.affiches, (QStringList{"arbre", "Chat", "école", "Elle", "le"}));
    EXPECT_EQ(e.nb_signes(), 4);
    EXPECT_EQ(legendes_etiquettes(e),
              (QStringList{" arbre ", " Chat ", " école ", " Elle ", " le ", "  ", "  ", "  ", "  "}));
}

TEST(PhraseMelangee, RotationDesPhrases)
{
    const QStringList phrases = decouper_phrases(
        QStringLiteral("Le chat dort bien. Non. Le chien court vite. La pie vole haut."), regles_phrase_melangee());
    ASSERT_EQ(phrases.size(), 4);
    int num_phrase = 0;
    QList<int> offertes;
    for (int k = 0; k < 5; ++k)
        offertes.append(choisir_phrase(phrases, num_phrase)->position);
    EXPECT_EQ(offertes, (QList<int>{0, 2, 3, 0, 2}));
    EXPECT_EQ(num_phrase, 3);

    // Past the end (a shorter text than last time): from the first.
    num_phrase = 9;
    EXPECT_EQ(choisir_phrase(phrases, num_phrase)->position, 0);

    // One usable sentence is offered again and again.
    const QStringList une = decouper_phrases(QStringLiteral("Oui. Le chat dort bien."), regles_phrase_melangee());
    num_phrase = 0;
    EXPECT_EQ(choisir_phrase(une, num_phrase)->position, 1);
    EXPECT_EQ(num_phrase, 0);
    EXPECT_EQ(choisir_phrase(une, num_phrase)->position, 1);

    // None usable: nothing, and the rotation stays where it was.
    num_phrase = 1;
    EXPECT_FALSE(choisir_phrase({"Oui.", "Non."}, num_phrase));
    EXPECT_EQ(num_phrase, 1);
}

TEST(Syllabes, DecoupageDUneLigne)
{
    const elements_rangement e = decouper_syllabes(QStringLiteral("ca/de/nas "));
    EXPECT_EQ(e.jetons, (QStringList{"ca", "de", "nas"}));
    EXPECT_EQ(e.affiches, (QStringList{"nas", "de", "ca"}));
    EXPECT_EQ(e.mot_entier, "cadenas");

    // ":" is no mark here; "/" and spaces only separate.
    const elements_rangement m = decouper_syllabes(QStringLiteral("Pa/pa : dit/oui! "));
    EXPECT_EQ(m.jetons, (QStringList{"Pa", "pa", "dit", "oui", "!"}));
    EXPECT_EQ(m.affiches, (QStringList{"Pa", "pa", "oui", "dit"}));
    EXPECT_EQ(m.mot_entier, "Papaditoui");

    // A line of 40 elements plays as its first 32.
    QStringList longue;
    for (int i = 0; i < 40; ++i)
        longue.append(QStringLiteral("s%1").arg(i));
    const elements_rangement l = decouper_syllabes(longue.join(u'/') + QLatin1Char(' '));
    EXPECT_EQ(l.nb_elements(), 32);
    EXPECT_EQ(l.nb_a_placer(), 32);
    EXPECT_EQ(l.mot_entier, longue.mid(0, 32).join(QString()));

    const elements_rangement vide = decouper_syllabes(QStringLiteral(", ; . "));
    EXPECT_EQ(vide.nb_a_placer(), 0);
    EXPECT_EQ(vide.nb_elements(), 3);
}
