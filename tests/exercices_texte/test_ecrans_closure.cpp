/*
 * Tests for the two fill-in-the-blank screens. In closure, answer labels are carried with the
 * mouse onto blanks in the text; in closureB, the missing words are typed into a box. The fixed
 * seed makes the draw of blanks repeatable. The helpers read the screen's game state to find the
 * right or a wrong blank for an answer, so the tests do not depend on which words were drawn.
 * Records are read from the class after each screen's scope ends: closure writes to slot 1 and
 * closureB writes to slot 2.
 */
#include "controles_essai.h"
#include "repondeur.h"
#include "classe_essai.h"
#include "parole_enregistree.h"
#include "exercices_texte/closure.h"
#include "exercices_texte/closureB.h"
#include "exercices_texte/zone_saisie.h"
#include "ui/bouton_image.h"
#include "ui/etiquettes_mots.h"
#include "ui/mesures.h"
#include "appli/attente.h"
#include "ui/pointeur.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Twelve labels: Le petit chat gris dort sur le tapis rouge du salon .
const QString texte = QStringLiteral("Le petit chat gris dort sur le tapis rouge du salon.");

// Each test starts from a fresh two-pupil class.
struct Ecrans : ::testing::Test {
    classe_essai classe{QStringLiteral("CP"), {QStringLiteral("Tom"), QStringLiteral("Léa")}};
    // Seeding with 7 before each test gives every screen the same draw of blanks and answers.
    void SetUp() override { semer_hasard(7); }
};

// The blank still waiting for answer r's word.
int trou_pour(closure &ecran, int r)
{
    // Compares the answer's word with each blank's caption once its surrounding spaces are
    // stripped; the first match wins.
    const QString mot = ecran.partie().reponses().at(r).mot();
    for (int e = 0; e < ecran.partie().nb_etiquettes(); ++e)
        if (ecran.partie().est_trou(e) && sans_espaces_autour(ecran.partie().legende(e)) == mot)
            return e;
    // -1 when no blank is waiting for that word, for example once it has been found.
    return -1;
}

// Same search, but returns the first blank whose word differs, for making a wrong drop.
int trou_faux_pour(closure &ecran, int r)
{
    const QString mot = ecran.partie().reponses().at(r).mot();
    for (int e = 0; e < ecran.partie().nb_etiquettes(); ++e)
        if (ecran.partie().est_trou(e) && sans_espaces_autour(ecran.partie().legende(e)) != mot)
            return e;
    return -1;
}

// ensurePolished applies the style before the palette is read, so the colour is the one shown on
// screen.
QColor couleur(QLabel *etiquette, QPalette::ColorRole role = QPalette::WindowText)
{
    etiquette->ensurePolished();
    return etiquette->palette().color(role);
}

// Drops every answer still visible on its matching blank; answers already placed are skipped.
void tout_juste(closure &ecran)
{
    for (int r = 0; r < ecran.partie().reponses().size(); ++r)
        if (ecran.partie().reponses().at(r).visible)
            ecran.deposer(r, trou_pour(ecran, r));
}

} // namespace

// Layout after the draw: 12 labels, 6 of them blanks, label size 18 and answers in one column.
TEST_F(Ecrans, ClosureDisposeEtTire)
{
    closure ecran(classe.etat, texte_exercice_de(texte));
    EXPECT_EQ(controle<etiquettes_mots>(&ecran, "etiquette1")->nombre(), 12);
    EXPECT_EQ(ecran.partie().nb_trous(), 6);
    EXPECT_EQ(ecran.partie().nb_etiquettes(), 12);
    EXPECT_EQ(ecran.taille_etiquettes(), 18);
    for (int r = 0; r < 6; ++r) {
        const int e = trou_pour(ecran, r);
        // The index must be at least 1: the answer has a blank, and that blank is never the first
        // label.
        ASSERT_GE(e, 1);
        EXPECT_EQ(controle<etiquette_mot>(&ecran, "reponse_", r)->text(), QLatin1Char(' ') + controle<etiquettes_mots>(&ecran, "etiquette1")->legende(e) + QLatin1Char(' '));
        // Answer r sits at px(7000) across; its height comes from the r-th entry of the list, from
        // 870 to 4350.
        EXPECT_EQ(controle<etiquette_mot>(&ecran, "reponse_", r)->pos(), px(7000, QList<int>{870, 1560, 2265, 2970, 3660, 4350}.at(r)));
        // A blank hides its word: white on white, framed.
        QLabel *trou = controle<etiquettes_mots>(&ecran, "etiquette1")->etiquette(e);
        EXPECT_EQ(couleur(trou), QColor(Qt::white));
        EXPECT_EQ(couleur(trou, QPalette::Window), QColor(Qt::white));
    }
    // Only six answers are used, so a seventh label stays hidden, and the dice waits for the end
    // of the series.
    EXPECT_FALSE(controle<etiquette_mot>(&ecran, "reponse_", 6)->isVisibleTo(&ecran));
    EXPECT_FALSE(controle<bouton_image>(&ecran, "de")->isVisibleTo(&ecran));
}

// A click on an answer picks it up and a click on its blank drops it there.
TEST_F(Ecrans, ClosurePorteUnMotALaSouris)
{
    closure ecran(classe.etat, texte_exercice_de(texte));
    ecran.resize(800, 600);
    ecran.show();
    // qWait(0) lets the shown window lay out before any widget position is used.
    QTest::qWait(0);
    const int e = trou_pour(ecran, 0);
    // porteur().porte() tells whether an answer is being carried.
    QTest::mouseClick(controle<etiquette_mot>(&ecran, "reponse_", 0), Qt::LeftButton);
    EXPECT_TRUE(ecran.porteur().porte());
    QTest::mouseClick(controle<etiquettes_mots>(&ecran, "etiquette1")->etiquette(e), Qt::LeftButton);
    EXPECT_FALSE(ecran.porteur().porte());
    EXPECT_EQ(ecran.partie().etat(e), PartieClosure::Etat::Trouve);
    EXPECT_FALSE(controle<etiquette_mot>(&ecran, "reponse_", 0)->isVisible());
    EXPECT_TRUE(controle<QLabel>(&ecran, "bonus_", 0)->isVisible());
    // The found blank hides its answer, shows the first bonus star and raises the score to 1.
    EXPECT_EQ(controle<QLabel>(&ecran, "score_closure")->text(), QStringLiteral("1"));
    ecran.close();
}

// Every answer picked and dropped by clicks the window system delivers, then
// the dice: no click after a drop is lost.
TEST_F(Ecrans, ClosureAucunClicPerduApresUnDepot)
{
    // Each click goes through the window with clic_par_fenetre, as real input would; each pick and
    // drop is then checked on the spot.
    parole_enregistree parole;
    closure ecran(classe.etat, texte_exercice_de(texte));
    ecran.resize(800, 600);
    ecran.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ecran));
    for (int r = 0; r < ecran.partie().reponses().size(); ++r) {
        if (!ecran.partie().reponses().at(r).visible)
            continue;
        const int e = trou_pour(ecran, r);
        clic_par_fenetre(controle<etiquette_mot>(&ecran, "reponse_", r));
        ASSERT_TRUE(ecran.porteur().porte()) << r;
        clic_par_fenetre(controle<etiquettes_mots>(&ecran, "etiquette1")->etiquette(e));
        ASSERT_FALSE(ecran.porteur().porte()) << r;
        ASSERT_EQ(ecran.partie().etat(e), PartieClosure::Etat::Trouve) << r;
    }
    ASSERT_TRUE(controle<bouton_image>(&ecran, "de")->isVisible());
    // After the last answer the dice starts a new series, so it hides itself and no blank counts
    // as done.
    clic_par_fenetre(controle<bouton_image>(&ecran, "de"));
    EXPECT_FALSE(controle<bouton_image>(&ecran, "de")->isVisible());
    EXPECT_EQ(ecran.partie().nb_trous_faits(), 0);
    ecran.close();
}

TEST_F(Ecrans, ClosureDitLesMotsEtLesCorrections)
{
    parole_enregistree parole;
    closure ecran(classe.etat, texte_exercice_de(texte));
    // A blank pressed: what is being said stops, and its word is said.
    const int e = trou_pour(ecran, 0);
    // cliquer_mot on a blank stops the current speech once and says that blank's caption.
    ecran.cliquer_mot(e);
    EXPECT_EQ(parole.arrets, 1);
    EXPECT_EQ(parole.textes(), QStringList{ecran.partie().legende(e)});
    // A word that is not a blank says nothing.
    parole.dits.clear();
    // The first label that is not a blank is clicked; it must say nothing.
    for (int i = 0; i < ecran.partie().nb_etiquettes(); ++i)
        if (!ecran.partie().est_trou(i)) {
            ecran.cliquer_mot(i);
            break;
        }
    EXPECT_TRUE(parole.dits.isEmpty());
    // A wrong drop is corrected aloud at the normal rate.
    ecran.deposer(0, trou_faux_pour(ecran, 0));
    ASSERT_FALSE(parole.dits.isEmpty());
    for (const parole_enregistree::Dit &d : parole.dits)
        EXPECT_EQ(d.vitesse, vitesse_normale) << d.texte.toStdString();
    ecran.close();
}

// A full series scores 6 and shows the dice and the sound button; leaving records 10 in slot 1 as
// one run.
TEST_F(Ecrans, ClosureToutJusteEnregistreDixALaSortie)
{
    {
        closure ecran(classe.etat, texte_exercice_de(texte));
        tout_juste(ecran);
        EXPECT_TRUE(controle<bouton_image>(&ecran, "de")->isVisibleTo(&ecran));
        EXPECT_TRUE(controle<bouton_image>(&ecran, "sound")->isVisibleTo(&ecran));
        EXPECT_EQ(controle<QLabel>(&ecran, "score_closure")->text(), QStringLiteral("6"));
        ecran.quitter_exercice();
    }
    // Read after the screen is destroyed, so the record written on leaving is included.
    EXPECT_EQ(classe.lire(QStringLiteral("Léa"), 1), (CaseExercice{10, 1}));
}

// Leaving after a single drop records nothing.
TEST_F(Ecrans, ClosureQuitteeEnCoursNEnregistreRien)
{
    {
        closure ecran(classe.etat, texte_exercice_de(texte));
        ecran.deposer(0, trou_pour(ecran, 0));
        ecran.quitter_exercice();
    }
    // The slot is still empty, {0, 0}.
    EXPECT_EQ(classe.lire(QStringLiteral("Léa"), 1), (CaseExercice{0, 0}));
}

TEST_F(Ecrans, ClosureDeuxSeriesPuisSortie)
{
    {
        closure ecran(classe.etat, texte_exercice_de(texte));
        tout_juste(ecran);
        // Restarting after a full series keeps its 10, so all ten lights are green, and it clears
        // the board for a second series.
        ecran.recommencer_exercice();
        // Ten green lights come from the one run noted 10 in the first series.
        EXPECT_EQ(ecran.voyants_verts(), 10);
        EXPECT_FALSE(controle<bouton_image>(&ecran, "de")->isVisibleTo(&ecran));
        EXPECT_FALSE(controle<QLabel>(&ecran, "bonus_", 0)->isVisibleTo(&ecran));
        EXPECT_EQ(ecran.partie().nb_trous_faits(), 0);
        EXPECT_EQ(controle<QLabel>(&ecran, "score_closure")->text(), QStringLiteral("0"));
        // Second series: one blank revealed after three wrong drops, five found: 8.
        const int r = 0;
        // Answer 0 is dropped three times on the same wrong blank.
        const int faux = trou_faux_pour(ecran, r);
        ecran.deposer(r, faux);
        QElapsedTimer montre;
        bool vu_en_vert = false;
        // The second wrong drop holds for at least two seconds; the timer set for 300 ms still
        // fires inside that wait and catches the blank's word shown in green.
        QTimer::singleShot(300, [&] {
            vu_en_vert = couleur(controle<etiquettes_mots>(&ecran, "etiquette1")->etiquette(faux)) == QColor(0, 128, 0);
        });
        montre.start();
        ecran.deposer(r, faux);  // the word shows for two seconds, timers still run meanwhile
        // Proves the hold lasted at least 2000 ms, that the timer saw green meanwhile, and that
        // the blank went back to white afterwards.
        EXPECT_GE(montre.elapsed(), 2000);
        EXPECT_TRUE(vu_en_vert);
        EXPECT_EQ(couleur(controle<etiquettes_mots>(&ecran, "etiquette1")->etiquette(faux)), QColor(Qt::white));
        // The third wrong drop reveals the blank in red, state Revele, and disables the answer
        // carrying that blank's word.
        ecran.deposer(r, faux);
        EXPECT_EQ(ecran.partie().etat(faux), PartieClosure::Etat::Revele);
        EXPECT_EQ(couleur(controle<etiquettes_mots>(&ecran, "etiquette1")->etiquette(faux)), QColor(255, 0, 0));
        for (int k = 0; k < ecran.partie().reponses().size(); ++k) {
            if (ecran.partie().reponses().at(k).mot() == sans_espaces_autour(ecran.partie().legende(faux))) {
                EXPECT_FALSE(controle<etiquette_mot>(&ecran, "reponse_", k)->isEnabled()) << "its answer can no longer be picked";
                break;
            }
        }
        // The remaining answers are then placed right: 5 of 6 found gives a note of 8, which is
        // not a perfect score, so the sound button stays hidden.
        tout_juste(ecran);
        EXPECT_EQ(ecran.partie().note(), 8);
        EXPECT_FALSE(controle<bouton_image>(&ecran, "sound")->isVisibleTo(&ecran));
        EXPECT_TRUE(controle<bouton_image>(&ecran, "de")->isVisibleTo(&ecran));
        ecran.quitter_exercice();
    }
    // Both runs are recorded together on leaving: 10 + 8 = 18 over 2.
    EXPECT_EQ(classe.lire(QStringLiteral("Léa"), 1), (CaseExercice{18, 2}));
}

TEST_F(Ecrans, ClosureTexteTropCourt)
{
    repondeur boites;
    {
        // A text of one-word sentences gets one warning, and the game is left incomplete.
        closure ecran(classe.etat, texte_exercice_de(QStringLiteral("Oh ! Ah ! Eh !")));
        EXPECT_EQ(boites.messages, QStringList{QStringLiteral("Ce texte ne permet pas de faire cet exercice!")});
        EXPECT_FALSE(ecran.partie().complete());
        ecran.quitter_exercice();
    }
    {
        // A single word gives no blank and, from the message count, no second warning.
        closure ecran(classe.etat, texte_exercice_de(QStringLiteral("Bonjour")));
        EXPECT_EQ(ecran.partie().nb_trous(), 0);
        ecran.quitter_exercice();
    }
    // Neither short text records anything in slot 1.
    EXPECT_EQ(classe.lire(QStringLiteral("Léa"), 1), (CaseExercice{0, 0}));
}

TEST_F(Ecrans, ClosureBTapeLesMots)
{
    {
        // closureB draws the same six blanks but shows a typing box over the current blank.
        closureB ecran(classe.etat, texte_exercice_de(texte));
        ecran.resize(800, 600);
        ecran.show();
        QTest::qWait(0);
        EXPECT_EQ(ecran.partie().nb_trous(), 6);
        ASSERT_TRUE(controle<zone_saisie>(&ecran, "saisie")->isVisible());
        int premier = ecran.partie().saisie().etiquette;
        const QLabel *e = controle<etiquettes_mots>(&ecran, "etiquette1")->etiquette(premier);
        // The box sits over the blank, raised by px(50), with the blank's size.
        EXPECT_EQ(controle<zone_saisie>(&ecran, "saisie")->pos(), e->pos() - QPoint(0, px(50)));
        EXPECT_EQ(controle<zone_saisie>(&ecran, "saisie")->size(), e->size());

        // A space never reaches the box; Enter judges.
        controle<zone_saisie>(&ecran, "saisie")->setFocus();
        // The space in "a b" is dropped, leaving "ab"; the box is then cleared for the real
        // answers.
        QTest::keyClicks(controle<zone_saisie>(&ecran, "saisie"), QStringLiteral("a b"));
        EXPECT_EQ(controle<zone_saisie>(&ecran, "saisie")->text(), QStringLiteral("ab"));
        controle<zone_saisie>(&ecran, "saisie")->clear();
        // The box hides once no blank is left, which ends the loop. Each pass types the current
        // blank's word and Enter, then expects an exact verdict shown in green.
        while (controle<zone_saisie>(&ecran, "saisie")->isVisible()) {
            const int trou = ecran.partie().saisie().etiquette;
            QTest::keyClicks(controle<zone_saisie>(&ecran, "saisie"), ecran.partie().mot(trou));
            QTest::keyClick(controle<zone_saisie>(&ecran, "saisie"), Qt::Key_Return);
            EXPECT_EQ(ecran.partie().verdict(trou), Verdict::Exact);
            EXPECT_EQ(couleur(controle<etiquettes_mots>(&ecran, "etiquette1")->etiquette(trou)), QColor(0, 128, 0));
        }
        EXPECT_TRUE(controle<bouton_image>(&ecran, "de")->isVisible());
        EXPECT_TRUE(controle<bouton_image>(&ecran, "sound")->isVisible());
        EXPECT_EQ(controle<QLabel>(&ecran, "score_closb")->text(), QStringLiteral("6"));
        ecran.quitter_exercice();
    }
    // closureB writes slot 2 only; slot 1 stays empty.
    EXPECT_EQ(classe.lire(QStringLiteral("Léa"), 2), (CaseExercice{10, 1}));
    EXPECT_EQ(classe.lire(QStringLiteral("Léa"), 1), (CaseExercice{0, 0}));
}

TEST_F(Ecrans, ClosureBSansTrouNEnregistreRien)
{
    {
        // With no blank, the dice shows at once; clicks and a restart still record nothing.
        closureB ecran(classe.etat, texte_exercice_de(QStringLiteral("Bonjour")));
        ecran.cliquer_mot(0);
        EXPECT_TRUE(controle<bouton_image>(&ecran, "de")->isVisibleTo(&ecran));
        ecran.recommencer_exercice();
        ecran.cliquer_mot(0);
        ecran.quitter_exercice();
    }
    EXPECT_EQ(classe.lire(QStringLiteral("Léa"), 2), (CaseExercice{0, 0}));
}
