// The settings files' reader: sections, keys and values as the suite writes
// them, and what hand-edited files hold besides.

#include "texte/fichier_ini.h"
#include "texte/fichier_texte.h"
#include "texte/lecture_bornee.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Writes the bytes to r.ini with Truncate so a shorter case leaves no tail from a longer earlier
// one, then reads it back. EXPECT_TRUE is used rather than ASSERT_TRUE because gtest's ASSERT
// macros only work in functions returning void.
std::optional<ReglagesIni> lire(const QTemporaryDir &dossier, const QByteArray &octets)
{
    const QString chemin = dossier.filePath(QStringLiteral("r.ini"));
    QFile f(chemin);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(octets);
    // Closing flushes the bytes to disk before lire_fichier_ini opens the same path.
    f.close();
    return lire_fichier_ini(chemin);
}

} // namespace

TEST(FichierIni, SectionsClesEtValeurs)
{
    QTemporaryDir dossier;
    const struct {
        const char *nom;
        QByteArray octets;
        ReglagesIni attendu;
    } cas[] = {
        {"blancs, commentaires et fins de ligne CR LF",
         "; en-tête\r\n[parametres]\r\n  voix = CATHY16  \r\n# autre\r\nvitesse=127 ; normal\r\n\r\n[CATHY16]\r\nvoix=fr+f3\r\n",
         {{"parametres", {{"voix", "CATHY16"}, {"vitesse", "127"}}}, {"CATHY16", {{"voix", "fr+f3"}}}}},
        {"valeur entre guillemets", "[a]\nb=\" x;y \" ; fin\nc=\"ouvert\n",
         {{"a", {{"b", " x;y "}, {"c", "ouvert"}}}}},
        {"lignes sans clé", "[a]\nrien\n=v\nk=\n", {{"a", {{"k", ""}}}}},
        {"Windows-1252", "[voix]\nnom=\xe9l\xe8ve\n", {{"voix", {{"nom", "élève"}}}}},
        {"UTF-8", "[voix]\nnom=élève\n", {{"voix", {{"nom", "élève"}}}}},
        {"fins de ligne CR seules", "[parametres]\rvoix=CATHY16\r\r[CATHY16]\rvoix=fr+f3",
         {{"parametres", {{"voix", "CATHY16"}}}, {"CATHY16", {{"voix", "fr+f3"}}}}},
        {"UTF-16 avec sa marque", QByteArray("\xFF\xFE[\0a\0]\0\r\0\n\0b\0=\0\xE9\0", 18), {{"a", {{"b", "é"}}}}},
    };
    // Every case reuses the one r.ini path in the same folder.
    for (const auto &c : cas)
        EXPECT_EQ(lire(dossier, c.octets), c.attendu) << c.nom;
}

TEST(FichierIni, BorneDesFichiersDeReglages)
{
    QTemporaryDir dossier;
    // The padding makes the file exactly taille_ini_max bytes, hidden in a trailing comment line.
    // For example, 10 header bytes plus taille_ini_max - 10 'x' bytes.
    QByteArray octets = "[a]\nb=1\n;";
    octets += QByteArray(taille_ini_max - octets.size(), 'x');
    EXPECT_EQ(lire(dossier, octets), (ReglagesIni{{"a", {{"b", "1"}}}}));
    // One byte over the bound gives nullopt, not a cut-short read.
    EXPECT_EQ(lire(dossier, octets + 'x'), std::nullopt);
    // A missing file also gives nullopt.
    EXPECT_EQ(lire_fichier_ini(dossier.filePath(QStringLiteral("absent.ini"))), std::nullopt);
}
