#include "exercices/decoupage_phrases.h"
#include "exercices_texte/partie_sans_espaces.h"

#include <gtest/gtest.h>

namespace {

QString u(const char *texte) { return QString::fromUtf8(texte); }
const QString suite = u("Si tu veux découper une autre phrase, clique sur les dés, si tu veux faire un autre "
                        "exercice, clique sur la flêche!");

} // namespace

TEST(TexteACouper, EspacesEtRetours)
{
    enum Geste { Espace, Retour, Clic };
    const struct { const char *avant; Geste geste; int curseur; const char *apres; int curseur_apres; } cas[] = {
        {"Lechatdort.", Espace, 0, " Lechatdort.", 1},
        {"Lechatdort.", Espace, 11, "Lechatdort. ", 12},
        {"Le chatdort.", Espace, 3, "Le  chatdort.", 4},          // the second Space of two
        {"Lechatdort.", Retour, 2, "Lechatdort.", 2},             // a letter before the caret
        {"Lechatdort.", Retour, 0, "Lechatdort.", 0},
        {"Le chatdort.", Retour, 3, "Lechatdort.", 2},            // the blank goes, the caret stays in its place
        {"Lechatdort.", Clic, 2, "Le chatdort.", 3},
        {"Le chatdort.", Clic, 2, "Lechatdort.", 3},              // before a blank: taken out
        {"Le chatdort.", Clic, 3, "Le  chatdort.", 4},            // after a blank, before a letter: one more
        {"Lechatdort.", Clic, 11, "Lechatdort. ", 12},            // at the end
        {"Lechatdort. ", Clic, 11, "Lechatdort.", 11},            // the last blank: the caret stays inside
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(std::string(c.avant) + " @" + std::to_string(c.curseur));
        TexteACouper t;
        t.remplacer(u(c.avant));
        switch (c.geste) {
        case Espace: t.espace(c.curseur); break;
        case Retour: t.retour_arriere(c.curseur); break;
        case Clic: t.clic(c.curseur); break;
        }
        EXPECT_EQ(t.texte(), u(c.apres));
        EXPECT_EQ(t.curseur(), c.curseur_apres);
    }
    // Two Space presses give two blanks, which make no empty word.
    TexteACouper t;
    t.remplacer(u("Lechatdort."));
    EXPECT_EQ(t.curseur(), 1);  // a new sentence puts the caret one character in
    t.espace(2);
    t.espace(t.curseur());
    EXPECT_EQ(t.texte(), u("Le  chatdort."));
    EXPECT_EQ(decouper_mots(t.texte()), (QStringList{u("Le"), u("chatdort")}));
}

TEST(CorrectionSansEspaces, MotsNoteEtMessage)
{
    const QColor N = noir_trouve, R = rouge_pas_trouve;
    const struct {
        const char *phrase, *coupe;
        int F, M, note;
        QList<QColor> couleurs;
        const char *debut;  // of the message, before the closing sentence
    } cas[] = {
        {"Le chat dort.", "Le chat dort.", 3, 3, 10, {N, N, N}, "Bravo Léa, Tu as découpé la phrase sans faire d'erreur!"},
        {"Le chat dort.", "Lechat dort.", 1, 3, 0, {R, N}, "Léa, tu as trouvé  1 mots!"},
        // Each occurrence is found once: the second "a" is red and the cut is not praised.
        {"Il a un chat.", "Il a un ch a t.", 3, 4, 0, {N, N, N, R, R, R}, "Léa, tu as trouvé  3 mots!"},
        {"Le chat dort.", "Lechatdort.", 0, 3, 0, {R}, "Léa, tu n'as trouvé aucun mot!"},
        {"Papa dit :  Viens ici !", "Papa dit:Viens ici!", 4, 4, 10, {N, N, N, N}, "Bravo Léa, Tu as découpé la phrase sans faire d'erreur!"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.coupe);
        PartieSansEspaces p(u(c.phrase));
        ASSERT_TRUE(p.ouvrir());
        const auto corr = p.corriger(u(c.coupe), u("Léa"));
        ASSERT_TRUE(corr);
        EXPECT_EQ(corr->F, c.F);
        EXPECT_EQ(corr->M, c.M);
        EXPECT_EQ(corr->note, c.note);
        QList<QColor> couleurs;
        for (const MorceauDessin &m : dessiner_correction(*corr, p.mots_phrase(), p.ponctuation(),
                                                          [](const QString &t) { return int(t.size()) * 100; }))
            if (m.texte != p.ponctuation() && m.couleur != vert_modele)
                couleurs.append(m.couleur);
        EXPECT_EQ(couleurs, c.couleurs);
        EXPECT_EQ(corr->message, u(c.debut) + suite);
    }
}

TEST(CorrectionSansEspaces, SansPhraseRienNeSeFait)
{
    PartieSansEspaces p(u("Oui. Non!"));
    EXPECT_FALSE(p.ouvrir());
    EXPECT_FALSE(p.corriger(u("Oui"), u("Léa")).has_value());
}

TEST(CorrectionSansEspaces, LignesDuDessin)
{
    // 100 twips a character: " mot" of 4 letters is 500 wide, twelve fit in 6000.
    const auto largeur = [](const QString &t) { return int(t.size()) * 100; };
    QStringList mots;
    for (int i = 0; i < 14; ++i)
        mots.append(QStringLiteral("mot%1").arg(char('a' + i)));
    PartieSansEspaces p(mots.join(u' ') + u("."));
    ASSERT_TRUE(p.ouvrir());
    const auto corr = p.corriger(mots.join(u' ') + u("."), u("Léa"));
    ASSERT_TRUE(corr);
    const QList<MorceauDessin> d = dessiner_correction(*corr, p.mots_phrase(), p.ponctuation(), largeur);
    ASSERT_EQ(d.size(), 2 * (14 + 1));
    // Twelve words end at 6000 on the first line; the 13th would end at 6500.
    EXPECT_EQ(d[11], (MorceauDessin{u(" motl"), 5500, 0, noir_trouve}));
    EXPECT_EQ(d[12], (MorceauDessin{u(" motm"), 0, 1, noir_trouve}));
    EXPECT_EQ(d[14], (MorceauDessin{u("."), 1000, 1, noir_trouve}));
    // The sentence's row starts on the line after the pupil's last line.
    EXPECT_EQ(d[15], (MorceauDessin{u(" mota"), 0, 2, vert_modele}));
    EXPECT_EQ(d[27], (MorceauDessin{u(" motm"), 0, 3, vert_modele}));
    EXPECT_EQ(d.last(), (MorceauDessin{u("."), 1000, 3, vert_modele}));

    // No mark drawn after a last letter, the final mark in the last word's colour.
    PartieSansEspaces sans(u("Le chat dort"));
    ASSERT_TRUE(sans.ouvrir());
    const auto c2 = sans.corriger(u("Le chatdort"), u("?"));
    const QList<MorceauDessin> d2 = dessiner_correction(*c2, sans.mots_phrase(), sans.ponctuation(), largeur);
    EXPECT_EQ(d2.size(), 2 + 3);
    EXPECT_EQ(d2[1].texte, u(" chatdort"));
    EXPECT_EQ(d2[2].ligne, 1);
}

TEST(PhrasesSansEspaces, RechercheCirculaire)
{
    PartieSansEspaces p(u("Oui. Le chat dort. Non. Il pleut fort. Va."));
    EXPECT_EQ(p.nb_phrases(), 5);
    ASSERT_TRUE(p.ouvrir());
    EXPECT_EQ(p.phrase_courante(), u("Le chat dort."));
    EXPECT_EQ(p.texte_a_couper(), u("Lechatdort."));
    ASSERT_TRUE(p.phrase_suivante());
    EXPECT_EQ(p.phrase_courante(), u("Il pleut fort."));
    // After the last usable sentence, from the start again.
    ASSERT_TRUE(p.phrase_suivante());
    EXPECT_EQ(p.phrase_courante(), u("Le chat dort."));

    // One usable sentence: the dice fails and the sentence stays, the next search too.
    PartieSansEspaces seule(u("Oui. Le chat dort. Non."));
    ASSERT_TRUE(seule.ouvrir());
    EXPECT_FALSE(seule.phrase_suivante());
    EXPECT_EQ(seule.phrase_courante(), u("Le chat dort."));
    EXPECT_EQ(seule.mots_phrase().size(), 3);
    EXPECT_FALSE(seule.phrase_suivante());

    EXPECT_FALSE(PartieSansEspaces(QString()).ouvrir());
}
