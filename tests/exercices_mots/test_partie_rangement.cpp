/*
 * Drives PartieRangement through games of placing labels on slots, for a shuffled sentence and for
 * a word cut into syllables, and checks each drop's verdict, the score, errors, mark and end
 * texts; the last test checks where FiguresBonus puts its reward figures. Each game is started
 * with commencer before any deposer, and the fixture's SetUp is called again to replay the same
 * sentence between table cases. deposer takes a label index and a slot index and answers Juste,
 * Faux or Aucun, with a correction text on a wrong drop and a figure count and end flag on a right
 * one.
 */
#include "exercices/figures_bonus.h"
#include "exercices_mots/partie_rangement.h"
#include "appli/hasard.h"

#include <gtest/gtest.h>

namespace {

// "Le chat dort bien.": labels bien, chat, dort, Le; slots Le, chat, dort, bien, ".".
struct QuatreMots : ::testing::Test {
    PartieRangement partie{rangement_phrase};
    void SetUp() override { partie.commencer(decouper_mots_melanges(QStringLiteral("Le chat dort bien."))); }

    int etiquette(const char *mot) const
    {
        // Looks the label up by its padded caption, so " Le " and " le " stay apart; a word with
        // no label gives -1.
        return int(partie.legendes_etiquettes().indexOf(QLatin1Char(' ') + QString::fromUtf8(mot) + QLatin1Char(' ')));
    }
    // 'R': the next word onto its slot; 'W': "bien" onto the first empty slot that is not its own.
    void jouer(const char *coups)
    {
        // Words in slot order: ordre[i] belongs on slot i, so `suivant` is both the next word and
        // its slot.
        static const char *const ordre[] = {"Le", "chat", "dort", "bien"};
        int suivant = 0;
        for (const char *c = coups; *c; ++c) {
            if (*c == 'R') {
                ASSERT_EQ(partie.deposer(etiquette(ordre[suivant]), suivant).genre, PartieRangement::Depot::Juste);
                ++suivant;
            } else {
                // Once three words are placed, the only empty word slot is bien's own, so a wrong
                // drop is not possible there; slot 4 holds the '.', and a drop on it must be
                // ignored with no error counted. Otherwise slot `suivant` is empty and belongs to
                // another word, so the drop is wrong.
                ASSERT_EQ(partie.deposer(etiquette("bien"), suivant == 3 ? 4 : suivant).genre,
                          suivant == 3 ? PartieRangement::Depot::Aucun : PartieRangement::Depot::Faux);
            }
        }
    }
};

} // namespace

TEST_F(QuatreMots, ScoreEtNote)
{
    struct cas { const char *coups; int score, note, erreurs; };
    // The table fits a score that gains one per right drop and loses one per wrong drop without
    // going below 0, with a mark of score × 10 ÷ 4 rounded down. RWRWRR goes 1, 0, 1, 0, 1, 2,
    // giving 5. WWRRRR stays at 0 through both errors and ends at 4, giving 10. RWWWRRR ends at 3,
    // giving 7.
    for (const cas c : {cas{"RRRR", 4, 10, 0}, cas{"RWRWRR", 2, 5, 2}, cas{"WWRRRR", 4, 10, 2}, cas{"RWWWRRR", 3, 7, 3}}) {
        SetUp();
        jouer(c.coups);
        EXPECT_TRUE(partie.fini()) << c.coups;
        EXPECT_EQ(partie.score(), c.score) << c.coups;
        EXPECT_EQ(partie.note(), c.note) << c.coups;
        EXPECT_EQ(partie.nb_erreurs(), c.erreurs) << c.coups;
    }
}

TEST_F(QuatreMots, DeposerUnMot)
{
    // Empty word slots show blanks and the mark's slot shows the mark itself; only the four word
    // slots are to be placed.
    EXPECT_EQ(partie.legendes_cases(), (QStringList{"        ", "        ", "        ", "        ", "."}));
    EXPECT_EQ(partie.nb_a_placer(), 4);
    EXPECT_FALSE(partie.note());

    // Wrong: corrected with the slot's word, the score stays at 0.
    const auto faux = partie.deposer(etiquette("chat"), 0);
    EXPECT_EQ(faux.genre, PartieRangement::Depot::Faux);
    EXPECT_EQ(faux.correction, "Non! Ici c'est le mot, Le");
    EXPECT_EQ(partie.score(), 0);
    EXPECT_TRUE(partie.etiquette_visible(etiquette("chat")));

    // Right: the slot shows the label's caption, the label goes, one figure more.
    const auto juste = partie.deposer(etiquette("Le"), 0);
    EXPECT_EQ(juste.genre, PartieRangement::Depot::Juste);
    EXPECT_EQ(juste.figure, 1);
    EXPECT_FALSE(juste.fin);
    EXPECT_EQ(partie.legendes_cases().at(0), " Le ");
    EXPECT_FALSE(partie.etiquette_visible(etiquette("Le")));

    // A filled slot, a mark's slot, a hidden label or a label past the words: ignored.
    EXPECT_EQ(partie.deposer(etiquette("chat"), 0).genre, PartieRangement::Depot::Aucun);
    EXPECT_EQ(partie.deposer(etiquette("chat"), 4).genre, PartieRangement::Depot::Aucun);
    EXPECT_EQ(partie.deposer(etiquette("Le"), 1).genre, PartieRangement::Depot::Aucun);
    EXPECT_EQ(partie.deposer(4, 1).genre, PartieRangement::Depot::Aucun);
    EXPECT_EQ(partie.deposer(-1, 99).genre, PartieRangement::Depot::Aucun);
    // Ignored drops change neither the score nor the error count, which is still the one wrong
    // drop above.
    EXPECT_EQ(partie.score(), 1);
    EXPECT_EQ(partie.nb_erreurs(), 1);
}

// One word in two cases: each label fits the slot of its own case only.
TEST(PhraseMelangee, LaCasseCompte)
{
    PartieRangement partie{rangement_phrase};
    partie.commencer(decouper_mots_melanges(QStringLiteral("Le chat voit le loup.")));
    const int majuscule = int(partie.legendes_etiquettes().indexOf(QStringLiteral(" Le ")));
    const int minuscule = int(partie.legendes_etiquettes().indexOf(QStringLiteral(" le ")));
    ASSERT_GE(majuscule, 0);
    ASSERT_GE(minuscule, 0);

    const auto faux = partie.deposer(minuscule, 0);
    EXPECT_EQ(faux.genre, PartieRangement::Depot::Faux);
    EXPECT_EQ(faux.correction, "Non! Ici c'est le mot, Le");
    // Capital Le on slot 3, the lowercase word's slot, is wrong as well; neither wrong drop fills
    // its slot.
    EXPECT_EQ(partie.deposer(majuscule, 3).genre, PartieRangement::Depot::Faux);
    EXPECT_TRUE(partie.case_vide(0));
    EXPECT_TRUE(partie.case_vide(3));
    EXPECT_EQ(partie.nb_erreurs(), 2);

    EXPECT_EQ(partie.deposer(majuscule, 0).genre, PartieRangement::Depot::Juste);
    EXPECT_EQ(partie.deposer(minuscule, 3).genre, PartieRangement::Depot::Juste);
    EXPECT_EQ(partie.legendes_cases().at(0), " Le ");
    EXPECT_EQ(partie.legendes_cases().at(3), " le ");
}

TEST(MessagesDeFin, TextesExacts)
{
    // Compared character for character. Only a pupil with no error gets "Bravo " before the name.
    // One error reads "une erreur", more read the count. The name "?" is printed as it stands.
    EXPECT_EQ(message_fin_phrase(QStringLiteral("Léa"), 0),
              "Bravo Léa, tu as terminé l'exercice! Tu as rangé les étiquettes sans faire d'erreur!"
              "Si tu veux refaire l'exercice avec le même texte, clique sur les dés. Si tu veux changer de texte "
              "ou faire un autre exercice, clique sur la flêche!");
    EXPECT_EQ(message_fin_phrase(QStringLiteral("?"), 1),
              "?, tu as terminé l'exercice! Tu as rangé les étiquettes en faisant une erreur!"
              "Si tu veux refaire l'exercice avec le même texte, clique sur les dés. Si tu veux changer de texte "
              "ou faire un autre exercice, clique sur la flêche!");
    EXPECT_EQ(message_fin_phrase(QStringLiteral("Léa"), 3),
              "Léa, tu as terminé l'exercice! Tu as rangé les étiquettes en faisant 3 erreurs!"
              "Si tu veux refaire l'exercice avec le même texte, clique sur les dés. Si tu veux changer de texte "
              "ou faire un autre exercice, clique sur la flêche!");
    const QString suite = QStringLiteral(
        "Si tu veux ranger un autre mot, clique sur les dés. Si tu veux faire un autre exercice, clique sur la flêche!");
    EXPECT_EQ(message_fin_syllabes(QStringLiteral("Léa"), QStringLiteral("cadenas"), 0),
              "Bravo Léa! Tu as rangé les syllabes du mot, cadenas ,sans faire d'erreur!" + suite);
    EXPECT_EQ(message_fin_syllabes(QStringLiteral("Léa"), QStringLiteral("cadenas"), 1),
              "Léa! Tu as rangé les syllabes du mot, cadenas ,en faisant une erreur!" + suite);
    EXPECT_EQ(message_fin_syllabes(QStringLiteral("?"), QStringLiteral("cadenas"), 12),
              "?! Tu as rangé les syllabes du mot, cadenas ,en faisant 12 erreurs!" + suite);
}

TEST(RangementSyllabes, DeposerDesSyllabes)
{
    PartieRangement partie(rangement_syllabes);
    partie.commencer(decouper_syllabes(QStringLiteral("pa/pa/ra/pluie ")));
    ASSERT_EQ(partie.legendes_etiquettes(), (QStringList{" ra ", " pluie ", " pa ", " pa "}));
    EXPECT_EQ(partie.legendes_cases(), (QStringList(4, QStringLiteral("     "))));

    // Equal syllables fit either slot; a filled slot shows the syllable alone.
    EXPECT_EQ(partie.deposer(3, 0).genre, PartieRangement::Depot::Juste);
    EXPECT_EQ(partie.legendes_cases().at(0), "pa");
    // Label 0 is ra on a pa slot: wrong, which takes the score back from 1 to 0.
    const auto faux = partie.deposer(0, 1);
    EXPECT_EQ(faux.correction, "Non! Ici c'est la syllabe, pa");
    EXPECT_EQ(partie.deposer(2, 1).genre, PartieRangement::Depot::Juste);
    EXPECT_EQ(partie.deposer(0, 2).genre, PartieRangement::Depot::Juste);
    const auto dernier = partie.deposer(1, 3);
    EXPECT_TRUE(dernier.fin);
    // figure counts right drops, four here, while the score ends at 3 after the one wrong drop: 1,
    // 0, 1, 2, 3.
    EXPECT_EQ(dernier.figure, 4);
    EXPECT_EQ(partie.note(), 7);  // 3 × 10 ÷ 4

    // Four syllables without error: 10.
    partie.commencer(decouper_syllabes(QStringLiteral("for/mi/da/ble ")));
    for (int i = 0; i < 4; ++i)
        partie.deposer(int(partie.legendes_etiquettes().indexOf(QLatin1Char(' ') + partie.elements().jetons.at(i) + QLatin1Char(' '))), i);
    EXPECT_EQ(partie.note(), 10);

    // A line without a syllable is never finished and has no mark.
    partie.commencer(decouper_syllabes(QStringLiteral(", ; . ")));
    EXPECT_FALSE(partie.fini());
    EXPECT_FALSE(partie.note());
    partie.commencer({});
    EXPECT_FALSE(partie.fini());
    EXPECT_FALSE(partie.note());
}

TEST(FiguresBonus, PlaceDesFiguresTireeDuGenerateur)
{
    const QRect bonus0(1395, 5500, 600, 1300);
    FiguresBonus figures(bonus0, QSize(885, 1245));

    // Reads the eight draws that figures 2 to 9 will make, then reseeds so ajouter gets the same
    // values; figure 1 takes no draw, since r[0] belongs to figure 2.
    semer_hasard(2024);
    QList<int> r;
    for (int k = 0; k < 8; ++k)
        r.append(int(300 * tirage() + 1));
    semer_hasard(2024);

    const auto premiere = figures.ajouter(1);
    ASSERT_TRUE(premiere);
    EXPECT_EQ(premiere->place, bonus0);
    for (int k = 2; k <= 9; ++k) {
        const auto f = figures.ajouter(k);
        ASSERT_TRUE(f) << k;
        const int rk = r.at(k - 2);
        EXPECT_GE(rk, 1);
        EXPECT_LE(rk, 300);
        // Figure k is moved (k - 1) × 600 to the right, and its top is lowered by rk as its height
        // shrinks by rk, so its bottom stays at 5500 + 1300 = 6800; rk = 120 gives top 5620 and
        // height 1180.
        EXPECT_EQ(f->place, QRect(1395 + 600 * (k - 1), 5500 + rk, 600, 1300 - rk)) << k;
        EXPECT_EQ(f->place.top() + f->place.height(), 6800);
        EXPECT_FALSE(f->mascotte);
    }
    const auto dixieme = figures.ajouter(10);
    ASSERT_TRUE(dixieme);
    EXPECT_TRUE(dixieme->mascotte);
    // The tenth is the mascot, 9 × 600 = 5400 to the right, at bonus0's top with the size passed
    // to the constructor; nothing is placed after it.
    EXPECT_EQ(dixieme->place, QRect(1395 + 5400, 5500, 885, 1245));
    EXPECT_FALSE(figures.ajouter(11));
    EXPECT_FALSE(figures.ajouter(12));

    // A new sentence starts again from bonus(0).
    figures.vider();
    EXPECT_EQ(figures.ajouter(1)->place, bonus0);
    // 1995 = 1395 + 600: the steps start again after vider.
    EXPECT_EQ(figures.ajouter(2)->place.left(), 1995);
}
