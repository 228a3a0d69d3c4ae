/*
 * Tests for PartieClosure, the state of a cloze game where answer labels are dropped onto blanks.
 * The fixture lays out a thirteen-label text with disposer, then chooses six blanks with
 * choisir_trous fed by a scripted random source, in that order. Each drop with deposer returns a
 * Depot giving its kind, the correction steps to say or show, a bonus, a praise and, on the last
 * blank, an end message. Separate tests cover a text with no blank, a draw that stops early, and
 * the end message with no pupil name.
 */
#include "exercices_texte/partie_closure.h"
#include "hasard_scripte.h"

#include <gtest/gtest.h>

namespace {

// 0 Le, 1 petit, 2 chat, 3 gris, 4 dort, 5 sur, 6 le, 7 tapis, 8 le, 9 soir,
// 10 le, 11 chien, 12 aboie: 13 labels, six blanks.
const QStringList texte = [] {
    QStringList l;
    for (const char *m : {"Le", "petit", "chat", "gris", "dort", "sur", "le", "tapis", "le", "soir", "le", "chien", "aboie"})
        l.append(QString::fromUtf8(m) + QLatin1Char(' '));
    return l;
}();

struct Closure : ::testing::Test {
    PartieClosure partie;
    // Scripted so the draw picks labels 7, 2, 11, 4, 6 and 8, in that order, among the thirteen;
    // the tests below rely on these indices.
    HasardScripte h = HasardScripte::etiquettes({7, 2, 11, 4, 6, 8}, 13);
    const QString lea = QStringLiteral("Léa");

    void SetUp() override
    {
        partie.disposer(texte);
        // Not interrupted means all six blanks were placed.
        ASSERT_FALSE(partie.choisir_trous(h.fonction()).interrompu);
    }
    // Returns the first visible answer with that word, or -1. A right drop hides its answer, so a
    // second call for "le" finds the other copy.
    int reponse_de(const char *mot) const
    {
        for (int i = 0; i < partie.reponses().size(); ++i)
            if (partie.reponses().at(i).mot() == QLatin1String(mot) && partie.reponses().at(i).visible)
                return i;
        return -1;
    }
};

} // namespace

TEST_F(Closure, LesReponsesSuiventLOrdreDuTirage)
{
    QStringList mots;
    for (const auto &r : partie.reponses())
        mots.append(r.legende);
    // Answers follow the draw order, not text order, and their legends carry padding spaces around
    // the word.
    EXPECT_EQ(mots, (QStringList{" tapis  ", " chat  ", " chien  ", " dort  ", " le  ", " le  "}));
    EXPECT_EQ(partie.nb_trous(), 6);
    for (int k : {7, 2, 11, 4, 6, 8})
        EXPECT_TRUE(partie.est_trou(k));
}

TEST_F(Closure, TroisDepotsFauxSurUnTrou)
{
    const int chien = reponse_de("chien");
    // "chien" dropped on blank 2, whose word is "chat". The first miss names the right label, the
    // second also shows the word, and the third reveals the blank.
    auto d = partie.deposer(chien, 2, lea);
    EXPECT_EQ(d.genre, PartieClosure::Depot::Faux);
    EXPECT_EQ(d.correction, (QList<EtapeCorrection>{
                                {EtapeCorrection::Dire, QStringLiteral(" Non, c'est l'étiquette: chat . C'est ton premier essai!")}}));

    d = partie.deposer(chien, 2, lea);
    EXPECT_EQ(d.correction, (QList<EtapeCorrection>{
                                {EtapeCorrection::Dire, QStringLiteral(" Non, c'est l'étiquette: chat . C'est ton deuxième essai!")},
                                {EtapeCorrection::Dire, QStringLiteral("Regarde bien, je vais afficher le mot!")},
                                {EtapeCorrection::AfficherMot, QString()}}));
    EXPECT_TRUE(partie.est_trou(2));

    d = partie.deposer(chien, 2, lea);
    EXPECT_EQ(d.correction, (QList<EtapeCorrection>{
                                {EtapeCorrection::Dire, QStringLiteral(" Non, c'est l'étiquette: chat . C'est ton dernier essai!")},
                                {EtapeCorrection::Dire, QStringLiteral(" Voilà la réponse!")}}));
    EXPECT_TRUE(d.revele);
    EXPECT_EQ(partie.etat(2), PartieClosure::Etat::Revele);
    // Answer 1 is the "chat" answer; after the reveal it stays visible but inactive. The blank
    // counts as done without scoring, and the bonus is -1.
    EXPECT_EQ(d.reponse_desactivee, 1);
    EXPECT_FALSE(partie.reponses().at(1).active);
    EXPECT_TRUE(partie.reponses().at(1).visible);
    EXPECT_EQ(partie.score_trous(), 0);
    EXPECT_EQ(partie.nb_trous_faits(), 1);
    EXPECT_EQ(d.bonus, -1);

    // A revealed blank takes no more drops; a disabled answer cannot be dropped.
    EXPECT_EQ(partie.deposer(chien, 2, lea).genre, PartieClosure::Depot::Aucun);
    // A disabled answer is refused even on a real blank.
    EXPECT_EQ(partie.deposer(1, 11, lea).genre, PartieClosure::Depot::Aucun);
}

TEST_F(Closure, DepotSurAutreChoseQuUnTrou)
{
    // Labels 0 and 3 are not blanks, and 99 lies past the thirteen labels; none of these counts as
    // done.
    EXPECT_EQ(partie.deposer(0, 0, lea).genre, PartieClosure::Depot::Aucun);
    EXPECT_EQ(partie.deposer(0, 3, lea).genre, PartieClosure::Depot::Aucun);
    EXPECT_EQ(partie.deposer(0, 99, lea).genre, PartieClosure::Depot::Aucun);
    EXPECT_EQ(partie.nb_trous_faits(), 0);
}

TEST_F(Closure, UnMemeMotEstJusteSurLUnOuLAutreTrou)
{
    // The two "le" answers are interchangeable across blanks 6 and 8.
    const int le = reponse_de("le");
    auto d = partie.deposer(le, 8, lea);
    EXPECT_EQ(d.genre, PartieClosure::Depot::Juste);
    EXPECT_FALSE(partie.reponses().at(le).visible);
    EXPECT_EQ(partie.deposer(reponse_de("le"), 6, lea).genre, PartieClosure::Depot::Juste);
    EXPECT_EQ(partie.etat(6), PartieClosure::Etat::Trouve);
}

TEST_F(Closure, ToutJusteFinitParBravo)
{
    int bonus = 0;
    for (auto [mot, trou] : {std::pair{"tapis", 7}, {"chat", 2}, {"chien", 11}, {"dort", 4}, {"le", 6}, {"le", 8}}) {
        const auto d = partie.deposer(reponse_de(mot), trou, lea);
        ASSERT_EQ(d.genre, PartieClosure::Depot::Juste) << mot;
        // The bonus counts right drops in a row, 0 to 5, and fin is set only on the sixth.
        EXPECT_EQ(d.bonus, bonus++);
        EXPECT_EQ(d.fin.has_value(), bonus == 6);
    }
    EXPECT_TRUE(partie.complete());
    EXPECT_EQ(partie.note(), 10);
    // With all six found the message opens with "Bravo" and asks for the sound.
    const MessageFin fin = message_fin_closure(lea, 6, 6);
    EXPECT_EQ(fin.texte, QStringLiteral(
                             "Bravo Léa, tu as terminé l'exercice! Tu as trouvé toutes les étiquettes!"
                             "Si tu veux refaire l'exercice avec le même texte, clique sur les dés, si tu veux "
                             "changer de texte ou faire un autre exercice, clique sur la flêche!"));
    EXPECT_TRUE(fin.avec_sound);
}

TEST_F(Closure, UnTrouReveleCinqTrouves)
{
    // Three misses on blank 2 reveal it, leaving five blanks to fill right.
    for (int i = 0; i < 3; ++i)
        partie.deposer(reponse_de("tapis"), 2, lea);
    std::optional<MessageFin> fin;
    for (auto [mot, trou] : {std::pair{"tapis", 7}, {"chien", 11}, {"dort", 4}, {"le", 6}, {"le", 8}}) {
        EXPECT_FALSE(fin.has_value());
        fin = partie.deposer(reponse_de(mot), trou, lea).fin;
    }
    ASSERT_TRUE(fin.has_value());
    EXPECT_EQ(fin->texte, QStringLiteral(
                              "Léa, tu as terminé l'exercice! Tu as trouvé 5 étiquettes!"
                              "Si tu veux refaire l'exercice avec le même texte, clique sur les dés, si tu veux "
                              "changer de texte ou faire un autre exercice, clique sur la flêche!"));
    EXPECT_FALSE(fin->avec_sound);
    // Five found out of six gives a note of 8, and the message has no sound and no "Bravo".
    EXPECT_EQ(partie.note(), 8);
}

TEST_F(Closure, LesFelicitationsTournentAuFilDesSeries)
{
    QStringList dites;
    for (int serie = 0; serie < 2; ++serie) {
        for (auto [mot, trou] : {std::pair{"tapis", 7}, {"chat", 2}, {"chien", 11}, {"dort", 4}, {"le", 6}, {"le", 8}})
            dites.append(partie.deposer(reponse_de(mot), trou, lea).felicitation);
        partie.disposer(texte);
        // Rewinding the script makes the second series draw the same blanks.
        h.lus = 0;
        partie.choisir_trous(h.fonction());
    }
    // Praise keeps rotating into the second series instead of restarting: the seventh one differs
    // from the first.
    EXPECT_EQ(dites.at(6), QStringLiteral("C'est exacte!!!"));
    EXPECT_EQ(dites.at(7), QStringLiteral("Bravo!!!"));
    EXPECT_EQ(dites.mid(0, 3), (QStringList{"Bravo!!!", "Bien!!!", "Juste!!!"}));
    // Laying out the text again clears the score and the count of blanks done.
    EXPECT_EQ(partie.score_trous(), 0);
    EXPECT_EQ(partie.nb_trous_faits(), 0);
}

TEST(ClosureCourte, SansTrouPasDeNote)
{
    PartieClosure partie;
    partie.disposer({QStringLiteral("Bonjour ")});
    // A single label leaves no blank; the game counts as complete, but no note is given.
    EXPECT_TRUE(partie.choisir_trous([] { return 0.0; }).trous.isEmpty());
    EXPECT_EQ(partie.nb_trous(), 0);
    EXPECT_TRUE(partie.complete());
    EXPECT_FALSE(partie.note().has_value());
}

TEST(ClosureCourte, TirageInterrompuNeFinitJamais)
{
    PartieClosure partie;
    partie.disposer({QStringLiteral("Oh "), QStringLiteral("! "), QStringLiteral("maison "), QStringLiteral("! ")});
    // The script offers only label 2 among four, so the draw stops short while nb_trous still
    // reports 2.
    HasardScripte h = HasardScripte::etiquettes({2}, 4);
    EXPECT_TRUE(partie.choisir_trous(h.fonction()).interrompu);
    EXPECT_EQ(partie.nb_trous(), 2);
    const auto d = partie.deposer(0, 2, QStringLiteral("?"));
    EXPECT_EQ(d.genre, PartieClosure::Depot::Juste);
    // After an interrupted draw a right drop gives no end message, and the game never becomes
    // complete.
    EXPECT_FALSE(d.fin.has_value());
    EXPECT_FALSE(partie.complete());
}

TEST(ClosureCourte, SansEleveLeMessageNommePointDInterrogation)
{
    // "?" stands in the name position when no pupil is picked; with 2 of 3 found, the wording
    // without "Bravo" is used.
    EXPECT_TRUE(message_fin_closure(QStringLiteral("?"), 2, 3).texte.startsWith(
        QStringLiteral("?, tu as terminé l'exercice! Tu as trouvé 2 étiquettes!")));
}
