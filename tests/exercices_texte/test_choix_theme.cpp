/*
 * Tests the theme-choosing dialog against the dictionary and themes databases that the fixture
 * writes into the class folder. Each test fills the bases first. Then ouvrir shows the dialog and
 * has it report errors, and the helpers read back the grid's texts, or the labels and the choice
 * as one Vu. The cases cover names drawn beside pictures, word counts per theme, the 41-theme
 * limit of a 42-row grid, missing bases, and the dictation screen built from the chosen theme.
 */
#include "classe_essai.h"
#include "controles_essai.h"
#include "parole_enregistree.h"
#include "repondeur.h"
#include "base/dico.h"
#include "base/image_enregistrement.h"
#include "base/themes.h"
#include "exercices_texte/defile.h"
#include "noyau/choix_theme.h"
#include "ui/bouton_image.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QAbstractItemDelegate>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Any picture will do: it only has to be non-empty for a word or theme to count as having one.
QByteArray image()
{
    QImage i(16, 16, QImage::Format_RGB32);
    i.fill(Qt::blue);
    return octets_png(i);
}

struct ChoixDeTheme : ::testing::Test {
    classe_essai classe{QStringLiteral("CP"), {QStringLiteral("Léa")}};
    repondeur boites;
    parole_enregistree parole;

    QString chemin(const QString &nom) const { return classe.dossier.filePath(nom); }

    // chat and vache (two themes) have a picture, poule a sound only, loup
    // nothing; tambour is marked with a sound, flûte marked with nothing.
    void dico(bool tambour = true)
    {
        ASSERT_TRUE(creer_base(chemin(nom_base_dico), SorteBase::dico));
        QList<MotDico> mots = {
            {"chat", "le", "/animaux/", 1, {}, image()},
            {"vache", "la", "/animaux//ferme/", 2, {}, image()},
            {"loup", "le", "/animaux/", 1},
            {"poule", "la", "/ferme/", {}, {}, {}, "poule.wav"},
            {"bateau", "le", "/mer/", {}, {}, image()},
            {QString::fromUtf8("flûte"), {}, {}, {}, "O"},
        };
        // Without tambour no marked word has a picture or a sound, so the marked-words row counts
        // zero.
        if (tambour)
            mots.append({"tambour", "le", {}, {}, "O", {}, "tambour.wav"});
        Dictionnaire d;
        ASSERT_TRUE(d.ouvrir(classe.dossier.path()));
        ASSERT_TRUE(d.ajouter_mots(mots)) << d.erreur().toStdString();
    }

    // The themes "/animaux/", "/ferme/", "/mer/", then "/theme4/"… up to n.
    void themes(int n)
    {
        ASSERT_TRUE(creer_base(chemin(nom_base_themes), SorteBase::themes));
        QList<Theme> lignes;
        const QStringList premiers = {"/animaux/", "/ferme/", "/mer/"};
        for (int i = 0; i < n; ++i)
            lignes.append({i < 3 ? premiers.at(i) : QStringLiteral("/theme%1/").arg(i + 1), image()});
        BaseThemes base;
        ASSERT_TRUE(base.ouvrir(classe.dossier.path()));
        // With n = 0 the base exists but stays empty.
        if (!lignes.isEmpty())
            ASSERT_TRUE(base.ajouter(lignes)) << base.erreur().toStdString();
    }

    std::unique_ptr<choix_theme> ouvrir()
    {
        auto d = std::make_unique<choix_theme>(classe.etat);
        d->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(d.get()));
        // Called once the window is exposed; the reading errors the tests expect in boites are
        // there as soon as ouvrir returns.
        d->signaler_erreurs();
        return d;
    }

    static QTableWidget *grille(choix_theme &d) { return controle<QTableWidget>(&d, "liste_theme"); }

    static QStringList textes(choix_theme &d)
    {
        QStringList t;
        // Rows without an item are skipped, so only the filled rows of the fixed-size grid are
        // listed.
        for (int i = 0; i < grille(d)->rowCount(); ++i)
            if (const QTableWidgetItem *item = grille(d)->item(i, 0))
                t << item->text();
        return t;
    }

    // Gathers the three labels and the dialog's choice, so that one comparison checks the whole
    // visible state.
    struct Vu {
        QString nom, compte, mots, theme;
        int nombre;
        bool operator==(const Vu &) const = default;
    };
    Vu vu(choix_theme &d) const
    {
        return {controle<QLabel>(&d, "nom_theme")->text(), controle<QLabel>(&d, "nic_tr")->text(),
                controle<QLabel>(&d, "Label2")->text(), d.choix().theme_choisi,
                d.choix().nb_mots_theme};
    }
};

// GoogleTest finds this PrintTo by argument-dependent lookup and uses it to show a Vu when a
// comparison fails.
void PrintTo(const ChoixDeTheme::Vu &v, std::ostream *os)
{
    *os << '{' << v.nom.toStdString() << ", '" << v.compte.toStdString() << "', " << v.mots.toStdString() << ", "
        << v.theme.toStdString() << ", " << v.nombre << '}';
}

} // namespace

// Each theme's name is drawn whole beside its picture, inside its cell.
TEST_F(ChoixDeTheme, LesNomsSeLisentAcoteDesImages)
{
    dico();
    themes(3);
    auto d = ouvrir();
    QTableWidget *grille = ChoixDeTheme::grille(*d);
    // Built like the view's own option, so sizeHint gives the size the delegate wants when it
    // paints the cell.
    QStyleOptionViewItem option;
    option.initFrom(grille->viewport());
    option.font = grille->font();
    option.decorationSize = grille->iconSize();
    for (int ligne = 0; ligne < 4; ++ligne) {
        const QModelIndex index = grille->model()->index(ligne, 0);
        // Scrolled into view so that visualRect is the cell as it is shown.
        grille->scrollTo(index);
        const QSize voulu = grille->itemDelegate()->sizeHint(option, index);
        const QRect cellule = grille->visualRect(index);
        EXPECT_LE(voulu.width(), cellule.width()) << ligne;
        EXPECT_LE(voulu.height(), cellule.height()) << ligne;
        // The cell must end inside the viewport, or its name would be cut at the grid's edge.
        EXPECT_LE(cellule.right(), grille->viewport()->width()) << ligne;
        EXPECT_GT(voulu.width(), grille->iconSize().width()) << "the name takes room beside the picture";
    }
    // The stored theme stays the cell's text: the choice is made with it.
    cliquer_cellule(grille, 2, 0);
    EXPECT_EQ(d->choix().theme_choisi, QStringLiteral("/ferme/"));
}

TEST_F(ChoixDeTheme, ChoixEtComptes)
{
    dico();
    themes(3);
    auto d = ouvrir();
    // Opening holds no choice; the grid holds the marked words and the three themes.
    EXPECT_EQ(d->choix().theme_choisi, QString());
    EXPECT_EQ(textes(*d), (QStringList{"/mots marqués/", "/animaux/", "/ferme/", "/mer/"}));
    // One row for the marked words, plus room for 41 themes whether they are filled or not.
    EXPECT_EQ(grille(*d)->rowCount(), 42);
    EXPECT_FALSE(grille(*d)->item(0, 0)->icon().isNull());
    EXPECT_EQ(controle<QLabel>(d.get(), "nom_theme")->text(), QStringLiteral("?"));
    EXPECT_EQ(controle<QLabel>(d.get(), "nic_tr")->text(), QStringLiteral("0"));

    // The counts come from the fixture's words. /animaux/ has chat and vache, and /ferme/ has
    // vache and poule, since a sound is enough. /mer/ has bateau. The marked words count tambour
    // only, because flûte has neither picture nor sound. Loup is counted nowhere.
    const struct {
        int ligne;
        Vu attendu;
    } cas[] = {
        // A word of two themes counts for both; a word with neither picture nor sound for none.
        {1, {"animaux", " 2", "mots", "/animaux/", 2}},
        {2, {"ferme", " 2", "mots", "/ferme/", 2}},
        // One word: "mots" all the same.
        {3, {"mer", " 1", "mots", "/mer/", 1}},
        {0, {"mots marqués", " 1", "mots", "/mots marqués/", 1}},
    };
    for (const auto &c : cas) {
        cliquer_cellule(grille(*d), c.ligne, 0);
        EXPECT_EQ(vu(*d), c.attendu) << c.ligne;
    }
    // A row without a theme changes nothing.
    cliquer_cellule(grille(*d), 10, 0);
    // Row 10 is empty when there are three themes, so the marked-words choice from the last case
    // stays.
    EXPECT_EQ(vu(*d), cas[3].attendu);

    // The arrow closes, keeping the choice.
    cliquer_coin(d.get(), "Image2");
    // Image2 is the arrow; after it the dialog is hidden, but its choice can still be read.
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->choix().theme_choisi, QStringLiteral("/mots marqués/"));
    EXPECT_TRUE(boites.messages.isEmpty());
}

TEST_F(ChoixDeTheme, MotsMarquesSansMotCompte)
{
    dico(false);
    themes(3);
    auto d = ouvrir();
    cliquer_cellule(grille(*d), 1, 0);
    ASSERT_EQ(d->choix().theme_choisi, QStringLiteral("/animaux/"));
    cliquer_cellule(grille(*d), 0, 0);
    // Choosing a row with no counted word clears the previous choice: the theme is empty, the
    // count is zero, and "mot" is singular.
    EXPECT_EQ(vu(*d), (Vu{"mots marqués", " 0", "mot", "", 0}));
}

TEST_F(ChoixDeTheme, NombreDeThemes)
{
    dico();
    // n covers no theme, a few, exactly the limit and more than it; past 41 the rest are not
    // shown.
    for (int n : {0, 3, 41, 45}) {
        SCOPED_TRACE(n);
        // Removed each round so the themes base holds only this round's n themes.
        QFile::remove(chemin(nom_base_themes));
        themes(n);
        auto d = ouvrir();
        const QStringList t = textes(*d);
        ASSERT_EQ(t.size(), 1 + std::min(n, 41));
        EXPECT_EQ(t.first(), QStringLiteral("/mots marqués/"));
        if (n >= 41)
            EXPECT_EQ(t.last(), QStringLiteral("/theme41/"));
        EXPECT_EQ(grille(*d)->rowCount(), 42);
        EXPECT_TRUE(boites.messages.isEmpty());
        if (n == 45) {
            // Row 41 is "/theme41/", which has no word, so it shows its name but makes no choice.
            cliquer_cellule(grille(*d), 41, 0);
            EXPECT_EQ(vu(*d), (Vu{"theme41", " 0", "mot", "", 0}));
        }
    }
}

TEST_F(ChoixDeTheme, BasesAbsentes)
{
    dico();
    // No themes: the marked words' row is there, then the message.
    auto d = ouvrir();
    EXPECT_EQ(boites.messages, QStringList{"erreur de lecture themes 0"});
    EXPECT_EQ(textes(*d), QStringList{"/mots marqués/"});
    d.reset();

    // No dictionary: its warning, and nothing counted.
    boites.messages.clear();
    themes(3);
    QFile::remove(chemin(nom_base_dico));
    d = ouvrir();
    EXPECT_EQ(boites.messages, QStringList{"Le fichier <DICO.MDB> n'est pas disponible, ou est vide!"});
    cliquer_cellule(grille(*d), 1, 0);
    // As with an empty theme, a theme whose words cannot be counted shows its name and chooses
    // nothing.
    EXPECT_EQ(vu(*d), (Vu{"animaux", " 0", "mot", "", 0}));
}

TEST_F(ChoixDeTheme, LaDicteeSuitLeChoix)
{
    dico();
    themes(3);
    const struct {
        int ligne;
        QStringList mots;
    } cas[] = {
        // The words of the theme that have a picture, the word of two themes included.
        {1, {"chat", "vache"}},
        {2, {"vache"}},
        // Marked words with a picture or a sound.
        {0, {"tambour"}},
    };
    for (const auto &c : cas) {
        auto d = ouvrir();
        cliquer_cellule(grille(*d), c.ligne, 0);
        cliquer_coin(d.get(), "Image2");
        // The screen is built from the choice the dialog keeps after closing. poule is in /ferme/
        // but has only a sound, so row 2 gives vache alone.
        defile ecran(classe.etat, d->choix().theme_choisi);
        EXPECT_EQ(ecran.liste_images(), c.mots) << c.ligne;
    }
}
