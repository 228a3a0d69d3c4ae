// The speech channel of a workshop, on the kit's WAV output.

#include "analyse_son.h"
#include "configuration_essai.h"

#include "parole/parole.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTimer>
#include <QWidget>
#include <QTest>
#include <qpa/qwindowsysteminterface.h>

#include <gtest/gtest.h>

namespace {

// Long enough that stopping it after 300 ms leaves well under half of it.
const QString long_texte = QStringLiteral(
    "Il était une fois un petit chat qui vivait dans une grande maison au bord de la rivière, "
    "avec sa mère et ses trois sœurs.");

// eSpeak NG's output for one text varies a little with what it said before.
bool a_peu_pres(qint64 a, qint64 b)
{
    // Integer tolerance of a fifth of b: for b = 1000, a from 800 to 1200 passes.
    return std::abs(a - b) <= b / 5;
}

qint64 trames(const QString &chemin)
{
    const auto s = lire_fichier_wav(chemin);
    // -1 for an unreadable file, which never lies within a fifth of a length of zero or more.
    return s ? s->nb_trames() : -1;
}

// Frames of each text spoken alone, for comparison.
qint64 trames_seul(const configuration_essai &c, const QString &texte)
{
    dire(texte);
    attendre_fin_parole();
    // Takes the last file of the output folder, which the tests treat as the one just written.
    return trames(fichiers_wav(c.sortie()).last());
}

class canal_parole_kit : public ::testing::Test {
protected:
    configuration_essai c{112};
    // The configuration saves the rate 112 and opening must report it; TearDown closes the channel
    // so each test opens a fresh one.
    void SetUp() override { ASSERT_EQ(ouvrir_parole(c.chemin()), 112); }
    void TearDown() override { fermer_parole(); }
};

} // namespace

// First of the file: the channel has not been opened yet in this process.
TEST(parole_active, zero_until_the_channel_is_first_opened_then_one_for_good)
{
    // Must run before any other test of the process opens the channel, since once opened it
    // reports 1 even after closing and without a kit.
    EXPECT_EQ(parole_active(), 0);
    configuration_essai c;
    ouvrir_parole(c.dossier.filePath(QStringLiteral("absent.ini")));  // no kit: still active
    EXPECT_EQ(parole_active(), 1);
    fermer_parole();
    EXPECT_EQ(parole_active(), 1);
}

TEST_F(canal_parole_kit, opening_reports_the_saved_rate)
{
    EXPECT_EQ(vitesse_defaut(), 112);
    EXPECT_EQ(etat_parole(), 2);
}

TEST_F(canal_parole_kit, dire_never_stops_what_is_being_spoken)
{
    const qint64 premier = trames_seul(c, long_texte);
    const qint64 second = trames_seul(c, QStringLiteral("chat "));
    dire(long_texte);
    dire(QStringLiteral("chat "));
    attendre_fin_parole();
    const QStringList f = fichiers_wav(c.sortie());
    // Files 0 and 1 are the references; 2 and 3 show both texts spoken in full one after the
    // other, so the second call waited instead of cutting.
    ASSERT_EQ(f.size(), 4);
    EXPECT_PRED2(a_peu_pres, trames(f[2]), premier);
    EXPECT_PRED2(a_peu_pres, trames(f[3]), second);
}

TEST_F(canal_parole_kit, a_second_word_cuts_the_first)
{
    const qint64 entier = trames_seul(c, long_texte);
    const qint64 chat = trames_seul(c, QStringLiteral("chat "));
    dire(long_texte);
    QElapsedTimer t;
    t.start();
    // The event loop keeps turning for 300 ms while the long text is spoken.
    while (t.elapsed() < 300)
        QCoreApplication::processEvents();
    arreter_parole();
    dire(QStringLiteral("chat "));
    attendre_fin_parole();
    EXPECT_EQ(etat_parole(), 2);
    const QStringList f = fichiers_wav(c.sortie());
    ASSERT_EQ(f.size(), 4);
    // Cut after 300 ms, the long text keeps less than half its frames, while chat is spoken whole.
    EXPECT_LT(trames(f[2]), entier / 2);
    EXPECT_PRED2(a_peu_pres, trames(f[3]), chat);
}

TEST_F(canal_parole_kit, wait_lets_timers_run_and_keeps_clicks_for_afterwards)
{
    QWidget fenetre;
    fenetre.resize(200, 100);
    int clics = 0;
    struct compteur : QObject {
        int *n;
        explicit compteur(int *n) : n(n) {}
        bool eventFilter(QObject *, QEvent *e) override
        {
            if (e->type() == QEvent::MouseButtonPress)
                ++*n;
            // Returning false lets each press reach the window.
            return false;
        }
    } filtre(&clics);
    fenetre.installEventFilter(&filtre);
    fenetre.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenetre));

    bool minuterie = false;
    dire(QStringLiteral("Écoute bien la phrase suivante."));
    // Fires during the wait below and queues a mouse press on the window for asynchronous
    // delivery.
    QTimer::singleShot(100, [&] {
        minuterie = true;
        const QPointF ici(50, 50);
        QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
            fenetre.windowHandle(), ici, fenetre.mapToGlobal(ici), Qt::LeftButton, Qt::LeftButton,
            QEvent::MouseButtonPress);
    });
    attendre_fin_parole();
    EXPECT_EQ(etat_parole(), 2);
    EXPECT_TRUE(minuterie);
    // The timer ran during the wait but the press was not delivered; one more round of events
    // delivers it.
    EXPECT_EQ(clics, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(clics, 1);
}

TEST(canal_parole_sans_kit, everything_returns_silently)
{
    configuration_essai c;
    // With no kit every call returns without effect and no WAV file appears.
    EXPECT_LT(ouvrir_parole(c.dossier.filePath(QStringLiteral("absent.ini"))), 1);
    EXPECT_LT(etat_parole(), 1);
    regler_vitesse(vitesse_normale);
    dire(QStringLiteral("rien"));
    attendre_fin_parole();
    arreter_parole();
    changer_voix_parole(voix_masculine);
    EXPECT_LT(etat_parole(), 1);
    fermer_parole();
    EXPECT_TRUE(fichiers_wav(c.sortie()).isEmpty());
}
