#pragma once

#include <QApplication>

// One QApplication for a GoogleTest program that shows widgets.
inline QApplication &application_test()
{
    static int argc = 1;
    static char nom[] = "test";
    static char *argv[] = {nom, nullptr};
    static QApplication *app = qApp ? nullptr : new QApplication(argc, argv);
    (void)app;
    return *qobject_cast<QApplication *>(QCoreApplication::instance());
}

// First base of a fixture whose members are widgets.
struct AvecApplication {
    AvecApplication() { application_test(); }
};
