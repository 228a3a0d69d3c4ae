// The tool that fills an application folder only adds what is missing.

#include "base_essai.h"

#include "base/copie_modele.h"
#include "base/dico.h"
#include "base/eleves.h"
#include "base/livre.h"
#include "base/themes.h"
#include "texte/fichier_texte.h"

#include <QDir>
#include <QFile>
#include <QProcess>

namespace {

int construire(const QString &appli)
{
    QProcess outil;
    outil.start(QStringLiteral(CONSTRUIRE_APPLI), {QStringLiteral(DOSSIER_SOURCES "/donnees"), appli});
    if (!outil.waitForFinished(120000))
        return -1;
    return outil.exitCode();
}

TEST(ConstruireAppli, NeRemplaceJamaisLesFichiersDuMaitre)
{
    QTemporaryDir dossier;
    const QString appli = dossier.path();
    ASSERT_EQ(construire(appli), 0);

    // The teacher's changes: a pupil added, a word list and a book rewritten,
    // a picture and the dictionary removed.
    {
        BaseEleves classe;
        ASSERT_TRUE(classe.ouvrir(appli));
        ASSERT_TRUE(classe.ajouter_eleve(QStringLiteral("Les Hiboux"), QStringLiteral("Zoé")));
    }
    ASSERT_TRUE(ecrire_lignes(appli + QStringLiteral("/outils.txt"), {QStringLiteral("mes mots")}));
    {
        Livre livre;
        ASSERT_TRUE(livre.ouvrir(appli + QStringLiteral("/Pompon le chat.bib")));
        ASSERT_TRUE(livre.remplacer_texte(1, QStringLiteral("Ma page.")));
    }
    ASSERT_TRUE(QFile::remove(appli + QStringLiteral("/images/pompon2.jpg")));
    ASSERT_TRUE(QFile::remove(appli + QStringLiteral("/DICO.MDB")));

    ASSERT_EQ(construire(appli), 0);
    BaseEleves classe;
    ASSERT_TRUE(classe.ouvrir(appli));
    EXPECT_EQ(classe.lister_eleves(QStringLiteral("Les Hiboux"))->size(), 3);
    EXPECT_EQ(lire_lignes(appli + QStringLiteral("/outils.txt"), bornes_liste_mots(-1)), QStringList({"mes mots"}));
    EXPECT_EQ(textes_du_livre(appli + QStringLiteral("/Pompon le chat.bib")).first(), "Ma page.");
    EXPECT_TRUE(QFile::exists(appli + QStringLiteral("/images/pompon2.jpg")));
    EXPECT_TRUE(QFile::exists(appli + QStringLiteral("/DICO.MDB")));
    // Nothing half-built is left beside them.
    EXPECT_TRUE(QDir(appli).entryList({QStringLiteral("*.construction")}, QDir::Files | QDir::Hidden).isEmpty());
}

// An emptied file holds nothing of the teacher's and no program opens it: a
// rebuild mends it, under any letter case; a file with content, even one that
// is no database, stays as it is.
TEST(ConstruireAppli, ReconstruitLesBasesVides)
{
    QTemporaryDir dossier;
    const QString appli = dossier.path();
    ASSERT_EQ(construire(appli), 0);

    auto vider = [&](const QString &nom, const QByteArray &contenu = {}) {
        QFile f(appli + u'/' + nom);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenu);
    };
    vider(QStringLiteral("DICO.MDB"));
    vider(QStringLiteral("ELEVES.MDB"));
    vider(QStringLiteral("Pompon le chat.bib"));
    ASSERT_TRUE(QFile::remove(appli + QStringLiteral("/THEME.MDB")));
    vider(QStringLiteral("theme.mdb"));
    vider(nom_modele_livre, "x");

    ASSERT_EQ(construire(appli), 0);
    Dictionnaire dico;
    ASSERT_TRUE(dico.ouvrir(appli));
    EXPECT_FALSE(dico.mots()->isEmpty());
    BaseEleves classe;
    ASSERT_TRUE(classe.ouvrir(appli));
    EXPECT_EQ(classe.lister_eleves(QStringLiteral("Les Hiboux"))->size(), 2);
    BaseThemes themes;
    ASSERT_TRUE(themes.ouvrir(appli));
    EXPECT_FALSE(themes.lire()->isEmpty());
    EXPECT_FALSE(textes_du_livre(appli + QStringLiteral("/Pompon le chat.bib")).first().isEmpty());
    QFile modele(appli + u'/' + nom_modele_livre);
    ASSERT_TRUE(modele.open(QIODevice::ReadOnly));
    EXPECT_EQ(modele.readAll(), "x");
}

// The template is the application's: one an older build left with an empty
// page is built again without it, and a new book copied from it has none.
TEST(ConstruireAppli, LeModeleAvecUnePageEstRefait)
{
    QTemporaryDir dossier;
    const QString appli = dossier.path();
    ASSERT_EQ(construire(appli), 0);
    const QString modele = appli + u'/' + nom_modele_livre;
    ASSERT_TRUE(QFile::remove(modele));
    creer_livre(dossier, nom_modele_livre, {QString()});

    ASSERT_EQ(construire(appli), 0);
    Livre livre;
    ASSERT_TRUE(livre.ouvrir(modele));
    EXPECT_EQ(livre.nb_pages(), 0);
    livre.fermer();
    ASSERT_EQ(copier_modele(appli, QStringLiteral("Nouveau livre.bib")), ResultatCopie::cree);
    ASSERT_TRUE(livre.ouvrir(appli + QStringLiteral("/Nouveau livre.bib")));
    EXPECT_EQ(livre.nb_pages(), 0);
}

} // namespace
