/*
 * Tests the book-folder rules: making a book from a title by copying the template, listing the
 * books of a folder, and refusing or accepting a deletion. The fixture gives each test a new
 * temporary folder that holds only an empty template. Cases cover bad titles, duplicates, a
 * missing or broken template, a book held by another program, and names that lead out of the
 * folder.
 */
#include "corpus/regles_livres.h"

#include "base_essai.h"

#include "base/copie_modele.h"
#include "base/liste_livres.h"
#include "base/livre.h"

#include <QDir>
#include <QProcess>

namespace {

// Empty when the file cannot be opened, so a comparison with expected bytes fails.
QByteArray octets(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// SetUp runs before each test, so each starts from a new folder holding only the template.
struct Choix : ::testing::Test
{
    QTemporaryDir dossier;
    QString d() const { return dossier.path(); }
    // Hidden files are listed too, so a hidden leftover would also show.
    QStringList fichiers() const { return QDir(d()).entryList(QDir::Files | QDir::Hidden); }
    // The template as the application's builder makes it: no page.
    void SetUp() override { creer_livre(dossier, nom_modele_livre, {}); }
};

} // namespace

TEST_F(Choix, CreationDepuisUnTitre)
{
    creer_livre(dossier, QStringLiteral("Chat.bib"), {QStringLiteral("miaou")});
    // Snapshot of the existing book, to prove that the refused duplicates leave it byte for byte
    // unchanged.
    const QByteArray chat = octets(dossier.filePath(QStringLiteral("Chat.bib")));
    const QString longue(300, u'a');
    const QString nom_interdit = QStringLiteral(
        "Ce nom ne peut pas servir de nom de fichier : il ne doit pas être vide ni contenir les caractères / ou \\, "
        "ni de caractère de contrôle, ni être trop long.");
    // Spaces around a title are trimmed ("  Le loup  " gives "Le loup.bib"), and ".bib" is always
    // added ("x.bib" gives "x.bib.bib"). A blank or empty title fails with no message. "Chat" and
    // "chat" both clash with "Chat.bib". Slashes, backslashes, a tab or 300 characters get the
    // forbidden-name message.
    const struct { QString titre; bool cree; QString message; } cas[] = {
        {QStringLiteral("Le chat vert (Tavelin)"), true, {}},
        {QStringLiteral("x.bib"), true, {}},
        {QStringLiteral("Il était une fois..."), true, {}},
        {QStringLiteral("  Le loup  "), true, {}},
        {QStringLiteral("   "), false, {}},
        {QStringLiteral("Chat"), false, QStringLiteral("Existe déjà!")},
        {QStringLiteral("chat"), false, QStringLiteral("Existe déjà!")},
        {QString(), false, {}},
        {QStringLiteral("a/b"), false, nom_interdit},
        {QStringLiteral("..\\x"), false, nom_interdit},
        {QStringLiteral("a\tb"), false, nom_interdit},
        {longue, false, nom_interdit},
    };
    for (const auto &c : cas) {
        const CreationLivre r = creer_livre_titre(d(), c.titre);
        EXPECT_EQ(r.cree, c.cree) << c.titre.toStdString();
        EXPECT_EQ(r.message, c.message) << c.titre.toStdString();
    }
    // Only the created books are listed, sorted, beside "Chat.bib"; the template is not among
    // them.
    EXPECT_EQ(fichiers_livres(d()), (QStringList{"Chat.bib", "Il était une fois....bib",
                                                   "Le chat vert (Tavelin).bib", "Le loup.bib", "x.bib.bib"}));
    EXPECT_EQ(octets(dossier.filePath(QStringLiteral("Chat.bib"))), chat);
    // A new book is a copy of the template, without any page: the three pages
    // the teacher adds are the book's three pages, and it holds text.
    Livre livre;
    ASSERT_TRUE(livre.ouvrir(dossier.filePath(QStringLiteral("Le chat vert (Tavelin).bib"))));
    EXPECT_EQ(livre.nb_pages(), 0);
    EXPECT_TRUE(livre.vide());
    // Each page needs commencer_ajout before its enregistrer_ajout.
    for (const char *texte : {"Un.", "Deux.", "Trois."}) {
        ASSERT_TRUE(livre.commencer_ajout());
        ASSERT_TRUE(livre.enregistrer_ajout({QString::fromUtf8(texte)}));
    }
    EXPECT_EQ(livre.textes(), (QStringList{"Un.", "Deux.", "Trois."}));
    EXPECT_FALSE(livre.vide());
    livre.fermer();
    // After closing, no ".tmp" file is left. No file starts with "b" from "a/b", and nothing was
    // written outside the folder.
    EXPECT_EQ(fichiers().filter(QStringLiteral(".tmp")), QStringList());
    EXPECT_TRUE(QDir(d()).entryList({QStringLiteral("b*")}).isEmpty());
    EXPECT_FALSE(QFile::exists(QDir(d()).absoluteFilePath(QStringLiteral("../x.bib"))));
}

TEST_F(Choix, ModeleAbsentOuAbime)
{
    // A missing template and a broken one give the same message, with no book and no temporary
    // file left.
    QFile::remove(dossier.filePath(nom_modele_livre));
    EXPECT_EQ(creer_livre_titre(d(), QStringLiteral("t")).message, QStringLiteral("Impossible de créer ce livre!"));
    QFile f(dossier.filePath(nom_modele_livre));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("pas une base");
    f.close();
    EXPECT_EQ(creer_livre_titre(d(), QStringLiteral("t")).message, QStringLiteral("Impossible de créer ce livre!"));
    EXPECT_TRUE(fichiers_livres(d()).isEmpty());
    EXPECT_EQ(fichiers().filter(QStringLiteral(".tmp")), QStringList());
}

TEST_F(Choix, ListeDesLivres)
{
    // Empty although the template file is present in the folder.
    EXPECT_TRUE(fichiers_livres(d()).isEmpty());
    // Only names ending in ".bib" in any case are kept, hidden ones included. A folder named
    // "dossier.bib" and other endings are left out.
    for (const char *nom : {"b.BIB", ".cache.bib", "a.bib", "notes.txt", "c.bib.txt"})
        QFile(dossier.filePath(QString::fromUtf8(nom))).open(QIODevice::WriteOnly);
    QDir(d()).mkdir(QStringLiteral("dossier.bib"));
    EXPECT_EQ(fichiers_livres(d()), (QStringList{".cache.bib", "a.bib", "b.BIB"}));
}

TEST_F(Choix, SuppressionRefuseeTantQuUnAutreProgrammeLeTient)
{
    const QString chemin = creer_livre(dossier, QStringLiteral("Lu.bib"), {QStringLiteral("page")});
    QProcess autre;
    // The helper holds the book open and prints "pret" once it does, so the refusal is tried while
    // it is held.
    autre.start(QStringLiteral(AIDE_BASE), {QStringLiteral("tenir"), chemin});
    ASSERT_TRUE(autre.waitForReadyRead(10000));
    ASSERT_EQ(autre.readLine().trimmed(), QByteArray("pret"));

    EXPECT_EQ(supprimer_livre_choisi(d(), QStringLiteral("Lu.bib")), QStringLiteral("Ce livre est actuellement utilisé!"));
    EXPECT_TRUE(fichiers_livres(d()).contains(QStringLiteral("Lu.bib")));

    // Closing the helper's input lets it end and release the book; the deletion then succeeds with
    // an empty answer.
    autre.closeWriteChannel();
    ASSERT_TRUE(autre.waitForFinished(10000));
    EXPECT_EQ(supprimer_livre_choisi(d(), QStringLiteral("Lu.bib")), QString());
    EXPECT_FALSE(fichiers_livres(d()).contains(QStringLiteral("Lu.bib")));
    // Already gone: nothing to delete, the same answer.
    EXPECT_EQ(supprimer_livre_choisi(d(), QStringLiteral("Lu.bib")), QStringLiteral("Ce livre est actuellement utilisé!"));
}

// A name leading out of the folder is not a book in use: it has its own answer, and nothing goes.
TEST_F(Choix, SuppressionHorsDuDossierRefuseeAvecSonMessage)
{
    QTemporaryDir ailleurs;
    creer_livre(ailleurs, QStringLiteral("Loin.bib"), {QStringLiteral("page")});
    // A relative path with ".." and an absolute path both lead outside the folder. Both get the
    // outside-folder answer, and the file survives.
    const QString relatif = QDir(d()).relativeFilePath(ailleurs.filePath(QStringLiteral("Loin.bib")));
    for (const QString &nom : {relatif, ailleurs.filePath(QStringLiteral("Loin.bib"))})
        EXPECT_EQ(supprimer_livre_choisi(d(), nom), QStringLiteral("Seul un livre du dossier de Quobrel peut être supprimé!"))
            << nom.toStdString();
    EXPECT_TRUE(QFile::exists(ailleurs.filePath(QStringLiteral("Loin.bib"))));
}
