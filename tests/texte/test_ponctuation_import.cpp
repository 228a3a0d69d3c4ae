// The spacing rule of stored page texts, the page bound, and the reading of
// an imported page.

#include "texte/ponctuation.h"
#include "texte/regles_page.h"
#include "texte/texte_importe.h"

#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QString u(const char *texte)
{
    return QString::fromUtf8(texte);
}

} // namespace

TEST(Ponctuation, Cas)
{
    const struct { const char *avant, *apres; } cas[] = {
        {"Bonjour,toi", "Bonjour, toi"},
        {"Bonjour, toi", "Bonjour, toi"},
        {"Oui!!Non", "Oui!! Non"},
        {"a  ,b", "a , b"},              // no space removed before a mark
        {"3,5", "3, 5"},
        {"Fin.", "Fin."},                // nothing after the last character
        {"Fin.\r\nSuite", "Fin. \r\nSuite"},  // a line break is not a space
        {"a,\tb", "a, \tb"},             // a tab stays, after the added space
        {"a   b", "a b"},
        {" a", " a"},                    // one leading space remains
        {"   a", " a"},
        {"a\u00a0\u00a0b", "a\u00a0\u00a0b"},  // no-break spaces are text
        {"Quoi ?Rien", "Quoi ? Rien"},
        {"", ""},
    };
    for (const auto &c : cas)
        EXPECT_EQ(normaliser_ponctuation(u(c.avant)), u(c.apres)) << c.avant;
}

TEST(Ponctuation, TexteDeCentMilleCaracteres)
{
    const QString motif = QStringLiteral("mot,mot  ");
    QString texte, attendu;
    while (texte.size() < 100000) {
        texte += motif;
        attendu += QStringLiteral("mot, mot ");
    }
    EXPECT_EQ(normaliser_ponctuation(texte), attendu);
}

class Import : public ::testing::Test
{
protected:
    QTemporaryDir dossier;

    QString fichier(const QByteArray &octets, const char *nom = "t.txt")
    {
        const QString chemin = dossier.filePath(QString::fromLatin1(nom));
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
        return chemin;
    }
};

TEST_F(Import, BornesDeTaille)
{
    using Issue = TexteImporte::Issue;
    const struct { int taille; Issue issue; } cas[] = {
        {99, Issue::court}, {100, Issue::lu}, {1700, Issue::lu}, {1701, Issue::trop_long},
    };
    for (const auto &c : cas) {
        const QByteArray octets(c.taille, 'a');
        const TexteImporte lu = lire_fichier_texte(fichier(octets), BornesImport{});
        EXPECT_EQ(lu.issue, c.issue) << c.taille;
        EXPECT_EQ(lu.texte, c.issue == Issue::trop_long ? QString() : QString::fromLatin1(octets)) << c.taille;
    }
    // The bounds are bytes, not characters: 850 "é" in UTF-8 are 1700 bytes.
    QByteArray e_accents;
    for (int i = 0; i < 850; ++i)
        e_accents += "\xc3\xa9";
    EXPECT_EQ(lire_fichier_texte(fichier(e_accents), {}).texte, QString(850, QChar(0xE9)));
    EXPECT_EQ(lire_fichier_texte(fichier(e_accents + "a"), {}).issue, Issue::trop_long);
}

TEST_F(Import, Encodages)
{
    const QByteArray remplissage(120, 'x');
    // Windows-1252: é and œ; UTF-8 (with or without a BOM) as UTF-8; line ends kept.
    const struct { QByteArray octets; const char *texte; } cas[] = {
        {"\xe9\x9c\r\n" + remplissage, "éœ\r\n"},
        {"\xc3\xa9t\xc3\xa9\r\n" + remplissage, "été\r\n"},
        {"\xef\xbb\xbf\xc3\xa9" + remplissage, "é"},
    };
    for (const auto &c : cas) {
        const TexteImporte lu = lire_fichier_texte(fichier(c.octets), {});
        EXPECT_EQ(lu.issue, TexteImporte::Issue::lu);
        EXPECT_EQ(lu.texte, u(c.texte) + QString::fromLatin1(remplissage)) << c.texte;
    }
}

TEST_F(Import, FichierIllisible)
{
    EXPECT_EQ(lire_fichier_texte(dossier.filePath(QStringLiteral("absent.txt")), {}).issue,
              TexteImporte::Issue::illisible);
    EXPECT_EQ(lire_fichier_texte(dossier.path(), {}).issue, TexteImporte::Issue::illisible);
    const QString fifo = dossier.filePath(QStringLiteral("tube.txt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    EXPECT_EQ(lire_fichier_texte(fifo, {}).issue, TexteImporte::Issue::illisible);
    const QString ferme = fichier(QByteArray(200, 'a'), "ferme.txt");
    QFile::setPermissions(ferme, QFileDevice::Permissions());
    if (::geteuid() != 0) {  // root reads it all the same
        const TexteImporte lu = lire_fichier_texte(ferme, {});
        EXPECT_EQ(lu.issue, TexteImporte::Issue::illisible);
        EXPECT_TRUE(lu.texte.isEmpty());
    }
}

// The bound is on the page as stored (UTF-8, lines ending CR LF): a text is
// refused as soon as one more byte would pass it, and the refusal counts in
// letters, as the teacher does (a line end one, as stored), the text and what
// fits.
TEST(PageBornee, CaracteresQuiTiennentDansUnePage)
{
    const qsizetype max = taille_texte_page_max;
    QString paires;
    for (qsizetype i = 0; i < max / 2 + 1; ++i)
        paires += QStringLiteral("\r\n");
    const struct {
        const char *nom;
        QString texte;
        qsizetype tenant;
        qsizetype lettres, lettres_tenant;
    } cas[] = {
        {"lettres sans accent, juste à la borne", QString(max, u'a'), max, max, max},
        {"une lettre de trop", QString(max + 1, u'a'), max, max + 1, max},
        {"lettres accentuées : deux octets", QString(max / 2 + 1, u'é'), max / 2, max / 2 + 1, max / 2},
        {"un passage à la ligne en prend deux (CR LF)", QString(max / 2 + 3, u'\n'), max / 2, max / 2 + 3, max / 2},
        {"CR LF : un passage à la ligne", paires, 2 * (max / 2), max / 2 + 1, max / 2},
        {"apostrophe typographique : trois octets", QString(max / 3 + 1, QChar(0x2019)), max / 3, max / 3 + 1,
         max / 3},
        {"hors du plan de base : quatre octets pour une lettre",
         QString::fromUcs4(std::u32string(max / 4 + 1, U'\U0001F600').c_str()), 2 * (max / 4), max / 4 + 1,
         max / 4},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        EXPECT_EQ(caracteres_dans_une_page(c.texte), c.tenant);
        if (c.tenant == c.texte.size()) {
            EXPECT_TRUE(refus_page_trop_grande(c.texte).isEmpty());
        } else {
            // The teacher reads characters, and what a page holds.
            const QString refus = refus_page_trop_grande(c.texte);
            const QLocale francais(QLocale::French);
            EXPECT_TRUE(refus.startsWith(u("Ce texte est trop long pour une page : il a ") + francais.toString(c.lettres)
                                         + u(" caractères, et une page en contient au plus ")
                                         + francais.toString(taille_texte_page_max)))
                << refus.toStdString();
            EXPECT_TRUE(refus.contains(u("Seuls ses ") + francais.toString(c.lettres_tenant) + u(" premiers caractères")))
                << refus.toStdString();
        }
    }
    // CR LF pairs: a CR then an LF stored as they are.
    QString crlf;
    for (qsizetype i = 0; i < max / 2; ++i)
        crlf += QStringLiteral("\r\n");
    EXPECT_EQ(caracteres_dans_une_page(crlf), crlf.size());
    EXPECT_EQ(caracteres_dans_une_page(crlf + u'a'), crlf.size());
}
