/*
 * GoogleTest checks for the two word exercises: the scrambled sentence screen (ph_mel) and the
 * scrambled syllables screen (mot_mel), driven through their real widgets. The fixture gives each
 * test a class of two pupils, a recorder of everything spoken, a seeded draw and a sentence
 * counter that every sentence screen in the test shares. The syllable list file is written and
 * read back raw. Helpers find a word's label by its caption and drop it on its slot, either by a
 * direct call or by clicks the window system delivers. Each test then checks what was said and at
 * what rate, what labels and slots show, and what score is written for the pupil once the screen
 * closes.
 */
#include "fichier_essai.h"
#include "mot_de_passe_essai.h"
#include "classe_essai.h"
#include "controles_essai.h"
#include "dossier_protege.h"
#include "repondeur.h"
#include "exercices_mots/mot_mel.h"
#include "exercices_mots/ph_mel.h"
#include "motdepasse/code_maitre.h"
#include "parole_enregistree.h"
#include "ui/bouton_image.h"
#include "ui/etiquettes_mots.h"
#include "ui/mesures.h"
#include "ui/polices.h"

#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Fixture shared by every test below; each test gets fresh members, so the class folder, recorded
// speech and counter start over.
struct EcransMots : ::testing::Test {
    // The screens show "Léa" as the pupil's name, so the scores the tests read back are hers;
    // Tom's slots only serve to check that nothing was written.
    classe_essai classe{QStringLiteral("CP"), {QStringLiteral("Tom"), QStringLiteral("Léa")}};
    parole_enregistree parole;
    int num_phrase = 0;   // kept from one scrambled sentence to the next, as the exercise table keeps it

    // The draw is seeded with the same value before each test, so scrambled orders and picked
    // words come out the same on every run.
    void SetUp() override { semer_hasard(11); }
    // Clears recorded speech and the stop count, so the next expectation only sees what the
    // following action produced.
    void oublier_parole()
    {
        parole.dits.clear();
        parole.arrets = 0;
    }
    // Replaces syllabes.txt in the class folder with exactly these bytes. A failed open ends only
    // this helper, not the test, because ASSERT inside a void function just returns from it.
    void liste(const QByteArray &octets)
    {
        QFile f(classe.etat.chemin(QStringLiteral("syllabes.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(octets);
    }
    // Read back as bytes, so comparisons include the CRLF line ends and the encoding the screen
    // wrote.
    QByteArray contenu_liste() const
    {
        return contenu_fichier(classe.etat.chemin(QStringLiteral("syllabes.txt")));
    }
    const QList<parole_enregistree::Dit> &dits() const { return parole.dits; }
    // The screen shown at the size the exercises are laid out for, drawn.
    static bool montrer(QWidget &ecran)
    {
        ecran.resize(800, 600);
        ecran.show();
        // Tests ASSERT on this, because clicks sent through the window would miss a window that
        // was never exposed.
        return QTest::qWaitForWindowExposed(&ecran);
    }
};

// Builds an expected spoken entry, text and rate, for comparison with the recorder's list.
parole_enregistree::Dit dit(const QString &texte, int vitesse) { return {texte, vitesse}; }

// The label showing `mot`, still to place.
int etiquette_de(ecran_rangement &e, const QString &mot)
{
    // Only labels still visible count, since a placed word's label is hidden. Captions are
    // compared trimmed because they carry padding spaces, for example " nas ". Returns -1 when no
    // label matches, and callers pass that on unchecked.
    for (int i = 0; i < e.partie().nb_a_placer(); ++i)
        if (e.partie().etiquette_visible(i) && e.partie().legendes_etiquettes().at(i).trimmed() == mot)
            return i;
    return -1;
}

// Every word onto its slot, in order, each picked and dropped by clicks the
// window system delivers.
void tout_ranger_a_la_souris(ecran_rangement &e)
{
    // Walks slots left to right. Slots that are already filled are skipped, including those
    // holding a mark such as "#" or ",".
    for (int c = 0; c < e.partie().nb_elements(); ++c) {
        if (!e.partie().case_vide(c))
            continue;
        // jetons gives the word that belongs in slot c, so each drop here is a correct one.
        const int mot = etiquette_de(e, e.partie().elements().jetons.at(c));
        // The ASSERTs end only this helper on failure; the test goes on and fails its later
        // checks.
        clic_par_fenetre(controle<etiquette_mot>(&e, "etiquette1_", mot));
        ASSERT_TRUE(e.porteur().porte()) << "the click after a drop picks the word";
        clic_par_fenetre(controle<etiquette_mot>(&e, "triee_", c));
        ASSERT_FALSE(e.porteur().porte());
        ASSERT_FALSE(e.partie().case_vide(c));
    }
}

// Every word onto its slot, in order.
void tout_ranger(ecran_rangement &e)
{
    // Same order as the mouse version, but through deposer, with no clicks and no carrying.
    for (int c = 0; c < e.partie().nb_elements(); ++c)
        if (e.partie().case_vide(c))
            e.deposer(etiquette_de(e, e.partie().elements().jetons.at(c)), c);
}

} // namespace

// Two sentences split at CRLF: the first is placed, the dice offers the second, one wrong drop is
// made there, and the score is written once the screen is destroyed.
TEST_F(EcransMots, PhraseMelangeeDeuxPhrasesPuisSortie)
{
    {
        // The screen is scoped so its destruction, after quitter_exercice, is what writes the
        // score checked at the end.
        ph_mel ecran(classe.etat, texte_exercice_de(QStringLiteral("Le chat dort bien.\r\nLa pie vole haut.")), num_phrase);
        ASSERT_FALSE(ecran.aucune_phrase());
        EXPECT_EQ(ecran.phrase_courante(), "Le chat dort bien.");
        EXPECT_EQ(controle<QLabel>(&ecran, "nom_eleve")->text(), "Léa");
        EXPECT_TRUE(controle<QLabel>(&ecran, "nom_eleve")->alignment() & Qt::AlignHCenter);
        // The final period gets its own slot, 4, after the four word slots 0 to 3.
        EXPECT_EQ(controle<etiquette_mot>(&ecran, "triee_", 4)->text(), ".");
        EXPECT_FALSE(controle<bouton_image>(&ecran, "de")->isVisibleTo(&ecran));

        tout_ranger(ecran);
        EXPECT_TRUE(controle<bouton_image>(&ecran, "de")->isVisibleTo(&ecran));
        EXPECT_TRUE(controle<bouton_image>(&ecran, "sound")->isVisibleTo(&ecran));
        // Four words placed gives a score of 4.
        EXPECT_EQ(controle<QLabel>(&ecran, "score_phmel")->text(), "4");
        // Zero errors in the closing message, spoken at the medium rate.
        EXPECT_EQ(dits().last(), dit(message_fin_phrase(QStringLiteral("Léa"), 0), vitesse_moyenne));
        // One bonus label per word placed, all four shown.
        for (int k = 0; k < 4; ++k)
            EXPECT_TRUE(controle<QLabel>(&ecran, "bonus_", k)->isVisibleTo(&ecran)) << k;

        // The dice records 10 and offers the next sentence.
        ecran.recommencer_exercice();
        EXPECT_EQ(ecran.voyants_verts(), 10);
        EXPECT_EQ(ecran.phrase_courante(), "La pie vole haut.");
        EXPECT_FALSE(controle<bouton_image>(&ecran, "de")->isVisibleTo(&ecran));
        EXPECT_FALSE(controle<QLabel>(&ecran, "bonus_", 0)->isVisibleTo(&ecran));
        // Only one bonus label is left after the restart, and it is hidden.
        EXPECT_EQ(taille_serie(&ecran, "bonus_"), 1);
        EXPECT_EQ(controle<QLabel>(&ecran, "score_phmel")->text(), "0");

        // One wrong drop, corrected at the normal rate and waited for.
        oublier_parole();
        // "pie" dropped on slot 0, whose word is "La": the rebuke names the right word, and it is
        // the only thing said.
        ecran.deposer(etiquette_de(ecran, QStringLiteral("pie")), 0);
        EXPECT_EQ(dits(), (QList<parole_enregistree::Dit>{dit(QStringLiteral("Non! Ici c'est le mot, La"), vitesse_normale)}));
        tout_ranger(ecran);
        // The single wrong drop shows up as 1 in the closing message.
        EXPECT_EQ(dits().last(), dit(message_fin_phrase(QStringLiteral("Léa"), 1), vitesse_moyenne));
        ecran.quitter_exercice();
    }
    // 10 by the dice, then 10 by the exit (the wrong drop came at score 0), written once at close.
    EXPECT_EQ(classe.lire(QStringLiteral("Léa"), 3), (CaseExercice{20, 2}));
}

// Each visit starts after the sentence the last visit offered, because num_phrase outlives the
// screens. "Oui." is never offered, so four visits give three sentences and then wrap to the
// first.
TEST_F(EcransMots, PhraseMelangeeReprendApresLaDerniereOfferte)
{
    const QString t = QStringLiteral("Le chat dort bien. Oui. La pie vole haut. Il pleut fort ici.");
    QStringList offertes;
    for (int visite = 0; visite < 4; ++visite) {
        ph_mel ecran(classe.etat, texte_exercice_de(t), num_phrase);
        offertes.append(ecran.phrase_courante());
        // Closed, not quit, so only the counter carries the order between visits.
        ecran.close();
    }
    EXPECT_EQ(offertes, (QStringList{"Le chat dort bien.", "La pie vole haut.", "Il pleut fort ici.", "Le chat dort bien."}));

    // A text with one sentence to offer offers it again at the dice.
    ph_mel une(classe.etat, texte_exercice_de(QStringLiteral("Oui. Le chat dort bien.")), num_phrase);
    tout_ranger(une);
    une.recommencer_exercice();
    EXPECT_EQ(une.phrase_courante(), "Le chat dort bien.");
    EXPECT_FALSE(une.aucune_phrase());
    une.close();

    // None to offer: the page opens nothing.
    const int avant = int(QApplication::topLevelWidgets().size());
    // Every sentence here is too short to offer, so the page opens no screen.
    ouvrir_ph_mel(classe.etat, texte_exercice_de(QStringLiteral("Oui. Non! Au revoir\r\n")), num_phrase, nullptr);
    // Lets a window that was shown through the event loop appear before counting.
    QApplication::processEvents();
    EXPECT_EQ(QApplication::topLevelWidgets().size(), avant);
}

TEST_F(EcransMots, PhraseMelangeeALaSouris)
{
    // "#" becomes a slot of its own, between "chat" and "dort".
    ph_mel ecran(classe.etat, texte_exercice_de(QStringLiteral("Le chat # dort bien.")), num_phrase);
    ecran.resize(800, 600);
    ecran.show();
    // Runs pending events so the shown screen is laid out before clicking.
    QTest::qWait(0);
    // "#" stands in its slot like a mark: nothing is left to drop there.
    EXPECT_EQ(controle<etiquette_mot>(&ecran, "triee_", 2)->text(), "#");
    // Le, chat, dort, bien: four to place. "#" and "." are already in their slots.
    EXPECT_EQ(ecran.partie().nb_a_placer(), 4);

    const int chat = etiquette_de(ecran, QStringLiteral("chat"));
    oublier_parole();
    // Picking a word stops current speech once and says the padded caption.
    QTest::mouseClick(controle<etiquette_mot>(&ecran, "etiquette1_", chat), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_TRUE(ecran.porteur().porte());
    EXPECT_EQ(parole.arrets, 1);
    EXPECT_EQ(parole.textes(), (QStringList{" chat "}));
    // A click elsewhere than on a slot: nothing changes.
    QTest::mouseClick(controle<QLabel>(&ecran, "score_phmel"), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_FALSE(ecran.porteur().porte());
    EXPECT_TRUE(controle<etiquette_mot>(&ecran, "etiquette1_", chat)->isVisible());
    // Picked again and dropped on slot 1, where "chat" belongs. The slot then shows the padded
    // caption, and the first bonus label appears.
    QTest::mouseClick(controle<etiquette_mot>(&ecran, "etiquette1_", chat), Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseClick(controle<etiquette_mot>(&ecran, "triee_", 1), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_FALSE(controle<etiquette_mot>(&ecran, "etiquette1_", chat)->isVisible());
    EXPECT_EQ(controle<etiquette_mot>(&ecran, "triee_", 1)->text(), " chat ");
    EXPECT_TRUE(controle<QLabel>(&ecran, "bonus_", 0)->isVisible());
    ecran.close();
}

// The slots are hidden and shown again while the dropping click is down: its
// release reaches no widget, and no later click loses anything for it.
TEST_F(EcransMots, PhraseMelangeeAucunClicPerduApresUnDepot)
{
    ph_mel ecran(classe.etat, texte_exercice_de(QStringLiteral("Le chat dort bien. La pie vole haut.")), num_phrase);
    ASSERT_TRUE(montrer(ecran));
    // Every click goes through the window, so one whose release was lost would leave a word
    // carried or a slot empty, and the helper's checks would fail.
    tout_ranger_a_la_souris(ecran);
    ASSERT_TRUE(controle<bouton_image>(&ecran, "de")->isVisible());
    // The dice, also clicked through the window, must still answer after the last drop and bring
    // the next sentence.
    clic_par_fenetre(controle<bouton_image>(&ecran, "de"));
    EXPECT_EQ(ecran.phrase_courante(), "La pie vole haut.");
    EXPECT_FALSE(controle<bouton_image>(&ecran, "de")->isVisible());
    tout_ranger_a_la_souris(ecran);
    ecran.close();
}

// The same check on the syllable screen, with a two-word list so that the dice has a different
// word to offer.
TEST_F(EcransMots, SyllabesAucunClicPerduApresUnDepot)
{
    liste("ca/de/nas\r\ndo/mi/no\r\n");
    mot_mel ecran(classe.etat);
    ASSERT_TRUE(montrer(ecran));
    const QString premier = ecran.seance().mot_entier();
    tout_ranger_a_la_souris(ecran);
    ASSERT_TRUE(controle<bouton_image>(&ecran, "de")->isVisible());
    clic_par_fenetre(controle<bouton_image>(&ecran, "de"));
    // The dice has to move on to the other word, not the one just placed.
    EXPECT_NE(ecran.seance().mot_entier(), premier);
    tout_ranger_a_la_souris(ecran);
    ecran.close();
}

// The first layout of the slots measures them all empty, then shows the
// marks in theirs: a mark's slot keeps an empty slot's room.
TEST_F(EcransMots, PhraseMelangeeLesCasesMesureesVidesAuDepart)
{
    // The comma after "Oui" is a mark in slot 1, between the empty slots 0 and 2.
    ph_mel ecran(classe.etat, texte_exercice_de(QStringLiteral("Oui, le chat dort.")), num_phrase);
    ASSERT_TRUE(montrer(ecran));
    ASSERT_EQ(controle<etiquette_mot>(&ecran, "triee_", 1)->text(), ",");
    ASSERT_EQ(controle<etiquette_mot>(&ecran, "triee_", 1)->y(), controle<etiquette_mot>(&ecran, "triee_", 2)->y());
    // Slot 1 takes at least as much width as empty slot 0, even though a comma alone would be
    // narrower.
    EXPECT_GE(controle<etiquette_mot>(&ecran, "triee_", 2)->x() - controle<etiquette_mot>(&ecran, "triee_", 1)->x(), controle<etiquette_mot>(&ecran, "triee_", 0)->width());
    ecran.close();
}

// A long sentence lowers the labels to 13 points. The next, short sentence brings them back to 18.
TEST_F(EcransMots, PhraseMelangeeLongueEn13PointsPuisRetourA18)
{
    const QString longue = QStringLiteral(
        "Le gentil boulanger emporte des croissants dorés, des baguettes croustillantes et des brioches "
        "chaudes.");
    ph_mel ecran(classe.etat, texte_exercice_de(longue + QStringLiteral(" Le chat dort bien.")), num_phrase);
    EXPECT_EQ(ecran.taille_etiquettes(), 13);
    // The labels themselves carry the font that taille_etiquettes reports.
    EXPECT_EQ(controle<etiquette_mot>(&ecran, "etiquette1_", 0)->font(), police(police_comic, 13));
    tout_ranger(ecran);
    ecran.recommencer_exercice();
    EXPECT_EQ(ecran.phrase_courante(), "Le chat dort bien.");
    EXPECT_EQ(ecran.taille_etiquettes(), 18);
    EXPECT_EQ(controle<etiquette_mot>(&ecran, "etiquette1_", 0)->font(), police(police_comic, 18));
    ecran.close();
}

// "?" as the current pupil: both exercises are played through and quit, and no slot of either
// pupil changes.
TEST_F(EcransMots, SansEleveRienNEstEnregistre)
{
    // The syllable list must also exist, for the second screen below.
    classe.etat.eleve_courant = QStringLiteral("?");
    liste("ca/de/nas\r\ndo/mi/no\r\n");
    {
        ph_mel ecran(classe.etat, texte_exercice_de(QStringLiteral("Le chat dort bien. La pie vole haut.")), num_phrase);
        tout_ranger(ecran);
        EXPECT_EQ(dits().last().texte, message_fin_phrase(QStringLiteral("?"), 0));
        ecran.recommencer_exercice();
        ecran.voir_resultats();  // nothing opens: the test would hang on a modal page
        tout_ranger(ecran);
        ecran.quitter_exercice();
    }
    {
        mot_mel ecran(classe.etat);
        tout_ranger(ecran);
        // The closing message uses "?" as the name.
        EXPECT_TRUE(dits().last().texte.startsWith(QStringLiteral("Bravo ?! Tu as rangé les syllabes du mot, ")));
        ecran.recommencer_exercice();
        tout_ranger(ecran);
        ecran.quitter_exercice();
    }
    // Slot 3 holds the sentence exercise and slot 6 the syllable one, as the other tests read them
    // back.
    for (const QString eleve : {"Tom", "Léa"})
        for (int slot : {3, 6})
            EXPECT_EQ(classe.lire(eleve, slot), (CaseExercice{0, 0})) << slot;
}

// Layout and speech for a three-syllable word. The labels are dealt in reverse order and drawn as
// a staircase above a row of empty slots, followed by the truck.
TEST_F(EcransMots, SyllabesCadenas)
{
    liste("ca/de/nas\r\n");
    mot_mel ecran(classe.etat);
    // The seeded draw deals the syllables last to first, each padded with spaces.
    ASSERT_EQ(ecran.partie().legendes_etiquettes(), (QStringList{" nas ", " de ", " ca "}));
    const auto gauche = [](QWidget *w) { return w->x(); };
    EXPECT_LT(gauche(controle<etiquette_mot>(&ecran, "etiquette1_", 0)), gauche(controle<etiquette_mot>(&ecran, "etiquette1_", 1)));
    EXPECT_LT(gauche(controle<etiquette_mot>(&ecran, "etiquette1_", 1)), gauche(controle<etiquette_mot>(&ecran, "etiquette1_", 2)));
    // The middle label sits px(500) above the other two, to within a pixel, while the first and
    // third share a row.
    EXPECT_NEAR(controle<etiquette_mot>(&ecran, "etiquette1_", 0)->y() - controle<etiquette_mot>(&ecran, "etiquette1_", 1)->y(), px(500), 1);
    EXPECT_EQ(controle<etiquette_mot>(&ecran, "etiquette1_", 2)->y(), controle<etiquette_mot>(&ecran, "etiquette1_", 0)->y());
    for (int c = 0; c < 3; ++c) {
        // Empty slots show five spaces and stand on one row at px(3400).
        EXPECT_EQ(controle<etiquette_mot>(&ecran, "triee_", c)->text(), "     ");
        EXPECT_EQ(controle<etiquette_mot>(&ecran, "triee_", c)->y(), px(3400));
    }
    // Slots touch with no gap: each one starts where the one before it ends.
    EXPECT_EQ(controle<etiquette_mot>(&ecran, "triee_", 1)->x(), controle<etiquette_mot>(&ecran, "triee_", 0)->x() + controle<etiquette_mot>(&ecran, "triee_", 0)->width());
    // The right edge of the last slot, turned back into twips, feeds placer_camion. Its loading
    // width and cab position must match the drawn labels to within a pixel.
    const int suite = twips(controle<etiquette_mot>(&ecran, "triee_", 2)->x() + controle<etiquette_mot>(&ecran, "triee_", 2)->width());
    const place_camion c = placer_camion(suite);
    EXPECT_NEAR(controle<QLabel>(&ecran, "Label1")->width(), px(c.largeur_chargement), 1);
    EXPECT_NEAR(controle<QLabel>(&ecran, "camion")->x(), px(c.gauche_cabine), 1);

    // The whole word, the syllables joined.
    oublier_parole();
    // The whole word is said with the syllables joined and without stopping current speech.
    ecran.entendre_mot();
    EXPECT_EQ(parole.arrets, 0);
    EXPECT_EQ(parole.textes(), (QStringList{"cadenas"}));
    ecran.close();
}

// The pupil's name is read whole: the picture of the syllables' box, which it
// overlaps, leaves the name's place empty.
TEST_F(EcransMots, SyllabesLeNomHorsDeLaBoite)
{
    liste("ca/de/nas\r\n");
    mot_mel ecran(classe.etat);
    const QLabel *boite = controle<QLabel>(&ecran, "Image3");
    const QLabel *nom = controle<QLabel>(&ecran, "nom_eleve");
    // The box picture is read pixel by pixel, so its size must match the label's for coordinates
    // to line up.
    const QImage image = boite->pixmap().toImage();
    ASSERT_EQ(image.size(), boite->size());
    // The part of the name's label that the box covers, moved into the picture's own coordinates.
    const QRect place = nom->geometry().intersected(boite->geometry()).translated(-boite->pos());
    ASSERT_FALSE(place.isEmpty());
    int couverts = 0;
    for (int y = place.top(); y <= place.bottom(); ++y)
        for (int x = place.left(); x <= place.right(); ++x)
            couverts += qAlpha(image.pixel(x, y)) > 0;
    EXPECT_EQ(couverts, 0);
    ecran.close();
}

// Carrying a syllable, a wrong drop, a press on a slot with nothing carried, and then a correct
// drop, all by mouse on "im/por/ter".
TEST_F(EcransMots, SyllabesCliquerPorterDeposer)
{
    liste("im/por/ter\r\n");
    mot_mel ecran(classe.etat);
    ecran.resize(800, 600);
    ecran.show();
    QTest::qWait(0);
    const int im = etiquette_de(ecran, QStringLiteral("im"));
    const int ter = etiquette_de(ecran, QStringLiteral("ter"));

    // A syllable said as in the word, over what is being said: no stop.
    oublier_parole();
    QTest::mouseClick(controle<etiquette_mot>(&ecran, "etiquette1_", im), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(parole.arrets, 0);
    // The syllable is said as it sounds in the word (" ein"), not as written.
    EXPECT_EQ(parole.textes(), (QStringList{" ein"}));
    EXPECT_TRUE(ecran.porteur().porte());

    // Carried: the click on a slot only drops, here wrongly.
    oublier_parole();
    // Slot 2 wants "ter", so dropping "im" there is wrong: a rebuke at the normal rate and one
    // error counted.
    QTest::mouseClick(controle<etiquette_mot>(&ecran, "triee_", 2), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(dits(), (QList<parole_enregistree::Dit>{dit(QStringLiteral("Non! Ici c'est la syllabe, ter"), vitesse_normale)}));
    EXPECT_EQ(ecran.partie().nb_erreurs(), 1);

    // Nothing carried: a press on a slot stops speech and says the word.
    oublier_parole();
    // Press and release are sent apart; the stop and the word are expected from the pair.
    QTest::mousePress(controle<etiquette_mot>(&ecran, "triee_", 0), Qt::LeftButton, {}, QPoint(4, 4));
    QTest::mouseRelease(controle<etiquette_mot>(&ecran, "triee_", 0), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(parole.arrets, 1);
    EXPECT_EQ(parole.textes(), (QStringList{"importer"}));

    QTest::mouseClick(controle<etiquette_mot>(&ecran, "etiquette1_", ter), Qt::LeftButton, {}, QPoint(4, 4));
    // "ter" is likewise said as it sounds, " tée", when picked.
    EXPECT_EQ(dits().last().texte, " tée");
    QTest::mouseClick(controle<etiquette_mot>(&ecran, "triee_", 2), Qt::LeftButton, {}, QPoint(4, 4));
    EXPECT_EQ(controle<etiquette_mot>(&ecran, "triee_", 2)->text(), "ter");
    EXPECT_FALSE(controle<etiquette_mot>(&ecran, "etiquette1_", ter)->isVisible());
    ecran.close();
}

// Each listen picture of the word exercises, pressed once, says what it stands for.
TEST_F(EcransMots, ImagesDEcoute)
{
    liste("ca/de/nas\r\n");
    ph_mel phrase(classe.etat, texte_exercice_de(QStringLiteral("Le chat dort bien. La pie vole haut.")), num_phrase);
    mot_mel syllabes(classe.etat);
    // One row per picture: which screen, the picture's name, and the texts expected in the order
    // said.
    struct cas {
        QWidget *ecran;
        const char *image;
        QStringList dits;
    };
    const QList<cas> table = {
        {&phrase, "Image5", {"Le chat dort bien."}},   // the sentence
        {&syllabes, "Image5", {"ca", "de", "nas"}},    // the syllables, one after the other
        {&syllabes, "Image7", {"cadenas"}},            // the whole word
    };
    // Each screen is shown and the speech cleared before its picture is pressed, so each row sees
    // only its own texts.
    for (const cas &c : table) {
        c.ecran->resize(800, 600);
        c.ecran->show();
        oublier_parole();
        cliquer_coin(c.ecran, c.image);
        // The screen's class and the picture name tell which row failed.
        EXPECT_EQ(parole.textes(), c.dits) << c.ecran->metaObject()->className() << " " << c.image;
    }
    phrase.close();
    syllabes.close();
}

// A syllable put down on its slot by a double click: the drop is all it does,
// the second press reaching no slot (a press there stops speech and says the word).
TEST_F(EcransMots, SyllabesUnDoubleClicQuiPoseNeFaitQuePoser)
{
    liste("im/por/ter\r\n");
    mot_mel ecran(classe.etat);
    ASSERT_TRUE(montrer(ecran));
    // "im" is picked with a plain click first, so the double click that follows starts out
    // carrying.
    QTest::mouseClick(controle<etiquette_mot>(&ecran, "etiquette1_", etiquette_de(ecran, QStringLiteral("im"))),
                      Qt::LeftButton, {}, QPoint(4, 4));
    ASSERT_TRUE(ecran.porteur().porte());
    oublier_parole();
    double_clic_par_fenetre(controle<etiquette_mot>(&ecran, "triee_", 0));
    EXPECT_FALSE(ecran.porteur().porte());
    EXPECT_EQ(controle<etiquette_mot>(&ecran, "triee_", 0)->text(), "im");
    // No stop and no "importer": the second press of the double click has no part in it.
    EXPECT_EQ(parole.arrets, 0);
    EXPECT_FALSE(parole.textes().contains(QStringLiteral("importer"))) << parole.textes().join(u'|').toStdString();
    ecran.close();
}

// Listening gives the syllables in word order while some are still to place, and nothing once all
// are placed.
TEST_F(EcransMots, SyllabesEntendreDansLOrdre)
{
    liste("ca/de/nas\r\n");
    mot_mel ecran(classe.etat);
    oublier_parole();
    ecran.entendre_syllabes();
    EXPECT_EQ(parole.textes(), (QStringList{"ca", "de", "nas"}));
    tout_ranger(ecran);
    oublier_parole();
    ecran.entendre_syllabes();
    EXPECT_TRUE(parole.dits.isEmpty());
    ecran.close();
}

// Three words are played through; the end message points to the arrow, and the score adds to what
// slot 6 held before.
TEST_F(EcransMots, SyllabesToutLesMotsPuisLaFleche)
{
    // Slot 6 already holds 60 over 5 before the visit.
    classe.fixer(QStringLiteral("Léa"), 6, {60, 5});
    liste("ca/de/nas\r\ndo/mi/no\r\nsa/la/de\r\n");
    {
        mot_mel ecran(classe.etat);
        QStringList mots;
        for (int k = 0; k < 3; ++k) {
            mots.append(ecran.seance().mot_entier());
            tout_ranger(ecran);
            // Only the first two words end with the dice; after the third there is no word left to
            // offer.
            if (k < 2) {
                EXPECT_TRUE(controle<bouton_image>(&ecran, "de")->isVisibleTo(&ecran));
                EXPECT_EQ(dits().last(), dit(message_fin_syllabes(QStringLiteral("Léa"), mots.last(), 0), vitesse_moyenne));
                ecran.recommencer_exercice();
            }
        }
        EXPECT_FALSE(controle<bouton_image>(&ecran, "de")->isVisibleTo(&ecran));
        EXPECT_FALSE(controle<bouton_image>(&ecran, "sound")->isVisibleTo(&ecran));
        EXPECT_EQ(dits().last(), dit(QStringLiteral("Tu as rangé tous les mots! Clique sur la flêche!"), vitesse_moyenne));
        // Sorted, because the order of words comes from the draw; this checks that each word came
        // once.
        mots.sort();
        EXPECT_EQ(mots, (QStringList{"cadenas", "domino", "salade"}));
        ecran.quitter_exercice();
    }
    // Two by the dice, the last by the exit, each 10: 60 + 30 over 5 + 3.
    EXPECT_EQ(classe.lire(QStringLiteral("Léa"), 6), (CaseExercice{90, 8}));
}

// A line of punctuation alone has no syllable to place, so there is no dice and nothing is
// written.
TEST_F(EcransMots, SyllabesUneLigneSansSyllabe)
{
    liste(", ; . !\r\n");
    {
        mot_mel ecran(classe.etat);
        EXPECT_EQ(ecran.partie().nb_a_placer(), 0);
        EXPECT_FALSE(controle<bouton_image>(&ecran, "de")->isVisibleTo(&ecran));
        ecran.quitter_exercice();
    }
    EXPECT_EQ(classe.lire(QStringLiteral("Léa"), 6), (CaseExercice{0, 0}));
}

// No list file: the warning comes at opening and the screen has no elements. A left click on
// Command1 shows help without opening the editor.
TEST_F(EcransMots, SyllabesListeAbsenteEtAide)
{
    // The responder records every message box in place of showing it, with its text, title and
    // icon.
    repondeur r;
    mot_mel ecran(classe.etat);
    ASSERT_EQ(r.messages, (QStringList{"Le fichier <syllabes.txt> n'est pas disponible, ou est vide!"}));
    EXPECT_EQ(r.titres_messages, (QStringList{"!"}));
    EXPECT_EQ(r.icones_messages, (QList<QMessageBox::Icon>{QMessageBox::Warning}));
    EXPECT_EQ(ecran.partie().nb_elements(), 0);

    ecran.show();
    QTest::mouseClick(controle<QPushButton>(&ecran, "Command1"), Qt::LeftButton);
    EXPECT_EQ(r.messages.last(), aide_syllabes());
    EXPECT_FALSE(controle<QFrame>(&ecran, "edit_zone")->isVisible());
    ecran.close();
}

// Leaving the list's editor with a list typed and not saved, by Escape or by
// the screen's own way out (its arrow, the window manager's close), asks
// first: "Garder" stays in the editor with the text, "Abandonner" leaves it
// and the file as it was. A list left as shown asks nothing.
TEST_F(EcransMots, EditeurDeLaListeNePerdRienSansQuestion)
{
    const QByteArray ancienne = "ca/de/nas\r\ndo/mi/no\r\n";
    struct cas {
        const char *nom;
        bool tape, echap, garder;
    };
    for (const cas &c : {cas{"Echap, gardée", true, true, true}, cas{"Echap, abandonnée", true, true, false},
                         cas{"sortie, gardée", true, false, true}, cas{"sortie, abandonnée", true, false, false},
                         cas{"Echap sans changement", false, true, false}}) {
        liste(ancienne);
        QPointer<mot_mel> ecran = new mot_mel(classe.etat);
        // Closing deletes the screen, and the QPointer going null is how the test sees that the
        // screen left.
        ecran->setAttribute(Qt::WA_DeleteOnClose);
        ecran->show();
        ecran->activateWindow();
        // Keys go to the active window, so the editor needs an active window to receive typing and
        // Escape.
        ASSERT_TRUE(QTest::qWaitForWindowActive(ecran));
        ecran->ouvrir_editeur();
        auto *boite = controle<QPlainTextEdit>(ecran, "edit_liste");
        boite->setFocus();
        if (c.tape)
            QTest::keyClicks(boite, QStringLiteral("pa/ra/pluie"));
        const QString texte = boite->toPlainText();
        repondeur r;
        // Yes answers with "Garder", No with "Abandonner".
        r.boutons = {c.garder ? QMessageBox::Yes : QMessageBox::No};
        if (c.echap)
            QTest::keyClick(boite, Qt::Key_Escape);
        else
            ecran->quitter_exercice();
        attendre_repos();
        // Runs pending deferred deletes, so the QPointer is null by now if the screen closed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(r.messages.size(), c.tape ? 1 : 0) << c.nom;
        if (c.tape)
            EXPECT_EQ(r.boutons_messages.value(0), (QStringList{"Garder", "Abandonner"})) << c.nom;
        // Neither answer saves, so the file is the old list in every case.
        EXPECT_EQ(contenu_liste(), ancienne) << c.nom;
        // The screen stays up when Escape only left the editor, or when "Garder" kept it in the
        // editor.
        ASSERT_EQ(bool(ecran), c.echap || c.garder) << c.nom;
        if (!ecran)
            continue;
        EXPECT_EQ(controle<QFrame>(ecran, "edit_zone")->isVisible(), c.garder) << c.nom;
        if (c.garder)
            EXPECT_EQ(boite->toPlainText(), texte) << c.nom;
        ecran->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Opening the editor, its heading, and saves behind the master password. The visit keeps the list
// it read, and a missing file is created by a save.
TEST_F(EcransMots, EditeurDeLaListe)
{
    // Saving asks for this password; the table below answers with it or with a wrong one.
    poser_mot_de_passe(classe.etat, QStringLiteral("maitre"));
    const QByteArray ancienne = "ca/de/nas\r\ndo/mi/no\r\nsa/la/de\r\n";
    liste(ancienne);
    repondeur r;
    mot_mel ecran(classe.etat);
    ecran.show();
    QTest::qWait(0);
    // Kept, so the end can show that saves do not change the word in play or those left.
    const QString en_jeu = ecran.seance().ligne_mot();
    const QStringList restants = ecran.seance().restants();

    // Any button but the left one opens the editor on the file as it stands.
    QTest::mousePress(controle<QPushButton>(&ecran, "Command1"), Qt::RightButton);
    QTest::mouseRelease(controle<QPushButton>(&ecran, "Command1"), Qt::RightButton);
    ASSERT_TRUE(controle<QFrame>(&ecran, "edit_zone")->isVisible());
    // The box shows the file with its CRLF ends turned into plain newlines.
    EXPECT_EQ(controle<QPlainTextEdit>(&ecran, "edit_liste")->toPlainText(), "ca/de/nas\ndo/mi/no\nsa/la/de\n");
    // Its heading shows whole, the file's name included, above the box and
    // clear of the save button, inside the editor.
    const QLabel *titre = controle<QLabel>(&ecran, "Label5");
    EXPECT_EQ(titre->text(), QStringLiteral("voici les mots qui sont actuellement dans le fichier <syllabes.txt>"));
    EXPECT_LE(QFontMetrics(titre->font()).horizontalAdvance(titre->text()), titre->contentsRect().width());
    EXPECT_LE(QFontMetrics(titre->font()).height(), titre->contentsRect().height());
    EXPECT_TRUE(controle<QFrame>(&ecran, "edit_zone")->rect().contains(titre->geometry()));
    EXPECT_LE(titre->geometry().bottom(), controle<QPlainTextEdit>(&ecran, "edit_liste")->geometry().top());
    EXPECT_FALSE(titre->geometry().intersects(controle<QPushButton>(&ecran, "sauver_liste")->geometry()));
    // Covered, the syllables are not taken.
    ecran.cliquer_syllabe(0);
    EXPECT_FALSE(ecran.porteur().porte());

    struct cas {
        QString boite;
        QString mot;                 // typed in the password dialog (none: no dialog)
        bool verrou = false;
        QStringList messages;
        QByteArray fichier;
        bool ouvert;
    };
    // An empty box saves nothing and asks nothing. A wrong password, or a locked folder, gives a
    // message and keeps the file. The right password writes CRLF lines, with a single byte for
    // "œ", and closes the editor.
    const QList<cas> table = {
        {QString(), {}, false, {}, ancienne, true},
        {QStringLiteral("ca/ma/ra/de"), QStringLiteral("faux"), false, {"Mot de passe incorrect!"}, ancienne, true},
        {QStringLiteral("ca/ma/ra/de\ncœ/ur"), QStringLiteral("maitre"), true,
         {"Le fichier <syllabes.txt> n'a pas pu être enregistré!"}, ancienne, true},
        {QStringLiteral("ca/ma/ra/de\ncœ/ur"), QStringLiteral("maitre"), false, {}, "ca/ma/ra/de\r\nc\x9C/ur\r\n", false},
    };
    for (const cas &c : table) {
        // Each case reopens the editor, since a successful save hides it.
        controle<QFrame>(&ecran, "edit_zone")->show();
        controle<QPlainTextEdit>(&ecran, "edit_liste")->setPlainText(c.boite);
        r.messages.clear();
        if (!c.mot.isEmpty())
            r.actions.push_back(repondeur::mot_de_passe(c.mot));
        {
            // The lock is held only around the click. Where it cannot be made active, that case is
            // skipped.
            std::optional<dossier_protege> verrou;
            if (c.verrou) {
                verrou.emplace(classe.dossier.path());
                if (!verrou->actif())
                    continue;
            }
            QTest::mouseClick(controle<QPushButton>(&ecran, "sauver_liste"), Qt::LeftButton);
        }
        // Every queued password answer must have been used, and none more than planned.
        EXPECT_TRUE(r.actions.empty()) << c.boite.toStdString();
        EXPECT_EQ(r.messages, c.messages) << c.boite.toStdString();
        EXPECT_EQ(contenu_liste(), c.fichier) << c.boite.toStdString();
        EXPECT_EQ(controle<QFrame>(&ecran, "edit_zone")->isVisible(), c.ouvert) << c.boite.toStdString();
        if (c.ouvert)
            EXPECT_EQ(controle<QPlainTextEdit>(&ecran, "edit_liste")->toPlainText(), c.boite);
    }
    // The visit goes on with the list it read.
    EXPECT_EQ(ecran.seance().ligne_mot(), en_jeu);
    EXPECT_EQ(ecran.seance().restants(), restants);

    // Emptied, then closed without saving.
    controle<QFrame>(&ecran, "edit_zone")->show();
    // Command5 clears the box; Image8 closes the editor without saving, so the last save stays in
    // the file.
    QTest::mouseClick(controle<QPushButton>(&ecran, "Command5"), Qt::LeftButton);
    EXPECT_TRUE(controle<QPlainTextEdit>(&ecran, "edit_liste")->toPlainText().isEmpty());
    QTest::mouseClick(controle<bouton_image>(&ecran, "Image8"), Qt::LeftButton);
    EXPECT_FALSE(controle<QFrame>(&ecran, "edit_zone")->isVisible());
    EXPECT_EQ(contenu_liste(), "ca/ma/ra/de\r\nc\x9C/ur\r\n");
    ecran.close();

    // A missing file: the warning, an empty box, and a save creates it.
    QFile::remove(classe.etat.chemin(QStringLiteral("syllabes.txt")));
    r.messages.clear();
    mot_mel autre(classe.etat);
    autre.show();
    // Cleared again after opening, so the warning checked next comes from the middle press alone.
    r.messages.clear();
    // A middle press opens the editor too. With no file it warns again and shows an empty box.
    QTest::mousePress(controle<QPushButton>(&autre, "Command1"), Qt::MiddleButton);
    EXPECT_EQ(r.messages, (QStringList{"Le fichier <syllabes.txt> n'est pas disponible, ou est vide!"}));
    EXPECT_TRUE(controle<QPlainTextEdit>(&autre, "edit_liste")->toPlainText().isEmpty());
    controle<QPlainTextEdit>(&autre, "edit_liste")->setPlainText(QStringLiteral("to/ma/te"));
    r.actions.push_back(repondeur::mot_de_passe(QStringLiteral("maitre")));
    QTest::mouseClick(controle<QPushButton>(&autre, "sauver_liste"), Qt::LeftButton);
    // The save creates the file, with a CRLF after its one line.
    EXPECT_EQ(contenu_liste(), "to/ma/te\r\n");
    autre.close();
}
