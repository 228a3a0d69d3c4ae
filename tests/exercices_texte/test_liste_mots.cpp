/*
 * Tests for the word-list dictation helpers. They cover reading at most forty entries from a list
 * text, splitting an entry into article and expected word, and reading and writing pupil list
 * files in Windows-1252 with CR LF. They also cover drawing six rows from a seven-entry list,
 * judging text from the list editor, and the fixed help text. Most tests call the helpers directly
 * with literal inputs; only the file tests touch disk, in a temporary folder under an "eleves"
 * subfolder. The draw test seeds the random source first, so its hundred draws repeat from run to
 * run.
 */
#include "fichier_essai.h"
#include "exercices_texte/liste_mots.h"
#include "texte/fichier_texte.h"
#include "appli/hasard.h"
#include "noyau/fichiers_eleves.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Turns a UTF-8 literal into a QString, so accented letters in expected values compare against the
// same characters the helpers produce.
QString u8(const char *s)
{
    return QString::fromUtf8(s);
}

} // namespace

TEST(ListeDictee, EntreesDuFichier)
{
    QString cinquante;
    // Fifty numbered lines ending in CR LF; only the first forty are read, so the last entry is
    // "le mot40" and not "le mot50".
    for (int i = 1; i <= 50; ++i)
        cinquante += QStringLiteral("le mot%1\r\n").arg(i);
    const QStringList quarante = lire_entrees_liste(cinquante);
    ASSERT_EQ(quarante.size(), 40);
    EXPECT_EQ(quarante.last(), u8("le mot40"));

    const struct {
        const char *nom;
        QString texte;
        QStringList entrees;
    } cas[] = {
        // Empty lines are counted among the 40 and skipped; the rest keep file order.
        {"lignes vides", u8("\r\nle chat\r\n\r\n  la souris\r\n\r\nformidable\r\nl' armoire\r\n\r\nle chat, la souris\r\n"),
         {u8("le chat"), u8("la souris"), u8("formidable"), u8("l' armoire"), u8("le chat, la souris")}},
        {"blancs seuls", u8("le chat\r\n   \r\n\t\r\nle loup\r\n"), {u8("le chat"), u8("le loup")}},
        {"LF seul", u8("le chat\nla souris\n"), {u8("le chat"), u8("la souris")}},
        {"sans fin de ligne", u8("le chat\r\nla souris"), {u8("le chat"), u8("la souris")}},
        {"vide", QString(), {}},
    };
    // The case name is streamed into the failure output so a failing row is identified without
    // counting.
    for (const auto &c : cas)
        EXPECT_EQ(lire_entrees_liste(c.texte), c.entrees) << c.nom;

    // A 41st line is never read, even after empty lines.
    EXPECT_EQ(lire_entrees_liste(QString(40, u'\n') + u8("le chat\n")), QStringList());
}

// A one-word entry gets a single space as its article, and any first word is taken as the article
// ("nous" too). Everything after the first word is the expected answer, commas included, and
// surrounding or repeated blanks are dropped.
TEST(ListeDictee, ArticleEtMot)
{
    const struct {
        const char *entree, *article, *mot;
    } cas[] = {
        {"le chat", "le", "chat"},
        {"formidable", " ", "formidable"},
        {"l' armoire", "l'", "armoire"},
        {"la petite souris", "la", "petite souris"},
        {"le chat, la souris", "le", "chat, la souris"},
        {"  les   jouets  ", "les", "jouets"},
        {"nous allumons", "nous", "allumons"},
    };
    for (const auto &c : cas) {
        const LigneDictee l = decouper_entree(u8(c.entree));
        EXPECT_EQ(l.article, u8(c.article)) << c.entree;
        EXPECT_EQ(l.attendu, u8(c.mot)) << c.entree;
        // Entries read from a list carry no picture.
        EXPECT_TRUE(l.image.isEmpty());
    }
}

TEST(ListeDictee, LuDepuisWindows1252)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(QDir(dossier.path()).mkpath(QStringLiteral("eleves")));
    QFile f(dossier.filePath(QStringLiteral("eleves/CP.txt")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Raw bytes are written so the decoding done by lire_fichier_eleves is what the test checks,
    // before splitting.
    f.write("un \x9C" "uf\r\nl\x92 \xE9" "cole\r\n");   // œ and ’ in Windows-1252
    f.close();
    const LectureFichier lu = lire_fichier_eleves(dossier.path(), QStringLiteral("CP.txt"));
    // An unset texte means the file was not read, and dereferencing it below would be invalid.
    ASSERT_TRUE(lu.texte);
    const QStringList entrees = lire_entrees_liste(*lu.texte);
    ASSERT_EQ(entrees.size(), 2);
    EXPECT_EQ(decouper_entree(entrees.at(0)).attendu, u8("œuf"));
    EXPECT_EQ(decouper_entree(entrees.at(1)).article, u8("l’"));
    EXPECT_EQ(decouper_entree(entrees.at(1)).attendu, u8("école"));
}

TEST(ListeDictee, SeptEntreesToutesTirees)
{
    const QStringList entrees =
        lire_entrees_liste(u8("le chat\r\nla souris\r\nle loup\r\nla vache\r\nle coq\r\nl' âne\r\nla chèvre\r\n"));
    ASSERT_EQ(entrees.size(), 7);
    // A fixed seed makes the hundred draws below the same on every run.
    semer_hasard(77);
    QSet<QString> vus;
    for (int s = 0; s < 100; ++s) {
        // Each draw over seven entries yields six rows, so one entry is left out each time.
        const QList<LigneDictee> lignes = lignes_liste(entrees, tirer_indices(7));
        ASSERT_EQ(lignes.size(), 6);
        for (const LigneDictee &l : lignes)
            vus.insert(l.article + u' ' + l.attendu);
    }
    // Over a hundred draws every one of the seven entries shows up, rebuilt as article, space and
    // word; this works because no entry here has the single-space article.
    EXPECT_EQ(vus, QSet<QString>(entrees.begin(), entrees.end()));
}

TEST(ListeDictee, VerdictDeLEditeur)
{
    // Eight lines with no final line feed, used below both bare and finished.
    const QString huit = u8("le chat\nle loup\nla vache\nle coq\nl' âne\nla chèvre\nle porc\nla poule");
    const struct {
        const char *nom;
        QString texte;
        VerdictListe verdict;
    } cas[] = {
        {"rien", QString(), VerdictListe::vide},
        {"neuf caractères", u8("123456789"), VerdictListe::vide},
        // Seven characters, two of them line feeds: nine once written with CR LF.
        {"neuf avec CR LF", u8("abcd\nd\n"), VerdictListe::vide},
        {"dix avec CR LF", u8("abcde\nd\n"), VerdictListe::trop_courte},
        {"huit lignes sans la dernière fin", huit, VerdictListe::trop_courte},
        {"huit lignes finies", huit + u'\n', VerdictListe::acceptee},
        {"quarante-cinq lignes", QString(u8("le chat\n")).repeated(45), VerdictListe::acceptee},
    };
    // Length is judged as if each LF were written as CR LF. "abcd\nd\n" has 7 characters plus 2
    // gives 9, so it is vide, while "abcde\nd\n" gives 10 and is only trop_courte. Eight lines
    // count only once the last one is ended.
    for (const auto &c : cas)
        EXPECT_EQ(verifier_liste_editee(c.texte), c.verdict) << c.nom;
    // Writing appends one more line feed, so a saved list ends with an empty line, matching the
    // files the program reads.
    EXPECT_EQ(texte_liste_a_ecrire(huit + u'\n'), huit + u8("\n\n"));
    // The editor is given LF-only text, with each CR LF pair reduced.
    EXPECT_EQ(texte_pour_editeur(u8("le chat\r\nle loup\r\n")), u8("le chat\nle loup\n"));
}

TEST(ListeDictee, EcritureDUneListe)
{
    QTemporaryDir dossier;
    // The folder "eleves" is made when missing; CR LF and Windows-1252.
    EXPECT_EQ(ecrire_liste_mots(dossier.path(), QStringLiteral("CP.txt"), u8("un œuf\nl’ été\n\n")), QString());
    const QString chemin = dossier.filePath(QStringLiteral("eleves/CP.txt"));
    // Bytes are compared so both the CR LF line ends and the Windows-1252 encoding are checked.
    EXPECT_EQ(contenu_fichier(chemin), QByteArray("un \x9C" "uf\r\nl\x92 \xE9t\xE9\r\n\r\n"));

    // A character Windows-1252 lacks refuses the whole write, never a silent "?".
    for (const QString &texte : {u8("le chat\nle \u0101ne\n"), u8("le chat \U0001F408\n")}) {
        const QString erreur = ecrire_liste_mots(dossier.path(), QStringLiteral("CP.txt"), texte);
        // The error message names the file that was refused.
        EXPECT_TRUE(erreur.contains(u8("CP.txt"))) << erreur.toStdString();
        // The earlier contents stay byte for byte, so a refused write leaves the file untouched.
        EXPECT_EQ(contenu_fichier(chemin), QByteArray("un \x9C" "uf\r\nl\x92 \xE9t\xE9\r\n\r\n"));
    }
    // The first character outside the code page is returned whole, here the two UTF-16 units of
    // the emoji.
    EXPECT_EQ(caractere_hors_windows1252(u8("le chat \U0001F408 ?")), u8("\U0001F408"));
    // Empty when every character fits, "?" included.
    EXPECT_EQ(caractere_hors_windows1252(u8("œ’€… ?")), QString());
}

TEST(ListeDictee, AideDesListes)
{
    // The help text is split on LF so its line count and the password line can be checked.
    const QStringList lignes = texte_aide_listes().split(u'\n');
    ASSERT_EQ(lignes.size(), 25);
    EXPECT_EQ(texte_aide_listes(),
              u8("A LIRE ENTIEREMENT!\n \nCes mots sont dans un fichier qui porte le nom du groupe + <.txt>!\n"
                 "ou le nom de l'élève + le nom du groupe + <.txt>!\n"
                 "Un clic-droit sur l'icône du groupe ou de l'élève, permet d'éditer \ndirectement cette liste! \n\n"
                 "STRUCTURE A RESPECTER OBLIGATOIREMENT!:\n2 mots maximum par ligne, pas de ponctuation ! \n"
                 "Mettez un espace après l'apostrophe! \n8 lignes au minimum ! 40 lignes maximum ! Exemple:\n"
                 "le chat\nle grenier\nl' armoire\nformidable\nsombre\nnous allumons\nla lumière\nle coffre\n"
                 "les jouets\n"
                 "Pour remplacer le fichier par une liste modifiée, il faut taper le mot de passe de l'enseignant.\n"
                 " \nCe fichier est au format texte. Vous pouvez aussi le créer avec \n"
                 "un traitement de texte ou avec le WordPad en l'enregistrant\n"
                 "au format texte, dans le sous-dossier eleves du dossier Quobrel !"));
    // No password is shown: not the default one, nor any word after "passe".
    EXPECT_FALSE(texte_aide_listes().contains(u8("ecole"), Qt::CaseInsensitive));
    // The password line ends right after "l'enseignant.", so nothing follows it on that line.
    EXPECT_TRUE(lignes.at(20).endsWith(u8("mot de passe de l'enseignant.")));
}
