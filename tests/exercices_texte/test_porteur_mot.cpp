#include "application_test.h"
#include "ui/porteur_mot.h"

#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The notices follow the pointer Qt knows. On Qt's offscreen platform that is
// the moves this test makes, on any machine: on an X server a move is a warp of
// the real pointer whose events come later, and a window manager places the
// window where it likes. The window system's own delivery is for tests/bout_en_bout.
const bool plateforme_hors_ecran = qputenv("QT_QPA_PLATFORM", "offscreen");

struct EtiquetteComptee : QLabel {
    using QLabel::QLabel;
    int appuis = 0;
    void mousePressEvent(QMouseEvent *e) override
    {
        ++appuis;
        QLabel::mousePressEvent(e);
    }
};

struct Porteur : AvecApplication, ::testing::Test {
    QWidget ecran;
    EtiquetteComptee *a, *b;
    PorteurMot porteur;
    QPixmap main = QPixmap(32, 32);

    void SetUp() override
    {
        a = new EtiquetteComptee(QStringLiteral(" chat "), &ecran);
        b = new EtiquetteComptee(QStringLiteral("chien "), &ecran);
        b->move(100, 0);
        main.fill(Qt::yellow);
        ecran.resize(300, 100);
        ecran.show();
    }
};

} // namespace

TEST_F(Porteur, LeClicSuivantDeposeSurLeMotSousLePointeur)
{
    QSignalSpy depots(&porteur, &PorteurMot::depose);
    porteur.porter(a, main, {4, 4});
    EXPECT_TRUE(porteur.porte());
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BitmapCursor);

    QTest::mouseClick(b, Qt::LeftButton);
    ASSERT_EQ(depots.size(), 1);
    EXPECT_EQ(depots.at(0).at(0).value<QWidget *>(), a);
    EXPECT_EQ(depots.at(0).at(1).value<QWidget *>(), b);
    EXPECT_EQ(b->appuis, 0) << "the dropping click does nothing else";
    EXPECT_FALSE(porteur.porte());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(b->appuis, 1);
    EXPECT_EQ(depots.size(), 1);
}

TEST_F(Porteur, DeposerDirectementEtAnnuler)
{
    QSignalSpy depots(&porteur, &PorteurMot::depose);
    porteur.deposer(b);
    EXPECT_TRUE(depots.isEmpty()) << "nothing carried";

    porteur.porter(a, main);
    porteur.porter(b, main);   // picking another word replaces the first
    porteur.deposer(nullptr);
    ASSERT_EQ(depots.size(), 1);
    EXPECT_EQ(depots.at(0).at(0).value<QWidget *>(), b);
    EXPECT_EQ(depots.at(0).at(1).value<QWidget *>(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    porteur.porter(a, main);
    porteur.annuler();
    EXPECT_EQ(depots.size(), 1);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    QTest::mouseClick(a, Qt::LeftButton);
    EXPECT_EQ(a->appuis, 1);
}

TEST_F(Porteur, EntreeEtSortieDUneCibleTantQuUnMotEstPorte)
{
    QStringList vu;
    QObject::connect(&porteur, &PorteurMot::entre, [&](QWidget *w) { vu << "entre " + w->objectName(); });
    QObject::connect(&porteur, &PorteurMot::quitte, [&](QWidget *w) { vu << "quitte " + w->objectName(); });
    a->setObjectName(QStringLiteral("a"));
    b->setObjectName(QStringLiteral("b"));
    ecran.setObjectName(QStringLiteral("ecran"));

    QTest::mouseMove(b, {5, 5});
    QTest::mouseMove(a, {5, 5});
    EXPECT_TRUE(vu.isEmpty()) << "nothing carried";

    porteur.porter(a, main);  // picked where the pointer is
    QTest::mouseMove(b, {5, 5});
    QTest::mouseMove(b, {6, 6});  // still over b: no new notice
    QTest::mouseMove(&ecran, {250, 80});
    QTest::mouseMove(a, {5, 5});
    EXPECT_EQ(vu, (QStringList{"entre a", "quitte a", "entre b", "quitte b", "entre ecran", "quitte ecran", "entre a"}));
    EXPECT_EQ(porteur.survol(), a);

    // The drop leaves the target before it is reported.
    vu.clear();
    QObject::connect(&porteur, &PorteurMot::depose, [&](QWidget *, QWidget *c) { vu << "dépose " + c->objectName(); });
    QTest::mouseMove(b, {5, 5});
    QTest::mouseClick(b, Qt::LeftButton);
    EXPECT_EQ(vu, (QStringList{"quitte a", "entre b", "quitte b", "dépose b"}));
    EXPECT_EQ(porteur.survol(), nullptr);
}
