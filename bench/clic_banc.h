#pragma once

#include <QAbstractButton>
#include <QTest>
#include <QWidget>

// A click on the button named `nom` of `ecran`, as the screens name their controls.
inline void cliquer(QWidget *ecran, const char *nom)
{
    QTest::mouseClick(ecran->findChild<QAbstractButton *>(QString::fromLatin1(nom)), Qt::LeftButton);
}
