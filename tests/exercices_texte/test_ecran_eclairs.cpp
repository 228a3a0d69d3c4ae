/*
 * Drives the flash-word exercise screen through its widgets, looked up by object name, and checks
 * the words it lists, the flash timing, the verdict colours, the score and what gets stored for
 * the class. Each test builds the screen on the fixture's class state and replaces its attendre
 * hook, so the flash wait returns at once or runs checks during the wait. Results are read back
 * from the class after the screen has been destroyed by the end of its block.
 */
#include "classe_essai.h"
#include "controles_essai.h"
#include "parole_enregistree.h"
#include "exercices_texte/eclairs.h"
#include "appli/attente.h"
#include "ui/bouton_image.h"
#include "ui/etiquettes_mots.h"

#include <QLabel>
#include <QTest>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>
#include <gtest/gtest.h>

namespace {

QString u(const char *t) { return QString::fromUtf8(t); }

struct EcranEclairs : ::testing::Test {
    // Class "CP" with two pupils; each test reads its stored result from column 5 of the pupil
    // "Léa".
    classe_essai classe{QStringLiteral("CP"), {QStringLiteral("Tom"), QStringLiteral("Léa")}};
};

int etiquette_du(const eclairs &ecran, const QString &mot)
{
    // The index into mots() equals the number of the matching Etiquette1_ label (label 1 holds
    // "chat", the word at index 1), so this finds the label of a word; -1 if the word is absent.
    return int(ecran.partie().mots().indexOf(mot));
}

// A click that the window system hands over while a handler still runs.
void clic_du_systeme(QWidget *cible)
{
    // The widget's centre is converted to window coordinates because the window system interface
    // takes positions in the top-level window.
    const QPointF ici = cible->mapTo(cible->window(), QPointF(cible->rect().center()));
    QWindow *fenetre = cible->window()->windowHandle();
    // Press carries the left button as held and release carries no button. AsynchronousDelivery
    // only queues each event, so the click lands when the event loop next runs, such as inside a
    // wait.
    for (auto genre : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease})
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
            fenetre, ici, cible->window()->mapToGlobal(ici), genre == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
            Qt::LeftButton, genre);
}

} // namespace

TEST_F(EcranEclairs, EtiquettesEtDurees)
{
    parole_enregistree parole;
    {
        eclairs ecran(classe.etat, texte_exercice_de(u("Le chat dort sur le tapis. Le chien aboie.")));
        // Six distinct words come out in sorted order without the two forms of "le", so labels 0
        // to 5 are filled.
        EXPECT_EQ(ecran.partie().mots(), (QStringList{u("aboie"), u("chat"), u("chien"), u("dort"), u("sur"), u("tapis")}));
        EXPECT_EQ(controle<etiquette_mot>(&ecran, "Etiquette1_", 1)->text(), u("chat"));
        EXPECT_TRUE(controle<etiquette_mot>(&ecran, "Etiquette1_", 5)->isEnabled());
        // Labels beyond the word count stay empty and disabled.
        EXPECT_EQ(controle<etiquette_mot>(&ecran, "Etiquette1_", 6)->text(), QString());
        EXPECT_FALSE(controle<etiquette_mot>(&ecran, "Etiquette1_", 6)->isEnabled());

        QList<int> durees;
        ecran.attendre = [&](int ms) {
            durees.append(ms);
            // Checked inside the hook because the word is masked again once the wait returns.
            EXPECT_EQ(controle<etiquette_mot>(&ecran, "flash")->text(), ecran.partie().mot_flashe());  // the word shows during the wait
        };
        // Five right answers, then a wrong one, then the last right one.
        for (int k = 0; k < 5; ++k) {
            controle<etiquette_mot>(&ecran, "flash")->relachee();
            EXPECT_EQ(controle<etiquette_mot>(&ecran, "flash")->text(), QString(17, u'*'));
            EXPECT_TRUE(controle<QLabel>(&ecran, "Image2haut")->isVisibleTo(&ecran));
            controle<etiquette_mot>(&ecran, "Etiquette1_", etiquette_du(ecran, ecran.partie().mot_flashe()))->relachee();
            EXPECT_TRUE(controle<QLabel>(&ecran, "Image4")->isVisibleTo(&ecran));
        }
        controle<etiquette_mot>(&ecran, "flash")->relachee();
        const int juste = etiquette_du(ecran, ecran.partie().mot_flashe());
        // Adding 1 modulo 6 picks another filled label and wraps 5 to 0, so the answer is always
        // wrong.
        controle<etiquette_mot>(&ecran, "Etiquette1_", (juste + 1) % 6)->relachee();
        EXPECT_TRUE(controle<QLabel>(&ecran, "Image3")->isVisibleTo(&ecran));
        // Pressing Label1 starts the next flash, the seventh wait in the list.
        controle<etiquette_mot>(&ecran, "Label1")->relachee();
        controle<etiquette_mot>(&ecran, "Etiquette1_", juste)->relachee();
        // Each right answer cuts the next wait by 50 ms (1000 down to 750 after five). The wrong
        // answer raises it by 50, giving 800.
        EXPECT_EQ(durees, (QList<int>{1000, 950, 900, 850, 800, 750, 800}));
        EXPECT_EQ(controle<QLabel>(&ecran, "flashscore")->text(), u("6"));
        // Over: the flash is gone and the words are disabled.
        EXPECT_FALSE(controle<etiquette_mot>(&ecran, "flash")->isVisibleTo(&ecran));
        EXPECT_FALSE(controle<etiquette_mot>(&ecran, "Etiquette1_", 0)->isEnabled());
        // Leaving through Image6 comes before the block ends, so the result is stored before it is
        // read below.
        controle<bouton_image>(&ecran, "Image6")->clique();
    }
    EXPECT_TRUE(parole.dits.isEmpty());  // the exercise is silent
    EXPECT_EQ(classe.lire(QStringLiteral("Léa"), 5), (CaseExercice{8, 1}));  // 6 right of 7
}

// The verdict colours a word's text; its border stays black.
TEST_F(EcranEclairs, SeulLeTexteDuMotPrendLaCouleur)
{
    eclairs ecran(classe.etat, texte_exercice_de(u("Le chat dort sur le tapis.")));
    ecran.resize(1024, 768);
    ecran.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&ecran));
    ecran.attendre = [](int) {};
    controle<etiquette_mot>(&ecran, "flash")->relachee();
    const int juste = etiquette_du(ecran, ecran.partie().mot_flashe());
    controle<etiquette_mot>(&ecran, "Etiquette1_", juste)->relachee();
    controle<etiquette_mot>(&ecran, "flash")->relachee();
    const int flashe = etiquette_du(ecran, ecran.partie().mot_flashe());
    int faux = 0;
    // Takes the smallest index that is neither the current word nor the earlier right answer, e.g.
    // juste 0 and flashe 1 give faux 2.
    while (faux == flashe || faux == juste)
        ++faux;
    controle<etiquette_mot>(&ecran, "Etiquette1_", faux)->relachee();
    for (const auto &[i, couleur] : {std::pair{juste, QColor(0, 128, 0)}, std::pair{faux, QColor(128, 0, 0)}}) {
        const QImage image = controle<etiquette_mot>(&ecran, "Etiquette1_", i)->grab().toImage();
        // The left-edge middle pixel and the top-edge middle pixel sample the border, which must
        // stay black for both verdicts.
        EXPECT_EQ(QColor(image.pixel(0, image.height() / 2)), QColor(Qt::black));
        EXPECT_EQ(QColor(image.pixel(image.width() / 2, 0)), QColor(Qt::black));
        bool texte_colore = false;
        // The scan skips the one-pixel edge so that only the interior, where the text is, can
        // match the verdict colour.
        for (int y = 1; y < image.height() - 1 && !texte_colore; ++y)
            for (int x = 1; x < image.width() - 1 && !texte_colore; ++x)
                texte_colore = QColor(image.pixel(x, y)) == couleur;
        EXPECT_TRUE(texte_colore);
    }
    ecran.close();
}

TEST_F(EcranEclairs, EspaceEtClicPendantLeFlash)
{
    {
        eclairs ecran(classe.etat, texte_exercice_de(u("Le chat dort sur le tapis.")));
        ecran.resize(1024, 768);
        ecran.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ecran));
        ecran.attendre = [](int) {};
        // A Space flash hides the results button and allows no answer.
        QTest::keyClick(&ecran, Qt::Key_Space);
        EXPECT_FALSE(controle<bouton_image>(&ecran, "Image1")->isVisible());
        EXPECT_FALSE(ecran.partie().mot_flashe().isEmpty());
        controle<etiquette_mot>(&ecran, "Etiquette1_", etiquette_du(ecran, ecran.partie().mot_flashe()))->relachee();
        EXPECT_EQ(ecran.partie().nb_essais(), 0);

        // A click made on the right word while a flash from the label shows counts after it.
        ecran.attendre = [&](int ms) {
            QWidget *cible = controle<etiquette_mot>(&ecran, "Etiquette1_", etiquette_du(ecran, ecran.partie().mot_flashe()));
            // The click is queued at a quarter of the wait and the event loop runs to half of it,
            // so it arrives while the word is still flashing. The answer must not count yet.
            QTimer::singleShot(ms / 4, [cible] { clic_du_systeme(cible); });
            attendre_ms(ms / 2);
            EXPECT_EQ(ecran.partie().nb_essais(), 0);
        };
        QTest::mouseClick(controle<etiquette_mot>(&ecran, "flash"), Qt::LeftButton);
        // Lets the screen handle the click after the flash ends, which now counts as the first
        // try.
        QTest::qWait(50);
        EXPECT_EQ(ecran.partie().nb_essais(), 1);
        EXPECT_EQ(ecran.partie().score(), 1);
        controle<bouton_image>(&ecran, "Image6")->clique();
    }
    // The stored result after one right answer out of one.
    EXPECT_EQ(classe.lire(QStringLiteral("Léa"), 5), (CaseExercice{10, 1}));

    // Leaving before any answer records nothing.
    {
        eclairs ecran(classe.etat, texte_exercice_de(u("Le chat dort sur le tapis.")));
        ecran.attendre = [](int) {};
        controle<etiquette_mot>(&ecran, "flash")->relachee();
        controle<bouton_image>(&ecran, "Image6")->clique();
    }
    // Unchanged from the value above, since the flash got no answer before leaving.
    EXPECT_EQ(classe.lire(QStringLiteral("Léa"), 5), (CaseExercice{10, 1}));
}
