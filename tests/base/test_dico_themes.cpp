#include "base_test.h"

#include "base/dico.h"
#include "base/image_enregistrement.h"
#include "base/themes.h"

#include <QImage>

namespace {

using L = QStringList;
using namespace champs_dico;

class Dico : public DossierEtJeu
{
protected:
    void SetUp() override
    {
        const QByteArray image = octets_png(QImage(32, 32, QImage::Format_ARGB32));
        ASSERT_TRUE(creer_base(dossier.filePath(nom_base_dico), SorteBase::dico));
        remplir(dossier.filePath(nom_base_dico), table, {
            {{mot, "chat"}, {determinant, "le"}, {theme, "/animaux/"}, {categorie, 1}, {icone_integree, image}},
            {{mot, "vache"}, {determinant, "la"}, {theme, "/animaux//ferme/"}, {categorie, 4}, {icone_integree, image}},
            {{mot, "poule"}, {theme, "/animaux/"}, {categorie, 0}, {icone_integree, image}},
            {{mot, "loup"}, {theme, "/animaux/"}, {icone_integree, image}},
            {{mot, "l'arbre"}, {determinant, "l'"}, {theme, "/nature/"}, {categorie, 2}},
            {{mot, "tambour"}, {mot_marque, "O"}, {fichier_son_associe, "tambour.wav"}},
            {{mot, "flûte"}, {mot_marque, "O"}},
            {{mot, "cloche"}, {mot_marque, "O"}, {categorie, 1}, {icone_integree, image}},
            {{mot, "Chat"}, {determinant, "les"}},
        });
        ASSERT_TRUE(ouvrir_dico(jeu, dossier.path())) << jeu.erreur().toStdString();
    }
};

TEST_F(Dico, SelectionsDeLaDictee)
{
    EXPECT_EQ(lister_mots(jeu, critere_dictee(QString())), L({"chat", "vache", "cloche"}));
    EXPECT_EQ(lister_mots(jeu, critere_dictee(theme_mots_marques)), L({"tambour", "cloche"}));
    EXPECT_EQ(lister_mots(jeu, critere_dictee(QStringLiteral("/animaux/"))), L({"chat", "poule", "loup"}));
    EXPECT_EQ(lister_mots(jeu, critere_dictee(QStringLiteral("/ferme/"))), L());
}

TEST_F(Dico, MotsDUnTheme)
{
    EXPECT_EQ(lister_mots(jeu, critere_du_theme(QStringLiteral("/animaux/"))), L({"chat", "vache", "poule", "loup"}));
    EXPECT_EQ(lister_mots(jeu, critere_du_theme(QStringLiteral("/ferme/"))), L({"vache"}));
    EXPECT_EQ(lister_mots(jeu, critere_du_theme(QStringLiteral("ferme"))), L({"vache"}));
    EXPECT_EQ(lister_mots(jeu, critere_du_theme(QStringLiteral("[f"))), L());  // matched literally, no error
}

TEST_F(Dico, RechercheDUnMot)
{
    ASSERT_TRUE(trouver_mot(jeu, QStringLiteral("L'Arbre")));
    EXPECT_EQ(jeu.valeur(determinant).toString(), "l'");
    ASSERT_TRUE(trouver_mot(jeu, QStringLiteral("CHAT")));
    EXPECT_EQ(jeu.valeur(determinant).toString(), "le");  // the first in table order
    EXPECT_FALSE(trouver_mot(jeu, QStringLiteral("chats")));
    EXPECT_TRUE(jeu.erreur().isEmpty());
}

TEST(Themes, LectureDansLOrdre)
{
    QTemporaryDir dossier;
    ASSERT_TRUE(creer_base(dossier.filePath(nom_base_themes), SorteBase::themes));
    const QByteArray image = octets_png(QImage(32, 32, QImage::Format_ARGB32));
    remplir(dossier.filePath(nom_base_themes), champs_themes::table,
            {{{champs_themes::theme, "/animaux/"}, {champs_themes::icone, image}},
             {{champs_themes::theme, "/ferme/"}},
             {{champs_themes::theme, "/école/"}, {champs_themes::icone, image}}});
    JeuEnregistrements jeu;
    ASSERT_TRUE(ouvrir_themes(jeu, dossier.path()));
    const auto themes = lire_themes(jeu, 2);
    ASSERT_TRUE(themes.has_value());
    ASSERT_EQ(themes->size(), 2);
    EXPECT_EQ(themes->at(0).theme, "/animaux/");
    EXPECT_FALSE(QImage::fromData(themes->at(0).icone).isNull());
    EXPECT_TRUE(themes->at(1).icone.isEmpty());
    EXPECT_EQ(lire_themes(jeu)->size(), 3);
}

} // namespace
