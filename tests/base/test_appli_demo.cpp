// The demo application folder the build fills: valid databases of the
// expected shape and the content the demonstrations rely on.

#include "base_essai.h"

#include "base/copie_modele.h"
#include "base/dico.h"
#include "base/eleves.h"
#include "base/image_enregistrement.h"
#include "base/livre.h"
#include "base/themes.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>

namespace {

// Path of the demo folder given by the build; every test joins a file name onto it with a slash.
const QString appli = QStringLiteral(DOSSIER_APPLI_DEMO);

// Opens the given table of the named base and returns its field names; a failed open is only an
// EXPECT, so the schema comparison that follows still runs and reports the mismatch.
QStringList champs_de(const QString &nom, const QString &table)
{
    JeuEnregistrements jeu;
    EXPECT_TRUE(jeu.ouvrir(appli + u'/' + nom, table)) << jeu.erreur().toStdString();
    return jeu.champs();
}

TEST(AppliDemo, SchemasDesQuatreBases)
{
    EXPECT_EQ(champs_de(nom_modele_livre, QStringLiteral("textes")),
              QStringList({"texte", "fichier image", "fichier wav"}));
    EXPECT_EQ(champs_de(nom_base_dico, QStringLiteral("dico")),
              QStringList({"mot", "determinant", "theme", "categorie", "mot marque", "icone integree",
                           "fichier son associe"}));
    EXPECT_EQ(champs_de(nom_base_themes, QStringLiteral("themes")), QStringList({"theme", "icone"}));
    // Pupils table: groupe and élève, then exo1 to exo15, then freq1 to freq15, so 32 fields in
    // all, in that order.
    QStringList eleves{"groupe", "élève"};
    for (int n = 1; n <= 15; ++n)
        eleves << QStringLiteral("exo%1").arg(n);
    for (int n = 1; n <= 15; ++n)
        eleves << QStringLiteral("freq%1").arg(n);
    EXPECT_EQ(champs_de(nom_base_eleves, QStringLiteral("eleves")), eleves);
}

TEST(AppliDemo, ModeleEtLivres)
{
    Livre jeu;
    // The same Livre object is reused below to open each demo book in turn.
    ASSERT_TRUE(jeu.ouvrir(appli + u'/' + nom_modele_livre));
    // A new book starts with no page the teacher did not write.
    EXPECT_EQ(jeu.nb_pages(), 0);
    EXPECT_TRUE(jeu.vide());

    const QStringList livres = QDir(appli).entryList({QStringLiteral("*.bib")}, QDir::Files);
    EXPECT_GE(livres.size(), 3);
    int pages = 0, avec_image = 0, avec_son = 0;
    bool mot_sur_deux_pages = false;
    // Apostrophes and hyphens count as word characters so that "l'arbre" is matched as one word.
    static const QRegularExpression mot(QStringLiteral("[\\w'-]+"));
    for (const QString &livre : livres) {
        ASSERT_TRUE(jeu.ouvrir(appli + u'/' + livre)) << livre.toStdString();
        EXPECT_FALSE(jeu.vide()) << livre.toStdString();
        // Maps each lower-cased word to the pages it appears on; the running count `pages` is used
        // rather than `p`, so each page of every book gets its own number.
        QHash<QString, QSet<int>> pages_du_mot;
        for (int p = 1; p <= jeu.nb_pages(); ++p) {
            const ContenuPage page = jeu.page(p);
            ++pages;
            const QString texte = page.texte;
            int mots = 0;
            for (auto it = mot.globalMatch(texte); it.hasNext(); ++mots)
                pages_du_mot[it.next().captured().toLower()].insert(pages);
            // No page may hold more than 90 words.
            EXPECT_LE(mots, 90) << livre.toStdString();
            EXPECT_FALSE(texte.contains(u'#'));
            // Matches an LF that has a character other than CR just before it, so page texts must
            // use CR LF line ends.
            EXPECT_FALSE(texte.contains(QRegularExpression(QStringLiteral("[^\\r]\\n"))));  // CR LF
            if (!page.image.isEmpty()) {
                ++avec_image;
                EXPECT_FALSE(QImage(appli + QStringLiteral("/images/") + page.image).isNull())
                    << page.image.toStdString();
            }
            if (!page.son.isEmpty()) {
                ++avec_son;
                EXPECT_TRUE(QFile::exists(appli + QStringLiteral("/sons/") + page.son));
            }
        }
        // A pictured word of the dictionary on two pages ("l'arbre").
        mot_sur_deux_pages |= pages_du_mot.value(QStringLiteral("l'arbre")).size() >= 2;
    }
    // More than half the pages must have a picture: with 10 pages, 5 pictures give 10, which is
    // not greater, while 6 give 12, which is.
    EXPECT_GT(avec_image * 2, pages);
    EXPECT_GE(avec_son, 1);
    EXPECT_TRUE(mot_sur_deux_pages);
}

TEST(AppliDemo, DictionnaireEtThemes)
{
    Dictionnaire dico;
    ASSERT_TRUE(dico.ouvrir(appli));
    EXPECT_GE(dico.nombre(), 200);
    const auto animaux = dico.images_du_theme(QStringLiteral("/animaux/"), -1);
    ASSERT_TRUE(animaux.has_value());
    EXPECT_GE(animaux->size(), 10);
    EXPECT_GE(dico.mots_dictee(QString())->size(), 50);
    EXPECT_TRUE(dico.chercher(QStringLiteral("AUJOURD'HUI")));
    ASSERT_TRUE(dico.chercher(QStringLiteral("arbre")));
    // courant() is read after chercher, so a successful search is expected to make "arbre" the
    // current word.
    EXPECT_EQ(dico.courant().determinant, "l'");
    const std::optional<QStringList> avec_image = dico.mots_avec_image();
    ASSERT_TRUE(avec_image);
    // Each word listed as having a picture must have an embedded icon that decodes to 32 by 32
    // pixels.
    for (const QString &m : *avec_image)
        EXPECT_EQ(decoder_image(dico.chercher(m)->icone_integree).size(), QSize(32, 32)) << m.toStdString();

    BaseThemes base_themes;
    ASSERT_TRUE(base_themes.ouvrir(appli));
    const auto themes = base_themes.lire();
    ASSERT_TRUE(themes.has_value());
    EXPECT_GE(themes->size(), 20);
    // Between 20 and 42 themes, with "/animaux/" first.
    EXPECT_LE(themes->size(), 42);
    EXPECT_EQ(themes->first().theme, "/animaux/");
    for (const Theme &t : *themes) {
        // A theme name is one level deep: exactly two slashes, one at each end, as in "/animaux/".
        EXPECT_TRUE(t.theme.startsWith(u'/') && t.theme.endsWith(u'/') && t.theme.count(u'/') == 2);
        EXPECT_EQ(QImage::fromData(t.icone).size(), QSize(32, 32)) << t.theme.toStdString();
        // No theme may be left without dictionary words.
        EXPECT_FALSE(dico.mots_du_theme(t.theme)->isEmpty()) << t.theme.toStdString();
    }
}

TEST(AppliDemo, GroupeDeDemonstration)
{
    BaseEleves classe;
    ASSERT_TRUE(classe.ouvrir(appli));
    EXPECT_EQ(classe.lister_groupes(), QStringList({"Les Hiboux"}));
    const auto eleves = classe.lister_eleves(QStringLiteral("Les Hiboux"));
    ASSERT_TRUE(eleves.has_value());
    EXPECT_EQ(eleves->size(), 2);
    for (const QString &e : *eleves)
        EXPECT_TRUE(QFile::exists(QStringLiteral("%1/eleves/%2_Les Hiboux.txt").arg(appli, e)));
    EXPECT_TRUE(QFile::exists(appli + QStringLiteral("/eleves/Les Hiboux.txt")));
}

TEST(AppliDemo, FichiersTexteEnWindows1252AvecCRLF)
{
    for (const char *nom : {"syllabes.txt", "listemot.txt", "outils.txt", "liste1.txt", "liste5.txt",
                            "eleves/Les Hiboux.txt"}) {
        QFile f(appli + u'/' + QString::fromUtf8(nom));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nom;
        const QByteArray octets = f.readAll();
        // The file must end with a line break, and every LF must belong to a CR LF pair, so the
        // two counts must be equal.
        EXPECT_TRUE(octets.endsWith("\r\n")) << nom;
        EXPECT_EQ(octets.count("\n"), octets.count("\r\n")) << nom;
        // In UTF-8, letters such as é begin with the byte 0xC3, so its absence shows that the
        // accents are not UTF-8 encoded.
        EXPECT_FALSE(octets.contains("\xC3")) << nom;  // no UTF-8 accents
    }
    QFile f(appli + QStringLiteral("/listemot.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("\xE9toile"));  // "étoile" in Windows-1252
}

} // namespace
