// The writing workshop's rules without a screen: the working area, the rate
// pictures lit at start, the go-to answer, the page moves with another program
// changing the book, the search patterns and walks, the chooser's acceptance.

#include "base_essai.h"

#include "noyau/choix_livres.h"
#include "noyau/ecran_gravon.h"
#include "noyau/etat_gravon.h"
#include "noyau/pages_gravon.h"
#include "noyau/recherche_pages.h"
#include "base/livre.h"
#include "base/schemas.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

TEST(EcranGravon, OrigineDeLAireArrondieVersLeBas)
{
    EXPECT_EQ(origine_aire(12000, 9000), QPoint(787, 577));
    EXPECT_EQ(origine_aire(10000, 9000).x(), -213);
    EXPECT_EQ(origine_aire(12000, 7000).y(), -423);
    EXPECT_EQ(origine_aire(10425, 7845), QPoint(0, 0));
}

TEST(EcranGravon, GrandFondAuDelaDe12000)
{
    EXPECT_FALSE(grand_fond(12000));
    EXPECT_TRUE(grand_fond(12001));
}

TEST(EcranGravon, VoyantsDeVitesseAuDepart)
{
    const struct { int vitesse; voyants_vitesse attendu; } cas[] = {
        {49, {true, false, false}}, {50, {false, true, false}}, {99, {false, true, false}},
        {100, {false, true, true}}, {127, {false, true, true}},
    };
    for (const auto &c : cas)
        EXPECT_EQ(voyants_depart(c.vitesse), c.attendu) << c.vitesse;
}

TEST(PagesGravon, ReponseDAllerALaPage)
{
    const int nb = 5;
    const struct { const char *reponse; std::optional<int> page; } cas[] = {
        {"2,5", 2}, {"2.5", 2}, {"3.5", 4}, {" 3", 3}, {"5", 5},
        // Below one, zero, negative, not a number, empty, past the last page: nothing.
        {"0.3", std::nullopt}, {"0.5", std::nullopt}, {"0", std::nullopt}, {"-1", std::nullopt},
        {"abc", std::nullopt}, {"", std::nullopt}, {"6", std::nullopt},
    };
    for (const auto &c : cas)
        EXPECT_EQ(page_demandee(QString::fromUtf8(c.reponse), nb), c.page) << c.reponse;
}

class LivreGravon : public ::testing::Test
{
protected:
    QTemporaryDir dossier;
    EtatGravon etat;
    Livre data;

    void ouvrir(const QString &nom, const QStringList &pages)
    {
        creer_livre(dossier, nom, pages);
        etat.dossier_appli = dossier.path() + QLatin1Char('/');
        etat.base_courante = nom;
        ASSERT_TRUE(ouvrir_livre_lu_gravon(data, etat));
    }
    QString montree() const { return data.texte(); }
    // Another program's connection to the same book.
    void ajouter_pages(const QStringList &pages)
    {
        ::ajouter_pages(etat.chemin(etat.base_courante), pages);
    }
    void supprimer_derniere_page()
    {
        Livre autre;
        ASSERT_TRUE(autre.ouvrir(etat.chemin(etat.base_courante)));
        autre.derniere();
        ASSERT_EQ(autre.supprimer_page(), Livre::Resultat::fait);
    }
};

TEST_F(LivreGravon, PagesPrecedenteEtSuivanteSArretentAuxBords)
{
    ouvrir(QStringLiteral("a.bib"), {QStringLiteral("un"), QStringLiteral("deux")});
    EXPECT_EQ(data.precedente(), 1);
    page_suivante(data);
    EXPECT_EQ(montree(), QStringLiteral("deux"));
    page_suivante(data);
    EXPECT_EQ(data.page_courante(), 2);
    EXPECT_EQ(indicateur_page(data), QStringLiteral("2/2"));
    EXPECT_EQ(data.precedente(), 1);
    EXPECT_EQ(montree(), QStringLiteral("un"));
}

TEST_F(LivreGravon, UnAutreProgrammeAjouteOuRetireDesPages)
{
    ouvrir(QStringLiteral("a.bib"), {QStringLiteral("un"), QStringLiteral("deux")});
    page_suivante(data);
    // Grown: "next" on the last page shows the new last page.
    ajouter_pages({QStringLiteral("trois"), QStringLiteral("quatre")});
    page_suivante(data);
    EXPECT_EQ(indicateur_page(data), QStringLiteral("4/4"));
    EXPECT_EQ(montree(), QStringLiteral("quatre"));
    // Shrunk: the same, never past the last record.
    supprimer_derniere_page();
    page_suivante(data);
    EXPECT_EQ(indicateur_page(data), QStringLiteral("3/3"));
    EXPECT_EQ(montree(), QStringLiteral("trois"));
    // A page removed under a move: the move stops at the last record there is.
    data.precedente();
    supprimer_derniere_page();
    supprimer_derniere_page();
    page_suivante(data);
    EXPECT_EQ(data.page_courante(), 1);
    EXPECT_EQ(montree(), QStringLiteral("un"));
    // Read again after the page editor, with fewer pages than the page shown.
    data.aller_a_page(1);
    ajouter_pages({QStringLiteral("deux")});
    data.aller_a_page(2);
    supprimer_derniere_page();
    data.relire();
    EXPECT_EQ(indicateur_page(data), QStringLiteral("1/1"));
}

// The first move after another program added a page lands where it was asked,
// counted in the book as it now stands.
TEST_F(LivreGravon, PremierDeplacementApresUnAjoutAilleurs)
{
    const struct { const char *quoi; std::function<void(Livre &)> deplacer; const char *indicateur, *texte; } cas[] = {
        {">", [](Livre &l) { page_suivante(l); }, "3/4", "trois"},
        {"<", [](Livre &l) { l.precedente(); }, "1/4", "un"},
        {"aller à 4", [](Livre &l) { l.aller_a_page(4); }, "4/4", "quatre"},
        {"relu", [](Livre &l) { l.relire(); }, "2/4", "deux"},
    };
    for (const auto &c : cas) {
        QFile::remove(dossier.filePath(QStringLiteral("a.bib")));
        ouvrir(QStringLiteral("a.bib"), {QStringLiteral("un"), QStringLiteral("deux"), QStringLiteral("trois")});
        data.aller_a_page(2);
        ajouter_pages({QStringLiteral("quatre")});
        c.deplacer(data);
        EXPECT_EQ(indicateur_page(data), QString::fromUtf8(c.indicateur)) << c.quoi;
        EXPECT_EQ(montree(), QString::fromUtf8(c.texte)) << c.quoi;
    }
}

TEST_F(LivreGravon, LaRechercheSArreteAuDernierEnregistrement)
{
    ouvrir(QStringLiteral("a.bib"), {QStringLiteral("un chat"), QStringLiteral("deux"), QStringLiteral("trois chats")});
    // The last page goes while the book is open here: not found, nothing past the end.
    supprimer_derniere_page();
    chercher_page_mot(data, etat, QStringLiteral("trois"));
    EXPECT_EQ(data.page_courante(), 1);
    chercher_page_mot(data, etat, QStringLiteral("chat"));
    EXPECT_EQ(data.page_courante(), 1);
    chercher_page_suivante(data, etat);
    EXPECT_EQ(data.page_courante(), 1);
    EXPECT_EQ(montree(), QStringLiteral("un chat"));
}

TEST_F(LivreGravon, AllerALaPageDansLeLivreTelQuIlEst)
{
    ouvrir(QStringLiteral("a.bib"), {QStringLiteral("un"), QStringLiteral("deux"), QStringLiteral("trois")});
    data.aller_a_page(3);
    EXPECT_EQ(montree(), QStringLiteral("trois"));
    supprimer_derniere_page();
    data.aller_a_page(3);
    EXPECT_EQ(data.page_courante(), 2);
    EXPECT_EQ(montree(), QStringLiteral("deux"));
}

TEST_F(LivreGravon, LivreSansPageNePlantePas)
{
    ouvrir(QStringLiteral("vide.bib"), {});
    EXPECT_EQ(indicateur_page(data), QStringLiteral("0/0"));
    EXPECT_EQ(montree(), QString());
    data.precedente();
    page_suivante(data);
    EXPECT_TRUE(chercher_page_mot(data, etat, QStringLiteral("chat")));
    chercher_page_suivante(data, etat);
    EXPECT_EQ(montree(), QString());
    EXPECT_EQ(indicateur_page(data), QStringLiteral("0/0"));
}

TEST(RechercheGravon, MotifsDeRecherche)
{
    const struct { const char *mot; std::optional<QString> motif; } cas[] = {
        {"Chat", QStringLiteral("CHAT")}, {"chat", QStringLiteral("CHAT")},
        {"*eau", QStringLiteral("EAU ")}, {"ch*", QStringLiteral(" CH")},
        {"*ou*", QStringLiteral("OU")}, {"", QString()}, {"*", std::nullopt}, {"**", QString()},
    };
    for (const auto &c : cas)
        EXPECT_EQ(motif_recherche(QString::fromUtf8(c.mot)), c.motif) << c.mot;
}

TEST_F(LivreGravon, SuitesDeRecherche)
{
    ouvrir(QStringLiteral("a.bib"), {QStringLiteral("un chien"), QStringLiteral("le chat dort"), QStringLiteral("rien"),
                                     QStringLiteral("rien"), QStringLiteral("Le CHAT joue"), QStringLiteral("seul ici")});
    // Pages 2 and 5, page 2 shown: the drop shows 5, then the clicks 2 and 5.
    data.aller_a_page(2);
    chercher_page_mot(data, etat, QStringLiteral("chat"));
    EXPECT_EQ(data.page_courante(), 5);
    EXPECT_EQ(etat.mot_cherche, QStringLiteral("CHAT"));
    chercher_page_mot(data, etat, *etat.mot_cherche);
    EXPECT_EQ(data.page_courante(), 2);
    chercher_page_mot(data, etat, QStringLiteral("CHAT"));
    EXPECT_EQ(data.page_courante(), 5);
    EXPECT_EQ(montree(), QStringLiteral("Le CHAT joue"));

    // Only on the page shown: the drop stays, a click finds the same page.
    data.aller_a_page(1);
    chercher_page_mot(data, etat, QStringLiteral("chien"));
    EXPECT_EQ(data.page_courante(), 1);
    chercher_page_suivante(data, etat);
    EXPECT_EQ(data.page_courante(), 1);

    // Only on the last page: found by the drop.
    chercher_page_mot(data, etat, QStringLiteral("ici"));
    EXPECT_EQ(data.page_courante(), 6);

    // Nowhere: the page shown stays.
    data.aller_a_page(3);
    chercher_page_mot(data, etat, QStringLiteral("zèbre"));
    EXPECT_EQ(data.page_courante(), 3);
    chercher_page_suivante(data, etat);
    EXPECT_EQ(data.page_courante(), 3);
    EXPECT_EQ(montree(), QStringLiteral("rien"));

    // A lone "*" is ignored.
    EXPECT_FALSE(chercher_page_mot(data, etat, QStringLiteral("*")));
    EXPECT_EQ(etat.mot_cherche, QStringLiteral("ZÈBRE"));
}

TEST_F(LivreGravon, LaRechercheLitLesPagesRecrites)
{
    ouvrir(QStringLiteral("a.bib"), {QStringLiteral("un chien"), QStringLiteral("rien"), QStringLiteral("rien")});
    chercher_page_mot(data, etat, QStringLiteral("chat"));
    EXPECT_EQ(data.page_courante(), 1);
    // Page 3 rewritten by another program: the next search reads it again.
    {
        Livre autre;
        ASSERT_TRUE(autre.ouvrir(etat.chemin(etat.base_courante)));
        ASSERT_TRUE(autre.remplacer_texte(autre.nb_pages(), QStringLiteral("le chat")));
    }
    chercher_page_suivante(data, etat);
    EXPECT_EQ(data.page_courante(), 3);
    // Page 2 rewritten here.
    data.aller_a_page(2);
    ASSERT_TRUE(data.remplacer_texte(2, QStringLiteral("un chat")));
    chercher_page_suivante(data, etat);
    EXPECT_EQ(data.page_courante(), 3);
    chercher_page_suivante(data, etat);
    EXPECT_EQ(data.page_courante(), 2);
    EXPECT_EQ(montree(), QStringLiteral("un chat"));
}

TEST_F(LivreGravon, LaLectureAnticipeeCedeAuLivreRecrit)
{
    ouvrir(QStringLiteral("a.bib"), {QStringLiteral("un chien"), QStringLiteral("rien"), QStringLiteral("rien")});
    lire_textes_a_l_avance(data, etat);
    etat.textes_recherche.a_l_avance->lecture.wait();
    // Page 3 rewritten by another program once the pages were read ahead.
    {
        Livre autre;
        ASSERT_TRUE(autre.ouvrir(etat.chemin(etat.base_courante)));
        ASSERT_TRUE(autre.remplacer_texte(autre.nb_pages(), QStringLiteral("le chat")));
    }
    chercher_page_mot(data, etat, QStringLiteral("chat"));
    EXPECT_EQ(data.page_courante(), 3);
    // Read ahead on an unchanged book: what the search walks.
    lire_textes_a_l_avance(data, etat);
    chercher_page_mot(data, etat, QStringLiteral("chien"));
    EXPECT_EQ(data.page_courante(), 1);
}

TEST_F(LivreGravon, EtoilesEnDebutEtEnFin)
{
    ouvrir(QStringLiteral("a.bib"), {QStringLiteral("Un bateau."), QStringLiteral("le bateau part"),
                                     QStringLiteral("Chapeau"), QStringLiteral("un chapeau")});
    // "*eau": a word ending before a space; the full stop of page 1 hides it.
    chercher_page_mot(data, etat, QStringLiteral("*eau"));
    EXPECT_EQ(data.page_courante(), 2);
    // "ch*": a word beginning after a space; the first word of page 3 is not found.
    chercher_page_mot(data, etat, QStringLiteral("ch*"));
    EXPECT_EQ(data.page_courante(), 4);
}

TEST(ChoixLivres, FormesDuTitre)
{
    EXPECT_EQ(titre_liste(QStringLiteral("M. Martin.bib")), QStringLiteral("M. Martin"));
    EXPECT_EQ(legende_bouton_livre(QStringLiteral("M. Martin.bib")), QStringLiteral("M"));
    EXPECT_EQ(legende_bouton_livre(QStringLiteral("La petite graine.bib")), QStringLiteral("La petite "));
    EXPECT_EQ(titre_livre(QStringLiteral("La petite graine.bib")), QStringLiteral("La petite graine"));
}

TEST(ChoixLivres, CeQueChaqueModeAccepte)
{
    QTemporaryDir dossier;
    creer_livre(dossier, QStringLiteral("plein.bib"), {QStringLiteral("Un texte.")});
    creer_livre(dossier, QStringLiteral("page_vide.bib"), {QString()});
    creer_livre(dossier, QStringLiteral("sans_page.bib"), {});
    // A template's empty first page, the teacher's pages after it: a book with text.
    creer_livre(dossier, QStringLiteral("apres_modele.bib"), {QString(), QStringLiteral("Un texte."), QStringLiteral("Deux.")});
    QFile faux(dossier.filePath(QStringLiteral("faux.bib")));
    ASSERT_TRUE(faux.open(QIODevice::WriteOnly));
    faux.write("pas un livre");
    faux.close();

    const struct { const char *nom; accueil_livre lire, ajouter; } cas[] = {
        {"plein.bib", accueil_livre::accepte, accueil_livre::accepte},
        {"page_vide.bib", accueil_livre::vide, accueil_livre::accepte},
        {"sans_page.bib", accueil_livre::vide, accueil_livre::accepte},
        {"apres_modele.bib", accueil_livre::accepte, accueil_livre::accepte},
        {"faux.bib", accueil_livre::illisible, accueil_livre::illisible},
    };
    for (const auto &c : cas) {
        const QString chemin = dossier.filePath(QString::fromUtf8(c.nom));
        EXPECT_EQ(examiner_livre(chemin, but_choix::lire), c.lire) << c.nom;
        EXPECT_EQ(examiner_livre(chemin, but_choix::ajouter), c.ajouter) << c.nom;
    }
    const QString d = dossier.path() + QLatin1Char('/');
    const QStringList sans_texte = {QStringLiteral("faux.bib"), QStringLiteral("page_vide.bib"), QStringLiteral("sans_page.bib")};
    EXPECT_FALSE(livre_acceptable_parmi(d, sans_texte, but_choix::lire));
    EXPECT_TRUE(livre_acceptable_parmi(d, sans_texte, but_choix::ajouter));
    EXPECT_TRUE(livre_acceptable_parmi(d, sans_texte + QStringList{QStringLiteral("plein.bib")}, but_choix::lire));
    EXPECT_FALSE(livre_acceptable_parmi(d, {}, but_choix::ajouter));
}
