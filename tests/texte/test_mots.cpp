// Apostrophe doubling, names that become file names, the version text, the
// spaces around a word.
#include "texte/apostrophe.h"
#include "texte/espaces.h"
#include "texte/nom_fichier.h"
#include "texte/version.h"

#include <gtest/gtest.h>

#include <ostream>

// Lets gtest print a failing QString as quoted UTF-8 text instead of as raw bytes.
void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

TEST(DoublerApostrophe, Table)
{
    // Each row gives the word, the text expected back and the count of straight apostrophes
    // reported; with two apostrophes the word comes back unchanged, yet the count still says 2.
    const struct { const char *mot, *resultat; int nb; } cas[] = {
        {"aujourd'hui", "aujourd''hui", 1},
        {"l'arbre", "l''arbre", 1},
        {"'", "''", 1},
        {"l'homme d'abord", "l'homme d'abord", 2},   // refused: left as it is
        {"arbre", "arbre", 0},
        {"l’arbre", "l’arbre", 0},                   // only the straight apostrophe counts
        {"", "", 0},
    };
    for (const auto &c : cas) {
        const ResultatApostrophe r = doubler_apostrophe(QString::fromUtf8(c.mot));
        EXPECT_EQ(r.mot, QString::fromUtf8(c.resultat)) << c.mot;
        EXPECT_EQ(r.nb_apostrophes, c.nb) << c.mot;
    }
}

TEST(NomFichier, Table)
{
    // Each row gives a name and whether it may become a file name; "..." is accepted while "." and
    // ".." are not.
    const struct { const char *nom; bool sur; } cas[] = {
        {"Léa", true}, {"CP A", true}, {"Le petit chat.bib", true}, {"l'école", true},
        {"", false}, {".", false}, {"..", false},
        {"../eleves", false}, {"a/b", false}, {"a\\b", false},
        {"a\nb", false}, {"a\tb", false}, {"a\x7f", false}, {"\xc2\x85", false},  // DEL and a C1 control
        {"...", true},
    };
    for (const auto &c : cas)
        EXPECT_EQ(nom_sur_pour_fichier(QString::fromUtf8(c.nom)), c.sur) << c.nom;
    // The file system's limit is on the encoded name: 255 bytes.
    EXPECT_TRUE(nom_sur_pour_fichier(QString(255, u'a')));
    EXPECT_FALSE(nom_sur_pour_fichier(QString(256, u'a')));
    // 128 "é" are only 128 characters but 256 bytes in UTF-8, one over the limit, so the name is
    // refused.
    EXPECT_FALSE(nom_sur_pour_fichier(QString(128, u'é')));
    EXPECT_EQ(message_nom_interdit,
              QStringLiteral("Ce nom ne peut pas servir de nom de fichier : il ne doit pas être vide ni contenir "
                             "les caractères / ou \\, ni de caractère de contrôle, ni être trop long."));
}

TEST(Version, Table)
{
    // The minor number is padded to two digits and the build to four; wider numbers are printed
    // whole, as 12345 and 123 show.
    EXPECT_EQ(texte_version(3, 1, 8), "version 3.01.0008");
    EXPECT_EQ(texte_version(3, 12, 0), "version 3.12.0000");
    EXPECT_EQ(texte_version(1, 0, 12345), "version 1.00.12345");
    EXPECT_EQ(texte_version(10, 123, 4567), "version 10.123.4567");
    EXPECT_TRUE(texte_version_programme().startsWith("version "));
}

TEST(SansEspacesAutour, Table)
{
    // Only ordinary spaces are trimmed: no-break spaces, tabs and line ends at either edge are
    // kept.
    const struct { const char *texte, *resultat; } cas[] = {
        {" chat ", "chat"}, {"   le chat  ", "le chat"}, {"chat", "chat"},
        {"", ""}, {"   ", ""},
        {"\xc2\xa0" "chat\xc2\xa0", "\xc2\xa0" "chat\xc2\xa0"},  // a no-break space stays
        {"\tchat\n", "\tchat\n"},                     // so do tabs and line ends
    };
    for (const auto &c : cas)
        EXPECT_EQ(sans_espaces_autour(QString::fromUtf8(c.texte)), QString::fromUtf8(c.resultat)) << c.texte;
}
