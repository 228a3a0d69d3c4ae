/*
 * Tests for the Wespaces screen, where the pupil cuts a sentence shown without its blanks back
 * into words. Each test builds a screen on a small text and drives it the way a pupil would:
 * clicks between letters, keys, the correction button, the dice that draws the next sentence and
 * the exit arrow. Its labels are then read back, along with the spoken messages, the message boxes
 * and the pupil's record. Records are read from the class after the screen's scope ends, so
 * whatever the screen writes when it closes is what gets checked.
 */
#include "classe_essai.h"
#include "controles_essai.h"
#include "parole_enregistree.h"
#include "repondeur.h"
#include "exercices_texte/Wespaces.h"
#include "ui/bouton_image.h"
#include "ui/dessins.h"
#include "ui/zone_texte.h"

#include <QClipboard>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Builds a QString from the UTF-8 bytes of a literal so that accented names such as "Léa" compare
// correctly.
QString u(const char *t) { return QString::fromUtf8(t); }

// Each test starts from a fresh two-pupil class whose state is handed to the screen it builds.
struct EcranWespaces : ::testing::Test {
    classe_essai classe{QStringLiteral("CP"), {QStringLiteral("Tom"), QStringLiteral("Léa")}};
};

} // namespace

// Full run on a three-sentence text: the one-word "Oui." is not shown, the second sentence is cut
// and corrected, then the dice moves to the third.
TEST_F(EcranWespaces, CouperPuisCorriger)
{
    parole_enregistree parole;
    {
        // The inner scope makes the screen close and be destroyed before its record for Léa is
        // read back from the class.
        Wespaces ecran(classe.etat, texte_exercice_de(u("Oui. Le chat dort. Il pleut fort.")));
        ecran.resize(1024, 768);
        ecran.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ecran));
        // The first sentence shown is "Le chat dort." with its blanks taken out; the dice and the
        // score stay hidden until a correction.
        EXPECT_EQ(controle<zone_texte>(&ecran, "Texte1")->toPlainText(), u("Lechatdort."));
        EXPECT_FALSE(controle<bouton_image>(&ecran, "de")->isVisibleTo(&ecran));
        EXPECT_FALSE(controle<QLabel>(&ecran, "affscore")->isVisibleTo(&ecran));

        // A click just before position 2 puts a blank there ("Le chatdort.") and leaves the caret
        // after it, at 3.
        cliquer_avant(controle<zone_texte>(&ecran, "Texte1"), 2);
        EXPECT_EQ(controle<zone_texte>(&ecran, "Texte1")->toPlainText(), u("Le chatdort."));
        EXPECT_EQ(controle<zone_texte>(&ecran, "Texte1")->textCursor().position(), 3);
        // Four steps right move the caret from 3 to 7, just after "chat", where Space puts in the
        // second blank.
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(controle<zone_texte>(&ecran, "Texte1"), Qt::Key_Right);
        QTest::keyClick(controle<zone_texte>(&ecran, "Texte1"), Qt::Key_Space);
        EXPECT_EQ(controle<zone_texte>(&ecran, "Texte1")->toPlainText(), u("Le chat dort."));

        // Letters never change: typing, Delete, Backspace after a letter, paste, undo.
        QApplication::clipboard()->setText(u("xyz"));
        // Each key and call below would change a letter if it were let through; the text compared
        // afterwards must be unchanged.
        QTest::keyClick(controle<zone_texte>(&ecran, "Texte1"), Qt::Key_Left);
        QTest::keyClicks(controle<zone_texte>(&ecran, "Texte1"), u("ab"));
        QTest::keyClick(controle<zone_texte>(&ecran, "Texte1"), Qt::Key_Delete);
        QTest::keyClick(controle<zone_texte>(&ecran, "Texte1"), Qt::Key_Backspace);
        QTest::keyClick(controle<zone_texte>(&ecran, "Texte1"), Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(controle<zone_texte>(&ecran, "Texte1"), Qt::Key_Z, Qt::ControlModifier);
        controle<zone_texte>(&ecran, "Texte1")->paste();
        controle<zone_texte>(&ecran, "Texte1")->undo();
        EXPECT_EQ(controle<zone_texte>(&ecran, "Texte1")->toPlainText(), u("Le chat dort."));

        // Correcting shows the score in affscore and totscore, both 3 here. The correction drawing
        // appears and the correction button gives way to the dice and the sound button.
        controle<bouton_image>(&ecran, "correction")->clique();
        EXPECT_EQ(controle<QLabel>(&ecran, "affscore")->text(), u("3"));
        EXPECT_EQ(controle<QLabel>(&ecran, "totscore")->text(), u("3"));
        EXPECT_TRUE(controle<QLabel>(&ecran, "affscore")->isVisible());
        EXPECT_TRUE(controle<QLabel>(&ecran, "dessin_correction")->isVisible());
        EXPECT_FALSE(controle<bouton_image>(&ecran, "correction")->isVisible());
        EXPECT_TRUE(controle<bouton_image>(&ecran, "de")->isVisible());
        EXPECT_TRUE(controle<bouton_image>(&ecran, "sound")->isVisible());
        // derniere_correction holds the last correction; its message is the one the speech object
        // must have received.
        ASSERT_TRUE(ecran.derniere_correction());
        EXPECT_TRUE(ecran.derniere_correction()->message.startsWith(u("Bravo Léa, Tu as découpé")));
        // Said at the normal rate, not waited for.
        EXPECT_EQ(parole.dits, (QList<parole_enregistree::Dit>{{ecran.derniere_correction()->message, vitesse_normale}}));
        // A fully right sentence lights all ten lights.
        EXPECT_EQ(ecran.voyants_verts(), 10);

        // The dice: speech stops; the next sentence, caret at 0, nothing recorded.
        const int arrets = parole.arrets;
        // The dice must stop any speech still running before it shows the next sentence.
        controle<bouton_image>(&ecran, "de")->clique();
        EXPECT_GT(parole.arrets, arrets);
        // The third sentence comes in uncut, with the caret back at 0 and the correction hidden
        // again.
        EXPECT_EQ(controle<zone_texte>(&ecran, "Texte1")->toPlainText(), u("Ilpleutfort."));
        EXPECT_EQ(controle<zone_texte>(&ecran, "Texte1")->textCursor().position(), 0);
        EXPECT_TRUE(controle<zone_texte>(&ecran, "Texte1")->isVisible());
        EXPECT_FALSE(controle<QLabel>(&ecran, "affscore")->isVisible());
        EXPECT_TRUE(controle<bouton_image>(&ecran, "correction")->isVisible());
        // The record reads {10, 1} after the dice: one run noted 10.
        EXPECT_EQ(ecran.fiche().valeurs(), (CaseExercice{10, 1}));

        // Correcting the uncut sentence finds no blank, scores 0 and adds a second run: {10, 2}.
        controle<bouton_image>(&ecran, "correction")->clique();  // no blank: nothing found, one more run
        EXPECT_EQ(controle<QLabel>(&ecran, "affscore")->text(), u("0"));
        EXPECT_EQ(ecran.fiche().valeurs(), (CaseExercice{10, 2}));
        controle<bouton_image>(&ecran, "Image6")->clique();
    }
    // The exit arrow and the destructor leave Léa's slot 4 at the values the screen held, {10, 2}.
    EXPECT_EQ(classe.lire(QStringLiteral("Léa"), 4), (CaseExercice{10, 2}));
}

// Tab leaves the sentence for the next control, whether the sentence shows or
// the correction stands over it, and changes nothing.
TEST_F(EcranWespaces, TabPasseAuControleSuivant)
{
    parole_enregistree parole;
    Wespaces ecran(classe.etat, texte_exercice_de(u("Oui. Le chat dort. Il pleut fort.")));
    ecran.resize(1024, 768);
    ecran.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ecran));
    // Tab and Shift+Tab must move focus like in any form, not put a character into the sentence.
    auto *texte = controle<zone_texte>(&ecran, "Texte1");
    texte->setFocus();
    QTest::keyClick(texte, Qt::Key_Tab);
    EXPECT_NE(ecran.focusWidget(), texte);
    EXPECT_EQ(texte->toPlainText(), u("Lechatdort."));
    // Backtab sent to whichever control took focus must bring focus back to the sentence, still
    // unchanged.
    QTest::keyClick(ecran.focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(ecran.focusWidget(), texte);
    EXPECT_EQ(texte->toPlainText(), u("Lechatdort."));
}

TEST_F(EcranWespaces, BoutonDeDroite)
{
    // repondeur collects the message boxes, so the test can read them without a modal dialog
    // blocking it.
    repondeur boites;
    Wespaces ecran(classe.etat, texte_exercice_de(u("Le chat dort.")));
    ecran.resize(1024, 768);
    ecran.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ecran));
    // A right click inside the sentence only warns; it puts no blank in, and the context menu is
    // turned off.
    QTest::mouseClick(controle<zone_texte>(&ecran, "Texte1")->viewport(), Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(boites.messages, QStringList{u("Utilisez le bouton de gauche svp!")});
    EXPECT_EQ(controle<zone_texte>(&ecran, "Texte1")->toPlainText(), u("Lechatdort."));
    EXPECT_EQ(controle<zone_texte>(&ecran, "Texte1")->contextMenuPolicy(), Qt::NoContextMenu);
    // One sentence: after the correction only results and exit remain.
    controle<bouton_image>(&ecran, "correction")->clique();
    // With a single sentence there is none left to draw, so the dice stays hidden after the
    // correction.
    EXPECT_FALSE(controle<bouton_image>(&ecran, "correction")->isVisible());
    EXPECT_FALSE(controle<bouton_image>(&ecran, "de")->isVisible());
    ecran.close();
}

// While the correction shows, what the next correction judges is what the
// box shows: keys change nothing behind it.
TEST_F(EcranWespaces, LesTouchesNeChangentRienSousLaCorrection)
{
    parole_enregistree parole;
    // Checks that the text judged by a second correction is the text shown on screen, even after
    // keys are pressed on the screen and on the box while the first correction is up.
    Wespaces ecran(classe.etat, texte_exercice_de(u("Le chat dort. Il pleut fort.")));
    ecran.resize(1024, 768);
    ecran.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ecran));
    // The first click gives "Le chatdort."; position 7 is then the "d", so the second click gives
    // "Le chat dort.".
    cliquer_avant(controle<zone_texte>(&ecran, "Texte1"), 2);
    cliquer_avant(controle<zone_texte>(&ecran, "Texte1"), 7);
    ASSERT_EQ(controle<zone_texte>(&ecran, "Texte1")->toPlainText(), u("Le chat dort."));
    controle<bouton_image>(&ecran, "correction")->clique();
    ASSERT_EQ(controle<QLabel>(&ecran, "affscore")->text(), u("3"));
    // The same five keys go first to the screen, then to the sentence box, while the correction is
    // shown.
    for (QWidget *cible : {static_cast<QWidget *>(&ecran), static_cast<QWidget *>(controle<zone_texte>(&ecran, "Texte1"))})
        for (Qt::Key t : {Qt::Key_Backspace, Qt::Key_Space, Qt::Key_Left, Qt::Key_Backspace, Qt::Key_A})
            QTest::keyClick(cible, t);
    // texte_coupe is the cut sentence the screen keeps; it must still match what was shown.
    EXPECT_EQ(ecran.texte_coupe().texte(), u("Le chat dort."));
    controle<bouton_image>(&ecran, "correction")->clique();
    EXPECT_EQ(controle<QLabel>(&ecran, "affscore")->text(), u("3"));
    // Two corrections of the same right sentence add up to {20, 2}: two runs noted 10.
    EXPECT_EQ(ecran.fiche().valeurs(), (CaseExercice{20, 2}));
    ecran.close();
}

// A double click puts one blank in, as one click does.
TEST_F(EcranWespaces, UnDoubleClicCompteUneFois)
{
    Wespaces ecran(classe.etat, texte_exercice_de(u("Le chat dort.")));
    ecran.resize(1024, 768);
    ecran.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ecran));
    // Finds where position 2 sits in the viewport, so the double click lands just right of it,
    // between "e" and "c".
    QTextCursor c(controle<zone_texte>(&ecran, "Texte1")->document());
    c.setPosition(2);
    const QRect r = controle<zone_texte>(&ecran, "Texte1")->cursorRect(c);
    // As the window system delivers it: press, release, press, double click, release.
    const QPoint ici = controle<zone_texte>(&ecran, "Texte1")->viewport()->mapTo(&ecran, QPoint(r.left() + 1, r.center().y()));
    // Sent through the window handle, the double click arrives as a press, a release, a second
    // press, a double-click event and a release; only one blank may come from it.
    QTest::mouseDClick(ecran.windowHandle(), Qt::LeftButton, {}, ici);
    EXPECT_EQ(controle<zone_texte>(&ecran, "Texte1")->toPlainText(), u("Le chatdort."));
    // If the double click had put in two blanks, position 7 would no longer be the "d" and the
    // sentence would come out different.
    cliquer_avant(controle<zone_texte>(&ecran, "Texte1"), 7);
    EXPECT_EQ(controle<zone_texte>(&ecran, "Texte1")->toPlainText(), u("Le chat dort."));
    ecran.close();
}

TEST_F(EcranWespaces, TextesSansPhraseUtilisable)
{
    repondeur boites;
    // Léa's slot 4 is preset to {30, 4}, so lights showing that stored record would be visible if
    // they were lit.
    classe.fixer(QStringLiteral("Léa"), 4, CaseExercice{30, 4});
    {
        // "Oui. Non!" has only one-word sentences: the screen warns once, shows an empty sentence
        // and leaves every light grey.
        Wespaces ecran(classe.etat, texte_exercice_de(u("Oui. Non!")));
        EXPECT_EQ(boites.messages, QStringList{u("Ce texte ne permet pas de faire cet execice!")});
        EXPECT_EQ(ecran.voyants_verts(), 0) << "the lights stay off";
        // Each light in the Image2_ series must show the grey drawing at its own size.
        for (int k = 0; k < taille_serie(&ecran, "Image2_"); ++k) {
            const QLabel *voyant = controle<QLabel>(&ecran, "Image2_", k);
            EXPECT_EQ(voyant->pixmap().toImage(), dessin(QStringLiteral("voyant_gris"), voyant->size()).toImage());
        }
        EXPECT_EQ(controle<zone_texte>(&ecran, "Texte1")->toPlainText(), QString());
        // With no sentence, correcting records nothing and shows no score.
        controle<bouton_image>(&ecran, "correction")->clique();  // nothing to correct, nothing recorded
        EXPECT_FALSE(ecran.derniere_correction().has_value());
        EXPECT_FALSE(controle<QLabel>(&ecran, "affscore")->isVisibleTo(&ecran));
        controle<bouton_image>(&ecran, "Image6")->clique();
    }
    boites.messages.clear();
    // An empty record, so the second part counts only its own runs.
    classe.fixer(QStringLiteral("Léa"), 4, CaseExercice{});
    {
        // Here only the middle sentence can be used; the screen is not shown, so the key goes
        // straight to the box.
        Wespaces ecran(classe.etat, texte_exercice_de(u("Oui. Le chat dort. Non.")));
        // The Space key lands after the first letter and gives "L echatdort.", a wrong cut.
        QTest::keyClick(controle<zone_texte>(&ecran, "Texte1"), Qt::Key_Space);
        EXPECT_EQ(controle<zone_texte>(&ecran, "Texte1")->toPlainText(), u("L echatdort."));
        controle<bouton_image>(&ecran, "correction")->clique();
        // The dice finds no other usable sentence, warns and keeps the current one, cut as the
        // pupil left it.
        controle<bouton_image>(&ecran, "de")->clique();
        EXPECT_EQ(boites.messages, QStringList{u("Ce texte ne permet pas de faire cet exercice!")});
        // The same sentence with the pupil's cut; a new correction records again.
        EXPECT_EQ(controle<zone_texte>(&ecran, "Texte1")->toPlainText(), u("L echatdort."));
        // The second correction of the same wrong cut records again, so two runs noted 0 give {0,
        // 2}.
        controle<bouton_image>(&ecran, "correction")->clique();
        EXPECT_EQ(ecran.fiche().valeurs(), (CaseExercice{0, 2}));
        controle<bouton_image>(&ecran, "Image6")->clique();
    }
    EXPECT_EQ(classe.lire(QStringLiteral("Léa"), 4), (CaseExercice{0, 2}));
}
