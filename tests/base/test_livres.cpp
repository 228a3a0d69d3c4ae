#include "base_test.h"

#include "base/copie_modele.h"
#include "base/liste_livres.h"
#include "base/livre.h"
#include "base/resoudre_nom.h"
#include "base/verrou_livre.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

// Every file of the folder but those kept beside a database while it exists:
// the books' lock files and the (empty) journals.
QStringList fichiers(const QTemporaryDir &dossier)
{
    QStringList liste = QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    liste.removeIf([](const QString &f) {
        return f.endsWith(QStringLiteral(".verrou")) || f.endsWith(QStringLiteral("-journal"));
    });
    return liste;
}

QString creer_modele(const QTemporaryDir &dossier)
{
    return creer_livre(dossier, nom_modele_livre, {QString()});
}

TEST(CopieModele, NouveauLivreVide)
{
    QTemporaryDir dossier;
    creer_modele(dossier);
    QString erreur;
    ASSERT_EQ(copier_modele(dossier.path(), QStringLiteral("Le chat vert (Tavelin).bib"), &erreur),
              ResultatCopie::cree)
        << erreur.toStdString();
    EXPECT_EQ(fichiers(dossier), QStringList({"Le chat vert (Tavelin).bib", "nouveau.mdbase"}));

    JeuEnregistrements jeu;
    ASSERT_TRUE(ouvrir_livre(jeu, dossier.filePath(QStringLiteral("Le chat vert (Tavelin).bib"))));
    EXPECT_EQ(nombre_pages(jeu), 1);
    EXPECT_TRUE(livre_vide(jeu));
}

TEST(CopieModele, Refus)
{
    QTemporaryDir dossier;
    creer_modele(dossier);
    const QString existant = creer_livre(dossier, QStringLiteral("Contes.bib"), {"Il était une fois."});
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
    };
    for (const auto &c : cas) {
        QString erreur;
        EXPECT_EQ(copier_modele(dossier.path(), QString::fromUtf8(c.nom), &erreur), c.attendu) << c.nom;
        EXPECT_FALSE(erreur.isEmpty()) << c.nom;
    }
    EXPECT_EQ(fichiers(dossier), QStringList({"Contes.bib", "nouveau.mdbase"}));
    EXPECT_EQ(textes_du_livre(existant), QStringList({"Il était une fois."}));
}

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

TEST(ListeLivres, UnLivreIlisibleResteDansLaListe)
{
    // Choosing it then gives the damaged book's warning: it must not vanish.
    QTemporaryDir dossier;
    creer_livre(dossier, QStringLiteral("Contes.bib"), {"Il était une fois."});
    QFile interdit(dossier.filePath(QStringLiteral("interdit.bib")));
    ASSERT_TRUE(interdit.open(QIODevice::WriteOnly));
    interdit.close();
    interdit.setPermissions({});
    QFile(dossier.filePath(QStringLiteral("notes.txt"))).open(QIODevice::WriteOnly);
    EXPECT_EQ(fichiers_livres(dossier.path()), QStringList({"Contes.bib", "interdit.bib"}));
}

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

TEST(Livre, PagesEtLivreVide)
{
    QTemporaryDir dossier;
    const QString chemin = creer_livre(dossier, QStringLiteral("l.bib"), {"", "deuxième"});
    remplir(chemin, champs_livre::table,
            {{{champs_livre::texte, "troisième"}, {champs_livre::fichier_image, "chat.jpg"}, {champs_livre::fichier_wav, " "}},
             {{champs_livre::texte, "quatrième"}, {champs_livre::fichier_wav, "page.wav"}}});
    JeuEnregistrements jeu;
    ASSERT_TRUE(ouvrir_livre(jeu, chemin));
    EXPECT_EQ(nombre_pages(jeu), 4);
    EXPECT_TRUE(livre_vide(jeu));  // the first page has no text, whatever follows
    ASSERT_TRUE(aller_a_la_page(jeu, 3));
    EXPECT_EQ(texte_page(jeu), "troisième");
    EXPECT_EQ(image_page(jeu), "chat.jpg");
    EXPECT_EQ(son_page(jeu), "");
    ASSERT_TRUE(aller_a_la_page(jeu, 4));
    EXPECT_EQ(son_page(jeu), "page.wav");
    EXPECT_FALSE(aller_a_la_page(jeu, 5));

    ASSERT_TRUE(jeu.premier());
    ASSERT_TRUE(jeu.ecrire(champs_livre::texte, QStringLiteral("première")));
    EXPECT_FALSE(livre_vide(jeu));

    EXPECT_EQ(titre_livre(QStringLiteral("Contes.du.soir.bib")), "Contes");
}

// The second program holds the book open for as long as its stdin stays open.
class Detenteur
{
public:
    explicit Detenteur(const QString &livre)
    {
        processus.start(QStringLiteral(AIDE_BASE), {QStringLiteral("tenir"), livre});
        processus.waitForReadyRead(10000);
        reponse = QString::fromUtf8(processus.readLine()).trimmed();
    }
    ~Detenteur() { liberer(); }
    void liberer()
    {
        processus.closeWriteChannel();
        processus.waitForFinished(10000);
    }
    QProcess processus;
    QString reponse;
};

TEST(VerrouLivre, UnAutreProgrammeEmpecheLaSuppression)
{
    QTemporaryDir dossier;
    creer_livre(dossier, QStringLiteral("Contes.bib"), {"Il était une fois."});
    Detenteur autre(dossier.filePath(QStringLiteral("contes.bib")));
    ASSERT_EQ(autre.reponse, "pret");

    QString erreur;
    EXPECT_EQ(supprimer_livre(dossier.path(), QStringLiteral("Contes.bib"), &erreur), ResultatSuppression::en_service);
    EXPECT_EQ(erreur, "Ce livre est actuellement utilisé!");
    EXPECT_TRUE(QFile::exists(dossier.filePath(QStringLiteral("Contes.bib"))));

    autre.liberer();
    EXPECT_EQ(supprimer_livre(dossier.path(), QStringLiteral("CONTES.bib")), ResultatSuppression::supprime);
    // Its journal and lock file go with it: a later book of that name starts clean.
    EXPECT_TRUE(QDir(dossier.path()).entryList(QDir::Files | QDir::Hidden).isEmpty());
    EXPECT_EQ(supprimer_livre(dossier.path(), QStringLiteral("Contes.bib")), ResultatSuppression::absent);
}

TEST(VerrouLivre, LivreOuvertDansCeProgramme)
{
    QTemporaryDir dossier;
    const QString chemin = creer_livre(dossier, QStringLiteral("a.bib"), {"x"});
    JeuEnregistrements jeu;
    ASSERT_TRUE(ouvrir_livre(jeu, chemin));
    EXPECT_EQ(supprimer_livre(dossier.path(), QStringLiteral("a.bib")), ResultatSuppression::en_service);
    jeu.fermer();  // closing the book frees it, as the editor does before its chooser
    EXPECT_EQ(supprimer_livre(dossier.path(), QStringLiteral("a.bib")), ResultatSuppression::supprime);
}

} // namespace
