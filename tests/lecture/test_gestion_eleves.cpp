/*
 * Tests the pupil-and-group screen logic `gestion_eleves` against a temporary class built by
 * `classe_essai`. Each test seeds group and pupil rows, may set the current group and pupil in the
 * shared state `c.etat`, opens the screen on `c.etat.dossier_appli`, then drives it through
 * `choisir_*`, `ajouter_*` and `effacer_*` calls. Results are checked twice: through the screen's
 * lists and button flags, and in the table itself via `c.fiches()` or `c.jeu`. Some tests open a
 * second `BaseEleves` or a raw `sqlite3` handle on the same file, so that the table changes or is
 * locked between the screen's read and its write.
 */
#include "classe_essai.h"
#include "noyau/gestion_eleves.h"
#include "base/notes_en_attente.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sqlite3.h>

using fiches = QList<QPair<QString, QString>>;
using P = QPair<QString, QString>;

namespace {
// The value that the state and the screen hold for "no group" or "no pupil chosen", as the reset
// checks below show.
const QString Q = QStringLiteral("?");
// Converts UTF-8 literals so that accented names such as "émile" compare as the screen stores
// them.
QString s(const char *t) { return QString::fromUtf8(t); }
}

TEST(GestionEleves, OuvertureListeGroupesDansLOrdreEtElevesTries)
{
    classe_essai c;
    c.eleve(s("CP"), s("Fanny"));
    c.groupe(s("CE1"));
    c.eleve(s("CP"), s("émile"));
    c.groupe(s("CP"));
    c.eleve(s("CP"), s("Denis"));
    c.eleve(s("CE1"), s("Zoé"));
    c.etat.groupe_courant = s("CP");
    c.etat.eleve_courant = s("Denis");

    gestion_eleves g(c.etat);
    EXPECT_TRUE(g.ouvrir(c.etat.dossier_appli).isEmpty());
    // Groups come in order of first appearance in the table: the CP pupil row comes before the CE1
    // group row, so CP is listed first, and the later CP group row adds no second entry.
    EXPECT_EQ(g.groupes(), (QStringList{s("CP"), s("CE1")}));
    // "émile" sorts between Denis and Fanny, so the order ignores case and accents; by code point,
    // 'é' would come after 'F'.
    EXPECT_EQ(g.eleves(), (QStringList{s("Denis"), s("émile"), s("Fanny")}));
    EXPECT_EQ(g.groupe_affiche(), s("CP"));
    EXPECT_EQ(g.eleve_affiche(), s("Denis"));
    EXPECT_FALSE(g.mode_enseignant());
}

TEST(GestionEleves, SansGroupeEnModeEnseignantSeulsAjoutGroupeEtMotDePasse)
{
    classe_essai c;
    c.eleve(s("CP"), s("Léa"));
    gestion_eleves g(c.etat);
    g.ouvrir(c.etat.dossier_appli);
    // No current group is set in the state, so no pupil list is loaded, even though CP has a
    // pupil.
    EXPECT_TRUE(g.eleves().isEmpty());
    g.activer_mode_enseignant();
    const auto &v = g.visibles();
    // With no group chosen, teacher mode offers only adding a group and the password.
    EXPECT_TRUE(v.ajout_gr && v.mot_de_passe);
    EXPECT_FALSE(v.ajout || v.effac || v.effac_gr || v.resul_groupe);

    // Choosing a group shows the group's delete, results and add-pupil buttons; the pupil delete
    // button waits for a pupil to be chosen.
    g.choisir_groupe(s("CP"));
    EXPECT_TRUE(g.visibles().effac_gr && g.visibles().resul_groupe && g.visibles().ajout);
    EXPECT_FALSE(g.visibles().effac);
    g.choisir_eleve(s("Léa"));
    EXPECT_TRUE(g.visibles().effac);
    // `choisir_eleve` writes the choice through to the shared state, not only to the screen.
    EXPECT_EQ(c.etat.eleve_courant, s("Léa"));

    // Another group clicked hides the pupil's delete button and resets the pupil.
    g.choisir_groupe(s("CP"));
    EXPECT_FALSE(g.visibles().effac);
    EXPECT_EQ(c.etat.eleve_courant, Q);
    EXPECT_EQ(g.eleve_affiche(), Q);

    // Leaving teacher mode hides every teacher button, including `ajout_gr` and `mot_de_passe`.
    g.quitter_mode_enseignant();
    const auto &w = g.visibles();
    EXPECT_FALSE(w.ajout_gr || w.mot_de_passe || w.ajout || w.effac || w.effac_gr || w.resul_groupe);

    // In pupil mode, choosing shows no teacher button.
    g.choisir_groupe(s("CP"));
    g.choisir_eleve(s("Léa"));
    EXPECT_FALSE(g.visibles().effac || g.visibles().effac_gr || g.visibles().ajout);
}

TEST(GestionEleves, AjouterUnEleveEcritTrenteCompteursAZero)
{
    classe_essai c;
    c.groupe(s("CP"));
    c.etat.groupe_courant = s("CP");
    gestion_eleves g(c.etat);
    g.ouvrir(c.etat.dossier_appli);
    g.activer_mode_enseignant();
    // The name is stored with its surrounding blanks exactly as typed; it is not trimmed.
    EXPECT_TRUE(g.ajouter_eleve(s(" Léa Martin ")).isEmpty());
    EXPECT_TRUE(g.ajouter_eleve(s("Anna")).isEmpty());
    EXPECT_EQ(g.eleves(), (QStringList{s(" Léa Martin "), s("Anna")}));  // a leading blank sorts first
    EXPECT_EQ(c.etat.eleve_courant, Q);  // adding does not choose

    // Rereads the table so that `c.jeu` sees the rows the screen wrote after the class was built.
    c.jeu.rafraichir();
    ASSERT_TRUE(c.jeu.trouver_premier(critere_eleve(s("CP"), s(" Léa Martin "))));
    for (int n = 1; n <= champs_eleves::nb_cases; ++n) {
        // Counters are written as the integer 0 for each of the `nb_cases` exercises, not left
        // empty as in a group row.
        EXPECT_EQ(c.jeu.valeur(champs_eleves::exo(n)), QVariant(qlonglong(0))) << n;
        EXPECT_EQ(c.jeu.valeur(champs_eleves::freq(n)), QVariant(qlonglong(0))) << n;
    }
}

TEST(GestionEleves, AjouterUnGroupeNEcritQueSonNom)
{
    classe_essai c;
    gestion_eleves g(c.etat);
    g.ouvrir(c.etat.dossier_appli);
    g.activer_mode_enseignant();
    EXPECT_TRUE(g.ajouter_groupe(s("CM1")).isEmpty());
    EXPECT_TRUE(g.ajouter_groupe(s("CE2")).isEmpty());
    // `ajouter_groupe` leaves the current group at `Q`, as adding a pupil leaves the pupil
    // unchosen.
    EXPECT_EQ(g.groupes(), (QStringList{s("CM1"), s("CE2")}));  // appended, not sorted
    EXPECT_EQ(c.etat.groupe_courant, Q);

    c.jeu.rafraichir();
    ASSERT_TRUE(c.jeu.premier());
    EXPECT_EQ(c.jeu.valeur(champs_eleves::groupe).toString(), s("CM1"));
    // A group row has no pupil name and no counters at all, unlike a pupil row's zeros.
    EXPECT_FALSE(c.jeu.valeur(champs_eleves::eleve).isValid());
    for (int n = 1; n <= champs_eleves::nb_cases; ++n) {
        EXPECT_FALSE(c.jeu.valeur(champs_eleves::exo(n)).isValid()) << n;
        EXPECT_FALSE(c.jeu.valeur(champs_eleves::freq(n)).isValid()) << n;
    }
}

TEST(GestionEleves, NomsRefusesNeChangentRien)
{
    classe_essai c;
    c.eleve(s("CP"), s("Paul"));
    c.etat.groupe_courant = s("CP");
    gestion_eleves g(c.etat);
    g.ouvrir(c.etat.dossier_appli);
    g.activer_mode_enseignant();
    // A snapshot of every row, compared at the end to prove that no refused name wrote anything.
    const fiches avant = c.fiches();

    // An empty name returns an empty message and adds nothing. "paul" clashes with "Paul" because
    // the duplicate check ignores case. The last name has 26 + 5 = 31 letters, one over the limit.
    const struct { const char *nom, *message; } cas[] = {
        {"", ""},
        {"paul", "Existe déjà!"},
        {"l'ami", "Pas d'apostrophe SVP!"},
        {"abcdefghijklmnopqrstuvwxyzabcde", "Maximum 30 caractères SVP!"},
    };
    for (const auto &k : cas)
        EXPECT_EQ(g.ajouter_eleve(s(k.nom)), s(k.message)) << k.nom;
    // A slash in a pupil name, and a backslash in a group name below, are refused; only the
    // refusal is checked, not its wording.
    EXPECT_FALSE(g.ajouter_eleve(s("Paul/Zoé")).isEmpty());
    EXPECT_EQ(g.ajouter_groupe(s("cp")), s("Existe déjà!"));
    EXPECT_FALSE(g.ajouter_groupe(s("CE1\\CE2")).isEmpty());
    EXPECT_EQ(g.eleves(), QStringList{s("Paul")});
    EXPECT_EQ(g.groupes(), QStringList{s("CP")});
    EXPECT_EQ(c.fiches(), avant);
}

// Another PC adds "paul" after this screen read its list: adding "Paul" here
// is refused by the write itself, and the list then shows the other PC's pupil.
TEST(GestionEleves, DoublonAjouteAilleursRefuse)
{
    classe_essai c;
    c.groupe(s("CP"));
    c.etat.groupe_courant = s("CP");
    gestion_eleves g(c.etat);
    g.ouvrir(c.etat.dossier_appli);
    g.activer_mode_enseignant();
    {
        // This second connection is closed at the end of the block, before the screen acts, as on
        // a second PC.
        BaseEleves autre_pc;
        ASSERT_TRUE(autre_pc.ouvrir(c.etat.dossier_appli));
        ASSERT_TRUE(autre_pc.ajouter_eleve(s("CP"), s("paul")));
        ASSERT_TRUE(autre_pc.ajouter_groupe(s("CE1")));
    }
    // The screen's list does not yet hold "paul", so the refusal comes from the write itself.
    EXPECT_EQ(g.ajouter_eleve(s("Paul")), s("Existe déjà!"));
    // After the refusal the list is reloaded, so it shows the other PC's spelling.
    EXPECT_EQ(g.eleves(), QStringList{s("paul")});
    EXPECT_EQ(g.ajouter_groupe(s("ce1")), s("Existe déjà!"));
    EXPECT_EQ(g.groupes(), (QStringList{s("CP"), s("CE1")}));
    // Only one paul row exists, and the CE1 group row comes only from the other connection.
    EXPECT_EQ(c.fiches(), (fiches{P(s("CP"), QString()), P(s("CP"), s("paul")), P(s("CE1"), QString())}));
}

// The teacher of another Sorbel deletes pupils while this screen is open:
// the group clicked shows the pupils the table holds, and deleting the group
// deletes what is left of it, without a message.
TEST(GestionEleves, ElevesEffacesAilleurs)
{
    classe_essai c;
    c.groupe(s("CP"));
    c.eleve(s("CP"), s("Léa"));
    c.eleve(s("CP"), s("Tom"));
    c.eleve(s("CE1"), s("Zoé"));
    c.etat.groupe_courant = s("CP");
    gestion_eleves g(c.etat);
    ASSERT_TRUE(g.ouvrir(c.etat.dossier_appli).isEmpty());
    ASSERT_EQ(g.eleves(), (QStringList{s("Léa"), s("Tom")}));
    g.activer_mode_enseignant();
    {
        BaseEleves autre_sorbel;
        ASSERT_TRUE(autre_sorbel.ouvrir(c.etat.dossier_appli));
        ASSERT_TRUE(autre_sorbel.supprimer_eleve(s("CP"), s("Tom")));
    }
    // Choosing the group rereads its pupils, so Tom, deleted elsewhere, disappears.
    g.choisir_groupe(s("CP"));
    EXPECT_EQ(g.eleves(), QStringList{s("Léa")});
    g.choisir_eleve(s("Léa"));
    {
        BaseEleves autre_sorbel;
        ASSERT_TRUE(autre_sorbel.ouvrir(c.etat.dossier_appli));
        ASSERT_TRUE(autre_sorbel.supprimer_eleve(s("CP"), s("Léa")));
    }
    EXPECT_EQ(g.effacer_eleve(), QString());  // gone already: nothing to delete
    EXPECT_TRUE(g.eleves().isEmpty());
    // With no pupils left, deleting the group removes its remaining group row and reports nothing.
    EXPECT_EQ(g.effacer_groupe(), QString());
    EXPECT_EQ(c.fiches(), fiches{P(s("CE1"), s("Zoé"))});
}

TEST(GestionEleves, EffacerUnEleve)
{
    classe_essai c;
    c.eleve(s("CP"), s("Léa"));
    c.eleve(s("CP"), s("Tom"));
    c.eleve(s("CE1"), s("Léa"));
    c.etat.groupe_courant = s("CP");
    gestion_eleves g(c.etat);
    g.ouvrir(c.etat.dossier_appli);
    g.activer_mode_enseignant();
    g.choisir_eleve(s("Léa"));
    // Only the CP row for Léa goes; the CE1 pupil of the same name stays.
    EXPECT_TRUE(g.effacer_eleve().isEmpty());
    EXPECT_EQ(g.eleve_affiche(), Q);
    EXPECT_EQ(c.etat.eleve_courant, Q);
    EXPECT_FALSE(g.visibles().effac);
    EXPECT_EQ(g.eleves(), QStringList{s("Tom")});
    EXPECT_EQ(c.fiches(), (fiches{P(s("CP"), s("Tom")), P(s("CE1"), s("Léa"))}));
}

TEST(GestionEleves, EffacerUnGroupeEffaceToutesSesFichesEtLesNomsCourants)
{
    classe_essai c;
    c.groupe(s("CP"));
    c.eleve(s("CP"), s("Léa"));
    c.eleve(s("CE1"), s("Zoé"));
    c.eleve(s("CP"), s("Tom"));
    // Group deletion matches the name exactly, so rows under "cp" and "CP " must survive.
    c.eleve(s("cp"), s("Max"));   // another spelling, written by other means: kept
    c.eleve(s("CP "), s("Ali"));  // not the same name either
    c.etat.groupe_courant = s("CP");
    c.etat.eleve_courant = s("Tom");
    gestion_eleves g(c.etat);
    g.ouvrir(c.etat.dossier_appli);
    g.activer_mode_enseignant();
    g.choisir_groupe(s("CP"));
    EXPECT_TRUE(g.effacer_groupe().isEmpty());

    EXPECT_EQ(c.fiches(), (fiches{P(s("CE1"), s("Zoé")), P(s("cp"), s("Max")), P(s("CP "), s("Ali"))}));
    EXPECT_EQ(c.etat.groupe_courant, Q);
    EXPECT_EQ(c.etat.eleve_courant, Q);
    EXPECT_EQ(g.groupe_affiche(), Q);
    EXPECT_EQ(g.eleve_affiche(), Q);
    EXPECT_TRUE(g.eleves().isEmpty());
    // The surviving odd spellings stay as separate groups, in table order.
    EXPECT_EQ(g.groupes(), (QStringList{s("CE1"), s("cp"), s("CP ")}));
    const auto &v = g.visibles();
    // With the group gone, the buttons fall back to the no-group state of teacher mode.
    EXPECT_FALSE(v.ajout || v.effac || v.effac_gr || v.resul_groupe);
    EXPECT_TRUE(v.ajout_gr && v.mot_de_passe);
}

TEST(GestionEleves, UnEffacementDeGroupeEchoueLaisseLaListeCommeLaTable)
{
    classe_essai c;
    c.eleve(s("CP"), s("Léa"));
    c.eleve(s("CE1"), s("Zoé"));
    c.etat.groupe_courant = s("CP");
    c.etat.eleve_courant = s("Léa");
    gestion_eleves g(c.etat);
    g.ouvrir(c.etat.dossier_appli);
    g.activer_mode_enseignant();
    g.choisir_groupe(s("CP"));
    g.choisir_eleve(s("Léa"));

    // Another program holds the write lock past the wait.
    sqlite3 *autre = nullptr;
    // A raw SQLite handle on the same file stands for another program.
    sqlite3_open(QFile::encodeName(c.etat.dossier_appli + nom_base_eleves).constData(), &autre);
    // `BEGIN IMMEDIATE` takes the write lock and holds it, so the screen's delete cannot write
    // before its wait runs out and it returns a message.
    ASSERT_EQ(sqlite3_exec(autre, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(g.effacer_groupe().isEmpty());
    // Ending the transaction releases the lock before the table and the screen are checked.
    sqlite3_exec(autre, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(autre);

    EXPECT_EQ(c.fiches(), (fiches{P(s("CP"), s("Léa")), P(s("CE1"), s("Zoé"))}));
    EXPECT_EQ(g.groupes(), (QStringList{s("CP"), s("CE1")}));
    // A failed delete keeps the screen's selection and the shared state as they were, matching the
    // unchanged table.
    EXPECT_EQ(g.groupe_affiche(), s("CP"));
    EXPECT_EQ(g.eleves(), QStringList{s("Léa")});
    EXPECT_EQ(c.etat.groupe_courant, s("CP"));
    EXPECT_EQ(c.etat.eleve_courant, s("Léa"));
}

TEST(GestionEleves, TableVideEtBaseAbsente)
{
    classe_essai c;
    gestion_eleves g(c.etat);
    EXPECT_TRUE(g.ouvrir(c.etat.dossier_appli).isEmpty());
    EXPECT_TRUE(g.groupes().isEmpty());
    // The file disappears only after the first screen has opened, so the second `ouvrir` meets a
    // missing base and reports it with an error.
    QFile::remove(c.etat.dossier_appli + nom_base_eleves);
    gestion_eleves h(c.etat);
    EXPECT_FALSE(h.ouvrir(c.etat.dossier_appli).isEmpty());
    EXPECT_TRUE(h.groupes().isEmpty());
}

// Marks kept while another program held the file stay kept for the next write:
// the screen neither waits for the file nor writes them.
TEST(GestionEleves, NotesGardeesLaisseesALaProchaineEcriture)
{
    classe_essai c(s("CP"), {s("Léa")});
    // Leaves a pending entry for Léa's exercise 2 next to the base file, as if an earlier write
    // had found the file held.
    ASSERT_TRUE(mettre_en_attente(c.dossier.filePath(nom_base_eleves), {std::nullopt, s("CP"), s("Léa"), 2, 9, 1}));
    gestion_eleves g(c.etat);
    EXPECT_TRUE(g.ouvrir(c.etat.dossier_appli).isEmpty());
    ASSERT_TRUE(c.jeu.rafraichir());
    ASSERT_TRUE(c.jeu.trouver_premier(critere_eleve(s("CP"), s("Léa"))));
    // The table still holds 0 for exercise 2, so `ouvrir` neither applied the pending entry nor
    // waited to write it.
    EXPECT_EQ(c.jeu.valeur(champs_eleves::exo(2)).toLongLong(), 0);
}
