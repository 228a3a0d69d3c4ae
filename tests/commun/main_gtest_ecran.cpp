// main() of a GoogleTest program whose tests show widgets (`quobrel_test(... ECRAN)`):
// one application for the whole run, as every screen test has.

#include "application_essai.h"

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    // Listing the tests at build time needs no screen.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    application_essai application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
