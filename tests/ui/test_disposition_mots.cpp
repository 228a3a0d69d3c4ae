#include "ui/disposition_mots.h"

#include <gtest/gtest.h>

namespace {

// 100 twips a character: captions of known width, no font needed.
int largeur_fictive(const QString &legende, int, int) { return 100 * int(legende.size()); }

disposition lecture(const QStringList &jetons, int longueur = 50)
{
    return disposer_mots(jetons, longueur, variante_disposition{}, largeur_fictive);
}

QStringList legendes(const disposition &d)
{
    QStringList l;
    for (const auto &e : d.etiquettes)
        l << e.legende;
    return l;
}

} // namespace

TEST(DispositionMots, TaillesSelonLaLongueurDuTexte)
{
    struct cas { int longueur, taille, interligne; };
    for (const cas c : {cas{0, 18, 580}, cas{200, 18, 580}, cas{201, 15, 380}, cas{300, 15, 380},
                        cas{301, 12, 400}, cas{5000, 12, 400}}) {
        const disposition d = disposer_mots({QStringLiteral("a")}, c.longueur, {}, largeur_fictive);
        EXPECT_EQ(d.taille_police, c.taille) << c.longueur;
        EXPECT_EQ(d.interligne, c.interligne) << c.longueur;
    }
}

TEST(DispositionMots, PlaceDeGaucheADroiteEtRevientALaLigne)
{
    // "Le " 300, "petit " 600, "chat " 500: 1100+300+20 = 1420, +600+20 = 2040, +500+20 = 2560.
    const disposition d = lecture({"Le", " ", "petit", " ", "chat", " ", "dort", "."});
    ASSERT_EQ(legendes(d), (QStringList{"Le ", "petit ", "chat ", "dort ", ". "}));
    EXPECT_EQ(d.etiquettes[0].gauche, 1100);
    EXPECT_EQ(d.etiquettes[0].haut, 885);
    EXPECT_EQ(d.etiquettes[1].gauche, 1420);
    EXPECT_EQ(d.etiquettes[2].gauche, 2040);
    EXPECT_EQ(d.etiquettes[3].gauche, 2560);
    EXPECT_EQ(d.etiquettes[4].gauche, 3080);
    EXPECT_EQ(d.etiquettes[4].jeton, 7);

    // Wraps when left + width passes 6500: 1100 + 10 labels of 500 + 20 = 6300, the next at 6300 needs 6800.
    QStringList jetons;
    for (int i = 0; i < 12; ++i)
        jetons << "abcd" << " ";
    const disposition w = lecture(jetons);
    ASSERT_EQ(w.etiquettes.size(), 12);
    EXPECT_EQ(w.etiquettes[9].haut, 885);
    EXPECT_EQ(w.etiquettes[9].gauche, 1100 + 9 * 520);
    EXPECT_EQ(w.etiquettes[10].gauche, 1100);
    EXPECT_EQ(w.etiquettes[10].haut, 885 + 580);

    // Exactly at the limit stays on the line: 1100 + 5400 = 6500.
    const disposition juste = lecture({QString(53, 'x')});
    EXPECT_EQ(juste.etiquettes[0].haut, 885);
}

TEST(DispositionMots, LaPonctuationNeCommenceJamaisUneLigne)
{
    // A first label that ends at 6400 or 6500: what follows crosses 6500.
    for (const QString p : {",", ";", ":", "!", "?", ".", "-", "   "}) {
        const disposition d = lecture({QString(53, 'x'), p});
        const auto &dernier = d.etiquettes.last();
        EXPECT_EQ(dernier.haut, 885) << p.toStdString();
        EXPECT_GT(dernier.gauche + dernier.largeur, 6500) << p.toStdString();
    }
    // A word in the same place does wrap, and so does a caption that only a
    // no-break space holds before its mark: only spaces are trimmed.
    for (const QString p : {"mot", "\u00a0!", "\u00a0"}) {
        const disposition d = lecture({QString(53, 'x'), p});
        EXPECT_EQ(d.etiquettes.last().haut, 885 + 580) << p.toStdString();
    }
}

TEST(DispositionMots, UnMotTropLargeLaisseUneLigneVide)
{
    const disposition d = lecture({QString(60, 'x')});
    ASSERT_EQ(d.etiquettes.size(), 1);
    EXPECT_EQ(d.etiquettes[0].gauche, 1100);
    EXPECT_EQ(d.etiquettes[0].haut, 885 + 580);
}

TEST(DispositionMots, ParagrapheUnCaractereParEtiquette)
{
    // ⟨ :#-⟩: a label for the space, one for the colon, a new line, then the dash.
    const disposition d = lecture({"Il", " ", "dit", " :#-", "Bonjour", ", ", "Paul", "."});
    ASSERT_EQ(legendes(d), (QStringList{"Il ", "dit ", "  ", ": ", "- ", "Bonjour ", ",  ", "Paul ", ". "}));
    EXPECT_EQ(d.etiquettes[2].gauche, 1100 + 300 + 20 + 400 + 20);
    EXPECT_EQ(d.etiquettes[3].gauche, d.etiquettes[2].gauche + 200 + 50);
    EXPECT_EQ(d.etiquettes[3].haut, 885);
    EXPECT_EQ(d.etiquettes[4].gauche, 1100);
    EXPECT_EQ(d.etiquettes[4].haut, 885 + 580);
    EXPECT_EQ(d.etiquettes[5].gauche, 1100 + 200 + 50);

    // Two carriage returns: an empty line.
    const disposition deux = lecture({"fin", ".##", "Suite"});
    EXPECT_EQ(deux.etiquettes.last().haut, 885 + 2 * 580);
    EXPECT_EQ(deux.etiquettes.last().gauche, 1100);

    // No wrap test inside a paragraph separator, even far past the limit.
    const disposition loin = lecture({QString(53, 'x'), "!!! »#"});
    for (int i = 1; i < loin.etiquettes.size(); ++i)
        EXPECT_EQ(loin.etiquettes[i].haut, 885);
}

TEST(DispositionMots, LeTiretJointSesVoisins)
{
    const disposition d = lecture({"Dis", "-", "moi", " ", "Va", "-", "t", "-", "il", " ?"});
    EXPECT_EQ(legendes(d), (QStringList{"Dis", "-", "moi ", "Va", "-", "t", "-", "il ", " ? "}));
    // A trailing "-" as last token, and an empty word token before "-".
    EXPECT_EQ(legendes(lecture({"a", " ", "", "-", "", " ", "b"})), (QStringList{"a ", "", "-", " ", "b "}));
    EXPECT_EQ(legendes(lecture({"arrière", "-"})), (QStringList{"arrière", "-"}));
}

TEST(DispositionMots, UnOuDeuxEspacesNeDonnentPasDEtiquette)
{
    const disposition d = lecture({"a", " ", "b", "  ", "c", "   ", "d", "    ", "e"});
    EXPECT_EQ(legendes(d), (QStringList{"a ", "b ", "c ", "    ", "d ", "     ", "e "}));
    EXPECT_TRUE(lecture({" ", "  "}).etiquettes.isEmpty());
    EXPECT_TRUE(lecture({}).etiquettes.isEmpty());
}

TEST(DispositionMots, VariantesDesAutresEcrans)
{
    // Exercise page: right limit 6700, 50 after a word.
    const variante_disposition exo = variante_exo();
    const disposition d = disposer_mots({"Le", " ", "chat"}, 10, exo, largeur_fictive);
    EXPECT_EQ(d.etiquettes[1].gauche, 1100 + 300 + 50);
    const disposition large = disposer_mots({QString(55, 'x')}, 10, exo, largeur_fictive);
    EXPECT_EQ(large.etiquettes[0].haut, 885);  // 6600 fits under 6700

    // The wrap test may measure with another screen's labels.
    const variante_disposition cloze = variante_closure();
    const auto plus_large = [](const QString &, int, int indice) { return indice == 1 ? 9000 : 100; };
    const disposition c = disposer_mots({"a", " ", "b"}, 10, cloze, largeur_fictive, plus_large);
    EXPECT_EQ(c.etiquettes[1].haut, 885 + 580);
    EXPECT_EQ(c.etiquettes[1].largeur, 200);

    // Rebuilding screen: " token ", no hyphen rule, "#" as a token, wrap after placing at 5700.
    const variante_disposition recons = variante_recons();
    const disposition r = disposer_mots({"Dis", "-", "moi", ".#", QString(19, 'x'), "!", "z"}, 10, recons, largeur_fictive);
    EXPECT_EQ(legendes(r), (QStringList{" Dis ", " - ", " moi ", " .# ", " " + QString(19, 'x') + " ", " ! ", " z "}));
    // "xxx…" (2100 wide) stands at 3000, the new left is 5150 and 5150 + 2100 > 5700, but the
    // next token is "!": no new line; "!" gives 5500 + 300 > 5700 before "z": new line.
    EXPECT_EQ(r.etiquettes[5].haut, 885);
    EXPECT_EQ(r.etiquettes[6].haut, 885 + 580);
    EXPECT_EQ(r.etiquettes[6].gauche, 1100);
}

// A page far longer than the area: only the lines that can show are laid out,
// the same as on a page holding just those lines.
TEST(DispositionMots, RienSousLeBasDeLAire)
{
    QStringList jetons;
    for (int i = 0; i < 100000; ++i)
        jetons << QStringLiteral("mot") << QStringLiteral(" ");
    variante_disposition v;
    v.limite_bas = v.haut_depart + 3 * 400;  // three lines at the small font's step
    const disposition d = disposer_mots(jetons, 500000, v, largeur_fictive);
    ASSERT_FALSE(d.etiquettes.isEmpty());
    EXPECT_LT(d.etiquettes.size(), 100);
    EXPECT_LT(d.etiquettes.last().haut, v.limite_bas);
    EXPECT_EQ(d.etiquettes.last().haut, v.haut_depart + 2 * 400);
    const disposition entiere = disposer_mots(jetons.mid(0, 2 * int(d.etiquettes.size())), 500000, {}, largeur_fictive);
    ASSERT_GT(entiere.etiquettes.size(), d.etiquettes.size() - 1);
    for (int i = 0; i < d.etiquettes.size(); ++i)
        EXPECT_EQ(d.etiquettes.at(i).gauche, entiere.etiquettes.at(i).gauche) << i;
}

TEST(DispositionMots, TaillesSelonLeNombreDeJetons)
{
    // Half the token count: up to 25 at 18 points, above 80 at 10.
    const struct { int jetons, taille, interligne; } cas[] = {
        {50, 18, 580}, {51, 13, 400}, {160, 13, 400}, {161, 10, 300},
    };
    variante_disposition v;
    v.tailles_selon = variante_disposition::tailles::nombre_jetons;
    for (const auto &c : cas) {
        const disposition d = disposer_mots(QStringList(c.jetons, QStringLiteral("mot")), 5000, v, largeur_fictive);
        EXPECT_EQ(d.taille_police, c.taille) << c.jetons;
        EXPECT_EQ(d.interligne, c.interligne) << c.jetons;
    }
}

TEST(JoindreLegendes, UnMotEliseSeJointAuSuivant)
{
    EXPECT_EQ(joindre_legendes({"L' ", "oiseau ", "chante ", ". "}), "L'oiseau chante .");
    EXPECT_EQ(joindre_legendes({"aujourd'hui ", "il ", "pleut "}), "aujourd'hui il pleut");
    EXPECT_EQ(joindre_legendes({"D’ ", "abord "}), "D’abord");
    EXPECT_EQ(joindre_legendes({"Oui ", "\u00a0! "}), "Oui \u00a0!");
    EXPECT_EQ(joindre_legendes({}), "");
    EXPECT_EQ(joindre_legendes({"Dis", "-", "moi "}), "Dis - moi");
}

namespace {

disposition ecriture(const QStringList &jetons, int limite = 7000, int longueur = 50,
                     std::optional<QString> motif = std::nullopt)
{
    variante_disposition v = variante_ecriture(limite);
    v.motif_surligne = motif;
    return disposer_mots(jetons, longueur, v, largeur_fictive);
}

} // namespace

TEST(DispositionEcriture, TaillesSelonLaLongueur)
{
    struct cas { int longueur, taille, interligne; };
    for (const cas c : {cas{195, 18, 380}, cas{196, 12, 360}, cas{300, 12, 360}, cas{301, 10, 250}}) {
        const disposition d = ecriture({QStringLiteral("a")}, 7000, c.longueur);
        EXPECT_EQ(d.taille_police, c.taille) << c.longueur;
        EXPECT_EQ(d.interligne, c.interligne) << c.longueur;
    }
}

TEST(DispositionEcriture, LegendesEncadreesSaufAutourDuTiret)
{
    // dis-moi: three labels side by side, without spaces.
    const disposition tiret = ecriture({"dis", "-", "moi", " ", "vite"});
    ASSERT_EQ(legendes(tiret), (QStringList{"dis", "-", "moi", " vite "}));
    EXPECT_EQ(tiret.etiquettes[0].gauche, 105);
    EXPECT_EQ(tiret.etiquettes[0].haut, 120);
    EXPECT_EQ(tiret.etiquettes[1].gauche, 405);
    EXPECT_EQ(tiret.etiquettes[2].gauche, 505);
    EXPECT_EQ(tiret.etiquettes[3].gauche, 805);
    // l'arbre: two labels, each with its spaces; three spaces make a label, one or two none.
    EXPECT_EQ(legendes(ecriture({"l'", "arbre", "   ", "vert", "  ", "x"})),
              (QStringList{" l' ", " arbre ", "     ", " vert ", " x "}));
}

TEST(DispositionEcriture, RetourALaLigne)
{
    // " abcd " is 600 wide: 105 + 11 × 600 = 6705; the twelfth needs 7305 ≥ 7000.
    QStringList mots;
    for (int i = 0; i < 12; ++i)
        mots << "abcd" << " ";
    const disposition d = ecriture(mots);
    EXPECT_EQ(d.etiquettes[10].gauche, 105 + 10 * 600);
    EXPECT_EQ(d.etiquettes[11].gauche, 105);
    EXPECT_EQ(d.etiquettes[11].haut, 120 + 380);

    // Left + width equal to the limit already wraps: " a " ends at 405, 405 + 6300 = 6705.
    const disposition juste = ecriture({"a", " ", QString(61, u'b')}, 6705);
    EXPECT_EQ(juste.etiquettes[1].gauche, 105);
    EXPECT_EQ(juste.etiquettes[1].haut, 500);

    // A comma or a closing quotation mark that does not fit stays on the line.
    for (const char *ponctuation : {",", "»", "\"", "."}) {
        const disposition p = ecriture({QString(63, u'a'), QString::fromUtf8(ponctuation)}, 6700);
        ASSERT_EQ(p.etiquettes.size(), 2) << ponctuation;
        EXPECT_EQ(p.etiquettes[1].haut, 120) << ponctuation;
        EXPECT_EQ(p.etiquettes[1].gauche, 105 + 6500) << ponctuation;
    }

    // Without a picture the limit is 9050: the same line holds more.
    const disposition large = ecriture(mots, 9050);
    EXPECT_EQ(large.etiquettes[11].haut, 120);
}

TEST(DispositionEcriture, SurlignageDuMotif)
{
    const disposition d = ecriture({"Le", " ", "bateau", " ", "beau", ".", "EAUX"}, 7000, 50, QStringLiteral("EAU "));
    ASSERT_EQ(d.etiquettes.size(), 5);
    const bool attendu[] = {false, true, true, false, false};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(d.etiquettes[i].surlignee, attendu[i]) << d.etiquettes[i].legende.toStdString();
    // No search: nothing marked.
    for (const auto &e : ecriture({"bateau"}).etiquettes)
        EXPECT_FALSE(e.surlignee);
}
