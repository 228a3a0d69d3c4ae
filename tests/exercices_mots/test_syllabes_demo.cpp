#include "exercices_mots/elements_rangement.h"
#include "exercices_mots/liste_syllabes.h"

#include <gtest/gtest.h>

// The list the demo folder gets: about twenty words a young pupil knows, the help
// message's examples among them, each a word the exercise can play.
TEST(SyllabesDemo, LaListeDuDossierDeDemonstration)
{
    const liste_syllabes liste = lire_syllabes(QStringLiteral(DOSSIER_SOURCES "/donnees/textes/syllabes.txt"));
    ASSERT_FALSE(liste.illisible);
    EXPECT_GE(liste.lignes.size(), 18);
    EXPECT_LE(liste.lignes.size(), 25);
    for (const char *exemple : {"do/mi/no", "ca/de/nas", "for/mi/da/ble", "sa/la/de", "cro/co/di/le", "car/na/val",
                                "cor/ni/chon", "ca/ma/ra/de"})
        EXPECT_TRUE(liste.lignes.contains(QString::fromUtf8(exemple) + QLatin1Char(' '))) << exemple;
    for (const QString &ligne : liste.lignes) {
        const elements_rangement e = decouper_syllabes(ligne);
        EXPECT_GE(e.nb_a_placer(), 2) << ligne.toStdString();
        EXPECT_EQ(e.nb_signes(), 0) << ligne.toStdString();
    }
}
