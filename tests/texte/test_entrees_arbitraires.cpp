// Arbitrary input thrown at the tokenizer and the text-file reader: they must
// return, and what they return must keep its contract. Seeded: failures repeat.
#include "texte/decoupage.h"
#include "texte/composition.h"
#include "texte/fichier_texte.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <random>

namespace {

constexpr unsigned graine = 20240611;

QByteArray octets_au_hasard(std::mt19937 &alea, int taille_max)
{
    std::uniform_int_distribution<int> taille(0, taille_max), octet(0, 255), sorte(0, 9);
    static const char *morceaux[] = {"\r\n", "\n", "\r", "\t", " ", "'", "-", "\xC3\xA9", "\xE9", "\xEF\xBB\xBF"};
    QByteArray b;
    for (int n = taille(alea); b.size() < n;) {
        if (sorte(alea) == 0)
            b.append(morceaux[octet(alea) % std::size(morceaux)]);
        else
            b.append(char(octet(alea)));
    }
    return b;
}

// Texts rich in what the rules look at: elisions, pronouns, "-t-", dashes, line ends.
QString texte_au_hasard(std::mt19937 &alea)
{
    static const QStringList morceaux = {
        "a", "Z", "é", "ß", "ù", "9", "'", "-", "-t-", "-moi", "-le", "-Bonjour", " ", ", ", "«", "»",
        "É", "œ", "’", "\r", "\n", "\r\n", "\t", "quelqu'", "AUJOURD'", "D'", "d'", "abord", "l'",
        "\u00a0", "#", "arc-en-ciel", "anticonstitutionnellement", "", "\u0000"};
    std::uniform_int_distribution<int> sorte(0, 3), nombre(0, 300), piece(0, int(morceaux.size()) - 1),
        unite(0, 0xFFFF);
    QString t;
    switch (sorte(alea)) {
    case 0:   // any UTF-16 code units, lone surrogates included
        for (int n = nombre(alea); n > 0; --n)
            t.append(QChar(char16_t(unite(alea))));
        return t;
    case 1:
        return decoder_fichier_texte(octets_au_hasard(alea, 600));
    default:
        for (int n = nombre(alea); n > 0; --n)
            t.append(morceaux.at(piece(alea)));
        return t;
    }
}

bool que_des_caracteres_mot(const QString &s)
{
    for (QChar c : s)
        if (!est_caractere_mot(c))
            return false;
    return true;
}

QString sans_espaces(QString s)
{
    s.remove(u' ');
    return s;
}

// The text as the separators rewrite it; only spaces may differ from the tokens
// put together (an elision adds one).
QString reecrit(const QString &texte, ModeFinDeLigne mode)
{
    QString s = texte;
    s.replace(u'\t', QStringLiteral("    "));
    if (mode != ModeFinDeLigne::edition)
        s.remove(u'\n');
    if (mode == ModeFinDeLigne::lecture)
        s.replace(u'\r', u'#');
    else
        s.remove(u'\r');
    return s;
}

// Where nothing is cut (no run over 25) and nothing merged (no "abord"), every
// character lands in a token.
bool reconstructible(const QString &texte)
{
    if (texte.contains(QStringLiteral("abord")))
        return false;
    int run = 0;
    for (QChar c : texte) {
        run = est_caractere_mot(c) ? run + 1 : 0;
        if (run > 25)
            return false;
    }
    return true;
}

} // namespace

TEST(EntreesArbitraires, Decoupage)
{
    std::mt19937 alea(graine);
    int reconstruits = 0;
    const int essais = 4000;
    for (int essai = 0; essai < essais; ++essai) {
        const QString texte = texte_au_hasard(alea);
        for (const auto mode : {ModeFinDeLigne::lecture, ModeFinDeLigne::ecriture, ModeFinDeLigne::edition}) {
            const QStringList jetons = decouper_texte(texte, mode);
            for (const QString &j : jetons) {
                ASSERT_FALSE(j.contains(u'\r') || j.contains(u'\t')) << "essai " << essai;
                if (mode != ModeFinDeLigne::edition) {
                    ASSERT_FALSE(j.contains(u'\n')) << "essai " << essai;
                }
                if (que_des_caracteres_mot(j)) {
                    ASSERT_LE(j.size(), 25) << "essai " << essai;
                } else {
                    // A separator holds no word character, bar a dash handed over at its end.
                    const QString corps = j.endsWith(u'-') ? j.chopped(1) : j;
                    for (QChar c : corps)
                        ASSERT_FALSE(est_caractere_mot(c)) << "essai " << essai;
                }
            }
            if (reconstructible(texte)) {
                ++reconstruits;
                ASSERT_EQ(sans_espaces(jetons.join(QString())), sans_espaces(reecrit(texte, mode)))
                    << "essai " << essai << " mode " << int(mode);
            }
        }
    }
    EXPECT_GT(reconstruits, essais);   // the rebuild check ran on a good share of them
}

TEST(EntreesArbitraires, LectureDeFichier)
{
    std::mt19937 alea(graine + 1);
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath("texte.txt");
    for (int essai = 0; essai < 400; ++essai) {
        const QByteArray octets = octets_au_hasard(alea, 2000);
        {
            QFile f(chemin);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(octets);
        }
        const auto texte = lire_fichier_texte(chemin, 2000);
        ASSERT_TRUE(texte.has_value());
        ASSERT_TRUE(lire_lignes(chemin, {-1, 2000}).has_value());
        // Read as its byte-order mark says, else as UTF-8 (composed) when it is
        // valid UTF-8, else as Windows-1252, where no byte is lost.
        const bool utf16 = octets.startsWith("\xFF\xFE") || octets.startsWith("\xFE\xFF");
        const QByteArray sans_marque = octets.startsWith("\xEF\xBB\xBF") ? octets.mid(3) : octets;
        const bool utf8 = *texte == texte_compose(QString::fromUtf8(sans_marque));
        ASSERT_TRUE(utf16 || utf8 || en_windows1252(*texte) == octets) << "essai " << essai;
    }
}
