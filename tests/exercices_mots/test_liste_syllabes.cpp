/*
 * Checks the syllable list kept in syllabes.txt: reading it into playable lines, drawing lines
 * without replacement, loading it into the editor, saving it back, and the help text. The
 * ListeSyllabes fixture gives each test its own temporary folder. ecrire puts exact bytes at the
 * file path before a call, and lire fetches the bytes back after a save, so every check compares
 * what the code read or wrote against known bytes. The reading cases run in one loop that rewrites
 * the same file each time.
 */
#include "fichier_essai.h"
#include "dossier_protege.h"
#include "exercices_mots/liste_syllabes.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct ListeSyllabes : ::testing::Test {
    QTemporaryDir dossier;
    QString chemin() const { return dossier.filePath(QStringLiteral("syllabes.txt")); }
    void ecrire(const QByteArray &octets) const
    {
        QFile f(chemin());
        // A failed ASSERT here only leaves ecrire, not the test, so the caller goes on with
        // whatever file exists.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
    }
    QByteArray lire() const
    {
        return contenu_fichier(chemin());
    }
};

// Builds n CR LF lines, mot1/x to mot<n>/x; with n = 120 it exceeds the number of lines reading
// keeps.
QByteArray lignes_numerotees(int n)
{
    QByteArray b;
    for (int i = 1; i <= n; ++i)
        b += "mot" + QByteArray::number(i) + "/x\r\n";
    return b;
}

} // namespace

TEST_F(ListeSyllabes, Lecture)
{
    struct cas {
        QByteArray contenu;
        QStringList attendu;
    };
    // Reading replaces each line end with one trailing space and keeps only the first 100 of the
    // 120 lines written.
    const QStringList cent = [] {
        QStringList l;
        for (int i = 1; i <= 100; ++i)
            l.append(QStringLiteral("mot%1/x ").arg(i));
        return l;
    }();
    // Going by the cases, lines of three characters or fewer and blank or space-only lines are
    // left out, and leading spaces are trimmed. A lone LF also ends a line, and an empty result
    // still counts as readable.
    for (const cas &c : {
             cas{lignes_numerotees(120), cent},
             cas{"abc\r\nabcd\r\n\r\n    \r\n  ca/de/nas\r\nab\r\n", {"abcd ", "ca/de/nas "}},
             cas{"do/mi/no\nsa/la/de\n", {"do/mi/no ", "sa/la/de "}},
             cas{"c\x9C/ur\r\nl\x92\x65/t\xE9\r\n", {"cœ/ur ", "l’e/té "}},
             cas{"", {}},
             cas{"ab\r\n\r\n", {}},
         }) {
        ecrire(c.contenu);
        const liste_syllabes l = lire_syllabes(chemin());
        EXPECT_FALSE(l.illisible) << c.contenu.toStdString();
        EXPECT_EQ(l.lignes, c.attendu) << c.contenu.toStdString();
    }

    // A missing file differs from an empty one: it is flagged unreadable, and its list is empty
    // too.
    QFile::remove(chemin());
    const liste_syllabes absente = lire_syllabes(chemin());
    EXPECT_TRUE(absente.illisible);
    EXPECT_TRUE(absente.lignes.isEmpty());
}

TEST_F(ListeSyllabes, TirageSansRemise)
{
    // Three draws from three lines must yield each line once. Sorting removes the random order,
    // and the list shrinks to empty, so a fourth draw returns an empty string.
    QStringList lignes{"a/b ", "c/d ", "e/f "};
    QStringList tires;
    for (int k = 0; k < 3; ++k)
        tires.append(tire_syllabe(lignes));
    tires.sort();
    EXPECT_EQ(tires, (QStringList{"a/b ", "c/d ", "e/f "}));
    EXPECT_TRUE(lignes.isEmpty());
    EXPECT_EQ(tire_syllabe(lignes), QString());

    // Int(n × r): r just under 1 takes the last line.
    QStringList deux{"a/b ", "c/d "};
    // Two lines: 2 × 0.999 = 1.998 truncates to index 1, while 0.0 gives index 0.
    EXPECT_EQ(tire_syllabe(deux, [] { return 0.999; }), "c/d ");
    EXPECT_EQ(tire_syllabe(deux, [] { return 0.0; }), "a/b ");
}

TEST_F(ListeSyllabes, EditionEtEnregistrement)
{
    ecrire("do/mi/no\r\nc\x9C/ur\r\n");
    // Loading for the editor gives the list as text with LF line ends.
    EXPECT_EQ(lire_liste_a_editer(chemin()), QStringLiteral("do/mi/no\ncœ/ur\n"));

    // The box's lines and one more line end, in Windows-1252 with CR LF.
    ASSERT_TRUE(enregistrer_liste_syllabes(chemin(), QStringLiteral("do/mi/no\ncœ/ur\nl’é/té")));
    EXPECT_EQ(lire(), QByteArray("do/mi/no\r\nc\x9C/ur\r\nl\x92\xE9/t\xE9\r\n"));
    // CR LF and LF from the box both come out as CR LF, and the extra final line end leaves an
    // empty last line. a/b and c/d are only three characters, so reading this file back keeps no
    // lines.
    ASSERT_TRUE(enregistrer_liste_syllabes(chemin(), QStringLiteral("a/b\r\nc/d\n")));
    EXPECT_EQ(lire(), QByteArray("a/b\r\nc/d\r\n\r\n"));
    EXPECT_EQ(lire_syllabes(chemin()).lignes, (QStringList{}));

    QFile::remove(chemin());
    // With no file there is nothing to edit, yet saving still creates the file.
    EXPECT_FALSE(lire_liste_a_editer(chemin()));
    ASSERT_TRUE(enregistrer_liste_syllabes(chemin(), QStringLiteral("ca/de/nas")));
    EXPECT_EQ(lire(), QByteArray("ca/de/nas\r\n"));

    // A syllable the file cannot hold is refused, never written "?": the old list stays.
    EXPECT_FALSE(enregistrer_liste_syllabes(chemin(), QStringLiteral("ĉa/pe/au")));
    EXPECT_EQ(lire(), QByteArray("ca/de/nas\r\n"));
}

TEST_F(ListeSyllabes, EnregistrementImpossibleLaisseLAncienFichier)
{
    ecrire("ca/de/nas\r\n");
    {
        // The inner block ends the lock before the old bytes are read back.
        dossier_protege verrou(dossier.path());
        if (!verrou.actif())
            GTEST_SKIP() << "no way to make a folder read-only here";
        EXPECT_FALSE(enregistrer_liste_syllabes(chemin(), QStringLiteral("do/mi/no")));
    }
    EXPECT_EQ(lire(), QByteArray("ca/de/nas\r\n"));
    EXPECT_EQ(message_liste_non_enregistree(), "Le fichier <syllabes.txt> n'a pas pu être enregistré!");
}

TEST(AideSyllabes, DixHuitLignes)
{
    const QStringList lignes = aide_syllabes().split(u'\n');
    ASSERT_EQ(lignes.size(), 18);
    EXPECT_EQ(lignes.at(0), "Cet exercice utilise les mots du fichier <syllabes.txt>!");
    EXPECT_EQ(lignes.at(5), "la liste! MOT de PASSE, pour valider:");
    EXPECT_EQ(lignes.mid(8, 8), (QStringList{"do/mi/no", "ca/de/nas", "for/mi/da/ble", "sa/la/de", "cro/co/di/le",
                                             "car/na/val", "cor/ni/chon", "ca/ma/ra/de"}));
    EXPECT_EQ(lignes.at(16), "");
    EXPECT_EQ(lignes.at(17), "ATTENTION! Certaines syllabes ne sont pas lues correctement!");
}
