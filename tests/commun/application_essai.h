#pragma once

// The application of every screen test, made once before its first test,
// whichever framework runs it: a GoogleTest program built with
// `quobrel_test(... ECRAN)` gets its main() from main_gtest_ecran.cpp; a QtTest
// class ends its file with QUOBREL_TEST_ECRAN(Classe). The platform is the test
// command's: an X server of the test's own (sur_ecran.sh) or offscreen.

#include "ui/interface.h"

#include <QApplication>
#include <QTest>

class application_essai : public QApplication
{
public:
    application_essai(int &argc, char **argv) : QApplication(argc, argv)
    {
        // Point sizes drawn at 96 dots an inch whatever the screen reports, as
        // QtTest's own main() has it.
        setAttribute(Qt::AA_Use96Dpi, true);
        // As the programs start: the French interface and the font names.
        preparer_interface();
    }
};

// main() of a QtTest screen test: the class's slots run under application_essai.
#define QUOBREL_TEST_ECRAN(Classe)                    \
    int main(int argc, char **argv)                   \
    {                                                 \
        application_essai application(argc, argv);    \
        Classe essai;                                 \
        QTEST_SET_MAIN_SOURCE_PATH                    \
        return QTest::qExec(&essai, argc, argv);      \
    }
