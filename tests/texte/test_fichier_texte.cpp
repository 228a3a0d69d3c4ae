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
        // A byte-order mark says how the rest is read, and goes.
        {QByteArray("\xFF\xFEL\0\xEA\0\r\0\n\0S\x01", 12), "Lê\r\nœ"},     // UTF-16 LE ("Unicode")
        {QByteArray("\xFE\xFF\0L\0\xEA\x01S", 8), "Lêœ"},                     // UTF-16 BE
        {QByteArray("\xFF\xFE=\xD8\x08\xDC", 6), "🐈"},                        // a pair of surrogates
        {QByteArray("\xFF\xFE", 2), ""},
        {QByteArray("\xEF\xBB\xBF" "caf\xC3\xA9 \xE9"), "café \uFFFD"},      // UTF-8 whatever follows
        // Accents written apart from their letters are composed.
        {QByteArray("e\xCC\x81" "cole"), "école"},
        {QByteArray("\xFF\xFE" "e\0\x01\x03", 6), "é"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(decoder_fichier_texte(c.octets), QString::fromUtf8(c.texte)) << c.texte;
    EXPECT_EQ(decoder_fichier_texte(QByteArray("\xEF\xBB\xBF" "e\xCC\x81")).size(), 1);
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
        {"a\rb\r", {"a", "b"}},   // a lone CR ends a line (older Mac editors)
        {"a\r\rb\n\rc", {"a", "", "b", "", "c"}},
    };
    for (const auto &c : cas)
        EXPECT_EQ(decouper_lignes(QString::fromUtf8(c.texte)), c.lignes) << c.texte;
}

// A list's first lines and its byte bound are the same whatever the file's
// encoding and line ends: never a line cut, nor a character.
TEST(FichierTexte, DebutDUneListeDansChaqueCodage)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("liste.txt");
    const auto utf16le = [](const QString &t) {
        return QByteArray("\xFF\xFE") + QByteArray(reinterpret_cast<const char *>(t.utf16()), t.size() * 2);
    };
    const QString trois = QStringLiteral("élève\r\ncœur\r\nnœud\r\n");
    const struct { const char *nom; QByteArray octets; BornesListe bornes; std::optional<QStringList> lignes; } cas[] = {
        {"UTF-16, deux lignes", utf16le(trois), {2, 1024}, QStringList{"élève", "cœur"}},
        {"UTF-16, la borne coupe la troisième", utf16le(trois), {-1, 2 + 2 * 14}, QStringList{"élève", "cœur"}},
        {"UTF-16, la borne coupe un caractère", utf16le(trois), {-1, 2 + 2 * 10 + 1}, QStringList{"élève"}},
        {"UTF-16, la borne coupe la première", utf16le(trois), {-1, 6}, std::nullopt},
        {"fins de ligne CR", "a\rb\rc\r", {2, 1024}, QStringList{"a", "b"}},
        {"fins de ligne CR, la borne coupe", "a\rbb\rccc", {-1, 7}, QStringList{"a", "bb"}},
        {"UTF-8, la borne coupe un caractère", "un\n\xC3\xA9t\xC3\xA9", {-1, 5}, QStringList{"un"}},
    };
    for (const auto &c : cas) {
        poser(chemin, c.octets);
        EXPECT_EQ(lire_lignes(chemin, c.bornes), c.lignes) << c.nom;
    }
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

    // An accent typed or pasted apart from its letter is written with it.
    const QString decompose = QString::fromUtf8("e\xCC\x81" "cole");
    QString erreur;
    EXPECT_TRUE(ecrire_liste(chemin, decompose + QStringLiteral("\r\n"), &erreur)) << erreur.toStdString();
    EXPECT_EQ(contenu(chemin), QByteArray("\xE9" "cole\r\n"));
    EXPECT_TRUE(ecrire_liste_lignes(chemin, {decompose, QString::fromUtf8("c\xC5\x93ur")}));
    EXPECT_EQ(lire_lignes(chemin, bornes_liste_mots(-1)), QStringList({"école", "cœur"}));
}
