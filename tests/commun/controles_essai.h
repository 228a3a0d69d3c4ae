#pragma once

#include <QAbstractButton>
#include <QString>
#include <QWidget>
#include <QtTest>

// A control of a screen by the name the screen gave it.
template <typename T = QWidget>
T *controle(QWidget *w, const char *nom)
{
    return w->findChild<T *>(QString::fromLatin1(nom));
}

// Clicks the named button, which must be on screen.
inline void cliquer(QWidget *w, const char *nom)
{
    auto *b = controle<QAbstractButton>(w, nom);
    QVERIFY2(b && b->isVisible(), nom);
    QTest::mouseClick(b, Qt::LeftButton);
}
