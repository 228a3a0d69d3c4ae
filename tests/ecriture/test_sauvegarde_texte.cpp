// The save of the pupil's text without a screen: the text built from the
// captions, and the page it becomes in the book.

#include "base_essai.h"

#include "noyau/etat_gravon.h"
#include "noyau/pages_gravon.h"
#include "noyau/sauvegarde_texte.h"
#include "base/livre.h"
#include "base/schemas.h"
#include "texte_eleve/texte_eleve.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace {

QStringList mots(std::initializer_list<const char *> l)
{
    QStringList r;
    for (const char *m : l)
        r << QString::fromUtf8(m);
    return r;
}

} // namespace

TEST(SauvegardeTexte, TexteJointSansLegendeBlanche)
{
    const struct { QStringList legendes; const char *texte; } cas[] = {
        {{legende_blanche}, ""},
        {{}, ""},
        {mots({" Le ", " chat "}), " Le  chat "},
        {QStringList{legende_blanche} + mots({" Le ", " chat ", " dort ", " . "}), " Le  chat  dort  . "},
        // Only the exact blank caption is left out.
        {mots({"   ", " a "}), "    a "},
    };
    for (const auto &c : cas)
        EXPECT_EQ(texte_a_sauver(c.legendes), QString::fromUtf8(c.texte)) << c.texte;
}

class SauvegardeLivre : public ::testing::Test
{
protected:
    QTemporaryDir dossier;
    EtatGravon etat;
    Livre data;

    // The book as the chooser leaves it: open on its first page.
    void ouvrir(const QStringList &pages)
    {
        QFile::remove(dossier.filePath(QStringLiteral("l.bib")));
        creer_livre(dossier, QStringLiteral("l.bib"), pages);
        etat.dossier_appli = dossier.path() + QLatin1Char('/');
        etat.base_courante = QStringLiteral("l.bib");
        ASSERT_TRUE(ouvrir_livre_lu_gravon(data, etat));
    }
    QStringList livre() const { return textes_du_livre(dossier.filePath(QStringLiteral("l.bib"))); }
};

TEST_F(SauvegardeLivre, TexteStockeApresLaRegleDesEspaces)
{
    const struct { QStringList legendes; const char *stocke; } cas[] = {
        {QStringList{legende_blanche} + mots({" Le ", " chat ", " dort ", " . "}), " Le chat dort . "},
        {mots({" Le ", " chat ", " , ", " il ", " dort ", " . "}), " Le chat , il dort . "},
        {mots({" Bonjour,toi "}), " Bonjour, toi "},
    };
    ouvrir({QStringLiteral("un")});
    for (const auto &c : cas) {
        ASSERT_TRUE(ajouter_page(data, texte_a_sauver(c.legendes)));
        EXPECT_EQ(livre().last(), QString::fromUtf8(c.stocke));
        EXPECT_EQ(data.texte(), QString::fromUtf8(c.stocke));
    }
}

TEST_F(SauvegardeLivre, PageAjouteeOuSeulePageVideRemplie)
{
    const struct { QStringList avant; QStringList apres; int page; } cas[] = {
        // The only page, empty: filled, "1/1".
        {{QString()}, {QStringLiteral(" chat ")}, 1},
        // A book of 4 pages gets a fifth, "5/5".
        {{"a", "b", "c", "d"}, {"a", "b", "c", "d", " chat "}, 5},
        // No page at all: its first.
        {{}, {QStringLiteral(" chat ")}, 1},
        // An only page holding text, or two pages with an empty first: added.
        {{"a"}, {"a", " chat "}, 2},
        {{"", "b"}, {"", "b", " chat "}, 3},
    };
    for (const auto &c : cas) {
        ouvrir(c.avant);
        ASSERT_TRUE(ajouter_page(data, QStringLiteral(" chat ")));
        EXPECT_EQ(livre(), c.apres) << c.avant.join(u'|').toStdString();
        EXPECT_EQ(indicateur_page(data), QString::number(c.page) + u'/' + QString::number(c.page));
        EXPECT_EQ(data.texte(), QStringLiteral(" chat "));
        // The new page has neither picture nor sound.
        EXPECT_EQ(data.page(), (ContenuPage{QStringLiteral(" chat ")}));
        data.fermer();
    }
}

TEST_F(SauvegardeLivre, PagesAjouteesParUnAutreProgrammeComptees)
{
    ouvrir({QStringLiteral("a"), QStringLiteral("b")});
    ajouter_pages(dossier.filePath(QStringLiteral("l.bib")), {QStringLiteral("c"), QStringLiteral("d")});
    ASSERT_TRUE(ajouter_page(data, QStringLiteral(" chat ")));
    EXPECT_EQ(indicateur_page(data), QStringLiteral("5/5"));
    EXPECT_EQ(livre().last(), QStringLiteral(" chat "));
}

TEST_F(SauvegardeLivre, EcritureImpossibleLivreInchange)
{
    ouvrir({QStringLiteral("a"), QStringLiteral("b")});
    // Another program holds the book's write lock past the wait.
    QProcess verrou;
    verrou.start(QStringLiteral(AIDE_BASE), {QStringLiteral("verrouiller"), dossier.filePath(QStringLiteral("l.bib"))});
    ASSERT_TRUE(verrou.waitForReadyRead(10000));
    ASSERT_EQ(verrou.readLine().trimmed(), QByteArray("pret"));
    EXPECT_FALSE(ajouter_page(data, QStringLiteral(" chat ")));
    EXPECT_EQ(data.page_courante(), 1);
    verrou.closeWriteChannel();
    ASSERT_TRUE(verrou.waitForFinished(10000));
    EXPECT_EQ(data.texte(), QStringLiteral("a"));
    EXPECT_EQ(livre(), (QStringList{"a", "b"}));
    // Nothing was left pending to be written later.
    data.fermer();
    EXPECT_EQ(livre(), (QStringList{"a", "b"}));
}
