#include "exercices/decoupage_phrases.h"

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

} // namespace

TEST(DecoupagePhrases, Exemples)
{
    const struct {
        const char *texte;
        QStringList phrases;
        QStringList mots_premiere;      // words of the first sentence
        const char *sans_espaces;       // spaceless first sentence
        const char *ponctuation;        // drawn after the last word of the first sentence
    } cas[] = {
        // Joined after a full stop and a lower-case letter.
        {"Le chat dort. il rêve!", liste({"Le chat dort. il rêve!"}), liste({"Le", "chat", "dort", "il", "rêve"}),
         "Lechatdort.ilrêve!", "!"},
        {"Qui est là ? demanda Paul. Il ouvre la porte.", liste({"Qui est là ? demanda Paul.", "Il ouvre la porte."}),
         liste({"Qui", "est", "là", "demanda", "Paul"}), "Quiestlà?demandaPaul.", "."},
        // The quotation marks go, the blanks around them stay.
        {"Papa dit : « Viens ici ! » Je cours.", liste({"Papa dit :  Viens ici !", "Je cours."}),
         liste({"Papa", "dit", "Viens", "ici"}), "Papadit:Viensici!", "!"},
        // No join after a semicolon.
        {"Il a 3 ans; il joue.", liste({"Il a 3 ans;", "il joue."}), liste({"Il", "a", "3", "ans"}), "Ila3ans;", ";"},
        // The dots of an ellipsis close pieces too short to be sentences.
        {"Oh! ... Non.", liste({"Oh!", "Non."}), liste({"Oh"}), "Oh!", "!"},
        {"M. Martin est là.", liste({"Martin est là."}), liste({"Martin", "est", "là"}), "Martinestlà.", "."},
        // A line break between words gives one blank.
        {"Le petit\r\nchat dort.", liste({"Le petit chat dort."}), liste({"Le", "petit", "chat", "dort"}),
         "Lepetitchatdort.", "."},
        {"Le petit \r\n\r\n chat dort.", liste({"Le petit  chat dort."}), liste({"Le", "petit", "chat", "dort"}),
         "Lepetitchatdort.", "."},
        // Blank lines after a full stop give no sentence.
        {"Le chat dort.\r\n\r\n", liste({"Le chat dort."}), liste({"Le", "chat", "dort"}), "Lechatdort.", "."},
        // No final punctuation: the last word is whole and nothing is drawn after it.
        {"Le chat dort. Il pleut", liste({"Le chat dort.", "Il pleut"}), liste({"Le", "chat", "dort"}), "Lechatdort.", "."},
        {"Il pleut", liste({"Il pleut"}), liste({"Il", "pleut"}), "Ilpleut", ""},
        {"Il pleut \r\n", liste({"Il pleut \n"}), liste({"Il", "pleut"}), "Ilpleut\n", ""},
        // A quotation mark that ends the text stays, and is drawn.
        {"Il dit « oui »", liste({"Il dit  oui »"}), liste({"Il", "dit", "oui"}), "Ilditoui»", "»"},
        {"Bonjour, Marie, dit Paul.", liste({"Bonjour, Marie, dit Paul."}), liste({"Bonjour", "Marie", "dit", "Paul"}),
         "BonjourMarieditPaul.", "."},
        // Only a-z and à-þ start a joined sentence.
        {"Il dort. écoute.", liste({"Il dort. écoute."}), liste({"Il", "dort", "écoute"}), "Ildort.écoute.", "."},
        {"Il dort. École. 3 ans.", liste({"Il dort.", "École.", "3 ans."}), liste({"Il", "dort"}), "Ildort.", "."},
        {"", {}, {}, "", ""},
        // Marks only: a sentence without words.
        {"(( ))?", liste({"(( ))?"}), {}, "(())?", "?"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.texte);
        const QStringList phrases = decouper_phrases(u(c.texte));
        EXPECT_EQ(phrases, c.phrases);
        const QString premiere = phrases.value(0);
        EXPECT_EQ(decouper_mots(premiere), c.mots_premiere);
        EXPECT_EQ(oter_espaces(premiere), u(c.sans_espaces));
        EXPECT_EQ(ponctuation_finale(premiere), u(c.ponctuation));
    }
}

TEST(DecoupagePhrases, FinDeLigneQuiTermine)
{
    // The other way of cutting: a line break ends a sentence, quotation marks stay.
    ReglesPhrases r;
    r.fin_de_ligne = ReglesPhrases::FinDeLigne::terminateur;
    r.sans_guillemets = false;
    EXPECT_EQ(decouper_phrases(u("Le loup\r\nIl dit « oui ». il part."), r),
              liste({"Le loup\r", "Il dit « oui ». il part."}));
    EXPECT_EQ(decouper_phrases(u("Titre\r\nle chat dort."), r), liste({"Titre\r", "le chat dort."}));
}

TEST(MotsTrouves, ChaqueOccurrenceUneFois)
{
    const struct { QStringList phrase, eleve; QList<bool> trouves; } cas[] = {
        {liste({"Il", "a", "un", "chat"}), liste({"Il", "a", "un", "ch", "a", "t"}), {true, true, true, false, false, false}},
        {liste({"Il", "a", "un", "chat"}), liste({"Il", "a", "un", "chat"}), {true, true, true, true}},
        // Twice in the sentence, found twice, in any order; the case counts.
        {liste({"le", "chat", "et", "le", "chien"}), liste({"le", "le", "Le", "chatet", "chien"}),
         {true, true, false, false, true}},
        {liste({"Le"}), {}, {}},
    };
    for (const auto &c : cas)
        EXPECT_EQ(mots_trouves(c.phrase, c.eleve), c.trouves) << c.eleve.join(u'|').toStdString();
}
