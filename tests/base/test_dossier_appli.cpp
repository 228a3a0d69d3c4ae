/*
 * Checks that the application folder derived from a program's folder always ends in exactly one
 * slash, both for sample paths and for the running test binary.
 */
#include "appli/dossier_appli.h"

#include <gtest/gtest.h>

TEST(DossierAppli, FinitToujoursParUnSeparateur)
{
    const struct { const char *programme, *attendu; } cas[] = {
        {"/", "/"},
        {"/opt/lecture", "/opt/lecture/"},
        {"/home/maitre/Quobrel appli", "/home/maitre/Quobrel appli/"},
    };
    for (const auto &c : cas)
        EXPECT_EQ(dossier_appli_depuis(QString::fromUtf8(c.programme)), QString::fromUtf8(c.attendu)) << c.programme;
}

TEST(DossierAppli, DossierDuProgrammeEnCours)
{
    const QString dossier = calculer_dossier_appli();
    EXPECT_TRUE(dossier.endsWith('/'));
    EXPECT_TRUE(dossier.endsWith(QStringLiteral("tests_bin/")));
}
