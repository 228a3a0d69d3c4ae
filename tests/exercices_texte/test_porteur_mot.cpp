#include "controles_essai.h"
#include "ui/porteur_mot.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

struct EtiquetteComptee : QLabel {
    using QLabel::QLabel;
    int appuis = 0;
    void mousePressEvent(QMouseEvent *e) override
    {
        ++appuis;
        QLabel::mousePressEvent(e);
    }
};

struct Porteur : ::testing::Test {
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
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&ecran));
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

// The pointer is moved through the window as the window system moves it, so
// the notices do not depend on where the window lies, on the screen's size or
// on a window manager.
TEST_F(Porteur, EntreeEtSortieDUneCibleTantQuUnMotEstPorte)
{
    QStringList vu;
    QObject::connect(&porteur, &PorteurMot::entre, [&](QWidget *w) { vu << "entre " + w->objectName(); });
    QObject::connect(&porteur, &PorteurMot::quitte, [&](QWidget *w) { vu << "quitte " + w->objectName(); });
    a->setObjectName(QStringLiteral("a"));
    b->setObjectName(QStringLiteral("b"));
    ecran.setObjectName(QStringLiteral("ecran"));

    survol_par_fenetre(b);
    survol_par_fenetre(a);
    EXPECT_TRUE(vu.isEmpty()) << "nothing carried";

    porteur.porter(a, main);
    survol_par_fenetre(a, {6, 6});   // a move to where the pointer already is would not count
    vu.clear();
    survol_par_fenetre(b);
    survol_par_fenetre(b, {6, 6});  // still over b: no new notice
    survol_par_fenetre(&ecran, {250, 80});
    survol_par_fenetre(a);
    EXPECT_EQ(vu, (QStringList{"quitte a", "entre b", "quitte b", "entre ecran", "quitte ecran", "entre a"}));
    EXPECT_EQ(porteur.survol(), a);

    // The drop leaves the target before it is reported.
    vu.clear();
    QObject::connect(&porteur, &PorteurMot::depose, [&](QWidget *, QWidget *c) { vu << "dépose " + c->objectName(); });
    clic_par_fenetre(b);
    EXPECT_EQ(vu, (QStringList{"quitte a", "entre b", "quitte b", "dépose b"}));
    EXPECT_EQ(porteur.survol(), nullptr);
}

// Whatever the drop does to the widget under the pointer (hides and shows it
// again, as a row of slots laid out anew does, or deletes it), the dropping
// click does nothing else and the next click is whole.
TEST_F(Porteur, LeClicQuiSuitUnDepotNEstJamaisPerdu)
{
    enum class Effet { rien, cachee_remontree, supprimee };
    for (Effet effet : {Effet::rien, Effet::cachee_remontree, Effet::supprimee}) {
        SCOPED_TRACE(int(effet));
        auto *cible = new EtiquetteComptee(QStringLiteral("case"), &ecran);
        cible->setGeometry(0, 50, 80, 30);
        auto *de = new QPushButton(QStringLiteral("dé"), &ecran);
        de->setGeometry(200, 50, 80, 30);
        cible->show();
        de->show();
        int clics = 0;
        QObject::connect(de, &QPushButton::clicked, [&] { ++clics; });
        const auto lien = QObject::connect(&porteur, &PorteurMot::depose, [&](QWidget *, QWidget *c) {
            if (c != cible)
                return;
            if (effet == Effet::cachee_remontree) {
                cible->hide();
                cible->show();
            } else if (effet == Effet::supprimee) {
                cible->deleteLater();
            }
        });
        QPointer<EtiquetteComptee> garde = cible;

        porteur.porter(a, main);
        clic_par_fenetre(cible);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(porteur.porte());
        if (garde) {
            EXPECT_EQ(garde->appuis, 0) << "the dropping click does nothing else";
        }

        clic_par_fenetre(de);
        EXPECT_EQ(clics, 1);
        EXPECT_FALSE(de->isDown());
        clic_par_fenetre(de);
        EXPECT_EQ(clics, 2);

        QObject::disconnect(lien);
        delete garde;
        delete de;
    }
}

// A word put down by a double click: neither its second press nor the double
// click reaches the widget under the pointer; a click after it is whole.
TEST_F(Porteur, LeDoubleClicQuiDeposeNAppuieRienDessous)
{
    QSignalSpy depots(&porteur, &PorteurMot::depose);
    porteur.porter(a, main);
    double_clic_par_fenetre(b);
    EXPECT_EQ(depots.size(), 1);
    EXPECT_EQ(b->appuis, 0);
    clic_par_fenetre(b);
    EXPECT_EQ(b->appuis, 1);

    // A double click sent straight to the widget is kept from it too.
    porteur.porter(a, main);
    QTest::mouseClick(b, Qt::LeftButton);
    QTest::mouseDClick(b, Qt::LeftButton);
    EXPECT_EQ(depots.size(), 2);
    EXPECT_EQ(b->appuis, 1);
}

// A dropping click whose release never comes (a window opened by the drop
// took it, or it went to no widget) makes no later click lose its release.
TEST_F(Porteur, UnRelachementPerduNAvaleRienEnsuite)
{
    auto *de = new QPushButton(QStringLiteral("dé"), &ecran);
    de->setGeometry(200, 50, 80, 30);
    de->show();
    int clics = 0;
    QObject::connect(de, &QPushButton::clicked, [&] { ++clics; });

    porteur.porter(a, main);
    QTest::mousePress(b, Qt::LeftButton);
    EXPECT_FALSE(porteur.porte());
    clic_par_fenetre(de);
    EXPECT_EQ(clics, 1);
}
