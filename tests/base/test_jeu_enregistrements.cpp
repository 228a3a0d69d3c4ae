/*
 * Tests the record set JeuEnregistrements against small SQLite files that helpers build: moving
 * and its bounds, pending values saved or dropped, adding, deleting, searching with Critere,
 * inserting at a place, size bounds, files that cannot be opened, and the upgrade of old files at
 * their first write. Each check on the file reads it back through a separate SQLite connection
 * (textes_du_livre, cles_du_livre, lignes_sql), so it sees what was stored rather than what the
 * set holds. Several tests open a second set or a raw connection on the same file to play another
 * program writing beside the set.
 */
#include "base_essai.h"
#include "dossier_protege.h"
#include "fichier_essai.h"

#include "base/champs_dico.h"
#include "base/connexion_sqlite.h"
#include "base/critere.h"
#include "base/description_tables.h"
#include "base/dico.h"
#include "base/eleves.h"
#include "base/image_enregistrement.h"
#include "base/livre.h"
#include "base/themes.h"
#include "champs_livre_essai.h"

#include <QFile>
#include <QBuffer>
#include <QImage>

#include <sqlite3.h>

#include <functional>

namespace {

using L = QStringList;

// Fixture holding a three-record book ("un", "deux", "trois") in the fixture's folder, with the
// set opened on its table and the first record current.
class JeuLivre : public DossierEtJeu
{
protected:
    void SetUp() override
    {
        // ASSERT ends SetUp at once, so no test runs against a file that could not be made.
        ASSERT_TRUE(dossier.isValid());
        chemin = creer_livre(dossier, QStringLiteral("livre.bib"), {"un", "deux", "trois"});
        // The set's own message is printed if the opening fails.
        ASSERT_TRUE(jeu.ouvrir(chemin, champs_livre::table)) << jeu.erreur().toStdString();
    }
    // Reads the current record's text; when no record is current the null value gives an empty
    // string.
    QString texte() const { return jeu.valeur(champs_livre::texte).toString(); }

    // Kept so checks can read the file on their own; InsertionAUnePlace also replaces it with a
    // fresh file for each case.
    QString chemin;
};

// debut and fin mean before the first and past the last record, not on them: both are false with
// "un" current and only become true after a move is refused.
TEST_F(JeuLivre, DeplacementsEtBornes)
{
    EXPECT_EQ(jeu.nombre(), 3);
    EXPECT_FALSE(jeu.debut());
    EXPECT_FALSE(jeu.fin());
    EXPECT_EQ(texte(), "un");

    EXPECT_TRUE(jeu.suivant());
    EXPECT_TRUE(jeu.suivant());
    EXPECT_EQ(texte(), "trois");
    EXPECT_FALSE(jeu.suivant());
    EXPECT_TRUE(jeu.fin());
    // Running off the end with suivant is not an error; only reading or moving with no current
    // record sets one.
    EXPECT_TRUE(jeu.erreur().isEmpty());
    EXPECT_TRUE(jeu.valeur(champs_livre::texte).isNull());
    EXPECT_FALSE(jeu.erreur().isEmpty());  // no current record
    EXPECT_FALSE(jeu.suivant());           // past the end: refused, not a crash
    EXPECT_FALSE(jeu.erreur().isEmpty());

    // From past the end, precedent lands on the last record, "trois".
    EXPECT_TRUE(jeu.precedent());
    EXPECT_EQ(texte(), "trois");
    EXPECT_TRUE(jeu.premier());
    EXPECT_FALSE(jeu.precedent());
    EXPECT_TRUE(jeu.debut());
    EXPECT_TRUE(jeu.dernier());
    EXPECT_EQ(texte(), "trois");
    // The fields come in table order, without the hidden key "ordre".
    EXPECT_EQ(jeu.champs(), L({"texte", "fichier image", "fichier wav"}));
}

// The add starts while "deux" is current; once saved, the set goes back to "deux" and the new
// record sits at the end.
TEST_F(JeuLivre, AjoutEnregistreParMiseAJourPuisRetourAuCourant)
{
    ASSERT_TRUE(jeu.suivant());
    ASSERT_TRUE(jeu.ajouter());
    EXPECT_TRUE(jeu.en_ajout());
    // A new record starts with every field null.
    EXPECT_TRUE(jeu.valeur(champs_livre::texte).isNull());  // empty fields
    ASSERT_TRUE(jeu.ecrire(champs_livre::texte, QStringLiteral("quatre")));
    ASSERT_TRUE(jeu.mettre_a_jour());
    EXPECT_FALSE(jeu.en_ajout());
    EXPECT_EQ(texte(), "deux");  // the record current before the add
    EXPECT_EQ(jeu.nombre(), 4);
    ASSERT_TRUE(jeu.dernier());
    EXPECT_EQ(texte(), "quatre");
    // The file itself holds the new text after the three old ones.
    EXPECT_EQ(textes_du_livre(chemin), L({"un", "deux", "trois", "quatre"}));
}

// A move saves the pending add, and it moves from the record current before the add ("un"), not
// from the new one.
TEST_F(JeuLivre, AjoutEnregistreParUnDeplacement)
{
    ASSERT_TRUE(jeu.ajouter());
    ASSERT_TRUE(jeu.ecrire(champs_livre::texte, QStringLiteral("quatre")));
    ASSERT_TRUE(jeu.suivant());  // saves, then moves on from "un"
    EXPECT_EQ(texte(), "deux");
    EXPECT_EQ(textes_du_livre(chemin), L({"un", "deux", "trois", "quatre"}));
}

// Refreshing and closing both drop an add in progress without writing it.
TEST_F(JeuLivre, AjoutAbandonneParRafraichissementEtFermeture)
{
    ASSERT_TRUE(jeu.ajouter());
    ASSERT_TRUE(jeu.ecrire(champs_livre::texte, QStringLiteral("perdu")));
    ASSERT_TRUE(jeu.rafraichir());
    EXPECT_EQ(jeu.nombre(), 3);
    // After a refresh the first record is current, showing its stored value.
    EXPECT_EQ(texte(), "un");  // not overwritten by the abandoned values

    ASSERT_TRUE(jeu.ajouter());
    ASSERT_TRUE(jeu.ecrire(champs_livre::texte, QStringLiteral("perdu aussi")));
    ASSERT_TRUE(jeu.fermer());
    EXPECT_EQ(textes_du_livre(chemin), L({"un", "deux", "trois"}));
}

// Pending values on an existing record stay in the set until a move, a refresh or a close writes
// them; until then the file keeps the old text.
TEST_F(JeuLivre, ValeurEcriteEnregistreeParDeplacementRafraichissementFermeture)
{
    ASSERT_TRUE(jeu.ecrire(champs_livre::texte, QStringLiteral("UN")));
    EXPECT_EQ(texte(), "UN");                         // the pending value shows at once
    EXPECT_EQ(textes_du_livre(chemin)[0], "un");      // not yet written
    ASSERT_TRUE(jeu.suivant());
    EXPECT_EQ(textes_du_livre(chemin)[0], "UN");

    ASSERT_TRUE(jeu.ecrire(champs_livre::texte, QStringLiteral("DEUX")));
    ASSERT_TRUE(jeu.rafraichir());
    // After the refresh the first record is current and shows "UN", saved by the earlier move.
    EXPECT_EQ(texte(), "UN");  // first record current after a refresh
    EXPECT_EQ(textes_du_livre(chemin)[1], "DEUX");

    ASSERT_TRUE(jeu.dernier());
    ASSERT_TRUE(jeu.ecrire(champs_livre::texte, QStringLiteral("TROIS")));
    ASSERT_TRUE(jeu.fermer());
    EXPECT_EQ(textes_du_livre(chemin), L({"UN", "DEUX", "TROIS"}));
}

// annuler drops the pending value, so the following move has nothing to write.
TEST_F(JeuLivre, AnnulerRenonceAuxValeurs)
{
    ASSERT_TRUE(jeu.ecrire(champs_livre::texte, QStringLiteral("oublié")));
    jeu.annuler();
    EXPECT_EQ(texte(), "un");
    ASSERT_TRUE(jeu.suivant());
    EXPECT_EQ(textes_du_livre(chemin)[0], "un");
}

// After a delete no record is current: reading fails with an error and the count drops from 3 to
// 2.
TEST_F(JeuLivre, SuppressionPuisDeplacement)
{
    ASSERT_TRUE(jeu.suivant());
    ASSERT_TRUE(jeu.supprimer());
    EXPECT_EQ(jeu.nombre(), 2);
    EXPECT_TRUE(jeu.valeur(champs_livre::texte).isNull());
    EXPECT_FALSE(jeu.erreur().isEmpty());
    // The move from the deleted "deux" lands on the record that followed it.
    ASSERT_TRUE(jeu.suivant());
    EXPECT_EQ(texte(), "trois");  // the record that followed

    // With "trois" deleted too, suivant is refused and reaches the end; precedent then finds "un",
    // the only record left.
    ASSERT_TRUE(jeu.supprimer());  // the last one
    EXPECT_FALSE(jeu.suivant());
    EXPECT_TRUE(jeu.fin());
    EXPECT_TRUE(jeu.precedent());
    EXPECT_EQ(texte(), "un");
    EXPECT_EQ(textes_du_livre(chemin), L({"un"}));
}

TEST_F(JeuLivre, NouvelEnregistrementToujoursDernier)
{
    // Deleting the last record must not let a new one take a place before others.
    ASSERT_TRUE(jeu.premier());
    // Deleting "un" and then "trois" leaves "deux" alone, the only survivor and no longer the
    // first key ever given.
    ASSERT_TRUE(jeu.supprimer());
    ASSERT_TRUE(jeu.dernier());
    ASSERT_TRUE(jeu.supprimer());
    // Each add is saved at once, and the expected list places both after "deux".
    for (const char *t : {"a", "b"}) {
        ASSERT_TRUE(jeu.ajouter());
        ASSERT_TRUE(jeu.ecrire(champs_livre::texte, QString::fromUtf8(t)));
        ASSERT_TRUE(jeu.mettre_a_jour());
    }
    EXPECT_EQ(textes_du_livre(chemin), L({"deux", "a", "b"}));
}

// Another set on the same file adds "quatre"; this set works from what it read, so the count and a
// search ignore that record until rafraichir reads the table again.
TEST_F(JeuLivre, AjoutsDUnAutreProgrammeVusApresRafraichissement)
{
    JeuEnregistrements autre;
    ASSERT_TRUE(autre.ouvrir(chemin, champs_livre::table));
    ASSERT_TRUE(autre.ajouter());
    ASSERT_TRUE(autre.ecrire(champs_livre::texte, QStringLiteral("quatre")));
    ASSERT_TRUE(autre.mettre_a_jour());

    EXPECT_EQ(jeu.nombre(), 3);
    // The search fails because "quatre" is not among the records this set read.
    EXPECT_FALSE(jeu.trouver_premier(Critere::egal(champs_livre::texte, QStringLiteral("quatre"))));
    ASSERT_TRUE(jeu.rafraichir());
    EXPECT_EQ(jeu.nombre(), 4);
    ASSERT_TRUE(jeu.dernier());
    EXPECT_EQ(texte(), "quatre");
}

// The other set deletes "un", the first record and so the current one of both sets.
TEST_F(JeuLivre, ValeurEcriteSurEnregistrementSupprimeParUnAutre)
{
    JeuEnregistrements autre;
    ASSERT_TRUE(autre.ouvrir(chemin, champs_livre::table));
    ASSERT_TRUE(autre.supprimer());
    ASSERT_TRUE(jeu.ecrire(champs_livre::texte, QStringLiteral("x")));
    // Saving over a record that is gone fails with an error, and nothing recreates it in the file.
    EXPECT_FALSE(jeu.mettre_a_jour());
    EXPECT_FALSE(jeu.erreur().isEmpty());
    EXPECT_EQ(textes_du_livre(chemin), L({"deux", "trois"}));
}

// A missed search keeps the current record and sets sans_correspondance without an error.
TEST_F(JeuLivre, RechercheManqueeGardeLeCourant)
{
    ASSERT_TRUE(jeu.suivant());
    EXPECT_FALSE(jeu.trouver_premier(Critere::egal(champs_livre::texte, QStringLiteral("cinq"))));
    EXPECT_TRUE(jeu.sans_correspondance());
    EXPECT_TRUE(jeu.erreur().isEmpty());
    EXPECT_EQ(texte(), "deux");

    // With the * pattern, trouver_premier searches from the first record whatever is current: "un"
    // and "deux" have no "o", so "trois" is found.
    EXPECT_TRUE(jeu.trouver_premier(Critere::comme(champs_livre::texte, QStringLiteral("*o*"))));
    EXPECT_FALSE(jeu.sans_correspondance());
    EXPECT_EQ(texte(), "trois");
    // Nothing after "trois" matches, so the search fails and "trois" stays current.
    EXPECT_FALSE(jeu.trouver_suivant(Critere::comme(champs_livre::texte, QStringLiteral("*o*"))));
    EXPECT_EQ(texte(), "trois");
}

// The walk checks that each find reads the records ahead as they stand in the file, although the
// set was read before the other program wrote.
TEST_F(JeuLivre, RechercheSuivanteVoitLesChangementsDesAutres)
{
    const Critere avec_o = Critere::comme(champs_livre::texte, QStringLiteral("*o*"));
    // remplir adds records 4 and 5 outside the set; the refresh then takes them into it.
    remplir(chemin, champs_livre::table, {{{champs_livre::texte, "quatre-vingt-onze"}}, {{champs_livre::texte, "cinq"}}});
    ASSERT_TRUE(jeu.rafraichir());
    ASSERT_TRUE(jeu.trouver_premier(avec_o));
    EXPECT_EQ(texte(), "trois");
    JeuEnregistrements autre;
    ASSERT_TRUE(autre.ouvrir(chemin, champs_livre::table));
    ASSERT_TRUE(autre.dernier());
    ASSERT_TRUE(autre.ecrire(champs_livre::texte, QStringLiteral("onze")));
    ASSERT_TRUE(autre.mettre_a_jour());
    // From "trois" the next match is record 4, "quatre-vingt-onze"; record 5 now holds "onze".
    ASSERT_TRUE(jeu.trouver_suivant(avec_o));
    EXPECT_EQ(texte(), "quatre-vingt-onze");

    // Between two finds of one walk, another program changes the records ahead.
    ASSERT_TRUE(autre.precedent());
    ASSERT_TRUE(autre.ecrire(champs_livre::texte, QStringLiteral("quatre-vingt-dix")));
    ASSERT_TRUE(autre.mettre_a_jour());
    // Record 4 no longer has an "o", and record 5 was "cinq" when the set was read, yet its stored
    // "onze" is what matches.
    ASSERT_TRUE(jeu.trouver_suivant(avec_o));
    EXPECT_EQ(texte(), "onze");
    // autre writes "dix" on record 4 and saves it by moving to record 5.
    ASSERT_TRUE(autre.ecrire(champs_livre::texte, QStringLiteral("dix")));
    ASSERT_TRUE(autre.suivant());
    ASSERT_TRUE(jeu.premier());
    // From "un": "deux" does not match, "trois" does; then "dix" is skipped and "onze" is found.
    ASSERT_TRUE(jeu.trouver_suivant(avec_o));
    EXPECT_EQ(texte(), "trois");
    ASSERT_TRUE(jeu.trouver_suivant(avec_o));
    EXPECT_EQ(texte(), "onze");
    ASSERT_TRUE(autre.dernier());
    // Deleting record 5 leaves no match after "trois", so the second find fails and "trois" stays
    // current.
    ASSERT_TRUE(autre.supprimer());
    ASSERT_TRUE(jeu.premier());
    ASSERT_TRUE(jeu.trouver_suivant(avec_o));
    EXPECT_FALSE(jeu.trouver_suivant(avec_o));
    EXPECT_EQ(texte(), "trois");
}

// valeurs_correspondantes saves the pending value first, then returns the matching values in one
// read, limited to the records of the set: "onze", added after the set was read, is not among
// them.
TEST_F(JeuLivre, ValeursDUnChampEnUneLecture)
{
    const Critere avec_o = Critere::comme(champs_livre::texte, QStringLiteral("*o*"));
    ASSERT_TRUE(jeu.suivant());
    ASSERT_TRUE(jeu.ecrire(champs_livre::texte, QStringLiteral("deux ou")));  // pending: saved first
    remplir(chemin, champs_livre::table, {{{champs_livre::texte, "onze"}}});   // added since the set was read
    EXPECT_EQ(jeu.valeurs_correspondantes(avec_o, champs_livre::texte), (QVariantList{"deux ou", "trois"}));
    // The current record is unchanged by the read.
    EXPECT_EQ(texte(), "deux ou");
    // The third argument caps how many values come back: 1 gives the first match, 0 gives none.
    EXPECT_EQ(jeu.valeurs_correspondantes(avec_o, champs_livre::texte, 1), (QVariantList{"deux ou"}));
    EXPECT_EQ(jeu.valeurs_correspondantes(avec_o, champs_livre::texte, 0), QVariantList());
    EXPECT_EQ(jeu.valeurs_correspondantes(Critere::egal(champs_livre::texte, QStringLiteral("cinq")), champs_livre::texte),
              QVariantList());
    // A field the table lacks gives a result that tests false and sets an error, as does the
    // malformed pattern below.
    EXPECT_FALSE(jeu.valeurs_correspondantes(avec_o, QStringLiteral("titre")));
    EXPECT_FALSE(jeu.erreur().isEmpty());
    EXPECT_FALSE(jeu.valeurs_correspondantes(Critere::comme(champs_livre::texte, QStringLiteral("[a")), champs_livre::texte));
}

// Every key of a table, in order.
std::vector<qint64> cles_du_livre(const QString &chemin)
{
    // Reads every key of the textes table in ascending order through a connection of its own; it
    // returns an empty list if the opening or the prepare fails.
    std::vector<qint64> cles;
    sqlite3 *base = ouvrir_connexion(chemin, true, nullptr);
    sqlite3_stmt *r = nullptr;
    if (base && sqlite3_prepare_v2(base, "SELECT ordre FROM textes ORDER BY ordre", -1, &r, nullptr) == SQLITE_OK)
        while (sqlite3_step(r) == SQLITE_ROW)
            cles.push_back(sqlite3_column_int64(r, 0));
    // sqlite3_finalize accepts a null statement, so it runs even when the prepare failed.
    sqlite3_finalize(r);
    fermer_connexion(base);
    return cles;
}

// A record put at a place of the table as it now stands (another program's
// record counted): at place 1 under a key of its own below the first; past
// the end, last. Every other record keeps its key and its values. The new
// record is current, its other fields empty.
TEST_F(JeuLivre, InsertionAUnePlace)
{
    // Each case gives a 1-based place and the expected order across the four records; 0 and 1 both
    // put the new record first, 5 is one past the end and 9 well past it, and both append.
    const struct {
        int rang;
        L attendus;
    } cas[] = {
        {1, {"x", "un", "deux", "trois", "quatre"}}, {0, {"x", "un", "deux", "trois", "quatre"}},
        {3, {"un", "deux", "x", "trois", "quatre"}}, {5, {"un", "deux", "trois", "quatre", "x"}},
        {9, {"un", "deux", "trois", "quatre", "x"}},
    };
    // Each case starts from a fresh file, so no case sees another's insert; the set is closed
    // first so the file can be removed.
    for (const auto &c : cas) {
        jeu.fermer();
        QFile::remove(chemin);
        chemin = creer_livre(dossier, QStringLiteral("livre.bib"), {"un", "deux", "trois"});
        ASSERT_TRUE(jeu.ouvrir(chemin, champs_livre::table));
        // "un" gets an image name so the later checks can show that its values are kept and the
        // new record's other fields are empty.
        ASSERT_TRUE(jeu.ecrire(champs_livre::fichier_image, QStringLiteral("un.jpg")));
        ASSERT_TRUE(jeu.mettre_a_jour());
        // "quatre" is written outside the set, yet it still counts as a place: the set holds 5
        // records after the insert.
        remplir(chemin, champs_livre::table, {QVariantMap{{champs_livre::texte, QStringLiteral("quatre")}}});
        // Keys before the insert, compared after it when the new record goes first.
        const std::vector<qint64> avant = cles_du_livre(chemin);
        ASSERT_TRUE(jeu.inserer_a_la_place(c.rang, {{champs_livre::texte, QStringLiteral("x")}}))
            << jeu.erreur().toStdString();
        EXPECT_EQ(textes_du_livre(chemin), c.attendus) << c.rang;
        // At place 0 or 1 the new key lies below the old first key, and dropping it from the list
        // leaves exactly the keys from before.
        if (c.rang <= 1) {
            std::vector<qint64> apres = cles_du_livre(chemin);
            ASSERT_EQ(apres.size(), avant.size() + 1);
            EXPECT_LT(apres.front(), avant.front());
            apres.erase(apres.begin());
            EXPECT_EQ(apres, avant) << "every other record keeps its key";
        }
        EXPECT_EQ(jeu.nombre(), 5);
        EXPECT_EQ(texte(), "x");
        // rang_courant is 1-based: for place 3, "x" is at index 2 of the expected list, so it is
        // rank 3.
        EXPECT_EQ(jeu.rang_courant(), c.attendus.indexOf("x") + 1);
        EXPECT_FALSE(jeu.valeur(champs_livre::fichier_image).isValid()) << c.rang;
        ASSERT_TRUE(aller_au_rang(jeu, c.attendus.indexOf("un") + 1));
        EXPECT_EQ(jeu.valeur(champs_livre::fichier_image).toString(), "un.jpg") << c.rang;
    }
}

// A value past the bound the set was opened with is refused by every write,
// before anything is written: the write fails with its cause, and the file
// holds what it held (never a NULL in place of the value). The bound on a
// value written lies below the engine's own on a record, so that the set's
// own check is what refuses a text between the two; a text is counted in
// the bytes it is stored as, not in letters.
TEST(JeuEnregistrements, ValeurAuDelaDeLaBorneRefusee)
{
    // borne is passed to ouvrir as the engine's bound and ecrite as the bound on a written value,
    // 512 below it: 4096 and 3584.
    constexpr int borne = 4096;
    constexpr int ecrite = borne - 512;
    // First 3585 plain letters, one past ecrite; then 1793 "é", a count within ecrite but 3586
    // bytes as UTF-8; then 4097 letters, past both bounds.
    const struct {
        const char *nom;
        QString texte;
    } valeurs[] = {
        {"au-delà de la borne d'une valeur écrite", QString(ecrite + 1, u'x')},
        {"lettres de deux octets, leur nombre dans la borne", QString(ecrite / 2 + 1, u'é')},
        {"au-delà de la borne du moteur", QString(borne + 1, u'x')},
    };
    for (const auto &v : valeurs) {
        const QString &longue = v.texte;
        const QList<QPair<QString, QVariant>> champs{{champs_livre::texte, longue}};
        // Every path by which the set writes a value, each expected to refuse the long text before
        // writing anything.
        const struct {
            const char *nom;
            std::function<bool(JeuEnregistrements &)> ecriture;
        } cas[] = {
            {"modification", [&](JeuEnregistrements &j) { return j.ecrire(champs_livre::texte, longue) && j.mettre_a_jour(); }},
            {"modification gardée", [&](JeuEnregistrements &j) { return j.ecrire(champs_livre::texte, longue) && j.ecraser(); }},
            {"ajout", [&](JeuEnregistrements &j) { return j.ajouter() && j.ecrire(champs_livre::texte, longue) && j.mettre_a_jour(); }},
            {"ajout en lot", [&](JeuEnregistrements &j) { return j.ajouter_lot({{{champs_livre::texte, longue}}}); }},
            {"ajout sans doublon", [&](JeuEnregistrements &j) {
                 bool existait = false;
                 return j.ajouter_si_absent(champs, Critere::egal(champs_livre::texte, longue), &existait);
             }},
            {"partout", [&](JeuEnregistrements &j) { return j.ecrire_partout(champs_livre::texte, longue); }},
            {"insertion", [&](JeuEnregistrements &j) { return j.inserer_apres(*j.cle_courante(), champs); }},
            {"à la place 1", [&](JeuEnregistrements &j) { return j.inserer_a_la_place(1, champs); }},
            {"à la place 2", [&](JeuEnregistrements &j) { return j.inserer_a_la_place(2, champs); }},
        };
        // Each path gets its own folder and file, so a write that slipped through in one case
        // cannot affect the next.
        for (const auto &c : cas) {
            SCOPED_TRACE(std::string(v.nom) + ", " + c.nom);
            QTemporaryDir dossier;
            const QString chemin = creer_livre(dossier, QStringLiteral("l.bib"), {"un", "deux"});
            JeuEnregistrements jeu;
            // The set is opened with the text field and both bounds, which is what makes it check
            // lengths itself.
            ASSERT_TRUE(jeu.ouvrir(chemin, champs_livre::table, {{champs_livre::texte}, borne, ecrite}))
                << jeu.erreur().toStdString();
            EXPECT_FALSE(c.ecriture(jeu));
            // trop_grande tells this refusal apart from other failures.
            EXPECT_TRUE(jeu.trop_grande());
            EXPECT_EQ(jeu.erreur(), QStringLiteral("Une valeur est trop grande pour le fichier « l.bib » : elle n'a "
                                                   "été ni lue ni écrite."));
            EXPECT_EQ(textes_du_livre(chemin), L({"un", "deux"}));
            // A value at the bound is written.
            jeu.annuler();
            ASSERT_TRUE(jeu.premier());
            ASSERT_TRUE(jeu.ecrire(champs_livre::texte, QString(ecrite, u'y')));
            EXPECT_TRUE(jeu.mettre_a_jour()) << jeu.erreur().toStdString();
            EXPECT_FALSE(jeu.trop_grande());
            EXPECT_EQ(textes_du_livre(chemin), L({QString(ecrite, u'y'), "deux"}));
        }
    }
}

TEST_F(JeuLivre, ChampInconnuEtMotifIncorrect)
{
    // A field the table lacks is refused with an error.
    EXPECT_FALSE(jeu.ecrire(QStringLiteral("titre"), QStringLiteral("x")));
    EXPECT_FALSE(jeu.erreur().isEmpty());
    // Criteria are checked against the fields, so the hidden key is refused as well.
    EXPECT_FALSE(jeu.trouver_premier(Critere::egal(QStringLiteral("ordre"), 1)));  // the hidden key is no field
    EXPECT_FALSE(jeu.erreur().isEmpty());

    ASSERT_TRUE(jeu.suivant());
    // A malformed pattern fails with an error and leaves "deux" current.
    EXPECT_FALSE(jeu.trouver_premier(Critere::comme(champs_livre::texte, QStringLiteral("[a"))));
    EXPECT_FALSE(jeu.erreur().isEmpty());
    EXPECT_EQ(texte(), "deux");
}

// With no records, debut and fin are both true and premier, dernier and supprimer fail without a
// current record; the missed search sets sans_correspondance with no error.
TEST(JeuEnregistrements, TableVide)
{
    QTemporaryDir dossier;
    const QString chemin = creer_livre(dossier, QStringLiteral("vide.bib"), {});
    JeuEnregistrements jeu;
    ASSERT_TRUE(jeu.ouvrir(chemin, champs_livre::table));
    EXPECT_EQ(jeu.nombre(), 0);
    EXPECT_TRUE(jeu.debut());
    EXPECT_TRUE(jeu.fin());
    EXPECT_FALSE(jeu.premier());
    EXPECT_FALSE(jeu.dernier());
    EXPECT_TRUE(jeu.erreur().isEmpty());
    EXPECT_FALSE(jeu.trouver_premier(Critere::non_vide(champs_livre::texte)));
    EXPECT_TRUE(jeu.sans_correspondance());
    EXPECT_FALSE(jeu.supprimer());
    // A record put at place 1 of an empty table is its only one.
    ASSERT_TRUE(jeu.inserer_a_la_place(1, {{champs_livre::texte, QStringLiteral("seule")}})) << jeu.erreur().toStdString();
    // The only record is rank 1 and current.
    EXPECT_EQ(jeu.rang_courant(), 1);
    EXPECT_EQ(textes_du_livre(chemin), QStringList{"seule"});
}

// Criteria over a small dictionary, as the programs use them.
class CriteresDico : public DossierEtJeu
{
protected:
    // Builds a dictionary file and fills seven words, in that key order, that the criteria below
    // tell apart; most carry the same 4x4 PNG as their icon.
    void SetUp() override
    {
        chemin = dossier.filePath(QStringLiteral("DICO.MDB"));
        ASSERT_TRUE(creer_base(chemin, SorteBase::dico));
        const QByteArray image = octets_png(QImage(4, 4, QImage::Format_ARGB32));
        using namespace champs_dico;
        remplir(chemin, table, {
            {{mot, "l'arbre"}, {theme, "/nature/"}, {categorie, 2}, {icone_integree, image}},
            {{mot, "école"}, {theme, "/école/"}, {categorie, 0}, {icone_integree, image}},
            {{mot, "chat"}, {theme, "/animaux//maison/"}, {categorie, 5}, {icone_integree, image}},
            {{mot, "chien"}, {theme, "/animaux/"}, {categorie, 1}, {icone_integree, image}, {mot_marque, "O"}},
            {{mot, "Chat"}, {theme, "/animaux/"}, {mot_marque, "O"}, {fichier_son_associe, "chat.wav"}},
            {{mot, "vide"}, {icone_integree, QByteArray()}, {fichier_son_associe, ""}, {mot_marque, "O"}},
            {{mot, "aujourd'hui"}, {categorie, 3}},
        });
        ASSERT_TRUE(jeu.ouvrir(chemin, table));
    }

    // Lists the word of each match by walking trouver_premier then trouver_suivant; the walk stops
    // at the first failed find, which keeps the current record, and a search error fails the test.
    QStringList mots(const Critere &c)
    {
        QStringList resultat;
        for (bool ok = jeu.trouver_premier(c); ok; ok = jeu.trouver_suivant(c))
            resultat << jeu.valeur(champs_dico::mot).toString();
        EXPECT_TRUE(jeu.erreur().isEmpty()) << jeu.erreur().toStdString();
        return resultat;
    }

    QString chemin;
};

TEST_F(CriteresDico, Tableau)
{
    using namespace champs_dico;
    const QByteArray rien;
    // Expected words come in table order. egal ignores case, accented capitals included ("ÉCOLE"
    // finds "école"), but not accents ("ecole" finds nothing). non_vide and sans_valeur treat an
    // empty text or blob like null, and egal with a null or empty string matches both; non_nul
    // counts the empty text of "vide" as a value. au_moins 2 keeps categories 2, 5 and 3. An empty
    // et matches all seven, an empty ou none.
    const struct { const char *nom; Critere critere; QStringList attendu; } cas[] = {
        {"apostrophe", Critere::egal(mot, "L'ARBRE"), {"l'arbre"}},
        {"apostrophe intérieure", Critere::egal(mot, "aujourd'hui"), {"aujourd'hui"}},
        {"majuscule accentuée", Critere::egal(mot, "ÉCOLE"), {"école"}},
        {"accent compte", Critere::egal(mot, "ecole"), {}},
        {"casse ignorée, ordre de la table", Critere::egal(mot, "CHAT"), {"chat", "Chat"}},
        {"thème LIKE", Critere::comme(theme, "*/animaux/*"), {"chat", "chien", "Chat"}},
        {"thème entier", Critere::egal(theme, "/animaux/"), {"chien", "Chat"}},
        {"LIKE avec apostrophe", Critere::comme(mot, "*'*"), {"l'arbre", "aujourd'hui"}},
        {"non vide (image)", Critere::non_vide(icone_integree), {"l'arbre", "école", "chat", "chien"}},
        {"non vide (texte vide)", Critere::non_vide(fichier_son_associe), {"Chat"}},
        {"au moins", Critere::au_moins(categorie, 2), {"l'arbre", "chat", "aujourd'hui"}},
        {"et", Critere::et({Critere::non_vide(icone_integree), Critere::au_moins(categorie, 1)}),
         {"l'arbre", "chat", "chien"}},
        {"ou", Critere::et({Critere::egal(mot_marque, "o"),
                            Critere::ou({Critere::non_vide(icone_integree), Critere::non_vide(fichier_son_associe)})}),
         {"chien", "Chat"}},
        {"nombre égal", Critere::egal(categorie, 5), {"chat"}},
        {"champ nul", Critere::egal(categorie, QVariant()), {"Chat", "vide"}},
        // Null and empty are both "no value", whichever way the caller asks.
        {"sans valeur", Critere::sans_valeur(fichier_son_associe),
         {"l'arbre", "école", "chat", "chien", "vide", "aujourd'hui"}},
        {"égal texte nul", Critere::egal(fichier_son_associe, QString()),
         {"l'arbre", "école", "chat", "chien", "vide", "aujourd'hui"}},
        {"égal texte vide", Critere::egal(fichier_son_associe, QStringLiteral("")),
         {"l'arbre", "école", "chat", "chien", "vide", "aujourd'hui"}},
        {"non nul (le vide compte)", Critere::non_nul(fichier_son_associe), {"Chat", "vide"}},
        {"non nul (image)", Critere::non_nul(icone_integree), {"l'arbre", "école", "chat", "chien"}},
        {"et vide", Critere::et({}), {"l'arbre", "école", "chat", "chien", "Chat", "vide", "aujourd'hui"}},
        {"ou vide", Critere::ou({}), {}},
    };
    // Each case name is printed beside a failing comparison.
    for (const auto &c : cas)
        EXPECT_EQ(mots(c.critere), c.attendu) << c.nom;
}

// trouver_suivant starts after the current record: from the last there is nothing, and from
// "chat", itself a match, it goes on to "chien".
TEST_F(CriteresDico, RechercheSuivanteDepuisLeCourant)
{
    const Critere animaux = Critere::comme(champs_dico::theme, QStringLiteral("*/animaux/*"));
    ASSERT_TRUE(jeu.dernier());
    EXPECT_FALSE(jeu.trouver_suivant(animaux));
    ASSERT_TRUE(jeu.premier());
    ASSERT_TRUE(jeu.suivant());
    ASSERT_TRUE(jeu.suivant());  // "chat" is current: the next match is after it
    ASSERT_TRUE(jeu.trouver_suivant(animaux));
    EXPECT_EQ(jeu.valeur(champs_dico::mot).toString(), "chien");
}

TEST_F(CriteresDico, ImagesDansUnEnregistrement)
{
    using namespace champs_dico;
    ASSERT_TRUE(jeu.trouver_premier(Critere::egal(mot, QStringLiteral("chat"))));
    // lire_image decodes the stored icon of "chat" back to its 4x4 size.
    EXPECT_EQ(lire_image(jeu, icone_integree).size(), QSize(4, 4));

    QString erreur;
    // Bytes that are no picture are refused with a message, and the record keeps its icon.
    EXPECT_FALSE(ecrire_image(jeu, icone_integree, QByteArray("pas une image"), &erreur));
    EXPECT_FALSE(erreur.isEmpty());
    // Writing empty bytes clears the icon; once saved, it reads as a null image and non_vide no
    // longer matches "chat".
    ASSERT_TRUE(ecrire_image(jeu, icone_integree, {}));
    ASSERT_TRUE(jeu.mettre_a_jour());
    EXPECT_TRUE(lire_image(jeu, icone_integree).isNull());
    EXPECT_FALSE(mots(Critere::non_vide(icone_integree)).contains(QStringLiteral("chat")));
}

// Each kind of picture a record may hold, read whole; bytes that only begin as
// a picture are none.
TEST(ImagesEnregistrees, ChaqueSorteDeFichier)
{
    // Encodes one red picture of each given size into bytes of the given format through a QBuffer.
    auto fichier = [](const char *format, const QList<QSize> &tailles) {
        QByteArray octets;
        QBuffer tampon(&octets);
        tampon.open(QIODevice::WriteOnly);
        for (const QSize &t : tailles) {
            QImage image(t, QImage::Format_ARGB32);
            image.fill(Qt::red);
            image.save(&tampon, format);
        }
        return octets;
    };
    // The smallest GIF: one pixel (no GIF writer here).
    const QByteArray gif("GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00\x00\x00"
                         "\x00,\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02D\x01\x00;", 43);
    const struct { const char *nom; QByteArray octets; QSize taille; } cas[] = {
        {"png", fichier("PNG", {QSize(5, 3)}), QSize(5, 3)},
        {"jpeg", fichier("JPEG", {QSize(8, 6)}), QSize(8, 6)},
        {"bmp", fichier("BMP", {QSize(7, 2)}), QSize(7, 2)},
        {"gif", gif, QSize(1, 1)},
        {"ico", fichier("ICO", {QSize(16, 16)}), QSize(16, 16)},
        {"début de png", fichier("PNG", {QSize(5, 3)}).left(20), QSize(0, 0)},
        {"début de gif", gif.left(10), QSize(0, 0)},
        {"signature seule", QByteArray("\xff\xd8\xff"), QSize(0, 0)},
    };
    // Whole files decode to their size; a cut-off file or a bare signature decodes to a null
    // image, whose size is 0 by 0.
    for (const auto &c : cas)
        EXPECT_EQ(decoder_image(c.octets).size(), c.taille) << c.nom;
}

// Files a program may meet in place of a database: an error, never a crash,
// never a new file, never an empty set.
TEST(JeuEnregistrements, FichiersQuiNeSontPasNosBases)
{
    QTemporaryDir dossier;
    // Writes the bytes into a file of the temporary folder and returns its path.
    auto ecrire_fichier = [&](const char *nom, const QByteArray &octets) {
        QFile f(dossier.filePath(QString::fromUtf8(nom)));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
        return f.fileName();
    };
    // 2048 zero bytes whose first 19 bytes are replaced by the header the test puts there, so the
    // error must name Access.
    QByteArray access(2048, '\0');
    access.replace(0, 19, QByteArray("\x00\x01\x00\x00Standard Jet DB", 19));
    const struct { const char *nom; QString chemin; const char *dans_le_message; } cas[] = {
        {"absent", dossier.filePath(QStringLiteral("absent.bib")), "introuvable"},
        {"dossier", dossier.path(), "introuvable"},
        {"vide", ecrire_fichier("vide.bib", {}), "pas une base"},
        {"texte", ecrire_fichier("texte.bib", QByteArray("Il était une fois\r\n").repeated(200)), "pas une base"},
        {"ancienne base Access", ecrire_fichier("ancien.bib", access), "Access"},
    };
    // After each failed open, every later call on the set also fails or reads null, with an error
    // and no crash.
    for (const auto &c : cas) {
        JeuEnregistrements jeu;
        EXPECT_FALSE(jeu.ouvrir(c.chemin, champs_livre::table)) << c.nom;
        EXPECT_TRUE(jeu.erreur().contains(QString::fromUtf8(c.dans_le_message))) << c.nom << ": "
                                                                                 << jeu.erreur().toStdString();
        EXPECT_FALSE(jeu.est_ouvert());
        EXPECT_FALSE(jeu.premier());
        EXPECT_FALSE(jeu.erreur().isEmpty());
        EXPECT_FALSE(jeu.ajouter());
        EXPECT_TRUE(jeu.valeur(champs_livre::texte).isNull());
    }
    // Opening the absent path did not create a file there.
    EXPECT_FALSE(QFile::exists(dossier.filePath(QStringLiteral("absent.bib"))));
}

// A file cut short (a copy that stopped, a full disk) is reported as damaged
// when it is opened, never read as a book without text or a class without groups.
TEST(JeuEnregistrements, FichierTronqueSignaleALOuverture)
{
    QTemporaryDir dossier;
    // 40 texts of 40 repeated sentences make a file well past 16 pages of 4096 bytes.
    const QString chemin = creer_livre(dossier, QStringLiteral("Long.bib"),
                                       QStringList(40, QStringLiteral("Il était une fois un chat. ").repeated(40)));
    const qint64 taille = QFileInfo(chemin).size();
    ASSERT_GT(taille, 16 * 4096);
    // The cuts keep half the file, its first 4096 bytes, or all but one byte; each must be
    // reported as damaged when opened.
    for (const qint64 garde : {taille / 2, qint64(4096), taille - 1}) {
        // QFile::copy does not overwrite an existing file, so the copy from the previous cut is
        // removed first.
        QFile::remove(chemin + QStringLiteral(".copie"));
        ASSERT_TRUE(QFile::copy(chemin, chemin + QStringLiteral(".copie")));
        QFile copie(chemin + QStringLiteral(".copie"));
        ASSERT_TRUE(copie.resize(garde));
        JeuEnregistrements jeu;
        EXPECT_FALSE(jeu.ouvrir(copie.fileName(), champs_livre::table)) << garde;
        EXPECT_TRUE(jeu.erreur().contains(QStringLiteral("endommagé"))) << garde << jeu.erreur().toStdString();
    }
    // Only the copies were cut; the original still opens with all 40 texts.
    EXPECT_EQ(textes_du_livre(chemin).size(), 40) << "the whole file still opens";
}

TEST(JeuEnregistrements, TableAbsente)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("DICO.MDB"));
    // A dictionary file has no textes table, and the error must name the table.
    ASSERT_TRUE(creer_base(chemin, SorteBase::dico));
    JeuEnregistrements jeu;
    EXPECT_FALSE(jeu.ouvrir(chemin, champs_livre::table));
    EXPECT_TRUE(jeu.erreur().contains(QStringLiteral("textes"))) << jeu.erreur().toStdString();
}

TEST(JeuEnregistrements, NomDeFichierSansEgardALaCasse)
{
    QTemporaryDir dossier;
    creer_livre(dossier, QStringLiteral("ELEVES.bib"), {"x"});
    JeuEnregistrements jeu;
    // The file is found whatever the letter case, and chemin reports the name as it is on disk.
    ASSERT_TRUE(jeu.ouvrir(dossier.filePath(QStringLiteral("Eleves.BIB")), champs_livre::table))
        << jeu.erreur().toStdString();
    EXPECT_TRUE(jeu.chemin().endsWith(QStringLiteral("/ELEVES.bib")));
}

TEST(JeuEnregistrements, VerrouTenuAuDelaDuDelai)
{
    QTemporaryDir dossier;
    const QString chemin = creer_livre(dossier, QStringLiteral("livre.bib"), {"un"});
    sqlite3 *autre = ouvrir_connexion(chemin, false, nullptr);
    ASSERT_NE(autre, nullptr);
    // A raw connection holds an exclusive transaction, so the set cannot read the file.
    ASSERT_EQ(sqlite3_exec(autre, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    JeuEnregistrements jeu;
    // The open gives up with "occupé" in its message; once the other transaction is rolled back
    // and closed, opening again succeeds.
    EXPECT_FALSE(jeu.ouvrir(chemin, champs_livre::table));
    EXPECT_TRUE(jeu.erreur().contains(QStringLiteral("occupé"))) << jeu.erreur().toStdString();

    sqlite3_exec(autre, "ROLLBACK", nullptr, nullptr, nullptr);
    fermer_connexion(autre);
    EXPECT_TRUE(jeu.ouvrir(chemin, champs_livre::table));
}

} // namespace

namespace {

// Runs a query read-only and returns each row as its columns joined by "|"; a NULL column comes
// out as an empty string, and a failed prepare gives an empty list.
QStringList lignes_sql(const QString &chemin, const char *sql)
{
    sqlite3 *base = nullptr;
    QStringList lignes;
    sqlite3_open_v2(QFile::encodeName(chemin).constData(), &base, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt *r = nullptr;
    if (sqlite3_prepare_v2(base, sql, -1, &r, nullptr) == SQLITE_OK)
        while (sqlite3_step(r) == SQLITE_ROW) {
            QStringList colonnes;
            for (int i = 0; i < sqlite3_column_count(r); ++i)
                colonnes << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(r, i)));
            lignes << colonnes.join(u'|');
        }
    sqlite3_finalize(r);
    sqlite3_close(base);
    return lignes;
}

} // namespace

// Files made before keys were never given twice: left as they are by an
// opening, changed in place at the first write with every record, key and
// index kept, and a key freed by a deletion is not given again.
TEST(JeuEnregistrements, AncienFichierMisANiveauSansReemploiDesCles)
{
    // An old dictionary whose key has no AUTOINCREMENT, with keys 2, 7 and 9 and an index on mot.
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("DICO.MDB"));
    {
        sqlite3 *base = nullptr;
        ASSERT_EQ(sqlite3_open(QFile::encodeName(chemin).constData(), &base), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(base,
                               "CREATE TABLE dico (ordre INTEGER PRIMARY KEY, mot TEXT, determinant TEXT, theme TEXT, "
                               "categorie INTEGER, \"mot marque\" TEXT, \"icone integree\" BLOB, "
                               "\"fichier son associe\" TEXT);"
                               "CREATE INDEX dico_mot ON dico(mot);"
                               "INSERT INTO dico (ordre, mot) VALUES (2, 'chat'), (7, 'arbre'), (9, 'zèbre');",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(base);
    }
    JeuEnregistrements jeu;
    ASSERT_TRUE(jeu.ouvrir(chemin, champs_dico::table)) << jeu.erreur().toStdString();
    // Read before any write: the opening alone left the table definition unchanged.
    EXPECT_FALSE(lignes_sql(chemin, "SELECT sql FROM sqlite_master WHERE name='dico'").value(0).contains("AUTOINCREMENT"));

    ASSERT_TRUE(jeu.dernier());
    // Records come in key order, so the last is "zèbre" at key 9; this delete is the first write
    // and upgrades the table.
    ASSERT_TRUE(jeu.supprimer());
    EXPECT_EQ(lignes_sql(chemin, "SELECT ordre, mot FROM dico ORDER BY ordre"), QStringList({"2|chat", "7|arbre"}));
    EXPECT_TRUE(lignes_sql(chemin, "SELECT sql FROM sqlite_master WHERE name='dico'").value(0).contains("AUTOINCREMENT"));
    // The upgrade keeps the index, and the keys and words that remain.
    EXPECT_EQ(lignes_sql(chemin, "SELECT name FROM sqlite_master WHERE type='index'"), QStringList({"dico_mot"}));
    ASSERT_TRUE(jeu.ajouter());
    ASSERT_TRUE(jeu.ecrire(champs_dico::mot, QStringLiteral("lion")));
    ASSERT_TRUE(jeu.mettre_a_jour());
    // Without the upgrade SQLite would give 8, one past the highest key left; 10 shows that 9, the
    // highest key ever given, is remembered.
    EXPECT_EQ(lignes_sql(chemin, "SELECT ordre, mot FROM dico ORDER BY ordre"),
              QStringList({"2|chat", "7|arbre", "10|lion"}));

    // Opened again: nothing more to change.
    jeu.fermer();
    // The second open finds the table already upgraded and reads the three records.
    ASSERT_TRUE(jeu.ouvrir(chemin, champs_dico::table));
    EXPECT_EQ(jeu.nombre(), 3);
}

// Files made by an older build, whose table lacks fields the suite's schema
// gives it now: read as they are (the missing fields empty, even in a folder
// nothing can be written into), and given the fields at the first write with
// every record and key kept.
TEST(JeuEnregistrements, AncienFichierRecoitLesChampsDuSchema)
{
    // An old pupils table with every exo and freq column below nb_cases and one pupil, lacking the
    // last pair that the schema now names.
    QByteArray eleves_anciens = "CREATE TABLE eleves (ordre INTEGER PRIMARY KEY AUTOINCREMENT, groupe TEXT, \"élève\" TEXT";
    for (int n = 1; n < champs_eleves::nb_cases; ++n)
        eleves_anciens += ", exo" + QByteArray::number(n) + " INTEGER, freq" + QByteArray::number(n) + " INTEGER";
    eleves_anciens += ");INSERT INTO eleves (groupe, \"élève\") VALUES ('CP', 'Léa');";
    // Per case: file name, table, creation SQL, a field the file has, the fields it lacks, and the
    // expected "ordre|value" lines.
    const struct {
        const char *nom;
        QString fichier, table;
        QByteArray creation;
        QString champ_lu;  // a field the file has
        QStringList manquants;
        QStringList lignes;  // "ordre|champ_lu", in record order
    } cas[] = {
        {"livre sans « fichier wav », clé redonnée", QStringLiteral("ancien.bib"), champs_livre::table,
         "CREATE TABLE textes (ordre INTEGER PRIMARY KEY, texte TEXT, \"fichier image\" TEXT);"
         "INSERT INTO textes (ordre, texte) VALUES (3, 'un'), (8, 'deux');",
         champs_livre::texte, {champs_livre::fichier_wav}, {"3|un", "8|deux"}},
        {"dictionnaire sans image ni son", nom_base_dico, champs_dico::table,
         "CREATE TABLE dico (ordre INTEGER PRIMARY KEY AUTOINCREMENT, mot TEXT, determinant TEXT, theme TEXT, "
         "categorie INTEGER, \"mot marque\" TEXT);"
         "INSERT INTO dico (ordre, mot) VALUES (5, 'chat'), (6, 'arbre');",
         champs_dico::mot, {champs_dico::icone_integree, champs_dico::fichier_son_associe}, {"5|chat", "6|arbre"}},
        {"thèmes sans icône", nom_base_themes, champs_themes::table,
         "CREATE TABLE THEMES (ordre INTEGER PRIMARY KEY AUTOINCREMENT, theme TEXT);"
         "INSERT INTO THEMES (theme) VALUES ('animaux');",
         champs_themes::theme, {champs_themes::icone}, {"1|animaux"}},
        {"élèves sans la quinzième case", nom_base_eleves, champs_eleves::table,
         eleves_anciens,
         champs_eleves::eleve, {champs_eleves::exo(15), champs_eleves::freq(15)}, {"1|Léa"}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(c.fichier);
        {
            sqlite3 *base = nullptr;
            ASSERT_EQ(sqlite3_open(QFile::encodeName(chemin).constData(), &base), SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(base, c.creation.constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(base);
            sqlite3_close(base);
        }
        // The file's bytes before any reading, to show that reading changes nothing.
        const QByteArray avant = contenu_fichier(chemin);
        const QByteArray lecture = "SELECT ordre, \"" + c.champ_lu.toUtf8() + "\" FROM " + c.table.toUtf8()
            + " ORDER BY ordre";
        // What a reader finds, every field the caller needs included.
        const auto lire = [&] {
            JeuEnregistrements jeu;
            QStringList lu;
            if (!jeu.ouvrir(chemin, c.table, {champs_schema(c.table)}))
                return QStringList{jeu.erreur()};
            for (bool ok = jeu.premier(); ok; ok = jeu.suivant()) {
                lu << jeu.valeur(c.champ_lu).toString();
                for (const QString &m : c.manquants)
                    if (!jeu.valeur(m).isNull() || !jeu.erreur().isEmpty())
                        lu << m + QStringLiteral(" lu: ") + jeu.erreur();
            }
            return lu;
        };
        // The expected reads are the value part of each line.
        QStringList attendus;
        for (const QString &l : c.lignes)
            attendus << l.section(u'|', 1);
        EXPECT_EQ(lire(), attendus);
        {
            // The read is repeated in a folder made read-only, only when dossier_protege reports
            // it active.
            dossier_protege protege(dossier.path());
            if (protege.actif()) {
                EXPECT_EQ(lire(), attendus);
            }
        }
        EXPECT_EQ(contenu_fichier(chemin), avant) << "a reader leaves the file as it is";

        JeuEnregistrements jeu;
        ASSERT_TRUE(jeu.ouvrir(chemin, c.table)) << jeu.erreur().toStdString();
        ASSERT_TRUE(jeu.dernier());
        // Writing a missing field on the last record is the first write, which adds the fields.
        ASSERT_TRUE(jeu.ecrire(c.manquants.constFirst(), QStringLiteral("nouveau")));
        ASSERT_TRUE(jeu.mettre_a_jour()) << jeu.erreur().toStdString();
        EXPECT_EQ(jeu.valeur(c.manquants.constFirst()).toString(), QStringLiteral("nouveau"));
        jeu.fermer();

        // Keys and stored values are kept; in the book case the keys 3 and 8 stay as they were.
        EXPECT_EQ(lignes_sql(chemin, lecture.constData()), c.lignes);
        const QString colonnes = lignes_sql(chemin, "SELECT group_concat(name, '|') FROM pragma_table_info('"
                                                        + c.table.toUtf8() + "')")
                                     .value(0);
        for (const QString &m : c.manquants)
            EXPECT_TRUE(colonnes.split(u'|').contains(m)) << colonnes.toStdString();
        // The name is compared without regard to case because the thèmes case creates its table as
        // THEMES; after the write the key no longer reuses freed values.
        EXPECT_TRUE(lignes_sql(chemin, "SELECT sql FROM sqlite_master WHERE type='table' AND name='"
                                           + c.table.toUtf8() + "' COLLATE NOCASE")
                        .value(0)
                        .contains("AUTOINCREMENT"));
        // Ordered by key, the last row is the record just written.
        const QByteArray ecrit = "SELECT \"" + c.manquants.constFirst().toUtf8() + "\" FROM " + c.table.toUtf8()
            + " ORDER BY ordre";
        EXPECT_EQ(lignes_sql(chemin, ecrit.constData()).constLast(), QStringLiteral("nouveau"));
    }
}

namespace {

// Creates a SQLite file at the path and runs the creation SQL, printing the engine's message if it
// fails.
void creer_fichier(const QString &chemin, const QByteArray &creation)
{
    sqlite3 *base = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(chemin).constData(), &base), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(base, creation.constData(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(base);
    sqlite3_close(base);
}

} // namespace

// A field the file spells in another letter case is the field itself: the
// first write neither adds it again nor fails, with or without a key to make anew.
TEST(JeuEnregistrements, ChampEnAutreCasseNiAjouteNiDouble)
{
    // Table and field names in capitals; the first file's key already has AUTOINCREMENT, the
    // second's does not, so its upgrade makes the table anew.
    const struct {
        const char *nom;
        QByteArray creation;
    } cas[] = {
        {"clé déjà sans réemploi", "CREATE TABLE Textes (ordre INTEGER PRIMARY KEY AUTOINCREMENT, Texte TEXT, "
                                   "\"Fichier Image\" TEXT); INSERT INTO Textes (Texte) VALUES ('un'), ('deux');"},
        {"clé redonnée, table refaite", "CREATE TABLE Textes (ORDRE INTEGER PRIMARY KEY, Texte TEXT, "
                                        "\"Fichier Image\" TEXT); INSERT INTO Textes (Texte) VALUES ('un'), ('deux');"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir dossier;
        const QString chemin = dossier.filePath(QStringLiteral("ancien.bib"));
        creer_fichier(chemin, c.creation);
        Livre livre;
        ASSERT_TRUE(livre.ouvrir_pour_ecrire(chemin)) << livre.erreur().toStdString();
        // Page 2 is the second record, "deux".
        ASSERT_TRUE(livre.remplacer_texte(2, QStringLiteral("DEUX"))) << livre.erreur().toStdString();
        ASSERT_TRUE(livre.ajouter_page(QStringLiteral("trois"))) << livre.erreur().toStdString();
        EXPECT_EQ(livre.textes(), QStringList({"un", "DEUX", "trois"}));
        livre.fermer();
        // Names are lowered so case alone does not fail the comparison, while a field added twice
        // would appear twice in the list.
        QStringList champs = lignes_sql(chemin, "SELECT lower(name) FROM pragma_table_info('textes')");
        EXPECT_EQ(champs, QStringList({"ordre", "texte", "fichier image", "fichier wav"}));
    }
}

// A column upgrade that fails halfway (here the engine's bound on a table's
// fields) is undone whole: the file left unlocked, another program writes it,
// and the set says why in French.
TEST(JeuEnregistrements, MiseANiveauEchoueeDefaiteEtFichierLibre)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("ancien.mdb"));
    // Themes whose key is made anew first, then a table of the suite's name
    // that cannot take one more field.
    QByteArray creation = "CREATE TABLE themes (ordre INTEGER PRIMARY KEY, theme TEXT, icone BLOB);"
                          "INSERT INTO themes (theme) VALUES ('animaux');"
                          "CREATE TABLE textes (ordre INTEGER PRIMARY KEY AUTOINCREMENT, texte TEXT, "
                          "\"fichier image\" TEXT";
    // ordre, texte and "fichier image" plus c4 to c2000 make 2000 fields, SQLite's default limit,
    // so adding "fichier wav" must fail after the themes key has been made anew.
    for (int i = 4; i <= 2000; ++i)
        creation += ", c" + QByteArray::number(i);
    creation += "); INSERT INTO textes (texte) VALUES ('un');";
    creer_fichier(chemin, creation);
    // The whole schema before the write, to show that the failed upgrade left nothing behind.
    const QStringList schema_avant = lignes_sql(chemin, "SELECT sql FROM sqlite_master ORDER BY name");

    JeuEnregistrements jeu;
    ASSERT_TRUE(jeu.ouvrir(chemin, champs_livre::table)) << jeu.erreur().toStdString();
    ASSERT_TRUE(jeu.ecrire(champs_livre::texte, QStringLiteral("UN")));
    // The save fails, and its message names the file.
    EXPECT_FALSE(jeu.mettre_a_jour());
    EXPECT_TRUE(jeu.erreur().contains(QStringLiteral("« ancien.mdb »"))) << jeu.erreur().toStdString();

    // While the set is still open: no lock of it stands in another program's way.
    sqlite3 *autre = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(chemin).constData(), &autre), SQLITE_OK);
    // BEGIN IMMEDIATE asks for the write lock, so its success shows the set holds no lock after
    // the failure.
    EXPECT_EQ(sqlite3_exec(autre, "BEGIN IMMEDIATE; UPDATE textes SET texte='autre'; COMMIT;", nullptr, nullptr,
                           nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(autre);
    sqlite3_close(autre);
    // Schema and themes are as they were, so the themes change made earlier in the upgrade was
    // undone with the rest.
    EXPECT_EQ(lignes_sql(chemin, "SELECT sql FROM sqlite_master ORDER BY name"), schema_avant);
    EXPECT_EQ(lignes_sql(chemin, "SELECT ordre || '|' || theme FROM themes"), QStringList({"1|animaux"}));
    EXPECT_EQ(lignes_sql(chemin, "SELECT texte FROM textes"), QStringList({"autre"}));
}
