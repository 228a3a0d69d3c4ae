#include "base_essai.h"

#include "base/eleves.h"
#include "base/notes_en_attente.h"

#include <QProcess>

#include <limits>

namespace {

using L = QStringList;
using namespace champs_eleves;

class Eleves : public DossierEtJeu
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(creer_base(dossier.filePath(nom_base_eleves), SorteBase::eleves));
        ASSERT_TRUE(classe.ouvrir(dossier.path())) << classe.erreur().toStdString();
        // `jeu`: the file as another program reads and writes it, record by record.
        ASSERT_TRUE(jeu.ouvrir(dossier.filePath(nom_base_eleves), table)) << jeu.erreur().toStdString();
    }

    BaseEleves classe;
};

TEST_F(Eleves, TableVide)
{
    EXPECT_EQ(classe.lister_groupes(), L());
    EXPECT_EQ(classe.lister_eleves(QStringLiteral("CP")), L());
    EXPECT_FALSE(classe.choisir(QStringLiteral("CP"), QStringLiteral("Paul")));
}

TEST_F(Eleves, GroupesEtEleves)
{
    ASSERT_TRUE(classe.ajouter_groupe(QStringLiteral("CP")));
    ASSERT_TRUE(classe.ajouter_groupe(QStringLiteral("CE1")));
    ASSERT_TRUE(classe.ajouter_eleve(QStringLiteral("CE1"), QStringLiteral("Lina")));
    ASSERT_TRUE(classe.ajouter_eleve(QStringLiteral("CP"), QStringLiteral("Paul")));
    // Older tables may hold the same name twice in two letter cases.
    ASSERT_TRUE(jeu.ajouter());
    ASSERT_TRUE(jeu.ecrire(groupe, QStringLiteral("CP")));
    ASSERT_TRUE(jeu.ecrire(eleve, QStringLiteral("paul")));
    ASSERT_TRUE(jeu.mettre_a_jour());
    ASSERT_TRUE(classe.ajouter_eleve(QStringLiteral("cp"), QStringLiteral("Tom")));
    ASSERT_TRUE(classe.ajouter_eleve(QStringLiteral("CM2"), QStringLiteral("Zoé")));
    ASSERT_TRUE(classe.relire());

    EXPECT_EQ(classe.lister_groupes(), L({"CP", "CE1", "cp", "CM2"}));
    EXPECT_EQ(classe.lister_eleves(QStringLiteral("CP")), L({"Paul", "paul"}));  // exact group name

    // A group record carries only its name; a pupil record all thirty counters at 0.
    ASSERT_TRUE(jeu.rafraichir());
    ASSERT_TRUE(jeu.trouver_premier(critere_groupe(QStringLiteral("CE1"))));
    EXPECT_TRUE(jeu.valeur(eleve).isNull());
    EXPECT_TRUE(jeu.valeur(exo(1)).isNull());
    ASSERT_TRUE(jeu.trouver_premier(critere_eleve(QStringLiteral("ce1"), QStringLiteral("LINA"))));
    for (int n = 1; n <= nb_cases; ++n) {
        EXPECT_EQ(jeu.valeur(exo(n)), QVariant(qlonglong(0))) << n;
        EXPECT_EQ(jeu.valeur(freq(n)), QVariant(qlonglong(0))) << n;
    }

    // Paul and paul: lookups ignore case and reach the first in table order.
    {
        BaseEleves base;
        ASSERT_TRUE(base.ouvrir(dossier.path()));
        ASSERT_TRUE(base.choisir(QStringLiteral("CP"), QStringLiteral("paul")));
        EXPECT_EQ(base.nom_eleve(), "Paul");
        ASSERT_EQ(base.ajouter_a_case(3, {7, 1}), BaseEleves::Ecriture::ecrite);
    }
    ASSERT_TRUE(classe.supprimer_eleve(QStringLiteral("CP"), QStringLiteral("paul")));
    EXPECT_EQ(classe.lister_eleves(QStringLiteral("CP")), L({"paul"}));
    {
        BaseEleves base;
        ASSERT_TRUE(base.ouvrir(dossier.path()));
        ASSERT_TRUE(base.choisir(QStringLiteral("CP"), QStringLiteral("PAUL")));
        EXPECT_EQ(base.lire_case(3).somme, 0);
    }

    // Deleting a group takes every record of that exact name, not "cp".
    ASSERT_TRUE(classe.supprimer_groupe(QStringLiteral("CP")));
    EXPECT_EQ(classe.lister_groupes(), L({"CE1", "cp", "CM2"}));
    ASSERT_TRUE(jeu.rafraichir());
    EXPECT_EQ(jeu.nombre(), 4);
}

// Two PCs adding "Paul" and "paul" at once: the check and the add are one
// write, so the second finds the first whatever list it read before.
TEST_F(Eleves, DoublonVerifieDansLEcriture)
{
    BaseEleves autre_pc;
    ASSERT_TRUE(autre_pc.ouvrir(dossier.path()));
    ASSERT_TRUE(classe.ajouter_groupe(QStringLiteral("CP")));
    bool existait = false;
    EXPECT_FALSE(autre_pc.ajouter_groupe(QStringLiteral("cp"), &existait));
    EXPECT_TRUE(existait);
    EXPECT_TRUE(autre_pc.erreur().isEmpty());

    ASSERT_TRUE(classe.ajouter_eleve(QStringLiteral("CP"), QStringLiteral("Paul"), &existait));
    EXPECT_FALSE(existait);
    EXPECT_FALSE(autre_pc.ajouter_eleve(QStringLiteral("CP"), QStringLiteral("paul"), &existait));
    EXPECT_TRUE(existait);
    // The same name in another group is another pupil.
    EXPECT_TRUE(autre_pc.ajouter_eleve(QStringLiteral("CE1"), QStringLiteral("paul"), &existait));
    ASSERT_TRUE(classe.relire());
    EXPECT_EQ(classe.lister_eleves(QStringLiteral("CP")), L({"Paul"}));
    ASSERT_TRUE(jeu.rafraichir());
    EXPECT_EQ(jeu.nombre(), 3);
}

TEST_F(Eleves, GroupeSansSaFicheResteListe)
{
    ASSERT_TRUE(classe.ajouter_groupe(QStringLiteral("CP")));
    ASSERT_TRUE(classe.ajouter_eleve(QStringLiteral("CP"), QStringLiteral("Tom")));
    ASSERT_TRUE(jeu.rafraichir());
    ASSERT_TRUE(jeu.trouver_premier(Critere::et({critere_groupe(QStringLiteral("CP")), Critere::egal(eleve, QVariant())})));
    ASSERT_TRUE(jeu.supprimer());
    ASSERT_TRUE(classe.relire());
    EXPECT_EQ(classe.lister_groupes(), L({"CP"}));
}

// Another program (another copy of the workshop, on another PC) adds and
// deletes pupils and groups after this door read the table: every listing and
// every deletion works on the table as it is now, never on records that are
// gone.
TEST_F(Eleves, ListesEtEffacementsSuiventUnAutreProgramme)
{
    for (const char *nom : {"Léa", "Tom", "Zoé"})
        ASSERT_TRUE(classe.ajouter_eleve(QStringLiteral("CP"), QString::fromUtf8(nom)));
    ASSERT_TRUE(classe.ajouter_eleve(QStringLiteral("CE1"), QStringLiteral("Ali")));
    ASSERT_EQ(classe.lister_eleves(QStringLiteral("CP")), L({"Léa", "Tom", "Zoé"}));

    BaseEleves autre_pc;
    ASSERT_TRUE(autre_pc.ouvrir(dossier.path()));
    ASSERT_TRUE(autre_pc.supprimer_eleve(QStringLiteral("CP"), QStringLiteral("Tom")));
    ASSERT_TRUE(autre_pc.ajouter_eleve(QStringLiteral("CP"), QStringLiteral("Max")));
    EXPECT_EQ(classe.lister_eleves(QStringLiteral("CP")), L({"Léa", "Zoé", "Max"}));
    EXPECT_TRUE(classe.erreur().isEmpty()) << classe.erreur().toStdString();

    ASSERT_TRUE(autre_pc.supprimer_groupe(QStringLiteral("CE1")));
    EXPECT_EQ(classe.lister_groupes(), L({"CP"}));

    // A pupil deleted there is not found here; deleting the group takes what is left.
    ASSERT_TRUE(autre_pc.supprimer_eleve(QStringLiteral("CP"), QStringLiteral("Léa")));
    EXPECT_FALSE(classe.supprimer_eleve(QStringLiteral("CP"), QStringLiteral("Léa")));
    EXPECT_TRUE(classe.erreur().isEmpty()) << classe.erreur().toStdString();
    ASSERT_TRUE(autre_pc.ajouter_eleve(QStringLiteral("CP"), QStringLiteral("Bob")));
    EXPECT_TRUE(classe.supprimer_groupe(QStringLiteral("CP"))) << classe.erreur().toStdString();
    ASSERT_TRUE(jeu.rafraichir());
    EXPECT_EQ(jeu.nombre(), 0);
}

using Ecriture = BaseEleves::Ecriture;

TEST_F(Eleves, CaseLueEtAjouteeDUneSeuleEcriture)
{
    ASSERT_TRUE(classe.ajouter_eleve(QStringLiteral("CP"), QStringLiteral("Tom")));
    BaseEleves base;
    ASSERT_TRUE(base.ouvrir(dossier.path())) << base.erreur().toStdString();
    EXPECT_FALSE(base.choisir(QStringLiteral("CP"), QStringLiteral("Léa")));
    EXPECT_EQ(base.ajouter_a_case(6, {8, 1}), Ecriture::refusee);
    EXPECT_FALSE(base.erreur().isEmpty());

    ASSERT_TRUE(base.choisir(QStringLiteral("cp"), QStringLiteral("TOM")));
    EXPECT_EQ(base.nom_eleve(), "Tom");
    EXPECT_EQ(base.ajouter_a_case(6, {8, 1}), Ecriture::ecrite);
    EXPECT_EQ(base.ajouter_a_case(6, {10, 1}), Ecriture::ecrite);
    EXPECT_EQ(base.lire_case(6), (CaseExercice{18, 2}));
    // A walk of the table leaves the chosen pupil the one read.
    ASSERT_TRUE(base.ajouter_eleve(QStringLiteral("CP"), QStringLiteral("Zoé")));
    EXPECT_EQ(base.lister_eleves(QStringLiteral("CP")), L({"Tom", "Zoé"}));
    EXPECT_EQ(base.nom_eleve(), "Tom");
    EXPECT_EQ(base.lire_case(6), (CaseExercice{18, 2}));
    EXPECT_EQ(base.ajouter_a_case(16, {1, 1}), Ecriture::refusee);
    EXPECT_EQ(base.ajouter_a_case(0, {1, 1}), Ecriture::refusee);

    BaseEleves autre;
    ASSERT_TRUE(autre.ouvrir(dossier.path()));
    ASSERT_TRUE(autre.choisir(QStringLiteral("CP"), QStringLiteral("Tom")));
    EXPECT_EQ(autre.lire_case(6), (CaseExercice{18, 2}));
    EXPECT_EQ(autre.lire_case(5), (CaseExercice{0, 0}));
}

// Counters at the 64-bit limit stay there: never a wrap to a negative number.
TEST_F(Eleves, CompteursSatures)
{
    constexpr qint64 max = std::numeric_limits<qint64>::max(), min = std::numeric_limits<qint64>::min();
    ASSERT_TRUE(classe.ajouter_eleve(QStringLiteral("CP"), QStringLiteral("Tom")));
    BaseEleves base;
    ASSERT_TRUE(base.ouvrir(dossier.path()));
    ASSERT_TRUE(base.choisir(QStringLiteral("CP"), QStringLiteral("Tom")));
    ASSERT_EQ(base.ajouter_a_case(1, {max - 5, max}), Ecriture::ecrite);
    ASSERT_EQ(base.ajouter_a_case(1, {10, 1}), Ecriture::ecrite);
    EXPECT_EQ(base.lire_case(1), (CaseExercice{max, max}));
    ASSERT_EQ(base.ajouter_a_case(2, {min + 1, 0}), Ecriture::ecrite);
    ASSERT_EQ(base.ajouter_a_case(2, {-7, 1}), Ecriture::ecrite);
    EXPECT_EQ(base.lire_case(2), (CaseExercice{min, 1}));
    // Read as an integer, not as a floating-point number.
    ASSERT_TRUE(jeu.rafraichir());
    ASSERT_TRUE(jeu.trouver_premier(critere_eleve(QStringLiteral("CP"), QStringLiteral("Tom"))));
    EXPECT_EQ(jeu.valeur(exo(1)).typeId(), QMetaType::LongLong);

    CaseExercice c{max, 1};
    c += {1, min};
    EXPECT_EQ(c, (CaseExercice{max, min + 1}));
}

// A program that found a pupil, then another program deletes that pupil and
// adds another, and one of the same name: each new pupil gets a new key, and
// the marks are written nowhere, the door telling that the pupil has gone.
TEST_F(Eleves, CleJamaisRedonnee)
{
    ASSERT_TRUE(classe.ajouter_eleve(QStringLiteral("CP"), QStringLiteral("Tom")));
    ASSERT_TRUE(classe.ajouter_eleve(QStringLiteral("CP"), QStringLiteral("Zoé")));
    BaseEleves exercice;
    ASSERT_TRUE(exercice.ouvrir(dossier.path()));
    ASSERT_TRUE(exercice.choisir(QStringLiteral("CP"), QStringLiteral("Zoé")));

    BaseEleves autre;
    ASSERT_TRUE(autre.ouvrir(dossier.path()));
    ASSERT_TRUE(autre.supprimer_eleve(QStringLiteral("CP"), QStringLiteral("Zoé")));
    ASSERT_TRUE(autre.ajouter_eleve(QStringLiteral("CP"), QStringLiteral("Paul")));
    ASSERT_TRUE(autre.ajouter_eleve(QStringLiteral("CP"), QStringLiteral("Zoé")));

    EXPECT_EQ(exercice.ajouter_a_case(3, {9, 1}), Ecriture::eleve_efface);
    EXPECT_EQ(exercice.erreur(), QStringLiteral("L'élève « Zoé » du groupe « CP » n'est plus dans le fichier des élèves : "
                                                "un autre programme l'a effacé."));
    EXPECT_FALSE(QFile::exists(chemin_notes_en_attente(dossier.filePath(nom_base_eleves))));
    BaseEleves lecture;
    ASSERT_TRUE(lecture.ouvrir(dossier.path()));
    for (const char *nom : {"Paul", "Zoé"}) {
        ASSERT_TRUE(lecture.choisir(QStringLiteral("CP"), QString::fromUtf8(nom)));
        EXPECT_EQ(lecture.lire_case(3), (CaseExercice{0, 0})) << nom;
    }
}

// Same key, other pupil (a record changed by another program): nothing written.
TEST_F(Eleves, EcritureVerifieQueLaFicheEstLaMeme)
{
    ASSERT_TRUE(classe.ajouter_eleve(QStringLiteral("CP"), QStringLiteral("Tom")));
    BaseEleves exercice;
    ASSERT_TRUE(exercice.ouvrir(dossier.path()));
    ASSERT_TRUE(exercice.choisir(QStringLiteral("CP"), QStringLiteral("Tom")));
    ASSERT_TRUE(jeu.rafraichir());
    ASSERT_TRUE(jeu.trouver_premier(critere_eleve(QStringLiteral("CP"), QStringLiteral("Tom"))));
    ASSERT_TRUE(jeu.ecrire(eleve, QStringLiteral("Léo")));
    ASSERT_TRUE(jeu.mettre_a_jour());

    EXPECT_EQ(exercice.ajouter_a_case(3, {9, 1}), Ecriture::eleve_efface);
    EXPECT_FALSE(exercice.erreur().isEmpty());
    ASSERT_TRUE(jeu.rafraichir());
    ASSERT_TRUE(jeu.trouver_premier(critere_eleve(QStringLiteral("CP"), QStringLiteral("Léo"))));
    BaseEleves lecture;
    ASSERT_TRUE(lecture.ouvrir(dossier.path()));
    ASSERT_TRUE(lecture.choisir(QStringLiteral("CP"), QStringLiteral("Léo")));
    EXPECT_EQ(lecture.lire_case(3), (CaseExercice{0, 0}));
}

class Verrouilleur
{
public:
    // Another program holds the pupils database until liberer().
    explicit Verrouilleur(const QString &chemin)
    {
        processus.start(QStringLiteral(AIDE_BASE), {QStringLiteral("verrouiller"), chemin});
        processus.waitForReadyRead(10000);
        reponse = QString::fromUtf8(processus.readLine()).trimmed();
    }
    ~Verrouilleur() { liberer(); }
    void liberer()
    {
        processus.closeWriteChannel();
        processus.waitForFinished(30000);
    }
    QProcess processus;
    QString reponse;
};

// A lock held longer than the wait: the marks are kept beside the database,
// and added by the next write that succeeds, in any program; nothing is lost.
TEST_F(Eleves, VerrouTenuLesNotesAttendentSansSePerdre)
{
    ASSERT_TRUE(classe.ajouter_eleve(QStringLiteral("CP"), QStringLiteral("Tom")));
    ASSERT_TRUE(classe.ajouter_eleve(QStringLiteral("CP"), QStringLiteral("Zoé")));
    classe.fermer();
    jeu.fermer();
    BaseEleves exercice;
    int appels_pendant_attente = 0;
    exercice.pendant_attente([&] { ++appels_pendant_attente; });
    ASSERT_TRUE(exercice.ouvrir(dossier.path()));
    ASSERT_TRUE(exercice.choisir(QStringLiteral("CP"), QStringLiteral("Tom")));
    ASSERT_EQ(exercice.ajouter_a_case(4, {7, 1}), Ecriture::ecrite);
    EXPECT_EQ(appels_pendant_attente, 0);
    {
        // Held for the two waits, over ten seconds.
        Verrouilleur autre(dossier.filePath(nom_base_eleves));
        ASSERT_EQ(autre.reponse, "pret");
        EXPECT_EQ(exercice.ajouter_a_case(4, {9, 1}), Ecriture::en_attente);
        EXPECT_TRUE(exercice.occupee());
        // The screen was called back during the wait, to stay painted.
        EXPECT_GE(appels_pendant_attente, 50);

        // Opened while held: the pupil cannot be looked up, the marks are kept all the same.
        BaseEleves ouverte_pendant;
        EXPECT_FALSE(ouverte_pendant.ouvrir(dossier.path()));
        EXPECT_FALSE(ouverte_pendant.choisir(QStringLiteral("CP"), QStringLiteral("zoé")));
        EXPECT_EQ(ouverte_pendant.ajouter_a_case(4, {5, 1}), Ecriture::en_attente);
    }
    // The lists read the file without waiting to add what was kept.
    {
        BaseEleves listes;
        ASSERT_TRUE(listes.ouvrir(dossier.path(), BaseEleves::NotesGardees::laissees));
        ASSERT_TRUE(listes.choisir(QStringLiteral("CP"), QStringLiteral("Tom")));
        EXPECT_EQ(listes.lire_case(4), (CaseExercice{7, 1}));
    }
    // The next successful write, by another program, adds what was kept.
    BaseEleves suivante;
    ASSERT_TRUE(suivante.ouvrir(dossier.path()));
    ASSERT_TRUE(suivante.choisir(QStringLiteral("CP"), QStringLiteral("Tom")));
    EXPECT_EQ(suivante.lire_case(4), (CaseExercice{16, 2}));
    ASSERT_TRUE(suivante.choisir(QStringLiteral("CP"), QStringLiteral("Zoé")));
    EXPECT_EQ(suivante.lire_case(4), (CaseExercice{5, 1}));
    // Added once only.
    BaseEleves encore;
    ASSERT_TRUE(encore.ouvrir(dossier.path()));
    ASSERT_TRUE(encore.choisir(QStringLiteral("CP"), QStringLiteral("Tom")));
    EXPECT_EQ(encore.ajouter_a_case(4, {1, 1}), Ecriture::ecrite);
    EXPECT_EQ(encore.lire_case(4), (CaseExercice{17, 3}));
}

TEST_F(Eleves, DeuxProgrammesAjoutentSansRienPerdre)
{
    ASSERT_TRUE(classe.ajouter_eleve(QStringLiteral("CP"), QStringLiteral("Tom")));
    BaseEleves base;
    ASSERT_TRUE(base.ouvrir(dossier.path()));
    ASSERT_TRUE(base.choisir(QStringLiteral("CP"), QStringLiteral("Tom")));
    ASSERT_EQ(base.ajouter_a_case(1, {5, 3}), Ecriture::ecrite);

    QProcess a, b;
    const QStringList args = {QStringLiteral("ajouter"), dossier.path(), QStringLiteral("CP"), QStringLiteral("Tom"),
                              QStringLiteral("500")};
    a.start(QStringLiteral(AIDE_BASE), args);
    b.start(QStringLiteral(AIDE_BASE), args);
    ASSERT_TRUE(a.waitForFinished(120000));
    ASSERT_TRUE(b.waitForFinished(120000));
    EXPECT_EQ(a.exitCode(), 0) << a.readAllStandardOutput().toStdString();
    EXPECT_EQ(b.exitCode(), 0) << b.readAllStandardOutput().toStdString();

    ASSERT_TRUE(base.choisir(QStringLiteral("CP"), QStringLiteral("Tom")));
    EXPECT_EQ(base.lire_case(1), (CaseExercice{1005, 1003}));
}

} // namespace
