#include "dico_essai.h"

#include "exercices_texte/partie_dictee.h"
#include "exercices_texte/serie_dictee.h"
#include "appli/hasard.h"

#include <QSet>
#include <QTemporaryDir>
#include <QVariantMap>

#include <gtest/gtest.h>

namespace {

LigneDictee ligne(const char *article, const char *mot)
{
    return {QString::fromUtf8(article), QString::fromUtf8(mot), {}};
}

} // namespace

TEST(Dictee, TirerIndices)
{
    semer_hasard(1234);
    // Seven entries: six different ones per series, and over many series every one.
    QSet<int> vus;
    for (int s = 0; s < 200; ++s) {
        const QList<int> t = tirer_indices(7);
        ASSERT_EQ(t.size(), 6);
        EXPECT_EQ(QSet<int>(t.begin(), t.end()).size(), 6);
        for (int k : t) {
            ASSERT_GE(k, 0);
            ASSERT_LT(k, 7);
            vus.insert(k);
        }
    }
    EXPECT_EQ(vus, (QSet<int>{0, 1, 2, 3, 4, 5, 6}));

    EXPECT_EQ(tirer_indices(6), (QList<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(tirer_indices(3), (QList<int>{0, 1, 2}));
    EXPECT_TRUE(tirer_indices(0).isEmpty());

    // The same seed gives the same series.
    semer_hasard(99);
    const QList<int> premiere = tirer_indices(50);
    semer_hasard(99);
    EXPECT_EQ(tirer_indices(50), premiere);
}

TEST(Dictee, Frappe)
{
    PartieDictee partie;
    partie.commencer({ligne("le", "chat"), ligne(" ", "")});
    MotsConnus connus;
    const struct { int ligne; const char *texte; QChar touche; EffetTouche effet; } cas[] = {
        {0, "", u'C', EffetTouche::PremiereLettre},   // letter case counts
        {0, "", u'c', EffetTouche::Acceptee},
        {0, "", u'\r', EffetTouche::PremiereLettre},  // Enter in an empty box
        {0, "", u'\b', EffetTouche::PremiereLettre},  // Backspace in an empty box
        {0, "c", u'h', EffetTouche::Acceptee},
        {0, "c", u'\b', EffetTouche::Acceptee},
        {0, "ch", u'\r', EffetTouche::Validation},
        {1, "", u'a', EffetTouche::PremiereLettre},   // a row of blanks: every key dropped, box stays empty
    };
    for (const auto &c : cas)
        EXPECT_EQ(partie.touche(c.ligne, QString::fromUtf8(c.texte), c.touche), c.effet) << c.texte;
    EXPECT_EQ(partie.premiere_lettre(0), QStringLiteral("c"));
    EXPECT_EQ(partie.premiere_lettre(1), QString());

    // An answered row drops every key before anything else: a corrected word stays as shown.
    partie.verifier_mot(0, QStringLiteral("chien"), connus);
    for (QChar t : {u'c', u'C', u'\r', u'\b', u'x'}) {
        EXPECT_EQ(partie.touche(0, QStringLiteral("chat"), t), EffetTouche::Ignoree);
        EXPECT_EQ(partie.touche(0, QString(), t), EffetTouche::Ignoree);
    }
}

TEST(Dictee, VerifierMot)
{
    PartieDictee partie;
    partie.commencer({ligne("le", "chat"), ligne("le", "chien"), ligne("la", "souris")});
    MotsConnus connus;
    connus.ajouter_lues({QStringLiteral("le chat"), QStringLiteral("la souris")});
    EXPECT_EQ(partie.a_dire_en_entrant(0), QStringLiteral("le  chat"));

    // Wrong: the expected word shown (in red), the score stays at 0, the entry leaves.
    auto j = partie.verifier_mot(0, QStringLiteral("Chien"), connus);
    ASSERT_TRUE(j);
    EXPECT_FALSE(j->juste);
    EXPECT_EQ(j->texte, QStringLiteral("chat"));
    EXPECT_EQ(j->suivante, 1);
    EXPECT_EQ(partie.score(), 0);
    EXPECT_FALSE(connus.contient(QStringLiteral("le chat")));
    EXPECT_FALSE(partie.a_dire_en_entrant(0));
    EXPECT_FALSE(partie.verifier_mot(0, QStringLiteral("chat"), connus));   // judged once

    // Right, letter case ignored: scored, the entry added once.
    j = partie.verifier_mot(1, QStringLiteral("Chien"), connus);
    EXPECT_TRUE(j->juste);
    EXPECT_EQ(j->texte, QStringLiteral("chien"));
    EXPECT_EQ(partie.score(), 1);
    EXPECT_FALSE(partie.complete());
    EXPECT_FALSE(partie.note());

    // Leaving a box that holds only the red first letter judges it; an empty box does not.
    EXPECT_FALSE(partie.quitter_ligne(2, QString(), connus));
    j = partie.quitter_ligne(2, QStringLiteral("s"), connus);
    ASSERT_TRUE(j);
    EXPECT_FALSE(j->juste);
    EXPECT_EQ(j->suivante, -1);
    EXPECT_EQ(partie.score(), 0);
    EXPECT_TRUE(partie.complete());
    EXPECT_EQ(partie.note(), 0);
    EXPECT_EQ(connus.entrees(), QStringList{"le chien"});
}

TEST(Dictee, ScoresEtNote)
{
    // Wrong, right, right: 0, 1, 2 and the mark 6; the dice shows after the third.
    PartieDictee partie;
    partie.commencer({ligne("le", "chat"), ligne("le", "chien"), ligne("la", "souris")});
    MotsConnus connus;
    QList<int> scores;
    for (const char *r : {"x", "chien", "souris"}) {
        EXPECT_FALSE(partie.de_visible());
        partie.verifier_mot(static_cast<int>(scores.size()), QString::fromUtf8(r), connus);
        scores.append(partie.score());
    }
    EXPECT_EQ(scores, (QList<int>{0, 1, 2}));
    EXPECT_TRUE(partie.de_visible());
    EXPECT_EQ(partie.note(), 6);
    connus.ajouter_si_absente(QStringLiteral("le chien"));
    EXPECT_EQ(connus.nombre(), 2);

    const struct { int lignes, score, note; } notes[] = {{6, 5, 8}, {6, 6, 10}, {4, 3, 7}, {1, 0, 0}};
    for (const auto &n : notes) {
        PartieDictee p;
        QList<LigneDictee> lignes(n.lignes, ligne("le", "chat"));
        p.commencer(lignes);
        // Wrong answers first, while the score is still 0.
        for (int i = 0; i < n.lignes; ++i)
            p.verifier_mot(i, i >= n.lignes - n.score ? QStringLiteral("chat") : QStringLiteral("x"), connus);
        EXPECT_EQ(p.note(), n.note) << n.lignes << " " << n.score;
    }

    // A series without a row is never complete and has no mark.
    PartieDictee vide;
    vide.commencer({});
    EXPECT_FALSE(vide.complete());
    EXPECT_FALSE(vide.de_visible());
    EXPECT_FALSE(vide.note());
}

TEST(Dictee, SerieDuDictionnaire)
{
    QTemporaryDir dossier;
    const QByteArray image("PNG");
    ASSERT_TRUE(creer_dico(dossier.path(), {{"chat", "le", {}, 2, {}, image},
                                            {"vélo", {}, {}, 3},          // no picture
                                            {"arbre", "l'", {}, 0, {}, image},  // frequency 0
                                            {"aujourd'hui", {}, {}, 1, {}, image}}));
    Dictionnaire dico;
    ASSERT_TRUE(dico.ouvrir(dossier.path()));
    const std::optional<QStringList> mots = dico.mots_dictee(QString());
    ASSERT_TRUE(mots);
    EXPECT_EQ(*mots, (QStringList{"chat", "aujourd'hui"}));

    const QList<LigneDictee> lignes = lignes_dico(dico, *mots, tirer_indices(static_cast<int>(mots->size())));
    ASSERT_EQ(lignes.size(), 2);
    EXPECT_EQ(lignes.at(0), (LigneDictee{"le", "chat", "PNG"}));
    EXPECT_EQ(lignes.at(1), (LigneDictee{"", "aujourd'hui", "PNG"}));

    Dictionnaire ferme;
    EXPECT_FALSE(ferme.mots_dictee(QString()));
    EXPECT_EQ(lignes_dico(ferme, *mots, {1}), QList<LigneDictee>({{"", "aujourd'hui", ""}}));
}
