// A word label's click: a left press released over the label, nothing else.

#include "ui/etiquettes_mots.h"

#include <QTest>

#include <gtest/gtest.h>

TEST(EtiquetteMot, UnClicEstUnAppuiGaucheRelacheSurLEtiquette)
{
    QWidget fenetre;
    fenetre.resize(300, 100);
    auto *e = new etiquette_mot(&fenetre);
    e->setGeometry(10, 10, 80, 30);
    fenetre.show();
    int appuis = 0, relaches = 0, clics = 0;
    QObject::connect(e, &etiquette_mot::appuyee, [&] { ++appuis; });
    QObject::connect(e, &etiquette_mot::relachee, [&] { ++relaches; });
    QObject::connect(e, &etiquette_mot::cliquee, [&] { ++clics; });

    const struct {
        const char *geste;
        Qt::MouseButton bouton;
        QPoint relache;
        int appuis, relaches, clics;
    } cas[] = {
        {"clic gauche", Qt::LeftButton, {40, 15}, 1, 1, 1},
        {"gauche relâché hors de l'étiquette", Qt::LeftButton, {200, 15}, 1, 1, 0},
        {"clic droit", Qt::RightButton, {40, 15}, 0, 0, 0},
        {"clic du milieu", Qt::MiddleButton, {40, 15}, 0, 0, 0},
    };
    for (const auto &c : cas) {
        appuis = relaches = clics = 0;
        QTest::mousePress(e, c.bouton, {}, {40, 15});
        QTest::mouseRelease(e, c.bouton, {}, c.relache);
        EXPECT_EQ(appuis, c.appuis) << c.geste;
        EXPECT_EQ(relaches, c.relaches) << c.geste;
        EXPECT_EQ(clics, c.clics) << c.geste;
    }
    // A release with no press of its own (the press went elsewhere) is no click.
    clics = 0;
    QTest::mouseRelease(e, Qt::LeftButton, {}, {40, 15});
    EXPECT_EQ(clics, 0);
}
