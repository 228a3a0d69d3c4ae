// What the doors say when the file refuses a write: the cause that stopped
// it (a full disk, a read-only file, a page too big with its names, a file
// moved away), never another program's change that was not the cause.

#include "base_essai.h"
#include "champs_livre_essai.h"
#include "dico_essai.h"

#include "base/dico.h"
#include "base/livre.h"

#include <QFile>
#include <QLocale>

#include <functional>
#include <vector>

#include <sqlite3.h>

namespace {

// The connections opened while a door opens, seen as the engine makes them:
// a test makes the door's own refuse its writes as a full disk or a
// read-only file would, whatever the machine lets it do to its disks.
std::vector<sqlite3 *> connexions_vues;

int voir_connexion(sqlite3 *base, const char **, const sqlite3_api_routines *)
{
    connexions_vues.push_back(base);
    return SQLITE_OK;
}

sqlite3 *connexion_ouverte_par(const std::function<void()> &ouverture)
{
    connexions_vues.clear();
    const auto point = reinterpret_cast<void (*)()>(&voir_connexion);
    sqlite3_auto_extension(point);
    ouverture();
    sqlite3_cancel_auto_extension(point);
    return connexions_vues.empty() ? nullptr : connexions_vues.back();
}

// No page more than the file has: the engine answers SQLITE_FULL, as on a full disk.
void remplir_disque(sqlite3 *base, bool plein)
{
    sqlite3_exec(base, plein ? "PRAGMA max_page_count=1" : "PRAGMA max_page_count=4294967294", nullptr, nullptr,
                 nullptr);
}

// Every write refused with SQLITE_READONLY, as for a read-only file.
void proteger(sqlite3 *base, bool protege)
{
    sqlite3_exec(base, protege ? "PRAGMA query_only=1" : "PRAGMA query_only=0", nullptr, nullptr, nullptr);
}

const QString disque_plein_livre = QStringLiteral("Le disque est plein : « l.bib » n'a pas pu être écrit.");

// The connection's statements beginning with `verbe_refuse` stopped by the
// engine while they run, before they write anything.
const char *verbe_refuse = nullptr;

int interrompre(void *connexion)
{
    auto *base = static_cast<sqlite3 *>(connexion);
    for (sqlite3_stmt *r = sqlite3_next_stmt(base, nullptr); r; r = sqlite3_next_stmt(base, r))
        if (sqlite3_stmt_busy(r) && qstrncmp(sqlite3_sql(r), verbe_refuse, qstrlen(verbe_refuse)) == 0)
            return 1;
    return 0;
}

void refuser(sqlite3 *base, const char *verbe)
{
    verbe_refuse = verbe;
    sqlite3_progress_handler(base, verbe ? 1 : 0, verbe ? interrompre : nullptr, base);
}

} // namespace

// A page at the bound in a book whose picture name came from elsewhere, 20,000
// characters long: the record passes what a page holds, and the refusal says
// so, naming the picture's name, not a text that fits.
TEST(CausesDesRefus, PageALaBorneAvecUnLongNomDImage)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("l.bib"));
    ASSERT_TRUE(creer_base(chemin, SorteBase::livre));
    const QString image = QString(20000, u'i');
    remplir(chemin, champs_livre::table,
            {{{champs_livre::texte, QStringLiteral("p1")}, {champs_livre::fichier_image, image}}});
    Livre livre;
    ASSERT_TRUE(livre.ouvrir_pour_ecrire(chemin)) << livre.erreur().toStdString();
    const QString pleine(taille_texte_page_max, u'x');
    ContenuPage brouillon = livre.page();
    brouillon.texte = pleine;
    EXPECT_FALSE(livre.enregistrer_modification(brouillon));
    EXPECT_FALSE(livre.change_ailleurs());
    EXPECT_EQ(livre.erreur(),
              QStringLiteral("Cette page est trop grande pour être enregistrée dans le livre « l » : son texte et le "
                             "nom de son image (%1 caractères) dépassent ensemble ce qu'une page peut tenir. "
                             "Raccourcissez le texte, ou choisissez une image au nom plus court.")
                  .arg(QLocale(QLocale::French).toString(20000)));
    EXPECT_EQ(textes_du_livre(chemin), QStringList{"p1"});
}

// The book's file deleted, or renamed by a file manager, while a page is
// modified: the engine cannot tell one from the other, nor does the message.
TEST(CausesDesRefus, LivreSupprimeOuDeplace)
{
    const struct {
        const char *nom;
        std::function<bool(const QString &)> faire;
    } cas[] = {
        {"supprimé", [](const QString &c) { return QFile::remove(c); }},
        {"renommé", [](const QString &c) { return QFile::rename(c, c + QStringLiteral(".ancien")); }},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir dossier;
        const QString chemin = creer_livre(dossier, QStringLiteral("l.bib"), {"p1", "p2"});
        Livre livre;
        ASSERT_TRUE(livre.ouvrir_pour_ecrire(chemin));
        ContenuPage brouillon = livre.page();
        brouillon.texte = QStringLiteral("changée");
        ASSERT_TRUE(c.faire(chemin));
        EXPECT_FALSE(livre.enregistrer_modification(brouillon));
        EXPECT_TRUE(livre.supprime_ailleurs());
        EXPECT_EQ(livre.erreur(), QStringLiteral("Un autre programme a supprimé ou déplacé le livre « l » : votre "
                                                 "texte n'y a pas été enregistré."));
    }
}

// "Garder" after another program's change, on a full disk: the disk is the
// cause, not the change the teacher chose to write over; once there is
// room, the same answer writes the page.
TEST(CausesDesRefus, GarderSurUnDisquePlein)
{
    QTemporaryDir dossier;
    const QString chemin = creer_livre(dossier, QStringLiteral("l.bib"), {"p1", "p2", "p3"});
    Livre livre;
    sqlite3 *base = connexion_ouverte_par([&] { EXPECT_TRUE(livre.ouvrir_pour_ecrire(chemin)); });
    ASSERT_NE(base, nullptr);
    livre.aller_a_page(2);
    // Larger than the whole file: it needs pages the file does not have.
    const QString longue(40000, u'y');
    ContenuPage brouillon = livre.page();
    brouillon.texte = longue;
    {
        Livre autre;
        ASSERT_TRUE(autre.ouvrir_pour_ecrire(chemin));
        ASSERT_TRUE(autre.remplacer_texte(2, QStringLiteral("ailleurs"))) << autre.erreur().toStdString();
    }
    ASSERT_FALSE(livre.enregistrer_modification(brouillon));
    ASSERT_EQ(livre.refus(), Livre::Conflit::change);

    remplir_disque(base, true);
    EXPECT_FALSE(livre.garder_saisie({longue, {}, {}}));
    EXPECT_EQ(livre.erreur(), disque_plein_livre);
    EXPECT_EQ(textes_du_livre(chemin), (QStringList{"p1", "ailleurs", "p3"}));

    remplir_disque(base, false);
    EXPECT_TRUE(livre.garder_saisie({longue, {}, {}})) << livre.erreur().toStdString();
    EXPECT_EQ(textes_du_livre(chemin), (QStringList{"p1", longue, "p3"}));
}

// The dictionary's writes over its current word, refused by a full disk or a
// read-only file: the cause stays for the editor to show, and nothing of the
// refused write is left pending for a later move to write.
TEST(CausesDesRefus, DictionnaireGardeLaCauseDUnEchec)
{
    const QByteArray grande_image(40000, 'p');
    const struct {
        const char *nom;
        std::function<void(sqlite3 *, bool)> poser;
        std::function<bool(Dictionnaire &)> ecriture;
        QString cause;
    } cas[] = {
        {"modification, disque plein", remplir_disque,
         [&](Dictionnaire &d) { return d.modifier_courant({"chien", {}, {}, {}, {}, grande_image}, false); },
         QStringLiteral("Le disque est plein : « DICO.MDB » n'a pas pu être écrit.")},
        {"modification, fichier en lecture seule", proteger,
         [](Dictionnaire &d) { return d.modifier_courant({"chien"}, false); },
         QStringLiteral("Le fichier « DICO.MDB » ne peut pas être modifié (lecture seule).")},
        {"modification gardée, fichier en lecture seule", proteger,
         [](Dictionnaire &d) { return d.modifier_courant({"chien"}, true); },
         QStringLiteral("Le fichier « DICO.MDB » ne peut pas être modifié (lecture seule).")},
        {"image retirée, fichier en lecture seule", proteger,
         [](Dictionnaire &d) { return d.vider_image_courant(); },
         QStringLiteral("Le fichier « DICO.MDB » ne peut pas être modifié (lecture seule).")},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir dossier;
        ASSERT_TRUE(creer_dico(dossier.path(), {{"chat", "le", {}, {}, {}, QByteArray("icone")}}));
        Dictionnaire dico;
        sqlite3 *base = connexion_ouverte_par([&] { EXPECT_TRUE(dico.ouvrir(dossier.path())); });
        ASSERT_NE(base, nullptr);
        ASSERT_TRUE(dico.choisir(QStringLiteral("chat")));
        c.poser(base, true);
        EXPECT_FALSE(c.ecriture(dico));
        EXPECT_EQ(dico.erreur(), c.cause);
        EXPECT_EQ(dico.conflit(), Dictionnaire::Conflit::aucun);
        c.poser(base, false);
        dico.premier();
        EXPECT_EQ(mots_dico(dossier.path()), QStringList{"chat"});
        EXPECT_EQ(colonne_dico(dossier.path(), champs_dico::icone_integree), QVariantList{QByteArray("icone")});
    }
}

// Each write of the record set, its statement refused by the engine as it
// runs: the refusal is told with its cause, and nothing of it is in the file.
TEST(CausesDesRefus, EcritureDuJeuRefuseeEnCours)
{
    using Valeurs = QList<QPair<QString, QVariant>>;
    const QString mot = champs_dico::mot, compte = champs_dico::categorie;
    const Valeurs loup{{mot, QStringLiteral("loup")}};
    const struct {
        const char *nom;
        const char *verbe;
        std::function<bool(JeuEnregistrements &)> ecriture;
    } cas[] = {
        {"ajout", "INSERT",
         [&](JeuEnregistrements &j) { return j.ajouter() && j.ecrire(mot, "loup") && j.mettre_a_jour(); }},
        {"ajouts en lot", "INSERT", [&](JeuEnregistrements &j) { return j.ajouter_lot({{{mot, "loup"}}}); }},
        {"ajout sans doublon", "INSERT",
         [&](JeuEnregistrements &j) { return j.ajouter_si_absent(loup, Critere::egal(mot, "loup"), nullptr); }},
        {"ajouts sans doublon en lot", "INSERT",
         [&](JeuEnregistrements &j) {
             return j.ajouter_lot_si_absents({loup}, {Critere::egal(mot, "loup")}, nullptr);
         }},
        {"modification relue", "UPDATE",
         [&](JeuEnregistrements &j) { return j.valeur(mot).isValid() && j.ecrire(mot, "loup") && j.mettre_a_jour(); }},
        {"modification gardée", "UPDATE", [&](JeuEnregistrements &j) { return j.ecrire(mot, "loup") && j.ecraser(); }},
        {"compte augmenté", "UPDATE", [&](JeuEnregistrements &j) { return j.incrementer({{compte, 1}}); }},
        {"mot connu compté", "UPDATE", [&](JeuEnregistrements &j) { return j.compter(mot, compte, {"chat"}); }},
        {"mot nouveau compté", "INSERT", [&](JeuEnregistrements &j) { return j.compter(mot, compte, {"loup"}); }},
        {"valeur écrite partout", "UPDATE", [&](JeuEnregistrements &j) { return j.ecrire_partout(compte, 9); }},
        {"insertion à la fin", "INSERT", [&](JeuEnregistrements &j) { return j.inserer_a_la_place(9, loup); }},
        {"insertion en tête", "UPDATE", [&](JeuEnregistrements &j) { return j.inserer_a_la_place(1, loup); }},
        {"insertion après", "INSERT",
         [&](JeuEnregistrements &j) { return j.inserer_apres(j.cle_courante().value_or(-1), loup); }},
        {"suppression", "DELETE", [&](JeuEnregistrements &j) { return j.supprimer(); }},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir dossier;
        ASSERT_TRUE(creer_dico(dossier.path(), {{"chat", "le", {}, 1}, {"chien", "le", {}, 2}}));
        JeuEnregistrements jeu;
        sqlite3 *base = connexion_ouverte_par(
            [&] { EXPECT_TRUE(jeu.ouvrir(dossier.filePath(nom_base_dico), champs_dico::table)); });
        ASSERT_NE(base, nullptr);
        ASSERT_TRUE(jeu.premier());
        refuser(base, c.verbe);
        EXPECT_FALSE(c.ecriture(jeu));
        EXPECT_EQ(jeu.erreur(), QStringLiteral("L'opération sur le fichier « DICO.MDB » a été interrompue : rien "
                                               "n'a été écrit."));
        refuser(base, nullptr);
        EXPECT_EQ(mots_dico(dossier.path()), (QStringList{"chat", "chien"}));
        EXPECT_EQ(colonne_dico(dossier.path(), compte), (QVariantList{1, 2}));
    }
}
