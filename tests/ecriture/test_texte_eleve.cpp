// The pupil's text without a screen: its model, its layout with widths of
// our own, and the listening steps through fake hands.

#include "texte_eleve/ecoute_texte_eleve.h"
#include "texte_eleve/texte_eleve.h"
#include "texte_eleve/vue_texte_eleve.h"
#include "ui/disposition_mots.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString B = legende_blanche;

// A text of element 0 blank followed by these words.
texte_eleve texte_de(const QStringList &mots)
{
    texte_eleve t;
    for (const QString &m : mots)
        EXPECT_EQ(t.depot_panneau(m).resultat, texte_eleve::issue::fait);
    return t;
}

texte_eleve texte_plein(int elements)
{
    texte_eleve t;
    for (int i = 1; i < elements; ++i)
        t.depot_panneau(QStringLiteral("m%1").arg(i));
    return t;
}

} // namespace

TEST(TexteEleve, EntreeDansLaZoneDEcriture)
{
    struct cas {
        QString zone;
        texte_eleve::issue attendu;
        QString legende;
    };
    const QString vingt_cinq = QStringLiteral("abcdefghijklmnopqrstuvwxy");
    for (const cas &c : {cas{"", texte_eleve::issue::rien, {}},
                         cas{"  chat ", texte_eleve::issue::fait, " chat "},
                         cas{"arbre", texte_eleve::issue::fait, " arbre "},
                         cas{vingt_cinq, texte_eleve::issue::fait, " abcdefghijklmnopqrst "}}) {
        texte_eleve t;
        EXPECT_EQ(t.entree(c.zone), c.attendu) << c.zone.toStdString();
        const QStringList attendues = c.attendu == texte_eleve::issue::fait ? QStringList{B, c.legende} : QStringList{B};
        EXPECT_EQ(t.legendes(), attendues) << c.zone.toStdString();
        if (c.attendu == texte_eleve::issue::fait) {
            EXPECT_TRUE(t.vider_zone());
            EXPECT_FALSE(t.mot_repris());
        }
    }
}

TEST(TexteEleve, EntreeRefuseeAuDelaDe91)
{
    texte_eleve t = texte_plein(91);   // nb_etiquettes_eleve = 90
    ASSERT_EQ(t.nb_etiquettes_eleve(), 90);
    EXPECT_EQ(t.entree(QStringLiteral("chat")), texte_eleve::issue::fait);
    EXPECT_EQ(t.nb_etiquettes_eleve(), 91);
    const QStringList avant = t.legendes();
    EXPECT_EQ(t.entree(QStringLiteral("chien")), texte_eleve::issue::trop);
    EXPECT_EQ(t.legendes(), avant);
    // Drops still add words up to the 101st element.
    EXPECT_EQ(t.depot_panneau(QStringLiteral("chien")).resultat, texte_eleve::issue::fait);
}

TEST(TexteEleve, DepotAvantUnMot)
{
    struct cas {
        int k;
        QStringList attendu;
    };
    for (const cas &c : {cas{1, {B, " C ", " A ", " B "}}, cas{0, {" C ", B, " A ", " B "}},
                         cas{2, {B, " A ", " C ", " B "}}}) {
        texte_eleve t = texte_de({"A", " B "});
        const texte_eleve::depot d = t.depot_mot(c.k, QStringLiteral("  C"));
        EXPECT_EQ(d.resultat, texte_eleve::issue::fait);
        EXPECT_EQ(t.legendes(), c.attendu) << c.k;
    }
    texte_eleve t = texte_de({"A"});
    EXPECT_EQ(t.depot_mot(5, QStringLiteral("C")).resultat, texte_eleve::issue::rien);
    EXPECT_EQ(t.legendes(), (QStringList{B, " A "}));
}

TEST(TexteEleve, UnMotRepris)
{
    // Taken out, then put down on the word now in its place: back where it was.
    texte_eleve t = texte_de({"Le", "chat", "dort"});
    EXPECT_EQ(t.prise_mot(2), QStringLiteral(" chat "));
    EXPECT_TRUE(t.mot_repris());
    EXPECT_EQ(t.legendes(), (QStringList{B, " Le ", " dort "}));
    // The carried value is the label's new caption: the saved one is used instead.
    EXPECT_EQ(t.depot_mot(2, QStringLiteral(" dort ")).resultat, texte_eleve::issue::fait);
    EXPECT_EQ(t.legendes(), (QStringList{B, " Le ", " chat ", " dort "}));
    EXPECT_FALSE(t.mot_repris());

    // On the trash (or nowhere) it is gone: the text has already let it go.
    t.prise_mot(3);
    EXPECT_EQ(t.legendes(), (QStringList{B, " Le ", " chat "}));

    // Put down on the writing zone, the zone shows its caption and it stays carried.
    t.prise_mot(1);
    EXPECT_EQ(t.depot_zone(QStringLiteral(" chat ")), QStringLiteral(" Le "));
    EXPECT_TRUE(t.mot_repris());
    t.prise_ailleurs();
    EXPECT_EQ(t.depot_zone(QStringLiteral("  chien ")), QStringLiteral("chien"));
}

TEST(TexteEleve, ElementZeroSeulEstPrisEnCopie)
{
    texte_eleve t;
    EXPECT_EQ(t.prise_mot(0), B);
    EXPECT_EQ(t.legendes(), QStringList{B});
    EXPECT_EQ(t.depot_panneau(QStringLiteral("ignored")).resultat, texte_eleve::issue::fait);
    EXPECT_EQ(t.legendes(), (QStringList{B, B}));

    // A word on element 0 alone is carried the same way.
    texte_eleve u;
    u.depot_mot(0, QStringLiteral("chat"));
    u.prise_mot(1);
    EXPECT_EQ(u.prise_mot(0), QStringLiteral(" chat "));
    EXPECT_EQ(u.legendes(), QStringList{" chat "});
}

TEST(TexteEleve, LaZoneSeVideAuDepot)
{
    texte_eleve t;
    // A page word before the zone was ever used: the zone keeps its text.
    EXPECT_FALSE(t.depot_panneau(QStringLiteral("page")).vider_zone);

    // Carried from the zone: the drop empties it.
    EXPECT_EQ(t.prise_zone(QStringLiteral("  maison du bois de la forêt ")), QStringLiteral(" maison du bois de la "));
    EXPECT_TRUE(t.depot_panneau(QStringLiteral(" maison du bois de la ")).vider_zone);
    // Afterwards, words from the page empty it too, on the panel and on a word...
    t.prise_ailleurs();
    EXPECT_TRUE(t.depot_panneau(QStringLiteral("chat")).vider_zone);
    EXPECT_TRUE(t.depot_mot(1, QStringLiteral("chien")).vider_zone);
    // ...a word taken from the text empties it on a word, not on the panel...
    t.prise_mot(1);
    EXPECT_FALSE(t.depot_panneau(QString()).vider_zone);
    t.prise_mot(1);
    EXPECT_TRUE(t.depot_mot(1, QString()).vider_zone);
    // ...until a word of the word list is clicked.
    t.prise_liste();
    EXPECT_FALSE(t.depot_panneau(QStringLiteral("lion")).vider_zone);
    EXPECT_FALSE(t.depot_mot(0, QStringLiteral("lion")).vider_zone);
    // An empty zone carries nothing.
    EXPECT_EQ(t.prise_zone(QString()), QString());
    EXPECT_FALSE(t.vider_zone());
}

TEST(TexteEleve, Au101eElementUnDepotEstRefuse)
{
    texte_eleve t = texte_plein(nb_elements_max);
    ASSERT_EQ(t.nb_etiquettes_eleve(), 100);
    const QStringList avant = t.legendes();
    EXPECT_EQ(t.depot_panneau(QStringLiteral("chat")).resultat, texte_eleve::issue::trop);
    EXPECT_EQ(t.depot_mot(3, QStringLiteral("chat")).resultat, texte_eleve::issue::trop);
    EXPECT_FALSE(t.depot_mot(3, QStringLiteral("chat")).vider_zone);
    EXPECT_EQ(t.legendes(), avant);
    // A word taken out of a full text always fits back.
    const QString pris = t.prise_mot(50);
    EXPECT_EQ(t.depot_mot(50, QStringLiteral("x")).resultat, texte_eleve::issue::fait);
    EXPECT_EQ(t.legendes(), avant);
    EXPECT_EQ(t.legendes().at(50), pris);
}

TEST(TexteEleve, VidageParLaCorbeille)
{
    texte_eleve t;
    EXPECT_FALSE(t.demande_vider());
    t.depot_mot(0, QStringLiteral("chat"));   // element 0 alone holding a word: still no question
    t.prise_mot(1);
    EXPECT_FALSE(t.demande_vider());
    t = texte_de({"Le", "chat"});
    EXPECT_TRUE(t.demande_vider());
    t.vider();
    EXPECT_EQ(t.legendes(), QStringList{B});
    EXPECT_EQ(t.nb_etiquettes_eleve(), 0);
}

TEST(DispositionTexteEleve, PlacesEnTwips)
{
    // Widths of our own: 100 twips a character.
    const mesure_legende mesure = [](const QString &l, int, int) { return 100 * int(l.size()); };
    // " chat " 600: 105, then 105 + 600 + 50 = 755, ...
    const disposition d = disposer_texte_eleve({B, " chat ", " dort "}, mesure);
    ASSERT_EQ(d.etiquettes.size(), 3);
    EXPECT_EQ(d.taille_police, 18);
    EXPECT_EQ(d.etiquettes[0].gauche, 105);
    EXPECT_EQ(d.etiquettes[0].haut, 105);
    EXPECT_EQ(d.etiquettes[0].largeur, 1200);
    EXPECT_EQ(d.etiquettes[1].gauche, 105 + 1200 + 50);
    EXPECT_EQ(d.etiquettes[2].gauche, 105 + 1200 + 50 + 600 + 50);
    EXPECT_EQ(d.etiquettes[2].legende, QStringLiteral(" dort "));

    // Ten labels of 600: 105 + 9 * 650 = 5955, + 600 = 6555 fits; then 6605 + 600 wraps.
    QStringList dix(12, QStringLiteral(" abcd "));
    const disposition w = disposer_texte_eleve(dix, mesure);
    EXPECT_EQ(w.etiquettes[9].gauche, 105 + 9 * 650);
    EXPECT_EQ(w.etiquettes[9].haut, 105);
    EXPECT_EQ(w.etiquettes[10].gauche, 105);
    EXPECT_EQ(w.etiquettes[10].haut, 105 + 550);
    EXPECT_EQ(w.etiquettes[11].gauche, 105 + 650);

    // Reaching 6600 exactly stays on the line; a caption of punctuation is tested as any other.
    const mesure_legende pile = [](const QString &l, int, int) { return l == u" , " ? 6495 : 100; };
    const disposition p = disposer_texte_eleve({" , "}, pile);
    EXPECT_EQ(p.etiquettes[0].haut, 105);
    const disposition q = disposer_texte_eleve({" a ", " , "}, pile);
    EXPECT_EQ(q.etiquettes[1].gauche, 105);
    EXPECT_EQ(q.etiquettes[1].haut, 655);

    // The first label of a line is tested too: one wider than the panel goes down a line.
    const disposition large = disposer_texte_eleve({" x "}, [](const QString &, int, int) { return 7000; });
    EXPECT_EQ(large.etiquettes[0].gauche, 105);
    EXPECT_EQ(large.etiquettes[0].haut, 655);
}

// The panel shows 6 of a text's lines; a longer text moves by whole lines, the
// least that shows the line asked for, never past its first or last line.
TEST(VueTexteEleve, LignesMontrees)
{
    // 3540 twips high, lines from 105 every 550, labels 510 high: 6 whole lines.
    EXPECT_EQ(lignes_visibles(3540, 105, 550, 510), 6);
    EXPECT_EQ(lignes_visibles(3540, 105, 550, 3435), 1);
    EXPECT_EQ(lignes_visibles(300, 105, 550, 510), 1);   // not even one whole: one all the same

    const struct {
        const char *nom;
        std::function<void(vue_texte_eleve &)> faire;
        int premiere;
    } cas[] = {
        {"texte court", [](vue_texte_eleve &v) { v.disposer(4, 6); v.montrer(3); }, 0},
        {"dernière ligne d'un long texte", [](vue_texte_eleve &v) { v.disposer(15, 6); v.montrer(14); }, 9},
        {"ligne déjà montrée", [](vue_texte_eleve &v) { v.disposer(15, 6); v.aller_a(4); v.montrer(7); }, 4},
        {"ligne au-dessus", [](vue_texte_eleve &v) { v.disposer(15, 6); v.aller_a(9); v.montrer(2); }, 2},
        {"ligne au-dessous", [](vue_texte_eleve &v) { v.disposer(15, 6); v.aller_a(0); v.montrer(8); }, 3},
        {"au-delà des bornes", [](vue_texte_eleve &v) { v.disposer(15, 6); v.aller_a(40); }, 9},
        {"en deçà", [](vue_texte_eleve &v) { v.disposer(15, 6); v.aller_a(-3); }, 0},
        {"le texte raccourcit", [](vue_texte_eleve &v) { v.disposer(15, 6); v.aller_a(9); v.disposer(8, 6); }, 2},
        {"le texte vidé", [](vue_texte_eleve &v) { v.disposer(15, 6); v.aller_a(9); v.disposer(1, 6); }, 0},
    };
    for (const auto &c : cas) {
        vue_texte_eleve v;
        c.faire(v);
        EXPECT_EQ(v.premiere(), c.premiere) << c.nom;
    }
}

TEST(EcouteTexteEleve, EtapesSelonLeMode)
{
    QStringList pas;
    gestes_ecoute g;
    g.allumer = [&](int i) { pas << QStringLiteral("allumer %1").arg(i); };
    g.eteindre = [&](int i) { pas << QStringLiteral("eteindre %1").arg(i); };
    g.dire = [&](const QString &t) { pas << QStringLiteral("dire [%1]").arg(t); };
    g.attendre_fin = [&] { pas << QStringLiteral("attendre"); };

    const QStringList texte{B, " l' ", " arbre ", " ! "};
    struct cas {
        QString zone;
        bool mot_a_mot;
        QStringList attendu;
    };
    for (const cas &c : {
             // The zone's word first, untrimmed, whatever the mode.
             cas{" chat  ", false, {"dire [ chat  ]"}},
             cas{" chat  ", true, {"dire [ chat  ]"}},
             // In one go: the blank element 0 gives the leading space; l' glued.
             cas{"", false, {"dire [ l'arbre !]"}},
             cas{"", true, {"allumer 0", "dire [" + B + "]", "attendre", "eteindre 0",
                            "allumer 1", "dire [ l' ]", "attendre", "eteindre 1",
                            "allumer 2", "dire [ arbre ]", "attendre", "eteindre 2",
                            "allumer 3", "dire [ ! ]", "attendre", "eteindre 3"}},
         }) {
        pas.clear();
        ecouter_texte_eleve(texte, c.zone, c.mot_a_mot, g);
        EXPECT_EQ(pas, c.attendu) << c.zone.toStdString() << c.mot_a_mot;
    }
    pas.clear();
    ecouter_texte_eleve({" le ", " chat "}, {}, false, g);
    ecouter_texte_eleve({B}, {}, false, g);
    EXPECT_EQ(pas, (QStringList{"dire [le chat]", "dire []"}));
}
