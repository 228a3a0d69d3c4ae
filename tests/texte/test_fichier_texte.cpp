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
        {QByteArray("\xC3\xA9t\xE9s"), "Ã©tés"},                 // not valid UTF-8: Windows-1252
        {QByteArray("\xED\xA0\x80"), "í\u00a0€"},                // encoded surrogate is not UTF-8
        {QByteArray("\xC0\xAF"), "À¯"},                          // overlong form is not UTF-8
        {QByteArray("plain"), "plain"},
        {QByteArray(""), ""},
        // A byte-order mark says how the rest is read, and goes.
        {QByteArray("\xFF\xFEL\0\xEA\0\r\0\n\0S\x01", 12), "Lê\r\nœ"},     // UTF-16 LE ("Unicode")
        {QByteArray("\xFE\xFF\0L\0\xEA\x01S", 8), "Lêœ"},                     // UTF-16 BE
        {QByteArray("\xFF\xFE=\xD8\x08\xDC", 6), "🐈"},                        // a pair of surrogates
        {QByteArray("\xFF\xFE", 2), ""},
        {QByteArray("\xEF\xBB\xBF" "caf\xE9 \xC3\xA9"), "caf\uFFFD é"},      // UTF-8 whatever follows
        // Accents written apart from their letters are composed.
        {QByteArray("e\xCC\x81" "cole"), "école"},
        {QByteArray("\xFF\xFE" "e\0\x01\x03", 6), "é"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(decoder_fichier_texte(c.octets), QString::fromUtf8(c.texte)) << c.texte;
    EXPECT_EQ(decoder_fichier_texte(QByteArray("\xEF\xBB\xBF" "e\xCC\x81")).size(), 1);
    EXPECT_EQ(decoder_fichier_texte(QByteArray("a\0b", 3)), QStringView(u"a\0b", 3).toString());
}

// Each way a file reaches the suite, read as it was written or told for what
// it is: never a NUL taken for text, a UTF-16 file for Windows-1252, nor a
// cut character for another one.
TEST(FichierTexte, CodagesReconnusOuSignales)
{
    const auto utf16 = [](const char *texte, bool le) {
        const QString t = QString::fromUtf8(texte);
        QByteArray octets;
        for (const QChar c : t) {
            const char haut = char(c.unicode() >> 8), bas = char(c.unicode() & 0xFF);
            octets.append(le ? bas : haut).append(le ? haut : bas);
        }
        return octets;
    };
    const auto u8 = [](const char *texte) { return QString::fromUtf8(texte); };
    enum Lu { entier, coupe, illisible };
    const struct {
        const char *nom;
        QByteArray octets;
        QString texte;
        Lu lu;
    } cas[] = {
        {"UTF-16 LE sans marque", utf16("cœur\r\nrêve", true), u8("cœur\r\nrêve"), entier},
        {"UTF-16 BE sans marque", utf16("cœur\r\nrêve", false), u8("cœur\r\nrêve"), entier},
        // U+0300 has a zero low byte; a pair of surrogates none.
        {"UTF-16 LE sans marque, accent à part", utf16("e\u0300 la\u0300 ou\u0300 🐈 dans la maison", true), u8("è là où 🐈 dans la maison"), entier},
        {"UTF-16 avec marque, coupé dans un octet", QByteArray("\xFF\xFEo\0k\0!", 7), u8("ok"), coupe},
        {"UTF-16 avec marque, coupé dans une paire", QByteArray("\xFF\xFEo\0=\xD8", 6), u8("o"), coupe},
        {"UTF-16 avec marque, demi-paire au milieu", QByteArray("\xFF\xFE\0\xDCo\0", 6), u8("\uFFFDo"), illisible},
        {"Windows-1252 avec un NUL", QByteArray("ch\0at\r\nchien\r\n", 14), QStringView(u"ch\0at\r\nchien\r\n", 14).toString(),
         entier},
        {"des zéros qui ne sont pas de l'UTF-16", QByteArray(8, '\0') + "chat", QString(8, QChar(0)) + u8("chat"), entier},
        {"UTF-8 coupé dans son dernier caractère", "\xC3\xA9l\xC3\xA8ve\r\nc\xC5", u8("élève\r\nc"), coupe},
        {"UTF-8 coupé, ASCII avant", "chat \xE2\x80", u8("chat "), coupe},
        {"Windows-1252 finissant par é", "caf\xE9", u8("café"), entier},
        {"UTF-8 avec marque, octet illisible", "\xEF\xBB\xBF" "a\xFF" "b", u8("a\uFFFDb"), illisible},
        {"UTF-8", "r\xC3\xAAve", u8("rêve"), entier},
        {"Windows-1252", "r\xEAve", u8("rêve"), entier},
    };
    for (const auto &c : cas) {
        const TexteLu lu = decoder_texte(c.octets);
        EXPECT_EQ(lu.texte, c.texte) << c.nom;
        EXPECT_EQ(lu.fin_coupee, c.lu == coupe) << c.nom;
        EXPECT_EQ(lu.illisible, c.lu == illisible) << c.nom;
    }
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
        {"UTF-16 sans marque, deux lignes", utf16le(trois).sliced(2), {2, 1024}, QStringList{"élève", "cœur"}},
        {"UTF-16 sans marque, la borne coupe un caractère", utf16le(trois).sliced(2), {-1, 2 * 10 + 1},
         QStringList{"élève"}},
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
