#include "motdepasse/code_maitre.h"

#include "disque_plein.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cctype>
#include <limits>
#include <random>

namespace {

void poser(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

// An application folder with the installation setting of the demo data.
class DossierAppli : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dossier.isValid());
        appli = dossier.path() + '/';
        poser(appli + "installation.ini", "[motdepasse]\r\ncode_defaut=10983\r\n");
    }
    QTemporaryDir dossier;
    QString appli;
};

} // namespace

TEST(CalculerCode, Table)
{
    const struct { const char *texte; qint64 code; } cas[] = {
        {"", 0},
        {"abc", 4130},
        {"ab", 7 * (97 + 2 * 98)},
        {"ca", 7 * (99 + 2 * 97)},           // same code as "ab"
        {"ecole", 10983},                    // the demo default password
        {"Abc", 4130 - 7 * 32},              // case counts
        {"é", 7 * 233},                      // Windows-1252 byte, not UTF-8
        {"€", 7 * 128},
        {"a b", 7 * (97 + 2 * 32 + 3 * 98)}, // spaces count
        {"Ω", 7 * 63},                       // missing from Windows-1252: "?"
    };
    for (const auto &c : cas)
        EXPECT_EQ(calculer_code(QString::fromUtf8(c.texte)), c.code) << c.texte;
    EXPECT_EQ(calculer_code("ab"), calculer_code("ca"));

    // A long password leaves the 32-bit range without overflowing.
    const QString long_texte(100000, QChar(0xFF));
    const qint64 n = long_texte.size();
    EXPECT_EQ(calculer_code(long_texte), 7 * 255 * n * (n + 1) / 2);
    EXPECT_GT(calculer_code(long_texte), std::numeric_limits<qint32>::max());
}

TEST(LireValeurCode, Table)
{
    const struct { const char *contenu; std::optional<qint32> code; } cas[] = {
        {" 4130 \r\n", 4130},
        {"4130", 4130},
        {"-12 \r\n", -12},
        {"+7", 7},
        {"\t 4130abc", 4130},                 // the number that begins the value
        {"12.7", 12},
        {"0", 0},
        {" 4130 , 99\r\n", 4130},
        {" 2147483647 ", 2147483647},
        {"-2147483648", std::numeric_limits<qint32>::min()},
        {"2147483648", std::nullopt},         // past 32 bits
        {"99999999999999999999999999", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},                // not a number: never 0
        {"x12", std::nullopt},
        {"-", std::nullopt},
        {"- 12", std::nullopt},
        {", 12", std::nullopt},
        {"\r\n4130", std::nullopt},           // first line only
    };
    for (const auto &c : cas)
        EXPECT_EQ(lire_valeur_code(QString::fromUtf8(c.contenu)), c.code) << c.contenu;
}

TEST_F(DossierAppli, LireCodeMaitre)
{
    const QString pw = appli + "pw.dat";
    EXPECT_EQ(lire_code_maitre(appli), 10983);  // missing

    const struct { QByteArray contenu; qint32 code; } cas[] = {
        {"", 10983},
        {"abc", 10983},
        {"x12", 10983},
        {"-12 \r\n", -12},
        {" 4130 \r\n", 4130},
        {"4130", 4130},
        // The empty password's code, however written, reads as the default.
        {" 0 \r\n", 10983},
        {"0abc", 10983},
        {"-0", 10983},
        {"+000\r\n", 10983},
        // A first value longer than what is read is never taken cut short.
        {QByteArray(5000, '0') + "4130", 10983},
        {QByteArray(5000, ' ') + "4130", 10983},
        {" 4130" + QByteArray(5000, ' '), 10983},
        {" 4130 \r\n" + QByteArray(5000, 'x'), 4130},
        {"4294967296\r\n", 10983},
        {"\xEF\xBB\xBF 4130\n", 4130},   // saved by a Linux editor with a BOM
    };
    for (const auto &c : cas) {
        poser(pw, c.contenu);
        EXPECT_EQ(lire_code_maitre(appli), c.code) << c.contenu.toStdString();
    }

    ASSERT_TRUE(QFile::remove(pw));
    ASSERT_TRUE(QDir(appli).mkdir("pw.dat"));
    EXPECT_EQ(lire_code_maitre(appli), 10983);
}

TEST_F(DossierAppli, SansReglageAucunMotDePasse)
{
    ASSERT_TRUE(QFile::remove(appli + "installation.ini"));
    EXPECT_EQ(lire_code_defaut(appli), std::nullopt);
    EXPECT_EQ(lire_code_maitre(appli), code_aucun_mot_de_passe);
    EXPECT_NE(lire_code_maitre(appli), calculer_code(QString()));

    // A readable pw.dat does not need the setting.
    poser(appli + "pw.dat", " 4130 \r\n");
    EXPECT_EQ(lire_code_maitre(appli), 4130);
}

TEST_F(DossierAppli, ReglageInvalide)
{
    const QByteArray cas[] = {
        "[motdepasse]\ncode_defaut=abc\n",
        "[motdepasse]\ncode_defaut=0\n",
        "[motdepasse]\ncode_defaut=-5\n",
        "[motdepasse]\ncode_defaut=99999999999\n",
        "[autre]\ncode_defaut=10983\n",
        QByteArray("\x00\xff\xfe", 3),
    };
    for (const QByteArray &contenu : cas) {
        poser(appli + "installation.ini", contenu);
        EXPECT_EQ(lire_code_defaut(appli), std::nullopt) << contenu.toStdString();
        EXPECT_EQ(lire_code_maitre(appli), code_aucun_mot_de_passe);
    }
}

TEST_F(DossierAppli, EcrireCodeMaitre)
{
    const QString pw = appli + "pw.dat";
    const struct { qint32 code; QByteArray ligne; } cas[] = {
        {4130, " 4130 \r\n"},
        {-12, "-12 \r\n"},
        {0, " 0 \r\n"},
        {std::numeric_limits<qint32>::min(), "-2147483648 \r\n"},
        {std::numeric_limits<qint32>::max(), " 2147483647 \r\n"},
    };
    for (const auto &c : cas) {
        ASSERT_TRUE(ecrire_code_maitre(appli, c.code));
        QFile f(pw);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), c.ligne);
        EXPECT_EQ(lire_code_maitre(appli), c.code == 0 ? 10983 : c.code);
    }

    // A folder that cannot take the file: failure reported, nothing else touched.
    EXPECT_FALSE(ecrire_code_maitre(appli + "absent/", 4130));
    ASSERT_TRUE(QFile::remove(pw));
    ASSERT_TRUE(QDir(appli).mkdir("pw.dat"));
    EXPECT_FALSE(ecrire_code_maitre(appli, 4130));
    EXPECT_EQ(lire_code_maitre(appli), 10983);
}

// A new password on a full disk: refused with a French message, and pw.dat
// keeps the old code (never emptied, which would bring back the default).
TEST(EcrireCodeMaitreDisquePlein, AncienCodeGarde)
{
    DisquePlein disque(64);
    if (!disque.pret())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    const QString appli = disque.path() + u'/';
    poser(appli + "installation.ini", "[motdepasse]\ncode_defaut=10983\n");
    ASSERT_TRUE(ecrire_code_maitre(appli, 4130));
    disque.remplir();
    QString erreur;
    EXPECT_FALSE(ecrire_code_maitre(appli, 9999, &erreur));
    EXPECT_TRUE(erreur.contains(QStringLiteral("pw.dat"))) << erreur.toStdString();
    EXPECT_EQ(lire_code_maitre(appli), 4130);
}

TEST(CodeDefautLivre, LeReglageDeDemonstrationDonneEcole)
{
    EXPECT_EQ(lire_code_defaut(QStringLiteral(DOSSIER_SOURCES "/donnees/fichiers/")), calculer_code("ecole"));
}

// Arbitrary pw.dat contents: the reader returns either the default or a number
// the file really begins with; any code written is read back. Seeded.
TEST_F(DossierAppli, OctetsArbitraires)
{
    std::mt19937 alea(20240611);
    std::uniform_int_distribution<int> taille(0, 60), sorte(0, 3), octet(0, 255), chiffre('0', '9');
    const QByteArray signes = " \t+-,.\r\n";
    const QString pw = appli + "pw.dat";
    for (int essai = 0; essai < 600; ++essai) {
        QByteArray contenu;
        for (int n = taille(alea); n > 0; --n) {
            switch (sorte(alea)) {
            case 0: contenu.append(char(octet(alea))); break;
            case 1: contenu.append(signes.at(octet(alea) % signes.size())); break;
            default: contenu.append(char(chiffre(alea)));
            }
        }
        poser(pw, contenu);
        const qint32 code = lire_code_maitre(appli);
        if (code != 10983) {
            QByteArray debut = contenu.trimmed();
            const bool moins = debut.startsWith('-');
            ASSERT_TRUE(code == 0 || moins == (code < 0)) << "essai " << essai;
            if (moins || debut.startsWith('+'))
                debut.remove(0, 1);
            while (debut.size() > 1 && debut.startsWith('0') && std::isdigit(static_cast<unsigned char>(debut[1])))
                debut.remove(0, 1);
            ASSERT_TRUE(debut.startsWith(QByteArray::number(qAbs(qint64(code)))))
                << "essai " << essai << ": " << contenu.toHex().toStdString();
        }
    }
    std::uniform_int_distribution<qint32> tout(std::numeric_limits<qint32>::min(), std::numeric_limits<qint32>::max());
    for (int essai = 0; essai < 100; ++essai) {
        const qint32 code = tout(alea);
        ASSERT_TRUE(ecrire_code_maitre(appli, code));
        ASSERT_EQ(lire_code_maitre(appli), code);
    }
}
