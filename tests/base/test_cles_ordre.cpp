// The keys that order a table's records as insertions move them, and the
// messages of the database layer.

#include "base_essai.h"

#include "base/connexion_sqlite.h"
#include "base/livre.h"
#include "champs_livre_essai.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <map>

namespace {

void executer(const QString &chemin, const char *sql)
{
    QString erreur;
    sqlite3 *base = ouvrir_connexion(chemin, false, &erreur);
    ASSERT_NE(base, nullptr) << erreur.toStdString();
    EXPECT_EQ(sqlite3_exec(base, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(base);
    fermer_connexion(base);
}

std::vector<qint64> cles(const QString &chemin)
{
    std::vector<qint64> resultat;
    QString erreur;
    sqlite3 *base = ouvrir_connexion(chemin, true, &erreur);
    sqlite3_stmt *r = nullptr;
    sqlite3_prepare_v2(base, "SELECT ordre FROM textes ORDER BY ordre", -1, &r, nullptr);
    while (sqlite3_step(r) == SQLITE_ROW)
        resultat.push_back(sqlite3_column_int64(r, 0));
    sqlite3_finalize(r);
    fermer_connexion(base);
    return resultat;
}

} // namespace

// Insertions into books whose keys lie anywhere in the 64-bit range: the
// fewer pages move to keys never given when they fit, the others when they do
// not, and when neither side fits nothing changes and the message says why.
TEST(ClesOrdre, InsertionsAuxBornesDesCles)
{
    constexpr qint64 min = std::numeric_limits<qint64>::min();
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    const struct {
        const char *nom;
        std::vector<qint64> cles;  // of pages a, b, c, d
        int apres;                 // the page inserted after, from 0
        bool possible;
    } cas[] = {
        {"clés ordinaires", {1, 2, 3, 4}, 0, true},
        {"la plus basse à −2⁶³ : la page d'avant ne descend plus", {min, 2, 3, 4}, 0, true},
        {"la plus haute à 2⁶³−1 : celles d'après ne montent plus", {1, 2, 3, max}, 2, true},
        {"juste la place en haut", {1, 2, 3, max - 2}, 2, true},
        {"juste la place en bas", {min + 2, 2, 3, 4}, 0, true},
        {"après la dernière, à 2⁶³−1 : toutes descendent", {1, 2, 3, max}, 3, true},
        {"aux deux bornes", {min, 2, 3, max}, 1, false},
        {"aux deux bornes, après la première", {min, 2, 3, max}, 0, false},
        {"plus de 2⁶³ entre une page et sa place", {-(qint64(3) << 61), qint64(3) << 61, max - 1, max}, 1, false},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir dossier;
        const QString chemin = creer_livre(dossier, QStringLiteral("l.bib"), {"a", "b", "c", "d"});
        QByteArray sql = "BEGIN; UPDATE textes SET ordre=-ordre;";
        for (size_t i = 0; i < c.cles.size(); ++i)
            sql += "UPDATE textes SET ordre=" + QByteArray::number(c.cles[i]) + " WHERE ordre=-"
                + QByteArray::number(qulonglong(i + 1)) + ";";
        executer(chemin, sql + "UPDATE sqlite_sequence SET seq=(SELECT max(ordre) FROM textes); COMMIT;");
        const std::vector<qint64> avant = cles(chemin);
        ASSERT_EQ(avant, c.cles);

        JeuEnregistrements jeu;
        ASSERT_TRUE(jeu.ouvrir(chemin, champs_livre::table)) << jeu.erreur().toStdString();
        ASSERT_TRUE(aller_au_rang(jeu, c.apres + 1));
        const bool fait = jeu.inserer_apres(*jeu.cle_courante(), {{champs_livre::texte, QStringLiteral("x")}});
        EXPECT_EQ(fait, c.possible) << jeu.erreur().toStdString();
        QStringList attendu = {"a", "b", "c", "d"};
        if (c.possible) {
            attendu.insert(c.apres + 1, QStringLiteral("x"));
            EXPECT_EQ(jeu.valeur(champs_livre::texte).toString(), "x");
        } else {
            EXPECT_TRUE(jeu.erreur().contains(QStringLiteral("« l.bib » n'a plus de numéro libre")))
                << jeu.erreur().toStdString();
        }
        jeu.fermer();
        EXPECT_EQ(textes_du_livre(chemin), attendu);
        // Every key that changed is new: outside what the book held.
        const std::vector<qint64> apres = cles(chemin);
        for (const qint64 cle : apres)
            if (!std::binary_search(avant.begin(), avant.end(), cle))
                EXPECT_TRUE(cle < avant.front() || cle > avant.back()) << cle;
    }
}

namespace {

// Each key with the text of the page that held it. A key keeps one page for the life of the book.
std::map<qint64, QString> pages_par_cle(const QString &chemin)
{
    std::map<qint64, QString> pages;
    QString erreur;
    sqlite3 *base = ouvrir_connexion(chemin, true, &erreur);
    sqlite3_stmt *r = nullptr;
    sqlite3_prepare_v2(base, "SELECT ordre, texte FROM textes", -1, &r, nullptr);
    while (sqlite3_step(r) == SQLITE_ROW)
        pages[sqlite3_column_int64(r, 0)] = QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(r, 1)));
    sqlite3_finalize(r);
    fermer_connexion(base);
    return pages;
}

// Every key the book holds now held the same page before, or none: a key
// given again shows as another text under a key known.
void aucune_cle_redonnee(std::map<qint64, QString> &connues, const QString &chemin)
{
    for (const auto &[cle, texte] : pages_par_cle(chemin)) {
        const auto connue = connues.find(cle);
        if (connue == connues.end())
            connues.emplace(cle, texte);
        else
            EXPECT_EQ(connue->second, texte) << "clé redonnée : " << cle;
    }
}

} // namespace

// A key is never given again once its record is deleted: the page with the
// highest key, or one placed before the first, deleted, then pages inserted
// at each end, after a page in the middle and at place 1. A program still
// holding a deleted page's key never reaches another page.
TEST(ClesOrdre, CleDUnePageSupprimeeJamaisRedonnee)
{
    const struct {
        const char *nom;
        int supprimee;  // its place, after the insertion at place 1 when `en_tete`
        bool en_tete;   // a page placed first beforehand
        bool ailleurs = false;  // deleted by another SQLite client
    } cas[] = {
        {"la page de la clé la plus haute", 4, false},
        {"la page mise avant la première", 1, true},
        {"la page mise avant la première, supprimée par un autre client", 1, true, true},
        {"la première page d'origine", 1, false},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir dossier;
        const QString chemin = creer_livre(dossier, QStringLiteral("l.bib"), {"a", "b", "c", "d"});
        JeuEnregistrements jeu;
        ASSERT_TRUE(jeu.ouvrir(chemin, champs_livre::table)) << jeu.erreur().toStdString();
        if (c.en_tete)
            ASSERT_TRUE(jeu.inserer_a_la_place(1, {{champs_livre::texte, QStringLiteral("tête")}}));
        std::map<qint64, QString> connues = pages_par_cle(chemin);
        if (c.ailleurs) {
            executer(chemin, "DELETE FROM textes WHERE ordre=" + QByteArray::number(cles(chemin).at(c.supprimee - 1)));
        } else {
            ASSERT_TRUE(aller_au_rang(jeu, c.supprimee));
            ASSERT_TRUE(jeu.supprimer()) << jeu.erreur().toStdString();
        }
        ASSERT_TRUE(jeu.rafraichir());
        // Pages inserted everywhere a new key is computed, each text its own.
        int n = 0;
        for (const int place : {1, 3, 99}) {
            ASSERT_TRUE(jeu.inserer_a_la_place(place, {{champs_livre::texte, QStringLiteral("x%1").arg(++n)}}))
                << jeu.erreur().toStdString();
            aucune_cle_redonnee(connues, chemin);
        }
        ASSERT_TRUE(jeu.dernier());
        ASSERT_TRUE(jeu.inserer_apres(*jeu.cle_courante(), {{champs_livre::texte, QStringLiteral("fin")}}));
        aucune_cle_redonnee(connues, chemin);
        ASSERT_TRUE(jeu.premier());
        ASSERT_TRUE(jeu.inserer_apres(*jeu.cle_courante(), {{champs_livre::texte, QStringLiteral("après")}}));
        aucune_cle_redonnee(connues, chemin);
    }
}

// Books whose keys start anywhere in the 64-bit range (converted or edited
// elsewhere): page 1 deleted by another program while it is modified here,
// the text kept at place 1, then a page inserted after page 1. No key a page
// once had is given to another, and a copy still showing the deleted page
// never deletes a page that took its key.
TEST(ClesOrdre, CleRedonneeANulleBorne)
{
    constexpr qint64 min = std::numeric_limits<qint64>::min();
    constexpr qint64 max = std::numeric_limits<qint64>::max();
    const struct {
        const char *nom;
        qint64 premiere;  // the key of page 1, the others following it
        bool gardee;      // a key is left under page 1's for the page kept
    } cas[] = {
        {"négatives", -5, true},
        {"à partir de 0", 0, true},
        {"à partir de 1", 1, true},
        {"démesurées", qint64(1) << 40, true},
        {"juste au-dessus de −2⁶³", min + 1, true},
        {"à partir de −2⁶³", min, false},
        {"jusqu'à 2⁶³−1", max - 3, true},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir dossier;
        const QString chemin = creer_livre(dossier, QStringLiteral("l.bib"), {"p1", "p2", "p3", "p4"});
        // Through keys 101 to 104, which none of the ranges holds.
        QByteArray sql = "BEGIN; UPDATE textes SET ordre=ordre+100;";
        for (qint64 i = 0; i < 4; ++i)
            sql += "UPDATE textes SET ordre=" + QByteArray::number(c.premiere + i) + " WHERE ordre="
                + QByteArray::number(i + 101) + ";";
        executer(chemin, sql + "UPDATE sqlite_sequence SET seq=(SELECT max(ordre) FROM textes); COMMIT;");
        std::map<qint64, QString> connues = pages_par_cle(chemin);
        ASSERT_EQ(connues.begin()->first, c.premiere);

        Livre ici, effaceur, temoin;
        for (Livre *l : {&ici, &effaceur, &temoin})
            ASSERT_TRUE(l->ouvrir_pour_ecrire(chemin)) << l->erreur().toStdString();
        ContenuPage brouillon = ici.page();
        brouillon.texte = QStringLiteral("gardée");
        ASSERT_EQ(effaceur.supprimer_page(), Livre::Resultat::fait) << effaceur.erreur().toStdString();
        ASSERT_FALSE(ici.enregistrer_modification(brouillon));
        ASSERT_EQ(ici.refus(), Livre::Conflit::introuvable);
        EXPECT_EQ(ici.garder_saisie({QStringLiteral("gardée"), {}, {}}), c.gardee) << ici.erreur().toStdString();
        if (c.gardee)
            EXPECT_EQ(textes_du_livre(chemin), (QStringList{"gardée", "p2", "p3", "p4"}));
        else
            ici.abandonner_saisie();
        aucune_cle_redonnee(connues, chemin);

        effaceur.relire();
        effaceur.aller_a_page(1);
        ASSERT_EQ(effaceur.inserer_page(), Livre::Resultat::fait) << effaceur.erreur().toStdString();
        aucune_cle_redonnee(connues, chemin);

        // The copy that still shows the deleted page reaches nothing.
        const QStringList avant = textes_du_livre(chemin);
        EXPECT_NE(temoin.supprimer_page(), Livre::Resultat::fait);
        EXPECT_EQ(textes_du_livre(chemin), avant);
    }
}

// Every failure of the engine is told in French, the file named: never the
// engine's own English text.
TEST(ClesOrdre, MessagesDeLaBaseEnFrancais)
{
    const QString chemin = QStringLiteral("/dossier/Mon livre.bib");
    for (int code = SQLITE_ERROR; code <= SQLITE_NOTADB; ++code) {
        const QString message = message_erreur_base(nullptr, code, chemin);
        SCOPED_TRACE(code);
        EXPECT_TRUE(message.contains(QStringLiteral("« Mon livre.bib »"))) << message.toStdString();
        EXPECT_FALSE(message.contains(QString::fromUtf8(sqlite3_errstr(code)), Qt::CaseInsensitive))
            << message.toStdString();
    }
    EXPECT_FALSE(message_erreur_base(nullptr, SQLITE_MISMATCH, chemin).contains(QStringLiteral("mismatch")));
}
