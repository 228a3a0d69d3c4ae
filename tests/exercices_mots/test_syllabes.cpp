#include "exercices_mots/elements_rangement.h"
#include "exercices_mots/syllabes.h"

#include <gtest/gtest.h>

TEST(Syllabes, CeQuiEstDitPourUneSyllabe)
{
    struct cas { const char *ligne, *syllabe, *dit; };
    for (const cas c : {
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
