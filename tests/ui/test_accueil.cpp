// The splash on the X server itself: once montrer() returns, its pixels are on
// screen, before the program goes on building its main screen.

#include "application_essai.h"
#include "controles_essai.h"
#include "ui/intro.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

class TestAccueil : public QObject
{
    Q_OBJECT

private slots:
    void montrer_laisse_l_accueil_dessine_a_l_ecran()
    {
        intro accueil(QStringLiteral("Sorbel"), QStringLiteral("Ouvrane de lecture"));
        accueil.montrer();
        // What the X server holds, read back with no turn of the event loop.
        const QImage ecran = QGuiApplication::primaryScreen()
                                 ->grabWindow(0, accueil.x(), accueil.y(), accueil.width(), accueil.height())
                                 .toImage();
        const QImage dessine = accueil.grab().toImage().convertToFormat(ecran.format());
        QCOMPARE(ecran.size(), dessine.size());
        int differents = 0;
        for (int y = 0; y < ecran.height(); y += 3)
            for (int x = 0; x < ecran.width(); x += 3)
                differents += ecran.pixel(x, y) != dessine.pixel(x, y);
        QCOMPARE(differents, 0);
        QVERIFY(controle<QPushButton>(&accueil, "Command3D1")->isVisible());
        // Sorbel's splash has no icon; Gravon's is tested with its start-up.
        QVERIFY(!controle<QLabel>(&accueil, "icone"));
    }
};

QUOBREL_TEST_ECRAN(TestAccueil)
#include "test_accueil.moc"
