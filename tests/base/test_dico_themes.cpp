#include "base_essai.h"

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

class Dico : public DossierEtJeu
{
protected:
    void SetUp() override
    {
        const QByteArray image = octets_png(QImage(32, 32, QImage::Format_ARGB32));
        ASSERT_TRUE(creer_base(dossier.filePath(nom_base_dico), SorteBase::dico));
        remplir(dossier.filePath(nom_base_dico), table, {
            {{mot, "chat"}, {determinant, "le"}, {theme, "/animaux/"}, {categorie, 1}, {icone_integree, image}},
            {{mot, "vache"}, {determinant, "la"}, {theme, "/animaux//ferme/"}, {categorie, 4}, {icone_integree, image}},
            {{mot, "poule"}, {theme, "/animaux/"}, {categorie, 0}, {icone_integree, image}},
            {{mot, "loup"}, {theme, "/animaux/"}, {icone_integree, image}},
            {{mot, "l'arbre"}, {determinant, "l'"}, {theme, "/nature/"}, {categorie, 2}},
            {{mot, "tambour"}, {mot_marque, "O"}, {fichier_son_associe, "tambour.wav"}},
            {{mot, "flûte"}, {mot_marque, "O"}},
            {{mot, "cloche"}, {mot_marque, "O"}, {categorie, 1}, {icone_integree, image}},
            {{mot, "Chat"}, {determinant, "les"}},
        });
        ASSERT_TRUE(ouvrir_dico(jeu, dossier.path())) << jeu.erreur().toStdString();
    }
};

TEST_F(Dico, SelectionsDeLaDictee)
{
    EXPECT_EQ(lister_mots(jeu, critere_dictee(QString())), L({"chat", "vache", "cloche"}));
    EXPECT_EQ(lister_mots(jeu, critere_dictee(theme_mots_marques)), L({"tambour", "cloche"}));
    // A word of two themes is drawn for both.
    EXPECT_EQ(lister_mots(jeu, critere_dictee(QStringLiteral("/animaux/"))), L({"chat", "vache", "poule", "loup"}));
    EXPECT_EQ(lister_mots(jeu, critere_dictee(QStringLiteral("/ferme/"))), L({"vache"}));
}

TEST_F(Dico, MotsDUnTheme)
{
    EXPECT_EQ(lister_mots(jeu, critere_du_theme(QStringLiteral("/animaux/"))), L({"chat", "vache", "poule", "loup"}));
    EXPECT_EQ(lister_mots(jeu, critere_du_theme(QStringLiteral("/ferme/"))), L({"vache"}));
    EXPECT_EQ(lister_mots(jeu, critere_du_theme(QStringLiteral("ferme"))), L({"vache"}));
    EXPECT_EQ(lister_mots(jeu, critere_du_theme(QStringLiteral("[f"))), L());  // matched literally, no error
}

TEST_F(Dico, RechercheDUnMot)
{
    ASSERT_TRUE(trouver_mot(jeu, QStringLiteral("L'Arbre")));
    EXPECT_EQ(jeu.valeur(determinant).toString(), "l'");
    ASSERT_TRUE(trouver_mot(jeu, QStringLiteral("CHAT")));
    EXPECT_EQ(jeu.valeur(determinant).toString(), "le");  // the first in table order
    EXPECT_FALSE(trouver_mot(jeu, QStringLiteral("chats")));
    EXPECT_TRUE(jeu.erreur().isEmpty());
}

// What another SQLite client does to the dictionary: a plain connection,
// without the suite's functions. Returns the engine's message and any line of
// an integrity check other than "ok": empty on success.
QString executer_sans_nos_fonctions(const QString &chemin, const char *sql)
{
    sqlite3 *base = nullptr;
    sqlite3_open_v2(QFile::encodeName(chemin).constData(), &base, SQLITE_OPEN_READWRITE, nullptr);
    char *message = nullptr;
    QString texte;
    auto lignes = [](void *sortie, int, char **valeurs, char **) {
        if (valeurs[0] && qstrcmp(valeurs[0], "ok") != 0)
            *static_cast<QString *>(sortie) += QString::fromUtf8(valeurs[0]);
        return 0;
    };
    sqlite3_exec(base, sql, lignes, &texte, &message);
    texte += QString::fromUtf8(message);
    sqlite3_free(message);
    sqlite3_close(base);
    return texte;
}

TEST_F(Dico, UnAutreClientSQLitePeutEcrireEtLeMotResteTrouve)
{
    jeu.fermer();
    const QString chemin = dossier.filePath(nom_base_dico);
    EXPECT_EQ(executer_sans_nos_fonctions(chemin, "UPDATE dico SET mot='ŒUFS' WHERE mot='loup';"
                                                  "INSERT INTO dico(mot) VALUES ('École');"
                                                  "PRAGMA integrity_check;"),
              "");
    ASSERT_TRUE(ouvrir_dico(jeu, dossier.path()));
    for (const char *m : {"œufs", "Œufs", "école", "ÉCOLE", "chat"})
        EXPECT_TRUE(trouver_mot(jeu, QString::fromUtf8(m))) << m;
    EXPECT_EQ(jeu.valeur(determinant).toString(), "le");

    // The suite's searches go through the index.
    QString erreur;
    sqlite3 *base = ouvrir_connexion(chemin, true, &erreur);
    ASSERT_TRUE(base);
    sqlite3_stmt *plan = nullptr;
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
    remplir(dossier.filePath(nom_base_dico), table, {{{mot, "ΣΟΦΊΑ"}}, {{mot, "straße"}}});
    ASSERT_TRUE(jeu.rafraichir());
    EXPECT_TRUE(trouver_mot(jeu, QStringLiteral("σοφία")));
    EXPECT_TRUE(trouver_mot(jeu, QStringLiteral("STRAßE")));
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
    EXPECT_NE(executer_sans_nos_fonctions(chemin, "INSERT INTO dico(mot) VALUES ('hérisson')"), "");

    JeuEnregistrements jeu;
    ASSERT_TRUE(ouvrir_dico(jeu, dossier.path())) << jeu.erreur().toStdString();
    ASSERT_TRUE(trouver_mot(jeu, QStringLiteral("écureuil")));
    EXPECT_EQ(jeu.valeur(determinant).toString(), "un");
    jeu.fermer();
    EXPECT_EQ(executer_sans_nos_fonctions(chemin, "INSERT INTO dico(mot) VALUES ('hérisson'); PRAGMA integrity_check;"),
              "");
    ASSERT_TRUE(ouvrir_dico(jeu, dossier.path()));
    EXPECT_TRUE(trouver_mot(jeu, QStringLiteral("HÉRISSON")));
}

TEST(Themes, LectureDansLOrdre)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(creer_base(dossier.filePath(nom_base_themes), SorteBase::themes));
    const QByteArray image = octets_png(QImage(32, 32, QImage::Format_ARGB32));
    remplir(dossier.filePath(nom_base_themes), champs_themes::table,
            {{{champs_themes::theme, "/animaux/"}, {champs_themes::icone, image}},
             {{champs_themes::theme, "/ferme/"}},
             {{champs_themes::theme, "/école/"}, {champs_themes::icone, image}}});
    JeuEnregistrements jeu;
    ASSERT_TRUE(ouvrir_themes(jeu, dossier.path()));
    const auto themes = lire_themes(jeu, 2);
    ASSERT_TRUE(themes.has_value());
    ASSERT_EQ(themes->size(), 2);
    EXPECT_EQ(themes->at(0).theme, "/animaux/");
    EXPECT_FALSE(QImage::fromData(themes->at(0).icone).isNull());
    EXPECT_TRUE(themes->at(1).icone.isEmpty());
    EXPECT_EQ(lire_themes(jeu)->size(), 3);
}

} // namespace
