#include "dico_essai.h"

#include "noyau/dico_partage.h"

#include "base/image_enregistrement.h"

#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

namespace {

using L = QStringList;

// The shared door answers as a fresh one would: another program's write, a
// file put in place of the dictionary and a file removed all show at the
// next opening; an unchanged file keeps the same door.
TEST(DicoPartage, SuitLeFichierCommeUnePorteNeuve)
{
    QTemporaryDir dossier;
    const QByteArray image = octets_png(QImage(8, 8, QImage::Format_ARGB32));
    ASSERT_TRUE(creer_dico(dossier.path(), {{"chat", "le", "/animaux/", 1, {}, image}}));
    DicoPartage partage;
    Dictionnaire *premier = &partage.ouvrir(dossier.path());
    EXPECT_EQ(premier->mots_dictee(QString()), L({"chat"}));
    EXPECT_EQ(&partage.ouvrir(dossier.path()), premier);

    {
        Dictionnaire autre;
        ASSERT_TRUE(autre.ouvrir(dossier.path()));
        ASSERT_TRUE(autre.ajouter_mots({{"loup", "le", "/animaux/", 2, {}, image}}));
    }
    EXPECT_EQ(partage.ouvrir(dossier.path()).mots_dictee(QString()), L({"chat", "loup"}));

    QTemporaryDir autre_dossier;
    ASSERT_TRUE(creer_dico(autre_dossier.path(), {{"vache", "la", "/ferme/", 1, {}, image}}));
    const QString chemin = dossier.filePath(nom_base_dico);
    ASSERT_TRUE(QFile::remove(chemin));
    ASSERT_TRUE(QFile::rename(autre_dossier.filePath(nom_base_dico), chemin));
    EXPECT_EQ(partage.ouvrir(dossier.path()).mots_dictee(QString()), L({"vache"}));

    ASSERT_TRUE(QFile::remove(chemin));
    EXPECT_FALSE(partage.ouvrir(dossier.path()).ouvert());
}

} // namespace
