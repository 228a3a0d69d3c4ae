/*
 * Checks what is said for a syllable, the order in which a word's syllables are heard, and how
 * SeanceSyllabes draws words from a list and reports each end. syllabe_parlee takes a label
 * caption padded with spaces and the whole line. syllabes_a_entendre pairs each syllable element
 * with a label index. SeanceSyllabes wraps a PartieRangement: ouvrir loads the list, and each
 * tirer loads the drawn word into that game.
 */
#include "exercices_mots/elements_rangement.h"
#include "exercices_mots/seance_syllabes.h"
#include "exercices_mots/syllabes.h"

#include <gtest/gtest.h>

TEST(Syllabes, CeQuiEstDitPourUneSyllabe)
{
    struct cas { const char *ligne, *syllabe, *dit; };
    for (const cas c : {
             // The cases give the nasal reading when a p or b of either case follows the syllable.
             // A nasal reading has one leading space. A reading as written is the padded caption
             // with one more space in front.
             cas{"im/po/ssi/ble", "im", " ein"},
             cas{"IM/per/mé/a/ble", "IM", " ein"},
             cas{"am/bu/lan/ce", "am", " an"},
             cas{"em/por/ter", "em", " an"},
             cas{"Om/bre", "Om", " on"},
             cas{"om/Bre", "om", " on"},
             // Before another letter, as written.
             cas{"im/mo/bi/le", "im", "  im "},
             cas{"am/i", "am", "  am "},
             // A last syllable in "er" is said "ée"; elsewhere as written.
             cas{"em/por/ter", "ter", " tée"},
             cas{"par/lER", "lER", " lée"},
             cas{"fer/mer", "fer", "  fer "},
             cas{"fer/mer", "mer", " mée"},
             // Nothing after the syllable: as written, and no read past the end.
             cas{"to/om", "om", "  om "},
             cas{"ca/im", "im", "  im "},
             cas{"im", "im", "  im "},
             cas{"ca/de/nas", "nas", "  nas "},
             cas{"ca/de/nas", "zz", "  zz "},
         }) {
        // The syllable is passed with the same padding as a label caption.
        EXPECT_EQ(syllabe_parlee(QLatin1Char(' ') + QString::fromUtf8(c.syllabe) + QLatin1Char(' '),
                                 QString::fromUtf8(c.ligne)),
                  QString::fromUtf8(c.dit))
            << c.ligne << " " << c.syllabe;
    }
}

TEST(Syllabes, EntendreLesSyllabesDansLOrdreDuMot)
{
    const elements_rangement e = decouper_syllabes(QStringLiteral("pa/ra/pa, pluie! "));
    const QStringList legendes = legendes_etiquettes(e);
    ASSERT_EQ(legendes, (QStringList{" ra ", " pluie ", " pa ", " pa ", "  ", "  "}));
    // One entry per syllable element of the word, in order, holding a label index and the text to
    // say.
    const QList<syllabe_entendue> suite = syllabes_a_entendre(e.jetons, legendes);
    QList<int> etiquettes;
    QStringList dits;
    for (const syllabe_entendue &s : suite) {
        etiquettes.append(s.etiquette);
        dits.append(s.texte);
    }
    // Each element lights the first label that shows it; the marks are left out.
    EXPECT_EQ(etiquettes, (QList<int>{2, 0, 2, 1}));
    EXPECT_EQ(dits, (QStringList{"pa", "ra", "pa", "pluie"}));
}

TEST(Syllabes, UneVisiteTireChaqueMotUneFois)
{
    PartieRangement partie(rangement_syllabes);
    SeanceSyllabes seance(partie);
    const QStringList liste{"ca/de/nas ", "do/mi/no ", "sa/la/de "};
    seance.ouvrir(liste);
    QStringList tires;
    for (int k = 0; k < 3; ++k) {
        // Each tirer loads a word not yet drawn in this visit; fin is read without placing any
        // syllable.
        seance.tirer();
        tires.append(seance.ligne_mot());
        SeanceSyllabes::Fin fin = seance.fin(QStringLiteral("Léa"));
        // de is true while words remain to be drawn and false after the last one.
        EXPECT_EQ(fin.de, k < 2);
        if (k == 2)
            EXPECT_EQ(fin.texte, "Tu as rangé tous les mots! Clique sur la flêche!");
        else
            EXPECT_TRUE(fin.texte.startsWith("Bravo Léa! Tu as rangé les syllabes du mot, " + seance.mot_entier()));
    }
    // Sorting removes the random draw order, leaving each line exactly once.
    tires.sort();
    EXPECT_EQ(tires, (QStringList{"ca/de/nas ", "do/mi/no ", "sa/la/de "}));

    // Used up: no word, nothing to place.
    seance.tirer();
    EXPECT_EQ(seance.ligne_mot(), QString());
    EXPECT_EQ(seance.partie().nb_elements(), 0);
    EXPECT_FALSE(seance.partie().fini());
}

TEST(Syllabes, CliquerEtEntendreLeMotEnJeu)
{
    PartieRangement partie(rangement_syllabes);
    SeanceSyllabes seance(partie);
    seance.ouvrir({"  em/por/ter "});
    seance.tirer();
    const QStringList &legendes = seance.partie().legendes_etiquettes();
    ASSERT_EQ(legendes, (QStringList{" ter ", " por ", " em "}));
    // Label 2 is em, followed by p, so nasal; label 0 is ter, the last syllable, ending in er.
    EXPECT_EQ(seance.syllabe_dite(2), " an");
    EXPECT_EQ(seance.syllabe_dite(0), " tée");
    EXPECT_EQ(seance.ligne_mot(), "em/por/ter");

    QStringList dits;
    for (const syllabe_entendue &s : seance.syllabes_a_dire())
        dits.append(s.texte);
    EXPECT_EQ(dits, (QStringList{"em", "por", "ter"}));
    // Places em, por and ter on slots 0, 1 and 2, each right.
    seance.partie().deposer(2, 0);
    seance.partie().deposer(1, 1);
    EXPECT_EQ(seance.syllabes_a_dire().size(), 3);  // placed labels still count
    seance.partie().deposer(0, 2);
    EXPECT_TRUE(seance.partie().fini());
    EXPECT_TRUE(seance.syllabes_a_dire().isEmpty());
}
