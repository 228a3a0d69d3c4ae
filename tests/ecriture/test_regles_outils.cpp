// The word tools' rules: the personal lists' files and their editor, the
// searches by letters, the theme look-ups and the picture grid's geometry.

#include "fichier_essai.h"
#include "outils/dictionnaire_outils.h"
#include "outils/edition_listes.h"
#include "outils/grilles.h"
#include "outils/listes_personnelles.h"

#include "dico_essai.h"
#include "dossier_protege.h"

#include "base/dico.h"
#include "base/image_enregistrement.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

// gtest looks for PrintTo by argument-dependent lookup, so these overloads sit in Qt's namespace;
// a failed QString or QStringList comparison then prints readable text instead of raw bytes.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &texte, std::ostream *sortie)
{
    *sortie << '"' << texte.toStdString() << '"';
}
inline void PrintTo(const QStringList &liste, std::ostream *sortie)
{
    *sortie << '{' << liste.join(QStringLiteral("|")).toStdString() << '}';
}
QT_END_NAMESPACE

namespace {

// Writes exact bytes so each test controls the line endings and the encoding. A failed open ends
// only this helper, not the calling test, and that test then fails on the content it reads back.
void ecrire_octets(const QString &chemin, const QByteArray &octets)
{
    // The QFile closes when it leaves scope, so the bytes are on disk before the caller reads the
    // file.
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

// Each test gets a new empty temporary folder, and chemin builds paths inside it.
class Listes : public ::testing::Test
{
protected:
    QString chemin(const QString &nom) const { return QDir(dossier.path()).filePath(nom); }
    QTemporaryDir dossier;
};

} // namespace

// ---- Personal lists as the main screen reads them

TEST_F(Listes, UneLigneVideNeDecalePasLaNumerotation)
{
    // Empty lines are dropped, so "noms" is at index 1; adding one gives 2, which names
    // liste2.txt. An empty line therefore does not shift which list file a heading uses.
    ecrire_octets(chemin("outils.txt"), "verbes\r\n\r\nnoms\r\n\r\n\r\n");
    const auto intitules = lire_entrees(chemin("outils.txt"));
    ASSERT_TRUE(intitules);
    EXPECT_EQ(*intitules, (QStringList{"verbes", "noms"}));
    EXPECT_EQ(fichier_liste(int(intitules->indexOf("noms")) + 1), "liste2.txt");
    EXPECT_EQ(fichier_liste(12), "liste12.txt");
}

TEST_F(Listes, SeulesLesQuatreCentsPremieresLignesSontLues)
{
    QByteArray texte;
    // There are 450 lines and every tenth is empty. The first 400 lines hold 40 empty ones, which
    // leaves 360 entries. The whole file has 45 empty lines, which leaves 405 entries.
    for (int i = 1; i <= 450; ++i)
        texte += i % 10 == 0 ? QByteArray("\r\n") : "mot" + QByteArray::number(i) + "\r\n";
    ecrire_octets(chemin("outils.txt"), texte);
    const auto lus = lire_entrees(chemin("outils.txt"));
    ASSERT_TRUE(lus);
    EXPECT_EQ(lus->size(), 360);  // 400 lines, every tenth empty
    EXPECT_EQ(lus->last(), "mot399");
    // The editor reads the whole file.
    EXPECT_EQ(lire_entrees(chemin("outils.txt"), -1)->size(), 405);
}

TEST_F(Listes, ItemsAffichesEtOctetsWindows1252)
{
    // The last two entries hold single high bytes, which the expected items show are read as
    // Windows-1252.
    ecrire_octets(chemin("liste1.txt"), "  chat\r\nchien  \r\nchat, chien\r\n\xE9t\xE9\r\n\x9C"
                                        "uf\r\n");
    const auto lus = lire_entrees(chemin("liste1.txt"));
    ASSERT_TRUE(lus);
    // Leading spaces are dropped, trailing spaces are kept and one space is added in front. A
    // comma stays inside its item rather than splitting it.
    EXPECT_EQ(items_liste(*lus), (QStringList{" chat", " chien  ", " chat, chien", " été", " œuf"}));
}

TEST_F(Listes, FichierAbsentOuVide)
{
    // A missing file gives no value at all. An existing empty file, by contrast, gives an empty
    // list.
    EXPECT_FALSE(lire_entrees(chemin("liste3.txt")));
    ecrire_octets(chemin("liste4.txt"), "");
    const auto vide = lire_entrees(chemin("liste4.txt"));
    ASSERT_TRUE(vide);
    EXPECT_TRUE(vide->isEmpty());
}

// ---- The editor

TEST_F(Listes, UnMotCliqueReecritLeFichierNettoye)
{
    ecrire_octets(chemin("outils.txt"), "animaux\r\n");
    ecrire_octets(chemin("liste1.txt"), "  chat\r\n\r\nchien  \r\n");
    EditionListes e(dossier.path());
    e.charger();
    ASSERT_TRUE(e.choisir_intitule(1));
    // The editor shows each word's raw text with one space added on each side: "  chat" becomes "
    // chat ".
    EXPECT_EQ(e.mots(), (QStringList{"   chat ", " chien   "}));
    e.cliquer_mot(0);
    EXPECT_TRUE(e.fermer());
    // The rewrite trims each word and drops the empty line, then ends the file with one extra
    // empty line.
    EXPECT_EQ(contenu_fichier(chemin("liste1.txt")), "chat\r\nchien\r\n\r\n");
    // The headings did not change: their file is left as it was.
    EXPECT_EQ(contenu_fichier(chemin("outils.txt")), "animaux\r\n");
}

TEST_F(Listes, ViderLaListeLaisseUneLigneVide)
{
    ecrire_octets(chemin("outils.txt"), "animaux\r\n");
    ecrire_octets(chemin("liste1.txt"), "chat\r\n");
    EditionListes e(dossier.path());
    e.charger();
    e.choisir_intitule(1);
    e.vider_mots();
    EXPECT_TRUE(e.fermer());
    // An emptied list is written as a single empty line, not as an empty file.
    EXPECT_EQ(contenu_fichier(chemin("liste1.txt")), "\r\n");
}

TEST_F(Listes, ChangerDIntituleEcritLesMotsDuPrecedent)
{
    ecrire_octets(chemin("outils.txt"), "verbes\r\nnoms\r\n");
    EditionListes e(dossier.path());
    e.charger();
    e.choisir_intitule(1);
    e.ajouter_mot("courir");
    e.ajouter_mot("sauter");
    e.modifier_mot(1, "lire");
    e.ajouter_mot("");  // nothing
    // Switching headings writes the previous heading's words first, so mots_modifies is false
    // afterwards. The empty word at 470 was never added.
    ASSERT_TRUE(e.choisir_intitule(2));
    EXPECT_EQ(contenu_fichier(chemin("liste1.txt")), "courir\r\nlire\r\n\r\n");
    EXPECT_FALSE(e.mots_modifies());
    EXPECT_EQ(e.nom_liste(), "liste2.txt");
    EXPECT_TRUE(e.mots().isEmpty());  // missing file: nothing, no failure
}

TEST_F(Listes, IntitulesAjoutesRenommesSupprimes)
{
    ecrire_octets(chemin("outils.txt"), "verbes\r\nnoms\r\n");
    ecrire_octets(chemin("liste1.txt"), "courir\r\n");
    ecrire_octets(chemin("liste2.txt"), "chat\r\n");
    ecrire_octets(chemin("liste3.txt"), "vieux mot d'un intitulé supprimé\r\n");
    EditionListes e(dossier.path());
    e.charger();
    // Only the last heading can be deleted: with two headings, heading 1 is refused and heading 2
    // is allowed.
    EXPECT_FALSE(e.suppression_permise(1));
    EXPECT_TRUE(e.suppression_permise(2));
    e.supprimer_intitule(1);  // not the last: refused
    EXPECT_EQ(e.intitules().size(), 2);

    // Adding heading 3 empties liste3.txt at once, so words left there by an older heading do not
    // appear. The spaces around " couleurs " are kept in outils.txt.
    ASSERT_TRUE(e.ajouter_intitule(" couleurs "));
    EXPECT_EQ(contenu_fichier(chemin("liste3.txt")), "");  // emptied at once
    ASSERT_TRUE(e.ajouter_intitule("jours"));
    EXPECT_TRUE(QFile::exists(chemin("liste4.txt")));
    e.modifier_intitule(1, "actions");
    e.supprimer_intitule(4);
    EXPECT_TRUE(e.fermer());
    EXPECT_EQ(contenu_fichier(chemin("outils.txt")), "actions\r\nnoms\r\n couleurs \r\n\r\n\r\n");
    // A rename keeps the heading's number, so its words stay in liste1.txt.
    EXPECT_EQ(contenu_fichier(chemin("liste1.txt")), "courir\r\n");  // renamed, same file
    EXPECT_TRUE(QFile::exists(chemin("liste4.txt")));           // deleted heading's file stays
}

// The 450 headings and 600 words go past the 400 lines the main screen reads. The editor must load
// and rewrite all of them: heading 450 can be renamed and all 600 words survive. The click makes
// the list get written.
TEST_F(Listes, LesLongsFichiersSontReecritsEntiers)
{
    QByteArray intitules, mots;
    for (int i = 1; i <= 450; ++i)
        intitules += "intitulé " + QByteArray::number(i) + "\r\n";
    for (int i = 1; i <= 600; ++i)
        mots += "mot" + QByteArray::number(i) + "\r\n";
    ecrire_octets(chemin("outils.txt"), intitules);
    ecrire_octets(chemin("liste1.txt"), mots);
    EditionListes e(dossier.path());
    e.charger();
    EXPECT_EQ(e.intitules().size(), 450);
    e.choisir_intitule(1);
    e.cliquer_mot(0);
    e.modifier_intitule(450, "dernier");
    ASSERT_TRUE(e.fermer());
    EXPECT_EQ(lire_entrees(chemin("liste1.txt"), -1)->size(), 600);
    const auto relus = lire_entrees(chemin("outils.txt"), -1);
    EXPECT_EQ(relus->size(), 450);
    EXPECT_EQ(relus->last(), "dernier");
}

// With no heading chosen, the typed word has no file to go to. fermer fails with one error and
// creates no file.
TEST_F(Listes, SansIntituleChoisiLesMotsNeSEnregistrentPas)
{
    EditionListes e(dossier.path());
    e.charger();
    e.ajouter_mot("chat");
    QStringList erreurs;
    EXPECT_FALSE(e.fermer(&erreurs));
    EXPECT_EQ(erreurs.size(), 1);
    EXPECT_EQ(QDir(dossier.path()).entryList(QDir::Files), QStringList());
}

// dossier_protege makes the folder read-only while it is in scope, and the test is skipped where
// that cannot be done. Both writes fail with an error each, and the old bytes stay as they were.
TEST_F(Listes, UnDossierProtegeGardeLesAnciensFichiers)
{
    const QByteArray intitules = "verbes\r\n";
    const QByteArray mots = "courir\r\nsauter\r\n";
    ecrire_octets(chemin("outils.txt"), intitules);
    ecrire_octets(chemin("liste1.txt"), mots);
    EditionListes e(dossier.path());
    e.charger();
    e.choisir_intitule(1);
    e.vider_mots();
    e.modifier_intitule(1, "actions");
    QString erreur;
    {
        dossier_protege protege(dossier.path());
        if (!protege.actif())
            GTEST_SKIP() << "the folder cannot be made read-only here";
        EXPECT_FALSE(e.ajouter_intitule("noms", &erreur));
        QStringList erreurs;
        EXPECT_FALSE(e.fermer(&erreurs));
        EXPECT_EQ(erreurs.size(), 2);
    }
    EXPECT_FALSE(erreur.isEmpty());
    EXPECT_EQ(contenu_fichier(chemin("outils.txt")), intitules);
    EXPECT_EQ(contenu_fichier(chemin("liste1.txt")), mots);
}

// ---- The dictionary

namespace {

// The image is built and encoded once, so later comparisons of embedded icons are against the very
// same bytes.
QByteArray png()
{
    static const QByteArray octets = [] {
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        return octets_png(image);
    }();
    return octets;
}

class DicoOutils : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Each entry gives a word, its article and its themes, each theme wrapped in slashes, and
        // some entries also carry picture bytes. "chat" and "ours" each hold two themes.
        ASSERT_TRUE(creer_dico(dossier.path(),
                               {
                                   {"chat", "le", "/animaux//ferme/", {}, {}, png()},
                                   {"chaton", "le", "/animaux/", {}, {}, png()},
                                   {"Lion", "le", "/animaux/"},
                                   {"château", "le", "/maison/"},
                                   {"chut", "", "/bruits/"},
                                   {"aujourd'hui", "", "/temps/"},
                                   {"il l'a", "", ""},
                                   {"oursin", "l'", "/merveilles/", {}, {}, png()},
                                   {"requin", "le", "/mer/", {}, {}, "pas une image"},
                                   {"ours", "l'", "/animaux//forêt/"},
                               }));
        ASSERT_TRUE(dico.ouvrir(dossier.path()));
    }
    QTemporaryDir dossier;
    Dictionnaire dico;
};

} // namespace

// In these cases each caption keeps the zone's first four characters, leading space included.
// "contient" puts three dashes on each side when the whole zone fits and two when it is cut.
TEST(Recherches, LegendesDesBoutons)
{
    struct Cas {
        QString zone, commence, contient, termine;
    } cas[] = {
        {" chat ", " cha---", "-- cha--", "--- cha"},
        {"ou", "ou---", "---ou---", "---ou"},
        {"abcd", "abcd---", "---abcd---", "---abcd"},
        {"abcde", "abcd---", "--abcd--", "---abcd"},
    };
    for (const Cas &c : cas) {
        const LegendesRecherche l = legendes_recherche(c.zone);
        EXPECT_EQ(l.commence_par, c.commence) << c.zone.toStdString();
        EXPECT_EQ(l.contient, c.contient) << c.zone.toStdString();
        EXPECT_EQ(l.termine_par, c.termine) << c.zone.toStdString();
    }
    // The pattern trims the zone before adding the stars: " chat " gives "chat*".
    EXPECT_EQ(motif_recherche(RechercheLettres::commence_par, " chat "), "chat*");
    EXPECT_EQ(motif_recherche(RechercheLettres::contient, "ou"), "*ou*");
    EXPECT_EQ(motif_recherche(RechercheLettres::termine_par, " l'a"), "*l'a");
    // One apostrophe is allowed in a word, but two make it incorrect.
    EXPECT_FALSE(mot_incorrect("l'a"));
    EXPECT_TRUE(mot_incorrect("l'a'b"));
}

// Matches come in dictionary record order, each wrapped in spaces. Letter case is ignored
// ("*OURS*") but accents are not.
TEST_F(DicoOutils, RecherchesParLettresDansLOrdreDesEnregistrements)
{
    struct Cas {
        QString motif;
        QStringList trouves;
    } cas[] = {
        {"ch*", {" chat ", " chaton ", " château ", " chut "}},
        {"cha*", {" chat ", " chaton "}},  // accents count: â is not a
        {"*OURS*", {" oursin ", " ours "}},
        {"*l'a", {" il l'a "}},  // one apostrophe, never doubled
        {"aujourd'*", {" aujourd'hui "}},
        {"ch?t", {" chat ", " chut "}},  // the zone's pattern characters keep their meaning
        {"[a*", {}},                     // malformed: nothing, no failure
        {"zzz*", {}},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(chercher_lettres(dico, c.motif), c.trouves) << c.motif.toStdString();
}

// Look-ups match the whole word and ignore case. A word not in the dictionary gives no value,
// while a word with no article gives an empty string. nom_du_theme returns the first theme between
// slashes.
TEST_F(DicoOutils, ArticleEtThemeDuMotCherchesEntiers)
{
    EXPECT_EQ(dico.determinant_comme("chat"), "le");
    EXPECT_EQ(dico.determinant_comme("lion"), "le");  // "Lion" in the dictionary
    EXPECT_EQ(dico.determinant_comme("chut"), "");
    EXPECT_EQ(dico.determinant_comme("licorne"), std::nullopt);
    EXPECT_EQ(dico.determinant_comme("[a"), std::nullopt);
    EXPECT_EQ(dico.theme_comme("aujourd'hui"), "/temps/");
    EXPECT_EQ(dico.theme_comme("chat"), "/animaux//ferme/");
    EXPECT_EQ(nom_du_theme("/animaux//ferme/"), "animaux");
    EXPECT_EQ(nom_du_theme(""), "");
    EXPECT_EQ(nom_du_theme("/ /"), " ");
}

// A theme with slashes must match a whole theme: "/mer/" finds only requin. Without slashes any
// theme containing the text matches, so "mer" also finds oursin through "/merveilles/".
TEST_F(DicoOutils, MotsDUnThemeAvecOuSansBarres)
{
    EXPECT_EQ(mots_du_theme(dico, "/mer/"), (QStringList{" requin "}));
    EXPECT_EQ(mots_du_theme(dico, "mer"), (QStringList{" oursin ", " requin "}));
    EXPECT_EQ(mots_du_theme(dico, "/ferme/"), (QStringList{" chat "}));
    EXPECT_EQ(mots_du_theme(dico, "/animaux/"), (QStringList{" chat ", " chaton ", " Lion ", " ours "}));
    // After a search the caption names no theme.
    EXPECT_TRUE(mots_du_theme(dico, "/ch?t---/").isEmpty());
}

// Only entries carrying a picture are returned, in record order and cut at the given count. A
// theme with no pictures gives an empty list rather than no value.
TEST_F(DicoOutils, ImagesDUnTheme)
{
    const QList<MotDico> images = dico.images_du_theme("/animaux/", nb_images_max).value_or(QList<MotDico>());
    ASSERT_EQ(images.size(), 2);
    EXPECT_EQ(images[0].mot, "chat");
    EXPECT_EQ(images[0].icone_integree, png());
    EXPECT_EQ(images[1].mot, "chaton");
    EXPECT_EQ(dico.images_du_theme("/animaux/", 1), std::optional(images.mid(0, 1)));
    EXPECT_EQ(dico.images_du_theme("/maison/", nb_images_max), std::optional(QList<MotDico>()));
}

// In these cases 18 images is the first count that scrolls, and 149 and 150 images both need 51
// rows.
TEST(Grilles, DispositionDesImages)
{
    struct Cas {
        int n, lignes;
        bool defilement;
    } cas[] = {
        {1, 2, false}, {2, 2, false}, {3, 3, false},  // a full row opens an empty one
        {17, 7, false}, {18, 8, true}, {149, 51, true}, {150, 51, true},
    };
    for (const Cas &c : cas) {
        const DispositionImages d = disposer_images(c.n);
        EXPECT_EQ(d.nb_lignes, c.lignes) << c.n;
        EXPECT_EQ(d.defilement, c.defilement) << c.n;
    }
    // Cells are counted from index 0 but placed from row 1 and column 1, three to a row: index 3
    // starts row 2, and index 149 is (50, 3).
    EXPECT_EQ(cellule_image(0), (CelluleGrille{1, 1}));
    EXPECT_EQ(cellule_image(2), (CelluleGrille{1, 3}));
    EXPECT_EQ(cellule_image(3), (CelluleGrille{2, 1}));
    EXPECT_EQ(cellule_image(149), (CelluleGrille{50, 3}));
}
