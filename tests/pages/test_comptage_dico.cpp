// Counting a text's words into the dictionary.

#include "base/comptage_dico.h"

#include "base_essai.h"
#include "refus_essai.h"

#include "base/connexion_sqlite.h"
#include "base/champs_dico.h"
#include "base/dico.h"
#include "texte/decoupage.h"

#include <QDir>
#include <QFile>

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

struct Dico : DossierEtJeu
{
    QString appli, chemin;

    void SetUp() override
    {
        appli = dossier.path() + u'/';
        chemin = appli + nom_base_dico;
        QString erreur;
        ASSERT_TRUE(creer_base(chemin, SorteBase::dico, &erreur));
    }
    void ajouter(const QString &mot, const QVariant &compte)
    {
        remplir(chemin, champs_dico::table, {QVariantMap{{champs_dico::mot, mot}, {champs_dico::categorie, compte}}});
    }
    bool compter(const QString &texte, QString *erreur = nullptr)
    {
        return compter_mots_dico(appli, decouper_texte(texte, ModeFinDeLigne::edition), erreur);
    }
    // Every word with its count, in record order ("mot=compte", "mot=" without one).
    QStringList contenu()
    {
        JeuEnregistrements d;
        QStringList l;
        if (!d.ouvrir(chemin, champs_dico::table))
            return {QStringLiteral("<erreur>")};
        for (bool ok = d.premier(); ok; ok = d.suivant()) {
            const QVariant n = d.valeur(champs_dico::categorie);
            l << d.valeur(champs_dico::mot).toString() + u'=' + (n.isNull() ? QString() : n.toString());
        }
        return l;
    }
};

} // namespace

TEST(MotsACompter, SeulsLesMotsComptent)
{
    EXPECT_EQ(mots_a_compter(decouper_texte(QStringLiteral("Le chat, l'âne et 12 chiens.\r\n« Oui ! » dis-je ; va-t-il ?"),
                                            ModeFinDeLigne::edition)),
              (QStringList{"Le", "chat", "l'", "âne", "et", "12", "chiens", "Oui", "dis", "-", "je", "va", "-", "t", "-",
                           "il"}));
}

TEST_F(Dico, ComptageDUnePage)
{
    ajouter(QStringLiteral("le"), 4);
    ajouter(QStringLiteral("sans compte"), QVariant());
    ASSERT_TRUE(compter(QStringLiteral("Le chat et le chien.\r\n")));
    EXPECT_EQ(contenu(), (QStringList{"le=6", "sans compte=", "chat=1", "et=1", "chien=1"}));
    // Again: each word added once, counted twice.
    ASSERT_TRUE(compter(QStringLiteral("Le chat et le chien.\r\n")));
    EXPECT_EQ(contenu(), (QStringList{"le=8", "sans compte=", "chat=2", "et=2", "chien=2"}));

    // Inner apostrophes, numbers, detached pronouns, a word with no count yet.
    ASSERT_TRUE(compter(QStringLiteral("aujourd'hui quelqu'un 12 dis-je SANS COMPTE")));
    EXPECT_EQ(contenu(), (QStringList{"le=8", "sans compte=", "chat=2", "et=2", "chien=2", "aujourd'hui=1",
                                      "quelqu'un=1", "12=1", "dis=1", "-=1", "je=1", "SANS=1", "COMPTE=1"}));
    ajouter(QStringLiteral("vide"), QVariant());
    ASSERT_TRUE(compter(QStringLiteral("Vide")));
    EXPECT_TRUE(contenu().contains(QStringLiteral("vide=1")));
}

TEST_F(Dico, DictionnaireAbsentNiCree)
{
    QFile::remove(chemin);
    QString erreur;
    EXPECT_FALSE(compter(QStringLiteral("Le chat"), &erreur));
    EXPECT_FALSE(erreur.isEmpty());
    EXPECT_TRUE(QDir(dossier.path()).entryList(QDir::Files).isEmpty());
}

// A failure in the middle of a text leaves no word of it counted.
TEST_F(Dico, EchecEnCoursDeTexte)
{
    ajouter(QStringLiteral("le"), 4);
    ASSERT_TRUE(poser_refus(chemin, QStringLiteral("dico"), QStringLiteral("mot = 'panne'")));
    QString erreur;
    EXPECT_FALSE(compter(QStringLiteral("le chat panne le chien"), &erreur));
    EXPECT_FALSE(erreur.isEmpty());
    // A file holding a CHECK is refused at opening: the file is read back without it.
    ASSERT_TRUE(lever_refus(chemin, QStringLiteral("dico")));
    EXPECT_EQ(contenu(), QStringList{"le=4"});
}

// Two programs counting at once lose nothing: each adds 1 in the database.
TEST_F(Dico, DeuxProcessusEnMemeTemps)
{
    const QString page = QStringLiteral("alpha beta gamma delta");
    ajouter(QStringLiteral("alpha"), 10);
    ASSERT_TRUE(compter(page));  // every word present before the race
    std::vector<pid_t> enfants;
    for (int p = 0; p < 2; ++p) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int echecs = 0;
            for (int i = 0; i < 200; ++i)
                echecs += compter(page) ? 0 : 1;
            ::_exit(echecs == 0 ? 0 : 1);
        }
        enfants.push_back(pid);
    }
    for (pid_t pid : enfants) {
        int etat = 0;
        ASSERT_EQ(::waitpid(pid, &etat, 0), pid);
        EXPECT_TRUE(WIFEXITED(etat) && WEXITSTATUS(etat) == 0);
    }
    EXPECT_EQ(contenu(), (QStringList{"alpha=411", "beta=401", "gamma=401", "delta=401"}));
}
