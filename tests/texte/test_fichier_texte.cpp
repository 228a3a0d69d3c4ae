#include "texte/fichier_texte.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }

namespace {

QByteArray contenu(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<illisible>");
}

void poser(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

} // namespace

TEST(FichierTexte, ConversionWindows1252)
{
    const struct { const char *texte; QByteArray octets; } cas[] = {
        {"café œuf € … ’ « »", QByteArray("caf\xE9 \x9C" "uf \x80 \x85 \x92 \xAB \xBB")},
        {"ÿŸŒ", QByteArray("\xFF\x9F\x8C")},
        {"Ω 😀 ĉ", QByteArray("? ? ?")},   // missing characters; the emoji is one character
    };
    for (const auto &c : cas)
        EXPECT_EQ(en_windows1252(QString::fromUtf8(c.texte)), c.octets) << c.texte;

    // Every byte, the five undefined ones included, comes back unchanged.
    QByteArray tous;
    for (int o = 0; o < 256; ++o)
        tous.append(char(o));
    EXPECT_EQ(en_windows1252(depuis_windows1252(tous)), tous);
    EXPECT_EQ(depuis_windows1252(QByteArray("\x80\x9C\x81")), QString::fromUtf8("€œ\u0081"));
}

TEST(FichierTexte, LectureWindows1252OuUtf8)
{
    const struct { QByteArray octets; const char *texte; } cas[] = {
        {QByteArray("caf\xE9\r\n"), "café\r\n"},
        {QByteArray("caf\xC3\xA9\n"), "café\n"},                 // valid UTF-8 from a Linux editor
        {QByteArray("\xEF\xBB\xBF" "\xC5\x93uf"), "œuf"},        // BOM dropped
        {QByteArray("\xC3\xA9t\xE9"), "Ã©té"},                   // not valid UTF-8: Windows-1252
        {QByteArray("\xED\xA0\x80"), "í\u00a0€"},                // encoded surrogate is not UTF-8
        {QByteArray("\xC0\xAF"), "À¯"},                          // overlong form is not UTF-8
        {QByteArray("plain"), "plain"},
        {QByteArray(""), ""},
    };
    for (const auto &c : cas)
        EXPECT_EQ(decoder_fichier_texte(c.octets), QString::fromUtf8(c.texte)) << c.texte;
    EXPECT_EQ(decoder_fichier_texte(QByteArray("a\0b", 3)), QStringView(u"a\0b", 3).toString());
}

TEST(FichierTexte, Lignes)
{
    const struct { const char *texte; QStringList lignes; } cas[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\nc", {"a", "b", "c"}},
        {"a\r\n", {"a"}},
        {"a\r\n\r\n", {"a", ""}},
        {"\r\n", {""}},
        {"a\rb", {"a\rb"}},   // a lone CR does not end a line
    };
    for (const auto &c : cas)
        EXPECT_EQ(decouper_lignes(QString::fromUtf8(c.texte)), c.lignes) << c.texte;
}

TEST(FichierTexte, EcritEnCrLfWindows1252EtRelit)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("liste.txt");
    ASSERT_TRUE(ecrire_lignes(chemin, {QStringLiteral("élève"), QString(), QStringLiteral("cœur")}));
    EXPECT_EQ(contenu(chemin), QByteArray("\xE9l\xE8ve\r\n\r\nc\x9C" "ur\r\n"));
    EXPECT_EQ(lire_lignes(chemin, bornes_liste_mots(-1)), QStringList({"élève", "", "cœur"}));

    // Lone LF written as CR LF, CR LF kept; a shorter text replaces the whole file.
    ASSERT_TRUE(ecrire_fichier_texte(chemin, QStringLiteral("a\nb\r\nc")));
    EXPECT_EQ(contenu(chemin), QByteArray("a\r\nb\r\nc"));
    EXPECT_EQ(lire_fichier_texte(chemin, 4096), QStringLiteral("a\r\nb\r\nc"));
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files), QStringList{"liste.txt"});  // no temporary left
}

TEST(FichierTexte, EchecsSignales)
{
    QTemporaryDir dossier;
    const QString sous_dossier = dossier.filePath("un_dossier");
    ASSERT_TRUE(QDir().mkdir(sous_dossier));

    EXPECT_FALSE(lire_fichier_texte(dossier.filePath("absent.txt"), 4096).has_value());
    EXPECT_FALSE(lire_lignes(dossier.filePath("absent.txt"), bornes_liste_mots(-1)).has_value());
    EXPECT_FALSE(lire_fichier_texte(sous_dossier, 4096).has_value());
    EXPECT_FALSE(ecrire_fichier_texte(sous_dossier, QStringLiteral("x")));
    EXPECT_FALSE(ecrire_fichier_texte(dossier.filePath("absent/x.txt"), QStringLiteral("x")));
    EXPECT_TRUE(QFileInfo(sous_dossier).isDir());

    // An empty file is read, and is empty.
    const QString vide = dossier.filePath("vide.txt");
    poser(vide, QByteArray());
    EXPECT_EQ(lire_fichier_texte(vide, 4096), QString());
    EXPECT_EQ(lire_lignes(vide, bornes_liste_mots(-1)), QStringList());
}

// A list never holds "?" for a character it could not store: such a text is
// refused whole, the old file kept, and the message names the file and the character.
TEST(FichierTexte, UneListeRefuseUnCaractereHorsWindows1252)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("liste3.txt");
    ASSERT_TRUE(ecrire_liste_lignes(chemin, {QStringLiteral("œuf"), QStringLiteral("l’été …")}));
    const QByteArray ancien("\x9C" "uf\r\nl\x92\xE9t\xE9 \x85\r\n");
    EXPECT_EQ(contenu(chemin), ancien);

    const struct { const char *texte; const char *refuse; } cas[] = {
        {"chat\r\n\xC4\x89" "apeau\r\n", "ĉ"},
        {"le chat \xF0\x9F\x90\x88\r\n", "🐈"},   // a pair of surrogates, named whole
        {"\xCE\xA9\r\n", "Ω"},
    };
    for (const auto &c : cas) {
        QString erreur;
        EXPECT_FALSE(ecrire_liste(chemin, QString::fromUtf8(c.texte), &erreur)) << c.texte;
        EXPECT_EQ(erreur, QString::fromUtf8("Le fichier « liste3.txt » n'a pas pu être enregistré (le caractère « %1 » "
                                            "ne peut pas s'y écrire) : l'ancien est resté tel quel.")
                              .arg(QString::fromUtf8(c.refuse)));
        EXPECT_EQ(contenu(chemin), ancien) << c.texte;
        EXPECT_FALSE(ecrire_liste_lignes(chemin, {QString::fromUtf8(c.texte).trimmed()})) << c.texte;
        EXPECT_EQ(contenu(chemin), ancien) << c.texte;
    }
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files), QStringList{"liste3.txt"});
}
