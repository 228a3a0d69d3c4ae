/*
 * Tests for the book-folder functions: copying the template into a new book, listing the books of
 * a folder, resolving a name whatever its case, confining a page's picture or sound to its folder,
 * removing what interrupted copies left, and deleting a book only while no one holds it. Each test
 * builds its files in its own QTemporaryDir, so it starts from an empty folder. The helper
 * fichiers lists what a test left behind. Detenteur runs a second program that holds a book open,
 * so a refused deletion can be seen across processes as well as within this one.
 */
#include "base_essai.h"

#include "base/copie_modele.h"
#include "base/liste_livres.h"
#include "base/livre.h"
#include "base/resoudre_nom.h"
#include "base/verrou_livre.h"

#include "disque_plein.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Every file of the folder but those kept beside a database while it exists:
// the books' lock files and the (empty) journals.
QStringList fichiers(const QTemporaryDir &dossier)
{
    // QDir::Hidden makes a hidden temporary file left by a copy show up and fail the comparison;
    // sorting by name gives the expected lists a fixed order.
    QStringList liste = QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    liste.removeIf([](const QString &f) {
        return f.endsWith(QStringLiteral(".verrou")) || f.endsWith(QStringLiteral("-journal"));
    });
    return liste;
}

// The template is written with the same helper as any other book, with no pages.
QString creer_modele(const QTemporaryDir &dossier)
{
    return creer_livre(dossier, nom_modele_livre, {});
}

// A successful copy reports cree and adds exactly one file, the new book, beside the template;
// that copy then opens as a book with no pages.
TEST(CopieModele, NouveauLivreVide)
{
    QTemporaryDir dossier;
    creer_modele(dossier);
    QString erreur;
    ASSERT_EQ(copier_modele(dossier.path(), QStringLiteral("Le chat vert (Tavelin).bib"), &erreur),
              ResultatCopie::cree)
        << erreur.toStdString();
    EXPECT_EQ(fichiers(dossier), QStringList({"Le chat vert (Tavelin).bib", nom_modele_livre}));

    Livre livre;
    ASSERT_TRUE(livre.ouvrir(dossier.filePath(QStringLiteral("Le chat vert (Tavelin).bib"))));
    EXPECT_EQ(livre.nb_pages(), 0);
    EXPECT_TRUE(livre.vide());
}

// Each refused name must leave an error message and change nothing: afterwards the folder holds
// only the existing book and the template, and the existing book still has its one page.
TEST(CopieModele, Refus)
{
    QTemporaryDir dossier;
    creer_modele(dossier);
    const QString existant = creer_livre(dossier, QStringLiteral("Contes.bib"), {"Il était une fois."});
    // A name differing only in case from a file already there counts as existing, the template's
    // name in capitals included. Separators of either kind, tab and carriage return, dot-only
    // names, the empty name and a leading dot are refused as names.
    const struct { const char *nom; ResultatCopie attendu; } cas[] = {
        {"Contes.bib", ResultatCopie::existe_deja},
        {"CONTES.BIB", ResultatCopie::existe_deja},
        {"NOUVEAU.MDBASE", ResultatCopie::existe_deja},
        {"", ResultatCopie::nom_refuse},
        {"../dehors.bib", ResultatCopie::nom_refuse},
        {"a/b.bib", ResultatCopie::nom_refuse},
        {"a\\b.bib", ResultatCopie::nom_refuse},
        {"a\tb.bib", ResultatCopie::nom_refuse},
        {"a\rb.bib", ResultatCopie::nom_refuse},
        {"..", ResultatCopie::nom_refuse},
        {".cache.bib", ResultatCopie::nom_refuse},  // a hidden file no chooser would show
    };
    for (const auto &c : cas) {
        QString erreur;
        EXPECT_EQ(copier_modele(dossier.path(), QString::fromUtf8(c.nom), &erreur), c.attendu) << c.nom;
        EXPECT_FALSE(erreur.isEmpty()) << c.nom;
    }
    EXPECT_EQ(fichiers(dossier), QStringList({"Contes.bib", nom_modele_livre}));
    EXPECT_EQ(textes_du_livre(existant), QStringList({"Il était une fois."}));
}

// Two failures: first with no template at all, where the message must name the template, then with
// a template of 4096 bytes of 'x' that is no database; in both cases no half-made book may remain.
TEST(CopieModele, ModeleAbsentOuAbimeNeLaisseRien)
{
    QTemporaryDir dossier;
    QString erreur;
    EXPECT_EQ(copier_modele(dossier.path(), QStringLiteral("a.bib"), &erreur), ResultatCopie::echec);
    EXPECT_TRUE(erreur.contains(nom_modele_livre));
    EXPECT_TRUE(fichiers(dossier).isEmpty());

    QFile modele(dossier.filePath(QStringLiteral("Nouveau.MDBASE")));
    ASSERT_TRUE(modele.open(QIODevice::WriteOnly));
    modele.write(QByteArray(4096, 'x'));
    modele.close();
    EXPECT_EQ(copier_modele(dossier.path(), QStringLiteral("a.bib"), &erreur), ResultatCopie::echec);
    EXPECT_EQ(fichiers(dossier), QStringList({"Nouveau.MDBASE"}));
}

// Choosers list every book there is, one whose name begins with "." included.
TEST(ListeLivres, LivresCachesListes)
{
    // Each file is created empty just by opening it for writing. The listing keeps ".bib" in any
    // case ("a.BIB" included) and drops ".MDB", so it goes by extension and not by contents.
    QTemporaryDir dossier;
    for (const char *nom : {".cache.bib", "Contes.bib", "ELEVES.MDB", "a.BIB"})
        QFile(dossier.filePath(QString::fromUtf8(nom))).open(QIODevice::WriteOnly);
    QStringList livres = fichiers_livres(dossier.path());
    // The order fichiers_livres returns is not what is checked, so the list is sorted first.
    livres.sort();
    EXPECT_EQ(livres, QStringList({".cache.bib", "Contes.bib", "a.BIB"}));
}

// The temporary file's name stays short: a title as long as the folder allows is copied.
TEST(CopieModele, TitreLong)
{
    // 246 letters plus ".bib" give 250 bytes in the local encoding, close to the common 255-byte
    // limit for one file name, so a temporary file named after the title plus a suffix would not
    // fit.
    QTemporaryDir dossier;
    creer_modele(dossier);
    const QString nom = QString(246, u'a') + QStringLiteral(".bib");
    ASSERT_EQ(QFile::encodeName(nom).size(), 250);
    QString erreur;
    EXPECT_EQ(copier_modele(dossier.path(), nom, &erreur), ResultatCopie::cree) << erreur.toStdString();
}

// A full disk: the message names the book that could not be written, and nothing is left.
TEST(CopieModele, DisquePleinNommeLeLivre)
{
    // The test is skipped where the small file system cannot be set up.
    DisquePlein disque(512);
    if (!disque.pret())
        GTEST_SKIP() << "no tmpfs can be mounted here";
    QTemporaryDir ailleurs;
    // Twenty long pages make the template large enough that copying it cannot fit once the disk is
    // filled. It is built on an ordinary disk and copied over, since writing it on the small one
    // could fail first.
    creer_livre(ailleurs, nom_modele_livre, QStringList(20, QStringLiteral("Une page assez longue. ").repeated(60)));
    ASSERT_TRUE(QFile::copy(ailleurs.filePath(nom_modele_livre), disque.filePath(nom_modele_livre)));
    // The disk is filled only after the template is in place, so the one write that runs out of
    // room is the copy.
    disque.remplir(8 * 1024);
    QString erreur;
    EXPECT_EQ(copier_modele(disque.path(), QStringLiteral("Mon livre.bib"), &erreur), ResultatCopie::echec);
    EXPECT_TRUE(erreur.contains(QStringLiteral("Mon livre.bib"))) << erreur.toStdString();
    // Reading the template succeeded, so the message must blame the new book and not the template.
    EXPECT_FALSE(erreur.contains(nom_modele_livre)) << erreur.toStdString();
    // Only the filler "bourre" and the template may remain; journals are dropped from the list
    // because the database engine may leave an empty one.
    QStringList restes = QDir(disque.path()).entryList(QDir::Files | QDir::Hidden);
    restes.removeIf([](const QString &f) { return f.endsWith(QStringLiteral("-journal")); });
    EXPECT_EQ(restes, QStringList({"bourre", nom_modele_livre}));
}

// What killed copies left is removed at the next start; a copy running now is left alone.
TEST(CopieModele, RestesDeCopiesInterrompues)
{
    QTemporaryDir dossier;
    // Each file holds one byte and is backdated by age_s seconds, because the cleaning goes by a
    // file's age.
    auto fichier = [&](const char *nom, int age_s) {
        QFile f(dossier.filePath(QString::fromUtf8(nom)));
        f.open(QIODevice::WriteOnly);
        f.write("x");
        f.flush();
        f.setFileTime(QDateTime::currentDateTime().addSecs(-age_s), QFileDevice::FileModificationTime);
    };
    // Expected outcome: the two old copy leftovers (one hour and one day old) are removed, giving
    // the count 2. The 5-second-old one is taken for a copy still running. ".mes-notes.tmp" does
    // not have a copy's name, and the book itself stays.
    fichier(".qbcopie-3k9z.tmp", 3600);
    fichier(".Contes.bib.4242.tmp", 86400);
    fichier(".qbcopie-en-cours.tmp", 5);
    fichier(".mes-notes.tmp", 86400);
    fichier("Contes.bib", 86400);
    EXPECT_EQ(nettoyer_restes_copies(dossier.path()), 2);
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              QStringList({".mes-notes.tmp", ".qbcopie-en-cours.tmp", "Contes.bib"}));
}

TEST(ListeLivres, UnLivreIlisibleResteDansLaListe)
{
    // Choosing it then gives the damaged book's warning: it must not vanish.
    QTemporaryDir dossier;
    creer_livre(dossier, QStringLiteral("Contes.bib"), {"Il était une fois."});
    QFile interdit(dossier.filePath(QStringLiteral("interdit.bib")));
    ASSERT_TRUE(interdit.open(QIODevice::WriteOnly));
    interdit.close();
    // An empty permission set leaves the file unreadable; with its ".bib" name it is still listed,
    // while notes.txt is not.
    interdit.setPermissions({});
    QFile(dossier.filePath(QStringLiteral("notes.txt"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(fichiers_livres(dossier.path()), QStringList({"Contes.bib", "interdit.bib"}));
}

// A name finds its file whatever the case, and a name with no file gives an empty string. Once two
// files differ only by case, the exact spelling wins: "eleves.mdb" resolves to itself and not to
// "ELEVES.MDB".
TEST(ResoudreNom, CasseIgnoree)
{
    QTemporaryDir dossier;
    QFile(dossier.filePath(QStringLiteral("ELEVES.MDB"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(resoudre_nom(dossier.path(), QStringLiteral("Eleves.mdb")), dossier.filePath(QStringLiteral("ELEVES.MDB")));
    EXPECT_EQ(resoudre_nom(dossier.path(), QStringLiteral("ELEVES.MDB")), dossier.filePath(QStringLiteral("ELEVES.MDB")));
    EXPECT_TRUE(resoudre_nom(dossier.path(), QStringLiteral("DICO.MDB")).isEmpty());
    QFile(dossier.filePath(QStringLiteral("eleves.mdb"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(resoudre_nom(dossier.path(), QStringLiteral("eleves.mdb")), dossier.filePath(QStringLiteral("eleves.mdb")));
}

// A page names its picture or sound: only a regular file of its folder is read.
TEST(ResoudreNom, FichierDuDossier)
{
    // The accepted case shows that the extension's case is ignored too. Each refused name gives an
    // empty path: climbing out with "..", a path through a subfolder even when it comes back, a
    // folder, a named pipe, a symbolic link even to an existing file, empty and dot names, and an
    // absent file.
    QTemporaryDir racine;
    const QString images = racine.filePath(QStringLiteral("images"));
    ASSERT_TRUE(QDir().mkpath(images + QStringLiteral("/sous")));
    QFile(images + QStringLiteral("/Chat.png")).open(QIODevice::WriteOnly);
    QFile(racine.filePath(QStringLiteral("secret.png"))).open(QIODevice::WriteOnly);
    // Opening a FIFO for reading blocks until a writer appears, so the pipe must be refused as not
    // being a regular file.
    ASSERT_EQ(::mkfifo(QFile::encodeName(images + QStringLiteral("/tube.png")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(racine.filePath(QStringLiteral("secret.png")), images + QStringLiteral("/lien.png")));
    EXPECT_EQ(fichier_du_dossier(images, QStringLiteral("chat.PNG")), images + QStringLiteral("/Chat.png"));
    for (const char *nom : {"../secret.png", "sous/../Chat.png", "sous", "tube.png", "lien.png", "", ".", "..",
                            "absent.png", "..\secret.png"})
        EXPECT_TRUE(fichier_du_dossier(images, QString::fromUtf8(nom)).isEmpty()) << nom;
}

// The second program holds the book open for as long as its stdin stays open.
class Detenteur
{
public:
    // Starts the helper with "tenir" and the book's path, then waits up to 10 s for its first
    // line; the tests expect "pret", and reponse stays empty if nothing arrived in time.
    explicit Detenteur(const QString &livre)
    {
        processus.start(QStringLiteral(AIDE_BASE), {QStringLiteral("tenir"), livre});
        processus.waitForReadyRead(10000);
        reponse = QString::fromUtf8(processus.readLine()).trimmed();
    }
    ~Detenteur() { liberer(); }
    // Closing stdin tells the helper to let go; waiting for it to end means the book is no longer
    // held once liberer returns.
    void liberer()
    {
        processus.closeWriteChannel();
        processus.waitForFinished(10000);
    }
    QProcess processus;
    QString reponse;
};

// The helper opens the book under a lower-case name, yet deletion by "Contes.bib" is refused, so
// the hold follows the file and not its spelling. After release, deletion in yet another case
// succeeds, and a further attempt reports absent.
TEST(VerrouLivre, UnAutreProgrammeEmpecheLaSuppression)
{
    QTemporaryDir dossier;
    creer_livre(dossier, QStringLiteral("Contes.bib"), {"Il était une fois."});
    Detenteur autre(dossier.filePath(QStringLiteral("contes.bib")));
    ASSERT_EQ(autre.reponse, "pret");

    QString erreur;
    EXPECT_EQ(supprimer_livre(dossier.path(), QStringLiteral("Contes.bib"), &erreur), ResultatSuppression::en_service);
    // The exact message shown to the user is checked.
    EXPECT_EQ(erreur, "Ce livre est actuellement utilisé!");
    EXPECT_TRUE(QFile::exists(dossier.filePath(QStringLiteral("Contes.bib"))));

    autre.liberer();
    EXPECT_EQ(supprimer_livre(dossier.path(), QStringLiteral("CONTES.bib")), ResultatSuppression::supprime);
    // Its journal and lock file go with it: a later book of that name starts clean.
    EXPECT_TRUE(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(supprimer_livre(dossier.path(), QStringLiteral("Contes.bib")), ResultatSuppression::absent);
}

// A Livre open in this very process also blocks deletion, so the guard does not only work between
// processes.
TEST(VerrouLivre, LivreOuvertDansCeProgramme)
{
    QTemporaryDir dossier;
    const QString chemin = creer_livre(dossier, QStringLiteral("a.bib"), {"x"});
    Livre livre;
    ASSERT_TRUE(livre.ouvrir(chemin));
    EXPECT_EQ(supprimer_livre(dossier.path(), QStringLiteral("a.bib")), ResultatSuppression::en_service);
    livre.fermer();  // closing the book frees it, as the editor does before its chooser
    EXPECT_EQ(supprimer_livre(dossier.path(), QStringLiteral("a.bib")), ResultatSuppression::supprime);
}

// A book reached by two names (a symbolic link, a chain of them, a link to
// another folder) has one lock: held by either name, neither deletes it.
// Deleting the link leaves the file, its pages and its other name.
TEST(VerrouLivre, LesNomsDUnFichierPartagentSonVerrou)
{
    // Each case puts the book in one folder and links to it from the listed paths. A link's target
    // is stored as written and read relative to the link's own folder, so "../relais/Relais.bib"
    // leads from appli into relais.
    const struct {
        const char *nom;
        const char *fichier;                // the book's file, from the parent folder
        QList<QPair<const char *, const char *>> liens;  // link (from the parent), what it holds
    } cas[] = {
        {"lien dans le dossier", "appli/Contes.bib", {{"appli/Lien.bib", "Contes.bib"}}},
        {"chaîne de liens", "appli/Contes.bib",
         {{"appli/Lien.bib", "../relais/Relais.bib"}, {"relais/Relais.bib", "Relais2.bib"},
          {"relais/Relais2.bib", "../appli/Contes.bib"}}},
        {"lien vers un autre dossier", "ailleurs/Contes.bib", {{"appli/Lien.bib", "../ailleurs/Contes.bib"}}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir parent;
        for (const char *d : {"appli", "relais", "ailleurs"})
            ASSERT_TRUE(QDir(parent.path()).mkdir(QString::fromUtf8(d)));
        const QString fichier = parent.filePath(QString::fromUtf8(c.fichier));
        {
            QTemporaryDir source;
            QFile::rename(creer_livre(source, QStringLiteral("Contes.bib"), {"Il était une fois."}), fichier);
        }
        for (const auto &[lien, cible] : c.liens)
            ASSERT_EQ(::symlink(cible, QFile::encodeName(parent.filePath(QString::fromUtf8(lien))).constData()), 0);
        const QString appli = parent.filePath(QStringLiteral("appli"));
        const QString lien = appli + QStringLiteral("/Lien.bib");
        // The file can be deleted from appli by its own name only when it lives there, so that
        // second refusal is checked only then.
        const bool fichier_dans_appli = QFileInfo(fichier).path() == appli;

        // The book is held once through the link and once through the file itself; each Detenteur
        // is released at the end of its pass, before the next one starts.
        for (const QString &tenu : {lien, fichier}) {
            Detenteur autre(tenu);
            ASSERT_EQ(autre.reponse, "pret");
            EXPECT_EQ(supprimer_livre(appli, QStringLiteral("Lien.bib")), ResultatSuppression::en_service);
            if (fichier_dans_appli)
                EXPECT_EQ(supprimer_livre(appli, QStringLiteral("Contes.bib")), ResultatSuppression::en_service);
        }
        // With no holder left, deleting by the link's name removes the link only; the file then
        // still opens with its one page.
        EXPECT_EQ(supprimer_livre(appli, QStringLiteral("Lien.bib")), ResultatSuppression::supprime);
        EXPECT_FALSE(QFileInfo(lien).isSymLink());
        Livre livre;
        ASSERT_TRUE(livre.ouvrir(fichier)) << livre.erreur().toStdString();
        EXPECT_EQ(livre.textes(), QStringList{"Il était une fois."});
    }
}

// Only a book of the folder by its bare name: any other file is refused, left
// whole, and no lock file appears beside it.
TEST(VerrouLivre, SuppressionNeVisePasAutreChose)
{
    // The setup offers targets that are not books of the folder: a directory named "rep.bib",
    // files in the parent, and files inside with no book extension.
    QTemporaryDir parent;
    const QString dossier = parent.filePath(QStringLiteral("appli"));
    ASSERT_TRUE(QDir().mkpath(dossier + QStringLiteral("/rep.bib")));
    auto fichier = [](const QString &chemin) {
        QFile f(chemin);
        f.open(QIODevice::WriteOnly);
        f.write("garde");
    };
    fichier(parent.filePath(QStringLiteral("x.bib")));
    fichier(parent.filePath(QStringLiteral("x")));
    fichier(dossier + QStringLiteral("/ELEVES.MDB"));
    fichier(dossier + QStringLiteral("/Sorbel"));
    const QStringList avant = QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    // Each name is tried in turn: climbing to the parent, an absolute path, files that are not
    // books, a directory, the empty name and "..". Each must give something other than supprime,
    // together with a message.
    for (const QString &nom : {QStringLiteral("../x.bib"), QStringLiteral("../x"), parent.filePath(QStringLiteral("x.bib")),
                               QStringLiteral("ELEVES.MDB"), QStringLiteral("Sorbel"), QStringLiteral("rep.bib"),
                               QStringLiteral(""), QStringLiteral("..")}) {
        QString erreur;
        EXPECT_NE(supprimer_livre(dossier, nom, &erreur), ResultatSuppression::supprime) << nom.toStdString();
        EXPECT_FALSE(erreur.isEmpty()) << nom.toStdString();
    }
    // The listings before and after must match exactly, which also catches a lock file created
    // beside a refused target; the parent's list is checked the same way.
    EXPECT_EQ(QDir(dossier).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), avant);
    EXPECT_EQ(QDir(parent.path()).entryList(QDir::Files | QDir::Hidden), QStringList({"x", "x.bib"}));
}

} // namespace
