/*
 * Exercises the dictionary and themes databases through Dictionnaire and BaseThemes, each test on
 * its own file in a temporary folder. The fixture writes ten words, then the tests compare the
 * dictation selections, counts, lookups and edits against what those words hold. A second
 * Dictionnaire on the same file plays another program, so tests can check how edits, conflicts and
 * re-reads follow changes made behind the first one's back. Raw sqlite3 connections play a client
 * without the suite's SQL functions, to check that such a client can write the file and that
 * searches still use the folded index.
 */
#include "base_essai.h"
#include "dico_essai.h"

#include "base/connexion_sqlite.h"
#include "base/dico.h"
#include "base/image_enregistrement.h"
#include "base/index_plie.h"
#include "base/themes.h"

#include <QFile>
#include <QImage>

#include <sqlite3.h>

namespace {

using L = QStringList;
using namespace champs_dico;

// Words are given as mot, determinant, theme, frequency, mark, picture, sound; an omitted field
// stays empty.
class Dico : public ::testing::Test
{
protected:
    QTemporaryDir dossier;
    Dictionnaire dico;
    const QByteArray image = octets_png(QImage(32, 32, QImage::Format_ARGB32));

    void SetUp() override
    {
        ASSERT_TRUE(creer_base(dossier.filePath(nom_base_dico), SorteBase::dico));
        ASSERT_TRUE(dico.ouvrir(dossier.path())) << dico.erreur().toStdString();
        // Two words differ only by case ("chat", "Chat"), so the lookup tests can tell case-blind
        // search from exact choice, and two spellings share one search.
        ASSERT_TRUE(dico.ajouter_mots({
            {"chat", "le", "/animaux/", 1, {}, image},
            {"vache", "la", "/animaux//ferme/", 4, {}, image},
            {"poule", {}, "/animaux/", 0, {}, image},
            {"loup", {}, "/animaux/", {}, {}, image},
            {"l'arbre", "l'", "/nature/", 2},
            {"tambour", {}, {}, {}, "O", {}, "tambour.wav"},
            {"flûte", {}, {}, {}, "O"},
            {"cloche", {}, {}, 1, "O", image},
            {"Chat", "les"},
            {"grelot", {}, "/musique/", {}, "N", {}, "grelot.wav"},
        })) << dico.erreur().toStdString();
        // Re-read so the selections below start from the file as written rather than from what
        // ajouter_mots left in memory.
        ASSERT_TRUE(dico.relire());
    }
};

TEST_F(Dico, SelectionsDeLaDictee)
{
    // With no theme the dictation takes pictured words of non-zero frequency: poule (0) and loup
    // (none) have pictures but are left out, and l'arbre (frequency 2) has no picture.
    EXPECT_EQ(dico.mots_dictee(QString()), L({"chat", "vache", "cloche"}));
    // Marked words need a picture or a sound but no frequency: tambour has only a sound, flûte has
    // neither and is left out.
    EXPECT_EQ(dico.mots_dictee(theme_mots_marques), L({"tambour", "cloche"}));
    // A word of two themes is drawn for both.
    EXPECT_EQ(dico.mots_dictee(QStringLiteral("/animaux/")), L({"chat", "vache", "poule", "loup"}));
    EXPECT_EQ(dico.mots_dictee(QStringLiteral("/ferme/")), L({"vache"}));
    EXPECT_EQ(dico.mots_dictee(QStringLiteral("/musique/")), L());  // a sound is no picture
}

TEST_F(Dico, MotsDUnThemeEtComptesDuChoix)
{
    EXPECT_EQ(dico.mots_du_theme(QStringLiteral("/animaux/")), L({"chat", "vache", "poule", "loup"}));
    EXPECT_EQ(dico.mots_du_theme(QStringLiteral("/ferme/")), L({"vache"}));
    EXPECT_EQ(dico.mots_du_theme(QStringLiteral("ferme")), L({"vache"}));
    // "[f" would be a character class in a GLOB pattern; here it finds nothing and sets no error.
    EXPECT_EQ(dico.mots_du_theme(QStringLiteral("[f")), L());  // matched literally, no error
    EXPECT_TRUE(dico.erreur().isEmpty());
    // The chooser counts a picture or a sound.
    EXPECT_EQ(dico.nb_mots_theme(QStringLiteral("/animaux/")), 4);
    EXPECT_EQ(dico.nb_mots_theme(QStringLiteral("/musique/")), 1);
    EXPECT_EQ(dico.nb_mots_theme(QStringLiteral("/nature/")), 0);
    EXPECT_EQ(dico.nb_mots_theme(theme_mots_marques), 2);
    EXPECT_EQ(dico.mots_avec_image(), L({"chat", "vache", "poule", "loup", "cloche"}));
}

// The selections and counts come from one read of the table kept while the
// file is unchanged: a change by this door or by another program since shows
// at the next question, as a fresh read would.
TEST_F(Dico, SelectionsEtComptesSuiventLesChangements)
{
    EXPECT_EQ(dico.nb_mots_theme(QStringLiteral("/animaux/")), 4);
    EXPECT_EQ(dico.mots_dictee(QString()), L({"chat", "vache", "cloche"}));
    {
        Dictionnaire autre;
        ASSERT_TRUE(autre.ouvrir(dossier.path()));
        ASSERT_TRUE(autre.chercher(QStringLiteral("vache")));
        ASSERT_TRUE(autre.supprimer_courant());
        ASSERT_TRUE(autre.chercher(QStringLiteral("grelot")));
        MotDico grelot = autre.courant();
        grelot.mot_marque = QStringLiteral("O");
        grelot.theme = QStringLiteral("/animaux/");
        ASSERT_TRUE(autre.modifier_courant(grelot, false));
    }
    // Worked count: chat, poule, loup remain pictured and grelot now brings its sound, so still 4
    // though vache is gone.
    EXPECT_EQ(dico.nb_mots_theme(QStringLiteral("/animaux/")), 4);  // vache gone, grelot's sound counted
    EXPECT_EQ(dico.nb_mots_theme(theme_mots_marques), 3);
    // vache went with its deletion, so only chat and cloche keep a picture and a non-zero
    // frequency.
    EXPECT_EQ(dico.mots_dictee(QString()), L({"chat", "cloche"}));
    EXPECT_EQ(dico.mots_dictee(theme_mots_marques), L({"tambour", "cloche", "grelot"}));
    ASSERT_TRUE(dico.chercher(QStringLiteral("chat")));
    ASSERT_TRUE(dico.vider_image_courant());
    // The door's own emptying of chat's picture shows at once in both the selection and the count
    // (4 to 3).
    EXPECT_EQ(dico.mots_dictee(QStringLiteral("/animaux/")), L({"poule", "loup"}));
    EXPECT_EQ(dico.nb_mots_theme(QStringLiteral("/animaux/")), 3);
}

// A theme is matched as the engine matches it: letter case ignored, bytes
// that are no UTF-8 taken one by one, a theme of none matching nothing.
TEST(DicoThemesEcrits, CommeLeMoteurLesLit)
{
    QTemporaryDir dossier;
    const QByteArray image = octets_png(QImage(8, 8, QImage::Format_ARGB32));
    ASSERT_TRUE(creer_base(dossier.filePath(nom_base_dico), SorteBase::dico));
    {
        Dictionnaire dico;
        ASSERT_TRUE(dico.ouvrir(dossier.path()));
        ASSERT_TRUE(dico.ajouter_mots({{"a", {}, "/ÉTÉ/", 1, {}, image}, {"b", {}, "/Forêt/", 1, {}, image},
                                       {"c", {}, {}, 1, {}, image}, {"d"}}));
    }
    // The theme is rewritten through a raw connection because the door would store the text as
    // UTF-8.
    sqlite3 *base = nullptr;
    ASSERT_EQ(sqlite3_open(QFile::encodeName(dossier.filePath(nom_base_dico)).constData(), &base), SQLITE_OK);
    // "/forêt/" as an old tool wrote it, in Latin-1.
    ASSERT_EQ(sqlite3_exec(base, "UPDATE dico SET theme=CAST(X'2F666F72EA742F' AS TEXT) WHERE mot='d';"
                                 "UPDATE dico SET \"icone integree\"=X'00' WHERE mot='d'",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(base);
    Dictionnaire dico;
    ASSERT_TRUE(dico.ouvrir(dossier.path()));
    // The empty theme is one of the cases, so a word with no theme must match nothing.
    for (const QString &t : {QStringLiteral("/été/"), QStringLiteral("/forêt/"), QStringLiteral("t/"), QString()}) {
        // What the words' own search finds, in one statement of the engine's.
        const QStringList attendus = dico.mots_du_theme(t).value_or(L({"?"}));
        EXPECT_EQ(dico.nb_mots_theme(t), attendus.size()) << t.toStdString();
        // mots_dictee with an empty theme means the frequency selection of the fixture tests, not
        // a theme match, so it is not compared there.
        if (!t.isEmpty())
            EXPECT_EQ(dico.mots_dictee(t), attendus) << t.toStdString();
    }
    EXPECT_EQ(dico.mots_dictee(QStringLiteral("/été/")), L({"a"}));
    EXPECT_EQ(dico.nb_mots_theme(QString()), 3);  // c's theme is none
}

TEST_F(Dico, RechercheDUnMotEtSesSeptChamps)
{
    // The lookup ignores letter case and also makes the found word current.
    const std::optional<MotDico> tambour = dico.chercher(QStringLiteral("TAMBOUR"));
    ASSERT_TRUE(tambour);
    EXPECT_EQ(*tambour, (MotDico{"tambour", {}, {}, {}, "O", {}, "tambour.wav"}));
    EXPECT_EQ(dico.courant(), *tambour);
    EXPECT_EQ(dico.chercher(QStringLiteral("vache")), (MotDico{"vache", "la", "/animaux//ferme/", 4, {}, image}));
    EXPECT_EQ(dico.chercher(QStringLiteral("L'Arbre"))->determinant, "l'");
    // "chat" and "Chat" both match; the search returns the earlier row, whose determinant is "le",
    // not "les".
    EXPECT_EQ(dico.chercher(QStringLiteral("CHAT"))->determinant, "le");  // the first in table order
    EXPECT_FALSE(dico.chercher(QStringLiteral("chats")));
    EXPECT_TRUE(dico.erreur().isEmpty());
    // The editor's choice is the word written exactly so.
    ASSERT_TRUE(dico.choisir(QStringLiteral("Chat")));
    EXPECT_EQ(dico.courant().determinant, "les");
    // choisir is case-exact, and a failed choice leaves the current word as it was.
    EXPECT_FALSE(dico.choisir(QStringLiteral("CHAT")));
    EXPECT_EQ(dico.courant().determinant, "les");
}

TEST_F(Dico, LaModificationLaisseLaFrequenceEtLeSon)
{
    ASSERT_TRUE(dico.chercher(QStringLiteral("tambour")));
    {
        Dictionnaire autre;  // a page counted meanwhile
        ASSERT_TRUE(autre.ouvrir(dossier.path()));
        // Both spellings count towards the one word, taking its frequency from none to 2.
        ASSERT_TRUE(autre.compter({QStringLiteral("tambour"), QStringLiteral("Tambour")}));
    }
    ASSERT_TRUE(dico.relire_courant());
    const MotDico ecrit{"tambours", "les", "/musique/", 99, "N", image, "autre.wav"};
    // The edit asks for frequency 99 and sound autre.wav; neither reaches the file.
    ASSERT_TRUE(dico.modifier_courant(ecrit, false)) << dico.erreur().toStdString();
    Dictionnaire relu;
    ASSERT_TRUE(relu.ouvrir(dossier.path()));
    EXPECT_EQ(relu.chercher(QStringLiteral("tambours")),
              (MotDico{"tambours", "les", "/musique/", 2, "N", image, "tambour.wav"}));
}

TEST_F(Dico, UnAutreProgrammeAChangeOuSupprimeLeMot)
{
    ASSERT_TRUE(dico.chercher(QStringLiteral("loup")));
    Dictionnaire autre;
    ASSERT_TRUE(autre.ouvrir(dossier.path()));
    MotDico loup = *autre.chercher(QStringLiteral("loup"));
    loup.determinant = QStringLiteral("le");
    ASSERT_TRUE(autre.modifier_courant(loup, false));

    MotDico tape = dico.courant();
    tape.theme = QStringLiteral("/forêt/");
    // The row read by chercher no longer matches the file, so the write is refused and conflit()
    // reports change.
    EXPECT_FALSE(dico.modifier_courant(tape, false));
    EXPECT_EQ(dico.conflit(), Dictionnaire::Conflit::change);
    // Nothing stays pending: a move writes nothing.
    ASSERT_TRUE(dico.premier());
    EXPECT_EQ(autre.chercher(QStringLiteral("loup"))->theme, "/animaux/");
    ASSERT_TRUE(dico.chercher(QStringLiteral("loup")));
    // The second argument writes over the other program's change, which clears the conflict.
    EXPECT_TRUE(dico.modifier_courant(tape, true));  // kept over the change
    EXPECT_EQ(dico.conflit(), Dictionnaire::Conflit::aucun);
    ASSERT_TRUE(autre.relire_courant());
    EXPECT_EQ(autre.courant().theme, "/forêt/");

    ASSERT_TRUE(autre.supprimer_courant());
    // Once the row is deleted elsewhere, re-reading and deleting both fail with introuvable, not
    // with a generic error.
    EXPECT_FALSE(dico.relire_courant());
    EXPECT_EQ(dico.conflit(), Dictionnaire::Conflit::introuvable);
    EXPECT_FALSE(dico.supprimer_courant());
    EXPECT_EQ(dico.conflit(), Dictionnaire::Conflit::introuvable);
}

// The door's questions read the words it holds: what another program added
// or deleted since shows once it reads the file again, the first word then
// current.
TEST_F(Dico, RelireMontreCeQuUnAutreProgrammeAChange)
{
    ASSERT_TRUE(dico.chercher(QStringLiteral("grelot")));
    {
        Dictionnaire autre;
        ASSERT_TRUE(autre.ouvrir(dossier.path()));
        ASSERT_TRUE(autre.ajouter_mots({{"zèbre", "le", "/animaux/", 1, {}, image}, {"yack"}}));
        ASSERT_TRUE(autre.chercher(QStringLiteral("chat")));
        ASSERT_TRUE(autre.supprimer_courant());
    }
    // Before relire the door answers from the words it read earlier, so zèbre added elsewhere is
    // not yet seen.
    EXPECT_FALSE(dico.mots()->contains(QStringLiteral("zèbre")));
    ASSERT_TRUE(dico.relire()) << dico.erreur().toStdString();
    // Worked count: ten fixture words, plus zèbre and yack, minus chat, gives 11.
    EXPECT_EQ(dico.nombre(), 11);
    // After a re-read the first word becomes current: chat was deleted, so vache.
    EXPECT_EQ(dico.courant().mot, "vache");
    EXPECT_EQ(dico.mots_du_theme(QStringLiteral("/animaux/")), L({"vache", "poule", "loup", "zèbre"}));
    ASSERT_TRUE(dico.dernier());
    EXPECT_EQ(dico.courant().mot, "yack");
}

TEST_F(Dico, AjoutsSansDoublon)
{
    bool existait = false;
    // Returns false with existait set when the word is already there; that is no failure.
    EXPECT_FALSE(dico.ajouter_si_absent({"vache", "une"}, &existait));
    EXPECT_TRUE(existait);
    // "Vache" is taken as new beside "vache": the duplicate check here is case-exact.
    ASSERT_TRUE(dico.ajouter_si_absent({"Vache", "une", "/ferme/", 3, "O", image}, &existait));
    EXPECT_FALSE(existait);
    QList<bool> ajoutes;
    ASSERT_TRUE(dico.ajouter_absents({"chat", "veau", "veau"}, &ajoutes));
    // chat already exists, the first veau is added and the second is a duplicate within the same
    // list.
    EXPECT_EQ(ajoutes, QList<bool>({false, true, false}));
    ASSERT_TRUE(dico.demarquer_tout());
    EXPECT_EQ(dico.courant().mot, "veau");  // the last word current
    // Worked count: ten fixture words plus Vache and veau gives 12 rows, all now "N".
    EXPECT_EQ(colonne_dico(dossier.path(), mot_marque).count(QStringLiteral("N")), 12);
    ASSERT_TRUE(dico.choisir(QStringLiteral("Vache")));
    EXPECT_EQ(dico.courant(), (MotDico{"Vache", "une", "/ferme/", 3, "N", image}));
}

// What another SQLite client does to the dictionary: a plain connection,
// without the suite's functions. Returns the engine's message and any line of
// an integrity check other than "ok": empty on success.
QString executer_sans_nos_fonctions(const QString &chemin, const char *sql)
{
    // The file is opened read-write only, without creating it and without the suite's SQL
    // functions.
    sqlite3 *base = nullptr;
    sqlite3_open_v2(QFile::encodeName(chemin).constData(), &base, SQLITE_OPEN_READWRITE, nullptr);
    char *message = nullptr;
    QString texte;
    // Only the first column of each row is read: any integrity-check line other than "ok" is
    // collected into the returned text.
    auto lignes = [](void *sortie, int, char **valeurs, char **) {
        if (valeurs[0] && qstrcmp(valeurs[0], "ok") != 0)
            *static_cast<QString *>(sortie) += QString::fromUtf8(valeurs[0]);
        return 0;
    };
    // The engine's error message, if any, is appended after the collected lines; an empty result
    // means every statement ran and the check passed.
    sqlite3_exec(base, sql, lignes, &texte, &message);
    texte += QString::fromUtf8(message);
    sqlite3_free(message);
    sqlite3_close(base);
    return texte;
}

TEST_F(Dico, UnAutreClientSQLitePeutEcrireEtLeMotResteTrouve)
{
    // The fixture's door is closed before the plain client writes.
    dico.fermer();
    const QString chemin = dossier.filePath(nom_base_dico);
    EXPECT_EQ(executer_sans_nos_fonctions(chemin, "UPDATE dico SET mot='ŒUFS' WHERE mot='loup';"
                                                  "INSERT INTO dico(mot) VALUES ('École');"
                                                  "PRAGMA integrity_check;"),
              "");
    ASSERT_TRUE(dico.ouvrir(dossier.path()));
    for (const char *m : {"œufs", "Œufs", "école", "ÉCOLE", "chat"})
        EXPECT_TRUE(dico.chercher(QString::fromUtf8(m))) << m;
    // The last search was "chat", which reaches the earlier row with "le".
    EXPECT_EQ(dico.courant().determinant, "le");

    // The suite's searches go through the index.
    QString erreur;
    sqlite3 *base = ouvrir_connexion(chemin, true, &erreur);
    ASSERT_TRUE(base);
    sqlite3_stmt *plan = nullptr;
    // The same folded expression the suite searches with, so the plan shows whether the folded
    // index serves it.
    const QByteArray sql = "EXPLAIN QUERY PLAN SELECT rowid FROM dico WHERE "
        + expression_pliee(QStringLiteral("\"mot\"")).toUtf8() + "=?";
    ASSERT_EQ(sqlite3_prepare_v2(base, sql.constData(), -1, &plan, nullptr), SQLITE_OK);
    QString details;
    while (sqlite3_step(plan) == SQLITE_ROW)
        details += QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(plan, 3)));
    sqlite3_finalize(plan);
    fermer_connexion(base);
    EXPECT_TRUE(details.contains(nom_index_plie(table, mot))) << details.toStdString();
}

TEST_F(Dico, LettresQueLIndexNePliePas)
{
    // Greek capitals and ß are letters whose case the check below reports the index alone cannot
    // cover.
    ASSERT_TRUE(dico.ajouter_mots({{"ΣΟΦΊΑ"}, {"straße"}}));
    ASSERT_TRUE(dico.relire());
    EXPECT_TRUE(dico.chercher(QStringLiteral("σοφία")));
    EXPECT_TRUE(dico.chercher(QStringLiteral("STRAßE")));
    // index_plie_suffit is false for Greek, yet both lookups above still find their words.
    EXPECT_FALSE(index_plie_suffit(QStringLiteral("σοφία")));
    EXPECT_TRUE(index_plie_suffit(QStringLiteral("Cœur, ÇA, ÿ, ß, 12 !")));
}

TEST(DicoAncien, IndexMisANiveauALOuverture)
{
    // A dictionary written before: its index needs the suite's own fold, so no
    // other client could write it.
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(nom_base_dico);
    QString erreur;
    sqlite3 *base = creer_connexion(chemin, &erreur);
    ASSERT_TRUE(base) << erreur.toStdString();
    ASSERT_TRUE(executer_sql(base,
                             "CREATE TABLE dico (ordre INTEGER PRIMARY KEY, mot TEXT, determinant TEXT, theme TEXT, "
                             "categorie INTEGER, \"mot marque\" TEXT, \"icone integree\" BLOB, "
                             "\"fichier son associe\" TEXT); CREATE INDEX dico_mot ON dico(qb_plier(mot));"
                             "INSERT INTO dico(mot, determinant) VALUES ('Écureuil', 'un');",
                             chemin, &erreur));
    fermer_connexion(base);
    // A client without the suite's fold function cannot write a table whose index calls it, so the
    // insert returns an error message.
    EXPECT_NE(executer_sans_nos_fonctions(chemin, "INSERT INTO dico(mot) VALUES ('hérisson')"), "");

    Dictionnaire dico;
    // Opening the old file with the door replaces the index, after which a plain client can insert
    // and the integrity check passes.
    ASSERT_TRUE(dico.ouvrir(dossier.path())) << dico.erreur().toStdString();
    EXPECT_EQ(dico.chercher(QStringLiteral("écureuil"))->determinant, "un");
    dico.fermer();
    EXPECT_EQ(executer_sans_nos_fonctions(chemin, "INSERT INTO dico(mot) VALUES ('hérisson'); PRAGMA integrity_check;"),
              "");
    ASSERT_TRUE(dico.ouvrir(dossier.path()));
    EXPECT_TRUE(dico.chercher(QStringLiteral("HÉRISSON")));
}

TEST(Themes, LectureDansLOrdre)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(creer_base(dossier.filePath(nom_base_themes), SorteBase::themes));
    const QByteArray image = octets_png(QImage(32, 32, QImage::Format_ARGB32));
    BaseThemes base;
    // Reading before ouvrir returns no value rather than an empty list.
    EXPECT_FALSE(base.lire());
    ASSERT_TRUE(base.ouvrir(dossier.path()));
    ASSERT_TRUE(base.ajouter({{"/animaux/", image}, {"/ferme/"}, {"/école/", image}}));
    BaseThemes lue;
    ASSERT_TRUE(lue.ouvrir(dossier.path()));
    // The limit returns the first two themes in the order they were added; /ferme/ was given no
    // picture, so its icon is empty.
    const auto themes = lue.lire(2);
    ASSERT_TRUE(themes.has_value());
    ASSERT_EQ(themes->size(), 2);
    EXPECT_EQ(themes->at(0).theme, "/animaux/");
    EXPECT_FALSE(QImage::fromData(themes->at(0).icone).isNull());
    EXPECT_TRUE(themes->at(1).icone.isEmpty());
    EXPECT_EQ(lue.lire()->size(), 3);
}

} // namespace
