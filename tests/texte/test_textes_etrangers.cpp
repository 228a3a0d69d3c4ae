// Text files as they reach the teacher (from another editor, a USB key, a
// copy cut short), given to the two imports: dico's word list and a page
// of the page editors. Each takes what was written, or leaves out what it
// could not read and says why; neither takes a NUL or a garbled text.

#include "dico/listemot.h"
#include "texte/texte_importe.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &texte, std::ostream *sortie)
{
    *sortie << '"' << texte.toStdString() << '"';
}
QT_END_NAMESPACE

namespace {

QString u8(const char *texte)
{
    return QString::fromUtf8(texte);
}

QByteArray utf16(const QString &texte, bool le, bool marque = false)
{
    QByteArray octets = marque ? QByteArray(le ? "\xFF\xFE" : "\xFE\xFF") : QByteArray();
    for (const QChar c : texte) {
        const char haut = char(c.unicode() >> 8), bas = char(c.unicode() & 0xFF);
        octets.append(le ? bas : haut).append(le ? haut : bas);
    }
    return octets;
}

class TextesEtrangers : public ::testing::Test
{
protected:
    QTemporaryDir dossier;

    QString poser(const QByteArray &octets)
    {
        const QString chemin = dossier.filePath(QStringLiteral("fichier.txt"));
        QFile f(chemin);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(octets);
        return chemin;
    }
};

} // namespace

TEST_F(TextesEtrangers, LesDeuxImports)
{
    using Issue = TexteImporte::Issue;
    struct Liste {
        QStringList mots;
        int lignes_nul = 0;
        int lignes_illisibles = 0;
        bool fin_coupee = false;
    };
    struct Page {
        Issue issue;
        QString texte;
        bool fin_coupee = false;
    };
    const QString deux_mots = u8("cœur\r\nrêve\r\n");
    const struct {
        const char *nom;
        QByteArray octets;
        Liste liste;
        Page page;
    } cas[] = {
        {"UTF-16 LE sans marque", utf16(deux_mots, true), {{"cœur", "rêve"}}, {Issue::court, deux_mots}},
        {"UTF-16 BE sans marque", utf16(deux_mots, false), {{"cœur", "rêve"}}, {Issue::court, deux_mots}},
        {"une ligne avec un NUL", QByteArray("chat\r\nch\0at\r\nchien\r\n", 20), {{"chat", "chien"}, 1},
         {Issue::caractere_nul, {}}},
        {"des zéros qui ne sont pas de l'UTF-16", QByteArray(16, '\0') + "\r\nchat\r\n", {{"chat"}, 1},
         {Issue::caractere_nul, {}}},
        {"UTF-8 coupé dans le dernier caractère", "\xC3\xA9l\xC3\xA8ve\r\nc\xC5", {{"élève"}, 0, 0, true},
         {Issue::court, u8("élève\r\nc"), true}},
        {"UTF-8 coupé, le caractère seul sur sa ligne", "\xC3\xA9l\xC3\xA8ve\r\n\xC5", {{"élève"}, 0, 0, true},
         {Issue::court, u8("élève\r\n"), true}},
        {"UTF-16 avec marque, une demi-paire", utf16(u8("chat\r\n") + QChar(0xDC00) + u8("x\r\nchien"), true, true),
         {{"chat", "chien"}, 0, 1}, {Issue::mal_code, {}}},
        {"Windows-1252", "c\x9C" "ur\r\nr\xEAve\r\n", {{"cœur", "rêve"}}, {Issue::court, deux_mots}},
        {"UTF-8", deux_mots.toUtf8(), {{"cœur", "rêve"}}, {Issue::court, deux_mots}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        const QString chemin = poser(c.octets);
        const ListeImport liste = lire_listemot(chemin);
        EXPECT_TRUE(liste.presente);
        EXPECT_EQ(liste.mots, c.liste.mots);
        EXPECT_EQ(liste.lignes_nul, c.liste.lignes_nul);
        EXPECT_EQ(liste.lignes_illisibles, c.liste.lignes_illisibles);
        EXPECT_EQ(liste.fin_coupee, c.liste.fin_coupee);
        const TexteImporte page = lire_fichier_texte(chemin, BornesImport{});
        EXPECT_EQ(page.issue, c.page.issue);
        EXPECT_EQ(page.texte, c.page.texte);
        EXPECT_EQ(page.fin_coupee, c.page.fin_coupee);
    }
}

// A list whose every line is left out is still offered: its import tells why
// nothing was added.
TEST_F(TextesEtrangers, ListeToutEntiereIllisible)
{
    const ListeImport liste = lire_listemot(poser(QByteArray("\0\0\0\0\r\n\0\0", 8)));
    EXPECT_TRUE(liste.presente);
    EXPECT_TRUE(liste.mots.isEmpty());
    EXPECT_EQ(message_fin_import(0, liste),
              u8("Aucun mot n'a été ajouté au dictionnaire!\n2 lignes contenant un caractère nul n'ont pas été "
                 "lues : ce n'est pas du texte, ou le fichier est écrit dans un codage que le programme ne "
                 "reconnaît pas."));
}

// The page import's bound counts the text as the page stores it (UTF-8, each
// line ending CR LF), not the file's bytes.
TEST_F(TextesEtrangers, BorneDeLImportSurLeTexteStocke)
{
    using Issue = TexteImporte::Issue;
    // 890 characters, 11 of them accented: 901 bytes in UTF-8, 1,782 in UTF-16.
    const QString texte = QString(11, QChar(0xE9)) + QString(879, u'a');
    const QString limite = QString(1700, u'a');
    const struct {
        const char *nom;
        QByteArray octets;
        Issue issue;
    } cas[] = {
        {"890 caractères en UTF-8", texte.toUtf8(), Issue::lu},
        {"890 caractères en UTF-16 (« Unicode »)", utf16(texte, true, true), Issue::lu},
        {"890 caractères en UTF-16 sans marque", utf16(texte, false), Issue::lu},
        {"1 700 octets stockés, en UTF-16", utf16(limite, true, true), Issue::lu},
        {"1 701 octets stockés, en UTF-16", utf16(limite + u'a', true, true), Issue::trop_long},
        // A lone LF is stored CR LF: two bytes.
        {"567 lignes finies par LF", QByteArray("a\n").repeated(567), Issue::trop_long},
        {"566 lignes finies par LF", QByteArray("a\n").repeated(566) + "aa", Issue::lu},
        {"99 octets stockés, en UTF-16", utf16(QString(99, u'a'), true, true), Issue::court},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        const TexteImporte lu = lire_fichier_texte(poser(c.octets), BornesImport{});
        EXPECT_EQ(lu.issue, c.issue);
        EXPECT_EQ(lu.texte.isEmpty(), c.issue == Issue::trop_long);
    }
}
