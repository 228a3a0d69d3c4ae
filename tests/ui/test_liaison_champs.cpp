// Controls bound to a record set: what they show after each operation, and
// which edits reach the file.

#include "base_essai.h"

#include "base/champs_dico.h"
#include "base/image_enregistrement.h"
#include "ui/liaison_champs.h"
#include "ui/zone_texte.h"
#include "champs_livre_essai.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>

#include <functional>

namespace {

using L = QStringList;

// Each test starts from a three-record book, "un", "deux", "trois", with a line edit and a label
// both bound to its text field.
class Liaison : public DossierEtJeu
{
protected:
    void SetUp() override
    {
        chemin = creer_livre(dossier, QStringLiteral("livre.bib"), {"un", "deux", "trois"});
        ASSERT_TRUE(jeu.ouvrir(chemin, champs_livre::table)) << jeu.erreur().toStdString();
        liaison.lier(&zone, champs_livre::texte);
        liaison.lier(&etiquette, champs_livre::texte);
    }

    QString chemin;
    QLineEdit zone;
    QLabel etiquette;
    // Built from the fixture's record set; binding pushes the current record's value into each
    // control at once.
    LiaisonChamps liaison{jeu};
};

TEST_F(Liaison, MontreLeCourantApresChaqueOperation)
{
    EXPECT_EQ(zone.text(), "un");  // shown as soon as bound
    int notices = 0;
    QObject::connect(&jeu, &JeuEnregistrements::courant_change, [&] { ++notices; });

    const struct {
        const char *operation;
        std::function<bool()> faire;
        QString attendu;
    } cas[] = {
        {"suivant", [&] { return jeu.suivant(); }, "deux"},
        {"dernier", [&] { return jeu.dernier(); }, "trois"},
        {"après le dernier", [&] { return !jeu.suivant(); }, ""},
        {"précédent", [&] { return jeu.precedent(); }, "trois"},
        {"trouver", [&] { return jeu.trouver_premier(Critere::egal(champs_livre::texte, QStringLiteral("DEUX"))); },
         "deux"},
        {"ajouter", [&] { return jeu.ajouter(); }, ""},
        {"annuler", [&] { jeu.annuler(); return true; }, "deux"},
        {"supprimer", [&] { return jeu.supprimer(); }, ""},
        {"rafraîchir", [&] { return jeu.rafraichir(); }, "un"},
        {"fermer", [&] { return jeu.fermer(); }, ""},
    };
    for (const auto &c : cas) {
        const int avant = notices;
        ASSERT_TRUE(c.faire()) << c.operation;
        EXPECT_EQ(zone.text(), c.attendu) << c.operation;
        EXPECT_EQ(etiquette.text(), c.attendu) << c.operation;
        // Every operation in the table, failing ones included, sends courant_change at least once.
        EXPECT_GT(notices, avant) << c.operation;
    }
}

TEST_F(Liaison, LectureDesControlesGardeLeMessageDeLOperation)
{
    ASSERT_TRUE(jeu.dernier());
    // The first failed move past the end leaves no error message.
    EXPECT_FALSE(jeu.suivant());
    EXPECT_TRUE(jeu.erreur().isEmpty());  // the end is a miss, not a failure
    EXPECT_FALSE(jeu.suivant());
    // A second move past the end, from an already-empty position, does set one.
    EXPECT_FALSE(jeu.erreur().isEmpty());
}

TEST_F(Liaison, ModificationEcriteAvantDeplacementMiseAJourRafraichissementFermeture)
{
    const struct {
        const char *operation;
        std::function<bool()> faire;
    } cas[] = {
        {"suivant", [&] { return jeu.suivant(); }},
        {"trouver", [&] { return jeu.trouver_premier(Critere::egal(champs_livre::texte, QStringLiteral("trois"))); }},
        {"mettre à jour", [&] { return jeu.mettre_a_jour(); }},
        {"rafraîchir", [&] { return jeu.rafraichir(); }},
        {"fermer", [&] { return jeu.fermer(); }},
    };
    for (const auto &c : cas) {
        // Reopened each pass so every operation starts from the first record. The typed text is
        // the operation's name, so each pass writes a distinct value.
        ASSERT_TRUE(jeu.ouvrir(chemin, champs_livre::table));
        const QString saisi = QString::fromUtf8(c.operation);
        zone.setText(saisi);  // what the user typed
        ASSERT_TRUE(c.faire()) << c.operation;
        EXPECT_EQ(textes_du_livre(chemin)[0], saisi) << c.operation;
    }
    // A label set by the screen is written as a text box is; an emptied one empties the field.
    ASSERT_TRUE(jeu.ouvrir(chemin, champs_livre::table));
    // Clearing the label, a bound control, before moving must store a null field, not an empty
    // string; isValid on the value checks that.
    etiquette.clear();
    ASSERT_TRUE(jeu.suivant());
    JeuEnregistrements lu;
    ASSERT_TRUE(lu.ouvrir(chemin, champs_livre::table));
    EXPECT_FALSE(lu.valeur(champs_livre::texte).isValid());
}

TEST_F(Liaison, ControlesIntactsNEcriventRien)
{
    // Another program changes the record meanwhile: moving on must not put back
    // the value shown.
    JeuEnregistrements autre;
    ASSERT_TRUE(autre.ouvrir(chemin, champs_livre::table));
    // A second record set writes the first record behind the fixture's back. The fixture's
    // controls stay untouched and still show "un".
    ASSERT_TRUE(autre.ecrire(champs_livre::texte, QStringLiteral("changé ailleurs")));
    ASSERT_TRUE(autre.fermer());
    ASSERT_TRUE(jeu.suivant());
    EXPECT_EQ(textes_du_livre(chemin), L({"changé ailleurs", "deux", "trois"}));
}

TEST_F(Liaison, NouvelEnregistrementEnregistreOuAbandonne)
{
    ASSERT_TRUE(jeu.suivant());
    ASSERT_TRUE(jeu.ajouter());
    zone.setText(QStringLiteral("abandonné"));
    // Refreshing drops the unsaved new record and its typed text, then shows the first record
    // again.
    ASSERT_TRUE(jeu.rafraichir());
    EXPECT_EQ(textes_du_livre(chemin), L({"un", "deux", "trois"}));  // nor written over the current one
    EXPECT_EQ(zone.text(), "un");

    ASSERT_TRUE(jeu.suivant());
    ASSERT_TRUE(jeu.ajouter());
    zone.setText(QStringLiteral("quatre"));
    ASSERT_TRUE(jeu.mettre_a_jour());
    EXPECT_EQ(zone.text(), "deux");  // the record current before the add
    EXPECT_EQ(textes_du_livre(chemin), L({"un", "deux", "trois", "quatre"}));
}

TEST_F(Liaison, TexteMultiligneEnCRLF)
{
    zone_texte texte;
    // The field is stored with a CR LF pair.
    ASSERT_TRUE(jeu.ecrire(champs_livre::texte, QStringLiteral("Le chat\r\ndort.")));
    ASSERT_TRUE(jeu.mettre_a_jour());
    liaison.lier(&texte, champs_livre::texte);
    // The multi-line box shows it with a bare LF.
    EXPECT_EQ(texte.toPlainText(), "Le chat\ndort.");
    // Untouched, the bound controls agree with the file and write nothing.
    ASSERT_TRUE(jeu.suivant());
    ASSERT_TRUE(jeu.premier());
    EXPECT_EQ(textes_du_livre(chemin)[0], "Le chat\r\ndort.");

    texte.setPlainText(QStringLiteral("Le chien\naboie."));
    ASSERT_TRUE(jeu.suivant());
    // An edit made with LF is written back as CR LF.
    EXPECT_EQ(textes_du_livre(chemin)[0], "Le chien\r\naboie.");
}

TEST(LiaisonImage, ImageMontreeEtChangee)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(QStringLiteral("DICO.MDB"));
    ASSERT_TRUE(creer_base(chemin, SorteBase::dico));
    QImage rouge(4, 4, QImage::Format_RGB32);
    rouge.fill(Qt::red);
    // The second record, "vide", has no picture, so the bound label's pixmap must be empty there.
    remplir(chemin, champs_dico::table,
            {{{champs_dico::mot, "pomme"}, {champs_dico::icone_integree, octets_png(rouge)}},
             {{champs_dico::mot, "vide"}}});

    JeuEnregistrements jeu;
    ASSERT_TRUE(jeu.ouvrir(chemin, champs_dico::table));
    QLabel image;
    image.resize(8, 8);
    LiaisonChamps liaison(jeu);
    liaison.lier_image(&image, champs_dico::icone_integree);
    EXPECT_FALSE(image.pixmap().isNull());
    ASSERT_TRUE(jeu.suivant());
    EXPECT_TRUE(image.pixmap().isNull());

    QImage bleu(4, 4, QImage::Format_RGB32);
    bleu.fill(Qt::blue);
    // The blue picture goes into the current record, "vide". Moving to the first and back writes
    // it and then reads it again.
    liaison.changer_image(&image, octets_png(bleu));
    ASSERT_TRUE(jeu.premier());
    ASSERT_TRUE(jeu.suivant());
    EXPECT_EQ(lire_image(jeu, champs_dico::icone_integree).pixel(0, 0), QColor(Qt::blue).rgb());
    // Empty bytes mean no picture. Closing writes it, and the reopened last record has a null
    // field.
    liaison.changer_image(&image, {});  // no picture
    ASSERT_TRUE(jeu.fermer());
    ASSERT_TRUE(jeu.ouvrir(chemin, champs_dico::table));
    ASSERT_TRUE(jeu.dernier());
    EXPECT_FALSE(jeu.valeur(champs_dico::icone_integree).isValid());
}

TEST(LiaisonControle, ControleDetruitAvantLaFermeture)
{
    QTemporaryDir dossier;
    const QString chemin = creer_livre(dossier, QStringLiteral("l.bib"), {"un"});
    JeuEnregistrements jeu;
    ASSERT_TRUE(jeu.ouvrir(chemin, champs_livre::table));
    LiaisonChamps liaison(jeu);
    {
        QLineEdit zone;
        liaison.lier(&zone, champs_livre::texte);
        zone.setText(QStringLiteral("perdu"));
    }
    // The line edit was destroyed inside the block before the record set is closed.
    EXPECT_TRUE(jeu.fermer());  // no crash; nothing to write
    EXPECT_EQ(textes_du_livre(chemin), L({"un"}));
}

} // namespace
