#include "noyau/fichiers_eleves.h"
#include "noyau/mots_connus.h"
#include "exercices_texte/partie_dictee.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "disque_plein.h"

#include <gtest/gtest.h>

#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &texte, std::ostream *sortie) { *sortie << '"' << texte.toStdString() << '"'; }
inline void PrintTo(const QStringList &liste, std::ostream *sortie)
{
    *sortie << '{' << liste.join(QStringLiteral(" | ")).toStdString() << '}';
}
QT_END_NAMESPACE

namespace {

QByteArray contenu(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<illisible>");
}

void poser(const QString &chemin, const QByteArray &octets)
{
    QDir().mkpath(QFileInfo(chemin).path());
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

// An application folder; the pupil Léa of the group CP.
struct DossierMotsConnus : ::testing::Test {
    QTemporaryDir dossier;
    QString appli() const { return dossier.path() + u'/'; }
    QString fichier() const { return dossier.filePath(QStringLiteral("eleves/CP_Léa.dat")); }
    const QString cp = QStringLiteral("CP"), lea = QStringLiteral("Léa");

    // One visit answering `article mot` right or wrong, then leaving after the series.
    void visite(const QString &article, const QString &mot, bool juste)
    {
        MotsConnus connus;
        const LectureMotsConnus lecture = lire_mots_connus(appli(), cp, lea);
        ASSERT_TRUE(lecture.lue);
        connus.ajouter_lues(lecture.entrees);
        PartieDictee partie;
        partie.commencer({{article, mot, {}}});
        partie.verifier_mot(0, juste ? mot : QStringLiteral("faux"), connus);
        ASSERT_TRUE(partie.complete());
        ASSERT_EQ(stocker_mots(appli(), cp, lea, connus.entrees()), QString());
    }
};

} // namespace

TEST(MotsConnus, RegleDeLecture)
{
    const struct { const char *texte; QStringList entrees; } cas[] = {
        {"la souris\r\nle chat\r\n\r\n", {"la souris", "le chat"}},
        {"le chat, la souris\r\n", {"le chat", "la souris"}},
        {"\"le chat, la souris\"\r\n", {"le chat, la souris"}},
        {"  formidable\r\n", {"formidable"}},                       // written by the old two-blank form
        {"\"a,b\" reste ignoré, suite\n", {"a,b", "suite"}},       // after the closing quote up to the comma
        {"un,,deux\n\n,\n", {"un", "deux"}},                       // empty fields skipped
        {"le chat\nla souris", {"le chat", "la souris"}},          // LF alone, no final line end
        {"\"sans fin", {"sans fin"}},
        {"", {}},
    };
    for (const auto &c : cas)
        EXPECT_EQ(lire_champs_mots_connus(QString::fromUtf8(c.texte)), c.entrees) << c.texte;
}

TEST(MotsConnus, EntreesAllerRetour)
{
    // Each entry is built and written so that the reading rule gives it back identically.
    const struct { const char *article, *mot, *entree; } cas[] = {
        {"le", "chat", "le chat"},
        {" ", "formidable", "formidable"},     // a list word without article
        {"", "formidable", "formidable"},      // an empty determinant
        {"l'", "armoire", "l' armoire"},
        {"le", "chat, la souris", "le chat, la souris"},
    };
    QStringList entrees;
    for (const auto &c : cas) {
        const QString entree = entree_mot_connu(QString::fromUtf8(c.article), QString::fromUtf8(c.mot));
        EXPECT_EQ(entree, QString::fromUtf8(c.entree));
        entrees.append(entree);
    }
    EXPECT_EQ(lire_champs_mots_connus(texte_mots_connus(entrees)), entrees);
    EXPECT_EQ(texte_mots_connus({QStringLiteral("la souris"), QStringLiteral("le chat")}),
              QStringLiteral("la souris\r\nle chat\r\n\r\n"));
    EXPECT_EQ(texte_mots_connus({}), QStringLiteral("\r\n"));
}

TEST(MotsConnus, OrdreEtDoublons)
{
    MotsConnus connus;
    connus.ajouter_lues({QStringLiteral("le chat"), QStringLiteral("l' école"), QStringLiteral("Le bateau"),
                         QStringLiteral("le chat")});
    EXPECT_EQ(connus.entrees(), (QStringList{"l' école", "Le bateau", "le chat", "le chat"}));
    connus.ajouter_si_absente(QStringLiteral("le chat"));
    connus.ajouter_si_absente(QStringLiteral("la élève"));
    EXPECT_EQ(connus.entrees(), (QStringList{"l' école", "la élève", "Le bateau", "le chat", "le chat"}));
    connus.retirer(QStringLiteral("le chat"));
    EXPECT_EQ(connus.nombre(), 3);
}

TEST_F(DossierMotsConnus, EcritEnWindows1252EtRelit)
{
    // The folder "eleves" is made when it is missing.
    ASSERT_EQ(stocker_mots(appli(), cp, lea, {QStringLiteral("la souris"), QStringLiteral("le chat"),
                                              QStringLiteral("un œuf, dur")}),
              QString());
    EXPECT_EQ(contenu(fichier()), QByteArray("la souris\r\nle chat\r\n\"un \x9C" "uf, dur\"\r\n\r\n"));
    const LectureMotsConnus lecture = lire_mots_connus(appli(), cp, lea);
    EXPECT_TRUE(lecture.lue);
    EXPECT_EQ(lecture.entrees, (QStringList{"la souris", "le chat", "un œuf, dur"}));
}

TEST_F(DossierMotsConnus, NomsDesFichiers)
{
    EXPECT_EQ(fichier_liste_groupe(cp), QStringLiteral("CP.txt"));
    EXPECT_EQ(fichier_liste_eleve(lea, cp), QStringLiteral("Léa_CP.txt"));
    EXPECT_EQ(fichier_mots_connus(cp, lea), QStringLiteral("CP_Léa.dat"));

    // Found whatever the letter case of the folder and the file.
    poser(dossier.filePath(QStringLiteral("ELEVES/cp_léa.DAT")), "le chat\r\n");
    EXPECT_EQ(chemin_fichier_eleves(appli(), QStringLiteral("CP_Léa.dat")),
              dossier.filePath(QStringLiteral("ELEVES/cp_léa.DAT")));
    EXPECT_EQ(lire_mots_connus(appli(), cp, lea).entrees, QStringList{"le chat"});

    // A name that could leave the folder is no file: read as none, written never.
    poser(dossier.filePath(QStringLiteral("x_y.dat")), "le chat\r\n");
    const QString groupe_hors = QStringLiteral("../x");
    EXPECT_FALSE(chemin_fichier_eleves(appli(), fichier_mots_connus(groupe_hors, QStringLiteral("y"))));
    const LectureMotsConnus lecture = lire_mots_connus(appli(), groupe_hors, QStringLiteral("y"));
    EXPECT_TRUE(lecture.lue);
    EXPECT_TRUE(lecture.entrees.isEmpty());
    EXPECT_FALSE(stocker_mots(appli(), groupe_hors, QStringLiteral("y"), {QStringLiteral("le loup")}).isEmpty());
    EXPECT_EQ(contenu(dossier.filePath(QStringLiteral("x_y.dat"))), QByteArray("le chat\r\n"));
}

TEST_F(DossierMotsConnus, FichierAbsentOuIllisible)
{
    const LectureMotsConnus absent = lire_mots_connus(appli(), cp, lea);
    EXPECT_TRUE(absent.lue);
    EXPECT_TRUE(absent.entrees.isEmpty());

    // A folder standing where the file should be cannot be read: told in French.
    ASSERT_TRUE(QDir().mkpath(fichier()));
    const LectureMotsConnus illisible = lire_mots_connus(appli(), cp, lea);
    EXPECT_FALSE(illisible.lue);
    EXPECT_EQ(message_erreur_mots_connus(illisible.erreur), QStringLiteral("Erreur=c'est un dossier"));
}

TEST_F(DossierMotsConnus, EcritureRateeGardeLAncienFichier)
{
    // A file stands where the folder "eleves" should be: nothing can be written.
    poser(dossier.filePath(QStringLiteral("eleves")), "pas un dossier");
    EXPECT_EQ(stocker_mots(appli(), cp, lea, {QStringLiteral("le chat")}),
              QStringLiteral("Le fichier « CP_Léa.dat » n'a pas pu être enregistré (le dossier est introuvable) : "
                             "l'ancien est resté tel quel."));
    EXPECT_EQ(contenu(dossier.filePath(QStringLiteral("eleves"))), QByteArray("pas un dossier"));

    // A folder standing where the file should be: the write fails, the folder stays.
    QDir(dossier.path()).remove(QStringLiteral("eleves"));
    ASSERT_TRUE(QDir().mkpath(fichier()));
    EXPECT_TRUE(stocker_mots(appli(), cp, lea, {QStringLiteral("le chat")}).contains(QStringLiteral("c'est un dossier")));
    EXPECT_TRUE(QFileInfo(fichier()).isDir());
}

TEST_F(DossierMotsConnus, VisitesSuccessives)
{
    // Three visits answering right leave one entry; a fourth answering wrong leaves none.
    for (int v = 0; v < 3; ++v)
        visite(QStringLiteral(" "), QStringLiteral("formidable"), true);
    EXPECT_EQ(contenu(fichier()), QByteArray("formidable\r\n\r\n"));
    visite(QStringLiteral(" "), QStringLiteral("formidable"), false);
    EXPECT_EQ(contenu(fichier()), QByteArray("\r\n"));

    // An entry with a comma comes back whole, and leaves on a wrong answer.
    visite(QStringLiteral("le"), QStringLiteral("chat, la souris"), true);
    visite(QStringLiteral("le"), QStringLiteral("chat, la souris"), true);
    EXPECT_EQ(lire_mots_connus(appli(), cp, lea).entrees, QStringList{"le chat, la souris"});
    visite(QStringLiteral("le"), QStringLiteral("chat, la souris"), false);
    EXPECT_TRUE(lire_mots_connus(appli(), cp, lea).entrees.isEmpty());

    // A file written by the old two-blank form: a wrong answer removes the word.
    poser(fichier(), "  formidable\r\nle chat\r\n\r\n");
    visite(QStringLiteral(" "), QStringLiteral("formidable"), false);
    EXPECT_EQ(lire_mots_connus(appli(), cp, lea).entrees, QStringList{"le chat"});
}

// A word holding a character the Windows-1252 file cannot store is not added:
// it would be written "?" and read back as another word at every visit.
TEST_F(DossierMotsConnus, UnMotQueLeFichierNePeutPasTenirNEstPasAjoute)
{
    visite(QStringLiteral("le"), QStringLiteral("chat"), true);
    const QByteArray avant = contenu(fichier());
    for (int v = 0; v < 3; ++v) {
        visite(QStringLiteral("le"), QString::fromUtf8("ĉapelo"), true);
        visite(QStringLiteral("l'"), QString::fromUtf8("\U0001F408"), true);
        EXPECT_EQ(contenu(fichier()), avant) << v;
    }
    // Characters Windows-1252 holds are kept exactly.
    visite(QStringLiteral("l'"), QString::fromUtf8("œuf"), true);
    const QStringList entrees = lire_mots_connus(appli(), cp, lea).entrees;
    EXPECT_EQ(entrees.size(), 2);
    EXPECT_TRUE(entrees.contains(QString::fromUtf8("l' œuf")));
}

TEST(MotsConnusDisquePlein, LAncienFichierResteEntier)
{
    DisquePlein disque(64);
    if (!disque.pret())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    const QString appli = disque.path() + u'/';
    const QString cp = QStringLiteral("CP"), lea = QStringLiteral("Léa");
    ASSERT_EQ(stocker_mots(appli, cp, lea, {QStringLiteral("le chat")}), QString());
    disque.remplir();
    QStringList beaucoup;
    for (int k = 0; k < 2000; ++k)
        beaucoup.append(QStringLiteral("le mot numéro %1").arg(k));
    const QString erreur = stocker_mots(appli, cp, lea, beaucoup);
    EXPECT_TRUE(erreur.contains(QStringLiteral("le disque est plein"))) << erreur.toStdString();
    EXPECT_EQ(lire_mots_connus(appli, cp, lea).entrees, QStringList{"le chat"});
}
