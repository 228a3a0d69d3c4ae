// Where no lock can be made (the folders for it cannot be written), the
// program still starts, unguarded.

#include "dossier_protege.h"
#include "appli/une_seule_instance.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(UneSeuleInstance, SansDossierPourLeVerrouLeProgrammeDemarre)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(dossier.isValid());
    const dossier_protege protege(dossier.path());
    if (!protege.actif())
        GTEST_SKIP() << "le dossier reste inscriptible";
    // The runtime folder and the temporary folder alike.
    const QByteArray chemin = QFile::encodeName(dossier.path());
    qputenv("XDG_RUNTIME_DIR", chemin);
    qputenv("TMPDIR", chemin);
    const auto verrou = une_seule_instance(QStringLiteral("Sorbel"));
    qunsetenv("XDG_RUNTIME_DIR");
    qunsetenv("TMPDIR");
    EXPECT_TRUE(verrou);
}
