#include "dico_essai.h"

#include "noyau/dico_partage.h"

#include "base/image_enregistrement.h"

#include <QFile>
#include <QImage>

#include <functional>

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

// What the dictation and the chooser ask, as a door answers them.
struct Reponses {
    std::optional<QStringList> sans_theme, marques, animaux;
    std::optional<int> nb_animaux, nb_ferme, nb_marques;
    bool operator==(const Reponses &) const = default;
};

Reponses reponses(Dictionnaire &dico)
{
    return {dico.mots_dictee(QString()), dico.mots_dictee(theme_mots_marques),
            dico.mots_dictee(QStringLiteral("/animaux/")), dico.nb_mots_theme(QStringLiteral("/ANIMAUX/")),
            dico.nb_mots_theme(QStringLiteral("ferme")), dico.nb_mots_theme(theme_mots_marques)};
}

// A door made ready on its own thread answers as a fresh door opened when it
// is asked, whatever the file went through since it was made ready, the build
// still running or done: nothing, another program's writes, the file put in
// another's place or removed. The screens' reference to the door stays good.
TEST(DicoPartage, PreparePendantQueLeFichierChange)
{
    const QByteArray image = octets_png(QImage(8, 8, QImage::Format_ARGB32));
    const QList<MotDico> mots = {{"chat", "le", "/animaux/", 1, {}, image},
                                 {"vache", "la", "/animaux//ferme/", 2, "O", image},
                                 {"poule", "la", "/Ferme/", 0, {}, {}, "poule.wav"},
                                 {"arbre", "l'", "/nature/", 3}};
    auto ecrire = [](const QString &dossier, const std::function<bool(Dictionnaire &)> &ecriture) {
        Dictionnaire autre;
        return autre.ouvrir(dossier) && ecriture(autre);
    };
    const std::vector<std::pair<const char *, std::function<bool(const QString &)>>> changements = {
        {"rien", [](const QString &) { return true; }},
        {"mot ajouté", [&](const QString &d) {
             return ecrire(d, [&](Dictionnaire &a) { return a.ajouter_mots({{"loup", "le", "/animaux/", 1, "O", image}}); });
         }},
        {"thème changé", [&](const QString &d) {
             return ecrire(d, [](Dictionnaire &a) {
                 MotDico m = a.chercher(QStringLiteral("chat")).value_or(MotDico());
                 m.theme = QStringLiteral("/ferme/");
                 return a.modifier_courant(m, false);
             });
         }},
        {"mot supprimé", [&](const QString &d) {
             return ecrire(d, [](Dictionnaire &a) { return a.chercher(QStringLiteral("vache")) && a.supprimer_courant(); });
         }},
        {"fichier remplacé", [&](const QString &d) {
             QTemporaryDir autre;
             return creer_dico(autre.path(), {{"mouton", "le", "/ferme/", 1, "O", image}})
                 && QFile::remove(QDir(d).filePath(nom_base_dico))
                 && QFile::rename(QDir(autre.path()).filePath(nom_base_dico), QDir(d).filePath(nom_base_dico));
         }},
        {"fichier supprimé", [](const QString &d) { return QFile::remove(QDir(d).filePath(nom_base_dico)); }},
    };
    for (const auto &[nom, changer] : changements) {
        SCOPED_TRACE(nom);
        QTemporaryDir dossier;
        ASSERT_TRUE(creer_dico(dossier.path(), mots));
        DicoPartage partage;
        Dictionnaire *tenu = &partage.ouvrir(dossier.path());
        partage.preparer(dossier.path());
        ASSERT_TRUE(changer(dossier.path()));
        Dictionnaire &pret = partage.ouvrir(dossier.path());
        EXPECT_EQ(&pret, tenu);
        Dictionnaire neuf;
        EXPECT_EQ(pret.ouvert(), neuf.ouvrir(dossier.path()));
        EXPECT_EQ(reponses(pret), reponses(neuf));
        if (std::string_view(nom) == "rien")
            EXPECT_EQ(reponses(pret).animaux, QStringList({"chat", "vache"}));
    }
}

} // namespace
