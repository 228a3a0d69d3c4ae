#include "exercices_texte/partie_eclairs.h"
#include "texte/decoupage.h"

#include <gtest/gtest.h>

namespace {

QString u(const char *texte) { return QString::fromUtf8(texte); }
QStringList liste(std::initializer_list<const char *> l)
{
    QStringList r;
    for (const char *t : l)
        r.append(u(t));
    return r;
}

// Draws the word at `position` among those not yet found.
std::function<double()> position(int p, int restants)
{
    return [=] { return (p + 0.5) / restants; };
}

} // namespace

TEST(Eclairs, Candidats)
{
    const struct { QStringList jetons, candidats; } cas[] = {
        // Two letters too short; "!" , '"', "#", "«", "»" keep a token out.
        {liste({"Le", " ", "chat", " ", "rêve!", " ", "dort", "#", "« Oui", "\"non\"", "»  ", "il"}), liste({"chat", "dort"})},
        // Case ignored, an accent beside its letter, every occurrence kept.
        {liste({"zèbre", "Été", "chat", "été", "Chat", "eau"}), liste({"chat", "Chat", "eau", "été", "Été", "zèbre"})},
    };
    for (const auto &c : cas)
        EXPECT_EQ(candidats_eclairs(c.jetons), c.candidats) << c.jetons.join(u'|').toStdString();

    // A separator of three characters such as " ? " is a word like the others, before the letters.
    const QStringList jetons = decouper_texte(u("Qui est là ? demanda Paul."), ModeFinDeLigne::lecture);
    ASSERT_TRUE(jetons.contains(u(" ? ")));
    EXPECT_EQ(candidats_eclairs(jetons), liste({" ? ", "demanda", "est", "Paul", "Qui"}));

    // More than ten: the first ten in order.
    QStringList beaucoup;
    for (char c = 'l'; c >= 'a'; --c)
        beaucoup.append(QString(3, QLatin1Char(c)));
    const PartieEclairs p(beaucoup);
    EXPECT_EQ(p.nb_mots_eclairs(), 10);
    EXPECT_EQ(p.mots().first(), u("aaa"));
    EXPECT_EQ(p.mots().last(), u("jjj"));
    EXPECT_EQ(PartieEclairs(liste({"Le", "chat"})).nb_mots_eclairs(), 1);
}

TEST(Eclairs, DureesEtNote)
{
    QStringList mots;
    for (char c = 'a'; c <= 'j'; ++c)
        mots.append(QString(4, QLatin1Char(c)));
    PartieEclairs p(mots);
    QList<double> durees;
    while (!p.finie()) {
        durees.append(p.duree_flash());
        const auto mot = p.flasher(true, position(0, p.nb_mots_restants()));
        ASSERT_TRUE(mot);
        ASSERT_TRUE(p.repondre(int(mots.indexOf(*mot))));
    }
    ASSERT_EQ(durees.size(), 10);
    for (int k = 0; k < 10; ++k)
        EXPECT_NEAR(durees[k], 1.0 - 0.05 * k, 1e-9);
    EXPECT_EQ(p.note(), 10);
    EXPECT_FALSE(p.flasher(true).has_value());

    // A wrong answer lengthens the next flash, with no upper bound.
    PartieEclairs q(mots);
    q.flasher(true, position(0, 10));
    ASSERT_TRUE(q.repondre(5));
    EXPECT_EQ(q.etat(5), PartieEclairs::Etat::Faux);
    EXPECT_NEAR(q.duree_flash(), 1.05, 1e-9);
}

TEST(Eclairs, HuitJustesQuatreFaux)
{
    QStringList mots;
    for (char c = 'a'; c <= 'j'; ++c)
        mots.append(QString(4, QLatin1Char(c)));
    PartieEclairs p(mots);
    EXPECT_FALSE(p.note().has_value());  // leaving before an answer records nothing
    for (int k = 0; k < 12; ++k) {
        const QString mot = *p.flasher(true, position(0, p.nb_mots_restants()));
        const int juste = int(mots.indexOf(mot));
        ASSERT_TRUE(p.repondre(k % 3 == 2 ? (juste + 1) % 10 : juste));
    }
    EXPECT_EQ(p.score(), 8);
    EXPECT_EQ(p.nb_essais(), 12);
    EXPECT_EQ(p.note(), 6);
}

TEST(Eclairs, QuandUneReponseCompte)
{
    PartieEclairs p(liste({"chat", "chat", "dort", "tapis"}));
    // A Space flash allows no answer.
    ASSERT_EQ(p.flasher(false, position(0, 4)), u("chat"));
    EXPECT_FALSE(p.repondre(0));
    EXPECT_EQ(p.nb_essais(), 0);
    // After a flash from the label, the last flash counts, Space included.
    p.flasher(true, position(2, 4));
    EXPECT_EQ(p.flasher(false, position(0, 4)), u("chat"));
    EXPECT_TRUE(p.reponse_permise());
    // A word shown twice: either label is right, and it must be found twice.
    EXPECT_TRUE(p.repondre(1));
    EXPECT_EQ(p.etat(1), PartieEclairs::Etat::Juste);
    EXPECT_EQ(p.nb_mots_restants(), 3);
    EXPECT_FALSE(p.repondre(1));  // a second click waits for the next flash
    EXPECT_EQ(p.flasher(true, position(0, 3)), u("chat"));
    EXPECT_TRUE(p.repondre(1));
    EXPECT_EQ(p.score(), 2);
    EXPECT_EQ(p.nb_mots_restants(), 2);
    // A found word clicked for another flashed word is wrong.
    EXPECT_EQ(p.flasher(true, position(0, 2)), u("dort"));
    EXPECT_TRUE(p.repondre(0));
    EXPECT_EQ(p.etat(0), PartieEclairs::Etat::Faux);

    // No candidate: nothing flashes and nothing is recorded.
    PartieEclairs vide(liste({"Le", "!"}));
    EXPECT_FALSE(vide.flasher(true).has_value());
    EXPECT_FALSE(vide.note().has_value());
}
