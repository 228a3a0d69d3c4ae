/*
 * Checks the picture test at three levels: the grid built from a dictionary's words with pictures,
 * the PartieImages game of asking, clicking, scoring and grading, and the twip geometry of its
 * screen. DicoEssai builds a fresh dictionary in a temporary folder. suite and choix replace the
 * random source with fixed draws, so each asked picture is known in advance. The draws go to
 * commencer and to a right-answer cliquer, the calls where the next picture is drawn.
 */
#include "base/dico.h"
#include "base/image_enregistrement.h"
#include "base/schemas.h"
#include "exercices_mots/mots_images.h"
#include "exercices_mots/partie_images.h"
#include "appli/hasard.h"

#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

namespace {

// A flat 32 × 32 picture as PNG bytes; its colour tells which record a grid picture came from.
QByteArray icone(QRgb couleur)
{
    QImage i(32, 32, QImage::Format_ARGB32);
    i.fill(couleur);
    return octets_png(i);
}

// A dictionary whose first `avec_image` words have a picture, the others none.
struct DicoEssai {
    QTemporaryDir dossier;
    Dictionnaire dico;

    // Creates and opens the dictionary, then adds words counting down from mot99: with avec_image
    // = 2 that gives mot99 and mot98 with pictures of red level 0 and 1, then mot97 and mot96
    // without.
    explicit DicoEssai(int avec_image, int sans_image = 2)
    {
        EXPECT_TRUE(creer_base(dossier.filePath(nom_base_dico), SorteBase::dico));
        EXPECT_TRUE(dico.ouvrir(dossier.path()));
        for (int i = 0; i < avec_image + sans_image; ++i) {
            // Listed out of order: the test's list is sorted.
            ajouter(QStringLiteral("mot%1").arg(99 - i, 2, 10, QLatin1Char('0')), QStringLiteral("le"),
                    i < avec_image ? icone(qRgb(i, 0, 0)) : QByteArray());
        }
    }
    void ajouter(const QString &mot, const QString &determinant, const QByteArray &image)
    {
        // A failed ASSERT only leaves ajouter; the error text is shown with it.
        ASSERT_TRUE(dico.ajouter_mots({{mot, determinant, {}, {}, {}, image}})) << dico.erreur().toStdString();
    }
};

std::function<double()> suite(QList<double> valeurs)
{
    // Gives the values in order, then 0.0 once they run out. The lambda keeps its own copy and a
    // mutable index, so each call moves on by one.
    return [valeurs, i = 0]() mutable { return i < valeurs.size() ? valeurs.at(i++) : 0.0; };
}

// Picks position k among n.
double choix(int k, int n)
{
    // The middle of slot k among n, e.g. choix(3, 6) = 3.5 / 6 ≈ 0.583, well away from the slot's
    // edges.
    return (k + 0.5) / n;
}

} // namespace

TEST(MotsImages, NombreDImagesSelonLeDictionnaire)
{
    // Words with pictures against expected grid size: up to 19 words, the grid holds one picture
    // more than there are words (5 give 6), and it is capped at 20. The two words without pictures
    // never reach the list.
    const struct { int mots, images; } cas[] = {{25, 20}, {19, 20}, {18, 19}, {5, 6}, {1, 2}};
    for (const auto &c : cas) {
        DicoEssai d(c.mots);
        const auto liste = lister_mots_images(d.dico);
        ASSERT_TRUE(liste);
        EXPECT_EQ(liste->size(), c.mots);
        EXPECT_TRUE(std::is_sorted(liste->begin(), liste->end())) << c.mots;
        const auto grille = remplir_grille(d.dico, *liste);
        ASSERT_TRUE(grille);
        EXPECT_EQ(grille->size(), c.images) << c.mots;
        for (const ImageGrille &g : *grille) {
            EXPECT_TRUE(g.texte.startsWith(QStringLiteral("le mot"))) << g.texte.toStdString();
            EXPECT_EQ(g.image.size(), QSize(32, 32));
        }
    }
}

// Five words on six places over 300 seeds: every one of the 30 place-and-word pairs must turn up
// at least once.
TEST(MotsImages, ChaqueMotPeutTomberSurChaqueImage)
{
    DicoEssai d(5);
    const QStringList liste = *lister_mots_images(d.dico);
    std::set<std::pair<int, QString>> vus;
    for (std::uint32_t graine = 0; graine < 300; ++graine) {
        semer_hasard(graine);
        const auto grille = remplir_grille(d.dico, liste);
        for (int i = 0; i < grille->size(); ++i)
            vus.insert({i, grille->at(i).texte});
    }
    EXPECT_EQ(vus.size(), size_t(6 * 5));
}

TEST(MotsImages, PremierEnregistrementDuMotEtDictionnaireSansImage)
{
    DicoEssai d(0);
    // No picture gives an empty list, not a failure.
    EXPECT_EQ(lister_mots_images(d.dico), QStringList());
    d.ajouter(QStringLiteral("Écureuil"), QStringLiteral("un"), icone(qRgb(1, 2, 3)));
    d.ajouter(QStringLiteral("écureuil"), QStringLiteral("l'"), icone(qRgb(4, 5, 6)));
    d.ajouter(QStringLiteral("arbre"), QStringLiteral("un"), icone(qRgb(7, 8, 9)));
    const QStringList liste = *lister_mots_images(d.dico);
    // The suite's order: an accent beside its letter, lower case first on a tie.
    EXPECT_EQ(liste, (QStringList{QStringLiteral("arbre"), QStringLiteral("écureuil"), QStringLiteral("Écureuil")}));
    // Both spellings find the first record, its article and its picture.
    const auto grille = remplir_grille(d.dico, liste, suite({choix(1, 3), choix(2, 3)}));
    // Both places show the first record's article and spelling, whichever spelling was drawn.
    EXPECT_EQ(grille->at(0).texte, QStringLiteral("un Écureuil"));
    EXPECT_EQ(grille->at(1).texte, QStringLiteral("un Écureuil"));
    EXPECT_EQ(grille->at(1).image.pixel(0, 0), qRgb(1, 2, 3));
}

TEST(MotsImages, DictionnaireIllisible)
{
    QTemporaryDir dossier;
    Dictionnaire dico;
    // An empty folder fails to open; listing then gives nothing at all, and the error text is set.
    EXPECT_FALSE(dico.ouvrir(dossier.path()));
    EXPECT_FALSE(lister_mots_images(dico));
    EXPECT_FALSE(dico.erreur().isEmpty());
}

namespace {

// Pictures 0..5: a chat, a chien, a chat again, a lapin, a poule, a vache.
PartieImages partie_six()
{
    // Picture 0 and picture 2 share the text le chat.
    return PartieImages({QStringLiteral("le chat"), QStringLiteral("le chien"), QStringLiteral("le chat"),
                         QStringLiteral("le lapin"), QStringLiteral("la poule"), QStringLiteral("la vache")});
}

} // namespace

TEST(PartieImages, MauvaisClicPuisBonClicSansPoint)
{
    PartieImages p = partie_six();
    EXPECT_TRUE(p.exploration());
    EXPECT_EQ(p.cliquer(1), PartieImages::Clic::ignore);   // exploring: nothing
    // choix(3, 6) asks picture 3.
    p.commencer(suite({choix(3, 6)}));
    ASSERT_EQ(p.image_demandee(), 3);
    EXPECT_EQ(p.texte_demande(), QStringLiteral("le lapin"));

    // A wrong click at 0 points stays at 0; only the lapin stays on view.
    EXPECT_EQ(p.cliquer(0), PartieImages::Clic::faux);
    EXPECT_EQ(p.score(), 0);
    EXPECT_EQ(p.fleche(), 3);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(p.visible(i), i == 3) << i;
    EXPECT_EQ(p.cliquer(1), PartieImages::Clic::ignore);   // hidden
    EXPECT_EQ(p.image_demandee(), 3);                       // still asked

    // A right click after a miss earns nothing but takes the picture out of the targets (6 to 5),
    // clears the arrow and shows every picture again.
    EXPECT_EQ(p.cliquer(3, suite({choix(0, 5)})), PartieImages::Clic::juste);
    EXPECT_EQ(p.score(), 0);
    EXPECT_EQ(p.nb_cibles(), 5);
    EXPECT_FALSE(p.fleche());
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(p.visible(i));

    // A right answer, then a wrong one takes the point back.
    ASSERT_EQ(p.image_demandee(), 0);
    EXPECT_EQ(p.cliquer(0, suite({choix(0, 4)})), PartieImages::Clic::juste);
    EXPECT_EQ(p.score(), 1);
    ASSERT_EQ(p.image_demandee(), 1);
    // The score drops from 1 back to 0.
    EXPECT_EQ(p.cliquer(5), PartieImages::Clic::faux);
    EXPECT_EQ(p.score(), 0);
}

TEST(PartieImages, UnMotSurDeuxImages)
{
    PartieImages p = partie_six();
    p.commencer(suite({choix(0, 6)}));
    ASSERT_EQ(p.image_demandee(), 0);
    // A wrong click: the arrow stands under the last picture of the word.
    EXPECT_EQ(p.cliquer(4), PartieImages::Clic::faux);
    // With two pictures for the asked word, the arrow goes under the later one, index 2.
    EXPECT_EQ(p.fleche(), 2);
    EXPECT_TRUE(p.visible(0) && p.visible(2));
    // The other chat answers; picture 0 is taken off, picture 2 is asked later.
    EXPECT_EQ(p.cliquer(2, suite({choix(1, 5)})), PartieImages::Clic::juste);
    ASSERT_EQ(p.image_demandee(), 2);
    EXPECT_EQ(p.cliquer(0, suite({0.0})), PartieImages::Clic::juste);
    // Only the second answer scores, since the first came after a miss; targets go from 6 to 4.
    EXPECT_EQ(p.score(), 1);
    EXPECT_EQ(p.nb_cibles(), 4);
}

TEST(PartieImages, Notes)
{
    // Each case gives the image count, the misses and the expected note. No miss gives 10; 3
    // misses out of 20 and 1 out of 6 both give 8, and 2 out of 2 gives 0. The note stays empty
    // until the test is over.
    const struct { int images, fautes; std::optional<int> note; } cas[] = {
        {20, 0, 10}, {6, 0, 10}, {20, 3, 8}, {6, 1, 8}, {2, 2, 0},
    };
    for (const auto &c : cas) {
        QStringList textes;
        for (int i = 0; i < c.images; ++i)
            textes << QStringLiteral("le mot%1").arg(i);
        PartieImages p(textes);
        EXPECT_FALSE(p.note());
        p.commencer(suite({}));
        int fautes = c.fautes;
        while (p.en_test()) {
            EXPECT_FALSE(p.note());
            const int d = *p.image_demandee();
            if (fautes-- > 0)
                p.cliquer((d + 1) % c.images);
            p.cliquer(d, suite({}));
        }
        EXPECT_TRUE(p.fini());
        EXPECT_EQ(p.score(), c.images - c.fautes) << c.images;
        EXPECT_EQ(p.note(), c.note) << c.images << " images, " << c.fautes << " fautes";
    }
}

TEST(PartieImages, Geometrie)
{
    // Ten pictures per row, 600 twips apart on both axes from (270, 225): picture 9 ends row 0,
    // and picture 13 is row 1, column 3.
    EXPECT_EQ(place_image(0), QPoint(270, 225));
    EXPECT_EQ(place_image(9), QPoint(270 + 5400, 225));
    EXPECT_EQ(place_image(13), QPoint(270 + 1800, 825));
    // For the picture at (870, 825), the word is offset by (−140, −90) and its shadow 10 twips
    // further up and left.
    EXPECT_EQ(place_mot_exploration(QPoint(870, 825)), QPoint(730, 735));
    EXPECT_EQ(place_ombre_exploration(QPoint(870, 825)), QPoint(720, 725));
    // A 32 × 32 picture is 480 twips a side; an odd width rounds down.
    EXPECT_EQ(fleche_sous(QRect(870, 825, 480, 480)),
              (Fleche{QLine(1110, 1305, 1110, 1805), QLine(1110, 1305, 1010, 1405), QLine(1110, 1305, 1210, 1405)}));
    // 495 / 2 = 247.5 gives x = 247.
    EXPECT_EQ(fleche_sous(QRect(0, 0, 495, 480)).tige.p1(), QPoint(247, 480));
}
