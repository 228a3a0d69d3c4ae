// The dictionary editor's rules, without a screen: the import list, the word
// list, the record editing and the extraction searches.

#include "base_essai.h"
#include "refus_essai.h"
#include "dico_essai.h"

#include "dico/edition_dico.h"
#include "dico/extraction.h"
#include "dico/listemot.h"

#include "base/comptage_dico.h"
#include "base/image_enregistrement.h"
#include "texte/fichier_texte.h"

#include <QFile>
#include <QSignalSpy>

#include <sqlite3.h>

using namespace champs_dico;

// ---- "listemot.txt" ----

TEST(Listemot, LectureLibre)
{
    // Each case pairs a label printed when it fails, a raw text as read from the file, and the
    // items expected once the text is split into lines and then into items.
    struct Cas {
        const char *nom;
        QString texte;
        QStringList items;
    };
    // Traced rules: unquoted blanks and tabs around an item are trimmed, but quotes keep them;
    // quotes also protect a comma inside them. Blank lines still count as empty items here, so
    // "a\n\n\nb\n" gives four items. A trailing comma adds an empty item, a final newline does
    // not, a missing final newline loses nothing, and a null text gives no items.
    const QList<Cas> cas{
        {"une ligne, deux mots", QStringLiteral("le chat, la souris\r\n"), {"le chat", "la souris"}},
        {"entre guillemets", QStringLiteral("\"a, b\", c\n"), {"a, b", "c"}},
        {"blancs autour", QStringLiteral("  chat  \n\tchien\t\n"), {"chat", "chien"}},
        {"guillemets gardant les blancs", QStringLiteral("\" chat \"\n"), {" chat "}},
        {"lignes vides", QStringLiteral("a\n\n\nb\n"), {"a", "", "", "b"}},
        {"virgule finale", QStringLiteral("a,\n"), {"a", ""}},
        {"sans fin de ligne", QStringLiteral("a\r\nb"), {"a", "b"}},
        {"vide", QString(), {}},
    };
    // The label is streamed after the check so that a failure names the case that broke.
    for (const Cas &c : cas)
        EXPECT_EQ(items_listemot(decouper_lignes(c.texte)), c.items) << c.nom;
}

// The item limit is 400, and empty items use up slots of that limit like any word.
TEST(Listemot, QuatreCentsItemsAuPlusLesVidesComptes)
{
    QStringList lignes;
    // The words run from "mot000" to "mot449", zero-padded to three digits, so the list order and
    // the cut point are easy to read: i = 7 gives "mot007".
    for (int i = 0; i < 450; ++i)
        lignes << QStringLiteral("mot%1").arg(i, 3, 10, QLatin1Char('0'));
    QStringList items = items_listemot(lignes);
    // Of the 450 lines, only the first 400 are kept, so the last item is "mot399".
    ASSERT_EQ(items.size(), 400);
    EXPECT_EQ(items.last(), "mot399");

    // Two empty lines put in front take two of the 400 slots, so 2 empties plus mot000…mot397 make
    // the 400 and the cut falls two words earlier.
    lignes.insert(0, QString());
    lignes.insert(0, QString());
    items = items_listemot(lignes);
    ASSERT_EQ(items.size(), 400);
    EXPECT_EQ(items.last(), "mot397");
}

TEST(Listemot, FichierWindows1252OuUtf8)
{
    QTemporaryDir dossier;
    const QString chemin = dossier.filePath(nom_listemot);
    const QStringList attendus{"chat", "élève", "œuf"};
    // The same words are written once in Windows-1252 with CRLF and once in UTF-8 with LF, each
    // with one blank line; both are expected to give the same result, so the reader has to tell
    // the two encodings apart.
    for (const QByteArray &octets : {en_windows1252(QStringLiteral("élève\r\nœuf\r\n\r\nchat\r\n")),
                                     QStringLiteral("élève\nœuf\n\nchat\n").toUtf8()}) {
        // Truncate makes each pass replace the previous content entirely, so the second encoding
        // is not read after the tail of the first.
        QFile f(chemin);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(octets);
        f.close();
        // The expected order puts "chat" before "élève" before "œuf", so accented first letters
        // sort with their base letters.
        const ListeImport liste = lire_listemot(chemin);
        EXPECT_TRUE(liste.presente);
        EXPECT_EQ(liste.mots, attendus);  // sorted, the empty item dropped
    }
    // A missing file reports presente false, which keeps it apart from a file that exists but
    // gives no word.
    EXPECT_FALSE(lire_listemot(dossier.filePath("absent.txt")).presente);

    // Only empty items: the button is offered, and the import will add nothing.
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The file holds only line ends, which become empty items and are all dropped.
    f.write("\r\n\r\n");
    f.close();
    const ListeImport vide = lire_listemot(chemin);
    EXPECT_TRUE(vide.presente);
    EXPECT_TRUE(vide.mots.isEmpty());
}

TEST(Listemot, MessagesDeFin)
{
    // Builds a ListeImport in which only the three counts of lines left out are set, so each
    // message below varies just those.
    const auto laisses = [](int trop_longs, int lignes_nul = 0, bool fin_coupee = false) {
        ListeImport liste;
        liste.trop_longs = trop_longs;
        liste.lignes_nul = lignes_nul;
        liste.fin_coupee = fin_coupee;
        return liste;
    };
    // The leading space in the expected text is part of the expected message.
    EXPECT_EQ(message_fin_import(3), " 3 mots ont été ajoutés au dictionnaire!");
    // With nothing added and nothing left out, the message says that every word was already in the
    // dictionary.
    EXPECT_EQ(message_fin_import(0), "Tous les mots de la liste externe, étaient déjà dans le dictionnaire!");
    // Items too long for the dictionary are told apart from words it held.
    EXPECT_EQ(message_fin_import(3, laisses(1)), " 3 mots ont été ajoutés au dictionnaire!\n1 mot de plus de 50 "
                                                 "caractères n'a pas été ajouté.");
    // When nothing was added but items were left out, the first sentence changes to "no word was
    // added", because "all were already there" would be false; the verbs also agree with the count
    // (1 mot … a, 2 mots … ont).
    EXPECT_EQ(message_fin_import(0, laisses(2)), "Aucun mot n'a été ajouté au dictionnaire!\n2 mots de plus de 50 "
                                                 "caractères n'ont pas été ajoutés.");
    // So are lines not read as written, each cause said.
    EXPECT_EQ(message_fin_import(0, laisses(0, 2, true)),
              "Aucun mot n'a été ajouté au dictionnaire!\n2 lignes contenant un caractère nul n'ont pas été lues : ce "
              "n'est pas du texte, ou le fichier est écrit dans un codage que le programme ne reconnaît pas.\nLe "
              "fichier s'arrête au milieu d'un caractère (il a été coupé) : sa dernière ligne n'a pas été lue.");
}

// ---- the word list ----

TEST(ListeMots, TrieeEtExacte)
{
    ListeMots liste;
    // The input is unsorted, has two words differing only by case, and holds "chat" twice.
    liste.remplir({"souris", "chat", "Chat", "âne", "chat"});
    // Traced order: "âne" comes before "chat" because the accent is folded, lower case comes
    // before upper case for the same letters ("chat" before "Chat"), and duplicates are kept.
    EXPECT_EQ(liste.entrees(), QStringList({"âne", "chat", "chat", "Chat", "souris"}));
    // contient is exact: a different case or a trailing blank is not a match.
    EXPECT_TRUE(liste.contient("Chat"));
    EXPECT_FALSE(liste.contient("CHAT"));
    EXPECT_FALSE(liste.contient("chat "));

    // inserer returns the position of the new entry: after âne, chat, chat and Chat (0 to 3),
    // "Éléphant" lands at 4, sorting É with E.
    EXPECT_EQ(liste.inserer("Éléphant"), 4);
    // One entry goes, not every entry equal to it.
    EXPECT_EQ(liste.retirer_un("chat"), 1);
    EXPECT_TRUE(liste.contient("chat"));
    // This call also returns 1: after the first removal, the second "chat" moved into slot 1.
    EXPECT_EQ(liste.retirer_un("chat"), 1);
    EXPECT_FALSE(liste.contient("chat"));
    // When no entry equals the word, retirer_un returns -1.
    EXPECT_EQ(liste.retirer_un("chat"), -1);
    EXPECT_EQ(liste.entrees(), QStringList({"âne", "Chat", "Éléphant", "souris"}));
}

// ---- the record editing ----

class EditionEssai : public ::testing::Test
{
protected:
    // Each test gets a fresh temporary directory, which is removed when the fixture is destroyed,
    // so no dictionary carries over from one test to the next.
    QTemporaryDir dossier;
    EditionDico edition;

    // A failing ASSERT here only leaves the helper, and the test goes on, so later checks report
    // their own failures.
    void ouvrir(const QList<MotDico> &mots)
    {
        ASSERT_TRUE(creer_dico(dossier.path(), mots));
        ASSERT_TRUE(edition.ouvrir(dossier.path()));
    }
    // Copies the record shown, changes only its word and hands it back through saisir, as typing
    // in the word field would, leaving the other fields as they were.
    void taper_mot(const QString &mot)
    {
        MotDico f = edition.fiche();
        f.mot = mot;
        edition.saisir(f);
    }
    // Reads one column straight from the file, apart from the editor, so the tests see what was
    // really written.
    QVariantList colonne(const QString &champ) const { return colonne_dico(dossier.path(), champ); }
};

TEST_F(EditionEssai, DemarrageSansLimiteDeMots)
{
    QList<MotDico> mots;
    // 6000 words, "mot0000" to "mot5999", far more than the 400 items the import list keeps.
    for (int i = 0; i < 6000; ++i)
        mots << MotDico{QStringLiteral("mot%1").arg(i, 4, 10, QLatin1Char('0'))};
    // An empty word and a word ending in a second apostrophe are added to the 6000 for the
    // start-up checks.
    mots << MotDico{QString()} << MotDico{QStringLiteral("aujourd'hui'")};
    ouvrir(mots);
    EXPECT_EQ(edition.nbre_mots(), 6002);  // the empty word counts…
    EXPECT_EQ(edition.liste().taille(), 6001);  // …but is not listed
    // The apostrophe word sorts first because 'a' comes before 'm'.
    EXPECT_EQ(edition.liste().entrees().first(), "aujourd'hui'");
    // The first word shows at start, even with two apostrophes.
    EXPECT_EQ(edition.fiche().mot, "aujourd'hui'");
    // The last of the 6000 words can still be chosen, so the word list is not cut the way the
    // import list is.
    ASSERT_TRUE(edition.choisir("mot5999"));
    EXPECT_EQ(edition.fiche().mot, "mot5999");
}

TEST_F(EditionEssai, TableVide)
{
    // An empty table opens without error.
    ouvrir({});
    EXPECT_EQ(edition.nbre_mots(), 0);
    EXPECT_EQ(edition.liste().taille(), 0);
    EXPECT_FALSE(edition.fiche_presente());
    // With no record shown, modifier and supprimer do nothing, while raz still returns fait and
    // the count stays 0.
    EXPECT_EQ(edition.modifier(), IssueDico::rien);
    EXPECT_EQ(edition.supprimer(), IssueDico::rien);
    EXPECT_EQ(edition.raz(), IssueDico::fait);
    EXPECT_EQ(edition.nbre_mots(), 0);
}

TEST(Edition, DictionnaireAbsentOuIllisible)
{
    QTemporaryDir dossier;
    EditionDico edition;
    // A missing dictionary file makes ouvrir fail, and the editor does not create one.
    EXPECT_FALSE(edition.ouvrir(dossier.path()));
    EXPECT_FALSE(QFile::exists(dossier.filePath(nom_base_dico)));  // never created
    // Writes bytes that are not a database under the dictionary's file name.
    QFile f(dossier.filePath(nom_base_dico));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("pas une base");
    f.close();
    // An unreadable file also fails to open; after that the list is empty, raz does nothing and
    // nouveau is refused, so the mode stays consultation.
    EXPECT_FALSE(edition.ouvrir(dossier.path()));
    EXPECT_EQ(edition.liste().taille(), 0);
    EXPECT_EQ(edition.raz(), IssueDico::rien);
    edition.nouveau();
    EXPECT_EQ(edition.mode(), ModeDico::consultation);
}

TEST_F(EditionEssai, ChaqueCasseMontreSonEnregistrement)
{
    // The two records differ only by case; in the file "Chat" comes first.
    ouvrir({{"Chat", "le", "/a/"}, {"chat", "un", "/b/"}});
    // The list puts the lower-case entry first, unlike the file order.
    EXPECT_EQ(edition.liste().entrees(), QStringList({"chat", "Chat"}));
    ASSERT_TRUE(edition.choisir("chat"));
    EXPECT_EQ(edition.fiche().determinant, "un");
    ASSERT_TRUE(edition.choisir("Chat"));
    EXPECT_EQ(edition.fiche().determinant, "le");
    // A word no record holds exactly leaves the view where it was.
    EXPECT_FALSE(edition.choisir("CHAT"));
    // The failed choice kept "Chat" on show, so its determinant "le" is still the one shown.
    EXPECT_EQ(edition.fiche().determinant, "le");
    // modifier then acts on that record still shown, not on a record matching the failed search.
    ASSERT_EQ(edition.modifier(), IssueDico::fait);
    EXPECT_EQ(edition.fiche().mot, "Chat");
}

TEST_F(EditionEssai, ValiderAjout)
{
    ouvrir({{"chat", "le"}, {"zèbre", "le"}});
    ASSERT_TRUE(edition.choisir("zèbre"));
    // Records each entree_ajoutee signal with its arguments, for the checks after the add.
    QSignalSpy ajouts(&edition, &EditionDico::entree_ajoutee);

    // Keeps the record shown before nouveau, so it can be shown again after the add, and starts
    // from an empty form.
    edition.nouveau();
    ASSERT_EQ(edition.mode(), ModeDico::ajout);
    EXPECT_EQ(edition.fiche(), MotDico());
    // A null word and a word of blanks alone are both refused as empty.
    for (const QString &vide : {QString(), QStringLiteral("  ")}) {
        taper_mot(vide);
        EXPECT_EQ(edition.valider_ajout(), IssueDico::mot_vide);
    }
    // A word equal to an existing entry is a duplicate; the mode stays ajout and no signal is
    // sent.
    taper_mot("chat");
    EXPECT_EQ(edition.valider_ajout(), IssueDico::doublon);
    EXPECT_EQ(edition.mode(), ModeDico::ajout);
    EXPECT_EQ(edition.fiche().mot, "chat");  // kept, to be changed
    EXPECT_EQ(ajouts.count(), 0);

    // "Chat" differs from "chat" only by case, so it is not a duplicate.
    MotDico f;
    f.mot = "Chat";
    f.determinant = "le";
    f.theme = "/a//b/";
    f.categorie = 7;
    f.icone_integree = icone_ico({16});
    f.mot_marque = "O";  // not editable in this mode
    edition.saisir(f);
    // The add is accepted and the editor goes back to consultation.
    ASSERT_EQ(edition.valider_ajout(), IssueDico::fait);
    EXPECT_EQ(edition.mode(), ModeDico::consultation);
    EXPECT_EQ(edition.liste().entrees(), QStringList({"chat", "Chat", "zèbre"}));
    EXPECT_EQ(edition.nbre_mots(), 3);
    ASSERT_EQ(ajouts.count(), 1);
    // The signal carries the list index of the new entry: chat (0), Chat (1), zèbre (2).
    EXPECT_EQ(ajouts.at(0).at(0).toInt(), 1);
    // The record current before "nouveau" is shown again.
    EXPECT_EQ(edition.fiche().mot, "zèbre");

    // The file keeps the order in which records were written, so the new record is last, unlike in
    // the sorted list.
    EXPECT_EQ(mots_dico(dossier.path()), QStringList({"chat", "zèbre", "Chat"}));
    EXPECT_EQ(colonne(categorie).last().toLongLong(), 7);
    EXPECT_EQ(colonne(theme).last().toString(), "/a//b/");
    // The column is NULL (an invalid QVariant) even though "O" was typed.
    EXPECT_FALSE(colonne(mot_marque).last().isValid());
    // The icon is stored exactly as the bytes given.
    EXPECT_EQ(colonne(icone_integree).last().toByteArray(), f.icone_integree);
}

TEST_F(EditionEssai, AnnulerAjoutMontreLeDernier)
{
    ouvrir({{"chat"}, {"abeille"}});
    edition.nouveau();
    taper_mot("zèbre");
    edition.annuler_ajout();
    EXPECT_EQ(edition.fiche().mot, "abeille");
    EXPECT_EQ(mots_dico(dossier.path()), QStringList({"chat", "abeille"}));
}

TEST_F(EditionEssai, ModificationDeLaCasseSeule)
{
    ouvrir({{"chat"}, {"chien"}});
    ASSERT_TRUE(edition.choisir("chat"));
    ASSERT_EQ(edition.modifier(), IssueDico::fait);
    taper_mot("Chat");
    // The change of case alone is accepted: no other record holds "Chat", and the record being
    // changed does not count as its duplicate.
    ASSERT_EQ(edition.valider_modification(), IssueDico::fait);
    EXPECT_EQ(edition.liste().entrees(), QStringList({"Chat", "chien"}));
    EXPECT_EQ(mots_dico(dossier.path()), QStringList({"Chat", "chien"}));
}

TEST_F(EditionEssai, ModificationVersUnMotListe)
{
    const QByteArray ancienne = icone_ico({16}, Qt::blue);
    // Field order in these literals: word, determinant, theme, count (categorie), mark, icon.
    ouvrir({{"chat", "le", "/a/", 3, "N", ancienne}, {"chien", "le"}});
    // "chat" is the first listed word, so it is shown at start and modifier acts on it without a
    // choice.
    ASSERT_EQ(edition.modifier(), IssueDico::fait);
    MotDico f = edition.fiche();
    f.mot = "chien";
    f.determinant = "un";
    f.theme = "/b/";
    f.icone_integree = icone_ico({32}, Qt::green);
    edition.saisir(f);
    // Toggles the mark from "N" to "O".
    edition.basculer_marque();
    // Renaming to a word another record holds is refused, and unlike a refused add, the editor
    // leaves modification mode.
    EXPECT_EQ(edition.valider_modification(), IssueDico::doublon);
    EXPECT_EQ(edition.mode(), ModeDico::consultation);
    // The old values come back and are written; the mark stays as changed.
    EXPECT_EQ(edition.fiche().mot, "chat");
    EXPECT_EQ(edition.fiche().determinant, "le");
    EXPECT_EQ(edition.fiche().icone_integree, ancienne);
    EXPECT_EQ(edition.fiche().mot_marque, "O");
    EXPECT_EQ(colonne(determinant).first().toString(), "le");
    EXPECT_EQ(colonne(theme).first().toString(), "/a/");
    EXPECT_EQ(colonne(icone_integree).first().toByteArray(), ancienne);
    EXPECT_EQ(colonne(mot_marque).first().toString(), "O");
    // There is still only one "chien".
    EXPECT_EQ(edition.liste().entrees(), QStringList({"chat", "chien"}));
}

TEST_F(EditionEssai, ModificationAvecMotVideRefusee)
{
    ouvrir({{"chat", "le"}});
    ASSERT_EQ(edition.modifier(), IssueDico::fait);
    MotDico f = edition.fiche();
    f.mot.clear();
    f.determinant = "un";
    edition.saisir(f);
    // An empty word is refused, but the editor stays in modification with the typed determinant
    // kept, and nothing reaches the file.
    EXPECT_EQ(edition.valider_modification(), IssueDico::mot_vide);
    EXPECT_EQ(edition.mode(), ModeDico::modification);
    EXPECT_EQ(edition.fiche().determinant, "un");
    EXPECT_EQ(mots_dico(dossier.path()), QStringList({"chat"}));
    EXPECT_EQ(edition.liste().entrees(), QStringList({"chat"}));
}

TEST_F(EditionEssai, AnnulerModificationNEcritRien)
{
    const QByteArray icone = icone_ico({16});
    ouvrir({{"chat", "le", "/a/", 3, "N", icone}});
    ASSERT_EQ(edition.modifier(), IssueDico::fait);
    MotDico f = edition.fiche();
    f.determinant = "un";
    f.icone_integree = icone_ico({48}, Qt::green);
    edition.saisir(f);
    edition.basculer_marque();
    // The mark was toggled from "N" to "O"; only the form holds the change.
    EXPECT_EQ(edition.fiche().mot_marque, "O");
    // Cancelling reloads the record from the file: determinant, mark and icon return to their
    // stored values.
    edition.annuler_modification();
    EXPECT_EQ(edition.mode(), ModeDico::consultation);
    EXPECT_EQ(edition.fiche().determinant, "le");
    EXPECT_EQ(edition.fiche().mot_marque, "N");
    EXPECT_EQ(edition.fiche().icone_integree, icone);
    // The whole column still equals {"le"}: nothing was written.
    EXPECT_EQ(colonne(determinant), QVariantList({"le"}));
    EXPECT_EQ(colonne(mot_marque), QVariantList({"N"}));
    EXPECT_EQ(colonne(icone_integree).first().toByteArray(), icone);
}

TEST_F(EditionEssai, LaFrequenceComptéeAilleursSurvitALaModification)
{
    // The fourth field, categorie, holds the count of the word, here 3.
    ouvrir({{"chat", "le", {}, 3}});
    ASSERT_EQ(edition.modifier(), IssueDico::fait);
    {
        // A page update in another program counts the word meanwhile.
        Dictionnaire autre;
        ASSERT_TRUE(autre.ouvrir(dossier.path()));
        // Counting "chat" twice raises its stored count from 3 to 5.
        ASSERT_TRUE(autre.compter({"chat", "chat"}));
    }
    MotDico f = edition.fiche();
    f.determinant = "un";
    f.categorie = 99;  // not editable in this mode
    edition.saisir(f);
    // The validated change writes the determinant but not the count, so the 5 counted meanwhile
    // survives, not the stale 3 or the typed 99, and the record shown reloads it.
    ASSERT_EQ(edition.valider_modification(), IssueDico::fait);
    EXPECT_EQ(colonne(categorie), QVariantList({5}));
    EXPECT_EQ(colonne(determinant), QVariantList({"un"}));
    EXPECT_EQ(edition.fiche().categorie, 5);
}

TEST_F(EditionEssai, MarqueBasculee)
{
    // Marks in the file: "a" is "O", "b" is "N", and "c" has none (NULL).
    ouvrir({{"a", {}, {}, {}, "O"}, {"b", {}, {}, {}, "N"}, {"c"}});
    // Toggling sends "O" to "N", "N" to "O", and a missing mark to "O".
    const QList<QPair<QString, QString>> cas{{"a", "N"}, {"b", "O"}, {"c", "O"}};
    for (const auto &[mot_, attendue] : cas) {
        ASSERT_TRUE(edition.choisir(mot_));
        edition.basculer_marque();  // no effect outside a modification
        ASSERT_EQ(edition.modifier(), IssueDico::fait);
        edition.basculer_marque();
        ASSERT_EQ(edition.valider_modification(), IssueDico::fait);
        EXPECT_EQ(edition.fiche().mot_marque, attendue) << mot_.toStdString();
    }
    // The column is read in file order, a, b, c.
    EXPECT_EQ(colonne(mot_marque), QVariantList({"N", "O", "O"}));
}

TEST_F(EditionEssai, SupprimerDesLeDemarrage)
{
    // File order: zèbre, chat, chat, âne; "âne" is listed first and so is shown at start.
    ouvrir({{"zèbre"}, {"chat"}, {"chat"}, {"âne"}});
    ASSERT_EQ(edition.fiche().mot, "âne");  // the first listed word, shown without a click
    // Deletes the record shown without any prior choice.
    ASSERT_EQ(edition.supprimer(), IssueDico::fait);
    EXPECT_EQ(mots_dico(dossier.path()), QStringList({"zèbre", "chat", "chat"}));
    EXPECT_EQ(edition.nbre_mots(), 3);
    EXPECT_EQ(edition.fiche().mot, "zèbre");  // the first record
    // Two records hold "chat"; choosing and deleting removes one record and one list entry, and
    // the other "chat" remains.
    ASSERT_TRUE(edition.choisir("chat"));
    ASSERT_EQ(edition.supprimer(), IssueDico::fait);
    // One entry goes with its record.
    EXPECT_EQ(edition.liste().entrees(), QStringList({"chat", "zèbre"}));
}

TEST_F(EditionEssai, Icones)
{
    const QByteArray ancienne = icone_ico({16}, Qt::blue);
    // Only "chat" starts with a stored picture; "chien" has none.
    ouvrir({{"chat", {}, {}, {}, {}, ancienne}, {"chien"}});
    // Consultation: no picture is taken from a file.
    EXPECT_FALSE(edition.prendre_icone(icone_ico({32})));

    ASSERT_EQ(edition.modifier(), IssueDico::fait);
    // Bytes that are not an icon are refused, and the picture in the form is left as it was.
    EXPECT_FALSE(edition.prendre_icone("pas une icône"));
    EXPECT_EQ(edition.fiche().icone_integree, ancienne);
    // An icon holding three pictures (16, 48 and 32 pixels), the largest listed second.
    const QByteArray plusieurs = icone_ico({16, 48, 32}, Qt::green);
    ASSERT_TRUE(edition.prendre_icone(plusieurs));
    // Cancelling drops the picture taken, and the file keeps the old one.
    edition.annuler_modification();
    EXPECT_EQ(colonne(icone_integree).first().toByteArray(), ancienne);

    ASSERT_EQ(edition.modifier(), IssueDico::fait);
    ASSERT_TRUE(edition.prendre_icone(plusieurs));
    ASSERT_EQ(edition.valider_modification(), IssueDico::fait);
    // Stored as the file's bytes; every reader decodes its largest picture.
    const QByteArray stockee = colonne(icone_integree).first().toByteArray();
    // The file's bytes are stored whole, not re-encoded.
    EXPECT_EQ(stockee, plusieurs);
    const QImage image = decoder_image(stockee);
    // The 48-pixel picture is decoded although it is not the first one in the icon.
    EXPECT_EQ(image.size(), QSize(48, 48));
    EXPECT_EQ(image.pixelColor(10, 10), QColor(Qt::green));

    // The waste bin: in consultation the record loses its picture at once.
    ASSERT_EQ(edition.vider_icone(), IssueDico::fait);
    // NULL is written at once, with no modifier and no validation.
    EXPECT_FALSE(colonne(icone_integree).first().isValid());
    EXPECT_EQ(edition.vider_icone(), IssueDico::rien);  // nothing left to empty
    // While editing it is a change like any other.
    ASSERT_TRUE(edition.choisir("chien"));
    ASSERT_EQ(edition.modifier(), IssueDico::fait);
    ASSERT_TRUE(edition.prendre_icone(plusieurs));
    // During a modification, emptying clears the form only: the picture taken and then emptied
    // never reaches chien's column, which stays NULL.
    ASSERT_EQ(edition.vider_icone(), IssueDico::fait);
    EXPECT_TRUE(edition.fiche().icone_integree.isEmpty());
    EXPECT_FALSE(colonne(icone_integree).last().isValid());
}

// Every word loses its mark, those another program added since the
// dictionary was read included; the view on the last record of the table.
TEST_F(EditionEssai, RazEnUneEcriture)
{
    // "a" and "c" are marked "O", "b" has no mark.
    ouvrir({{"a", {}, {}, {}, "O"}, {"b"}, {"c", {}, {}, {}, "O"}});
    {
        Dictionnaire autre;
        ASSERT_TRUE(autre.ouvrir(dossier.path()));
        // Another program appends "d", marked, and "e" after the editor has read the file.
        ASSERT_TRUE(autre.ajouter_mots({{"d", {}, {}, {}, "O"}, {"e"}}));
    }
    // A single raz clears all five rows, those added since the file was read and the NULL marks
    // included, all set to "N".
    ASSERT_EQ(edition.raz(), IssueDico::fait);
    EXPECT_EQ(colonne(mot_marque), QVariantList({"N", "N", "N", "N", "N"}));
    // The view moves to "e", the last row of the table, a word the editor's list did not hold
    // before.
    EXPECT_EQ(edition.fiche().mot, "e");
    EXPECT_EQ(edition.fiche().mot_marque, "N");
}

TEST_F(EditionEssai, ImportDesMotsAbsents)
{
    ouvrir({{"chat", "le"}});
    int ajoutes = -1;
    // Traced: "chien" is new, "Chat" is new (case differs), "chat" is already present, the second
    // "chien" repeats the input, "souris" is new: 3 added.
    ASSERT_EQ(edition.importer({"chien", "Chat", "chat", "chien", "souris"}, &ajoutes), IssueDico::fait);
    EXPECT_EQ(ajoutes, 3);
    EXPECT_EQ(edition.nbre_mots(), 4);
    EXPECT_EQ(edition.liste().entrees(), QStringList({"chat", "Chat", "chien", "souris"}));
    // New records are appended in input order, each word once, at its first occurrence.
    EXPECT_EQ(mots_dico(dossier.path()), QStringList({"chat", "chien", "Chat", "souris"}));
    // Imported records get a NULL determinant.
    EXPECT_EQ(colonne(determinant), QVariantList({"le", {}, {}, {}}));
    EXPECT_EQ(edition.fiche().mot, "chat");  // the view stays

    // When every word is present, the import still returns fait with a count of 0.
    ASSERT_EQ(edition.importer({"chien", "souris"}, &ajoutes), IssueDico::fait);
    EXPECT_EQ(ajoutes, 0);
}

// Two programs on one dictionary: a word added or counted by another since the
// list was read is not added again, by the add nor by the import.
TEST_F(EditionEssai, MotAjouteAilleursEntreTempsPasEnDouble)
{
    ouvrir({{"chat"}});
    // A second editor on the same file stands for another program.
    EditionDico autre;
    ASSERT_TRUE(autre.ouvrir(dossier.path()));
    autre.nouveau();
    MotDico f;
    f.mot = "lapin";
    autre.saisir(f);
    ASSERT_EQ(autre.valider_ajout(), IssueDico::fait);

    edition.nouveau();
    taper_mot("lapin");
    // The editor's list did not hold "lapin", but the add checks the file: it is refused as a
    // duplicate, and the list now holds the word.
    EXPECT_EQ(edition.valider_ajout(), IssueDico::doublon);
    EXPECT_EQ(edition.mode(), ModeDico::ajout);
    EXPECT_TRUE(edition.liste().contient("lapin"));
    edition.annuler_ajout();

    // A page editor's dictionary update, as corpus and Gravon run it.
    ASSERT_TRUE(compter_mots_dico(dossier.path(), {"souris", " ", "Loup"}));
    int ajoutes = -1;
    // Traced: "souris" and "Loup" are now in the file, "loup" is new (case differs), "renard" is
    // new, "lapin" is present: 2 added.
    ASSERT_EQ(edition.importer({"souris", "Loup", "loup", "renard", "lapin"}, &ajoutes), IssueDico::fait);
    EXPECT_EQ(ajoutes, 2);
    EXPECT_EQ(mots_dico(dossier.path()), QStringList({"chat", "lapin", "souris", "Loup", "loup", "renard"}));
    // The list holds every word of the file in sorted order, including those added by others.
    EXPECT_EQ(edition.liste().entrees(), QStringList({"chat", "lapin", "loup", "Loup", "renard", "souris"}));
}

// Another program deletes or changes the word being modified: the refusal
// says so, naming the word and the file; the teacher keeps what was typed or
// drops it, and the list and the record shown then hold words of the file.
TEST_F(EditionEssai, MotSupprimeOuChangeAilleursPendantUneModification)
{
    // Each case says whether "chat" is deleted or renamed elsewhere, and whether the typed change
    // is kept; then the expected file, the list, and the word and determinant shown.
    const struct {
        const char *nom;
        bool supprime, garder;
        QStringList fichier, liste;
        const char *montre, *article;
    } cas[] = {
        {"supprimé, gardé", true, true, {"chien", "chaton"}, {"chaton", "chien"}, "chaton", "un"},
        {"supprimé, abandonné", true, false, {"chien"}, {"chien"}, "chien", ""},
        {"changé, gardé", false, true, {"chaton", "chien"}, {"chaton", "chien"}, "chaton", "un"},
        {"changé, abandonné", false, false, {"matou", "chien"}, {"chien", "matou"}, "matou", "la"},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        // Removing the file makes ouvrir build it again, so each case starts from the same two
        // records.
        QFile::remove(dossier.filePath(nom_base_dico));
        ouvrir({{"chat", "le", "/a/", 3, "O"}, {"chien"}});
        ASSERT_TRUE(edition.choisir("chat"));
        ASSERT_EQ(edition.modifier(), IssueDico::fait);
        MotDico f = edition.fiche();
        f.mot = "chaton";
        f.determinant = "un";
        edition.saisir(f);
        {
            Dictionnaire autre;
            ASSERT_TRUE(autre.ouvrir(dossier.path()));
            // chercher makes "chat" the other program's current record, which supprimer_courant
            // and modifier_courant then act on.
            std::optional<MotDico> chat = autre.chercher("chat");
            ASSERT_TRUE(chat);
            if (c.supprime) {
                ASSERT_TRUE(autre.supprimer_courant());
            } else {
                chat->mot = QStringLiteral("matou");
                chat->determinant = QStringLiteral("la");
                ASSERT_TRUE(autre.modifier_courant(*chat, false));
            }
        }
        const IssueDico refus = c.supprime ? IssueDico::supprime_ailleurs : IssueDico::change_ailleurs;
        // The validation is refused with a code naming what happened, the editor stays in
        // modification and the typed word is kept.
        ASSERT_EQ(edition.valider_modification(), refus);
        EXPECT_EQ(edition.mode(), ModeDico::modification);
        EXPECT_EQ(edition.fiche().mot, "chaton");
        // The refusal message names the original word and the file.
        const QString situation = edition.situation(refus);
        EXPECT_TRUE(situation.contains(QStringLiteral("« chat »")) && situation.contains(QStringLiteral("« DICO.MDB »")))
            << situation.toStdString();
        if (c.garder)
            EXPECT_EQ(edition.garder_modification(), IssueDico::fait);
        else
            edition.annuler_modification();
        EXPECT_EQ(edition.mode(), ModeDico::consultation);
        EXPECT_EQ(mots_dico(dossier.path()), c.fichier);
        EXPECT_EQ(edition.liste().entrees(), c.liste);
        // The count follows the file after either choice.
        EXPECT_EQ(edition.nbre_mots(), c.fichier.size());
        EXPECT_EQ(edition.fiche().mot, c.montre);
        EXPECT_EQ(edition.fiche().determinant, c.article);
        // The word kept back holds what the record held besides what was typed.
        if (c.supprime && c.garder) {
            EXPECT_EQ(edition.fiche().theme, "/a/");
            EXPECT_EQ(edition.fiche().categorie, 3);
            EXPECT_EQ(edition.fiche().mot_marque, "O");
        }
        // The record shown is one the file holds: it can be modified again.
        ASSERT_EQ(edition.modifier(), IssueDico::fait);
        // modifier succeeds on the shown record, so it exists in the file.
        EXPECT_EQ(edition.fiche().mot, c.montre);
        edition.annuler_modification();
    }
}

// The word shown deleted by another program before "modifier" or "suppr":
// no empty record to modify, and the list loses the word.
TEST_F(EditionEssai, MotSupprimeAilleursAvantModifierOuSupprimer)
{
    ouvrir({{"chat"}, {"chien"}, {"zèbre"}});
    // A failing ASSERT inside the lambda only leaves the lambda.
    const auto supprime_ailleurs = [&](const QString &m) {
        Dictionnaire autre;
        ASSERT_TRUE(autre.ouvrir(dossier.path()));
        ASSERT_TRUE(autre.chercher(m));
        ASSERT_TRUE(autre.supprimer_courant());
    };
    ASSERT_TRUE(edition.choisir("chat"));
    supprime_ailleurs("chat");
    // modifier finds the record gone, refuses with supprime_ailleurs, stays in consultation and
    // moves the view to "chien".
    EXPECT_EQ(edition.modifier(), IssueDico::supprime_ailleurs);
    EXPECT_TRUE(edition.situation(IssueDico::supprime_ailleurs).contains(QStringLiteral("« chat »")));
    EXPECT_EQ(edition.mode(), ModeDico::consultation);
    EXPECT_EQ(edition.fiche().mot, "chien");

    ASSERT_TRUE(edition.choisir("zèbre"));
    supprime_ailleurs("zèbre");
    // Deleting a word already gone elsewhere still returns fait and drops it from the list,
    // leaving a count of 1.
    EXPECT_EQ(edition.supprimer(), IssueDico::fait);
    EXPECT_EQ(edition.liste().entrees(), QStringList({"chien"}));
    EXPECT_EQ(edition.nbre_mots(), 1);
    EXPECT_EQ(edition.fiche().mot, "chien");
}

// Writes refused by the file: nothing half done, the mode and view as they were.
TEST_F(EditionEssai, EcrituresEchoueesSansEffet)
{
    ouvrir({{"chat", "le", {}, {}, "O"}, {"chien"}});
    // The file refuses "zèbre" and any mark of "chien".
    ASSERT_TRUE(poser_refus(dossier.filePath(nom_base_dico), QStringLiteral("dico"),
                            QStringLiteral("mot = 'zèbre' OR (mot = 'chien' AND \"mot marque\" IS NOT NULL)")));
    int ajoutes = -1;
    // The import fails as a whole: "souris" is not added either, and the list and count stay at 2.
    EXPECT_EQ(edition.importer({"souris", "zèbre"}, &ajoutes), IssueDico::echec);
    EXPECT_EQ(edition.liste().taille(), 2);
    EXPECT_EQ(edition.nbre_mots(), 2);
    // raz fails because the row for "chien" would be given a mark; the view stays on "chat".
    EXPECT_EQ(edition.raz(), IssueDico::echec);
    EXPECT_EQ(edition.fiche().mot, "chat");

    edition.nouveau();
    taper_mot("zèbre");
    // The failed add keeps ajout mode and the typed word, so it can be changed.
    EXPECT_EQ(edition.valider_ajout(), IssueDico::echec);
    EXPECT_EQ(edition.mode(), ModeDico::ajout);
    EXPECT_EQ(edition.fiche().mot, "zèbre");
    // A file holding a CHECK is refused at opening: the file is read back without it.
    const QString refus = QStringLiteral("mot = 'zèbre' OR (mot = 'chien' AND \"mot marque\" IS NOT NULL)");
    // With the constraint lifted, the file shows nothing half done: chat keeps "O" and chien stays
    // NULL after the failed raz.
    ASSERT_TRUE(lever_refus(dossier.filePath(nom_base_dico), QStringLiteral("dico")));
    EXPECT_EQ(mots_dico(dossier.path()), QStringList({"chat", "chien"}));
    EXPECT_EQ(colonne(mot_marque), QVariantList({"O", {}}));
    // The same constraint is put back for the checks that follow.
    ASSERT_TRUE(poser_refus(dossier.filePath(nom_base_dico), QStringLiteral("dico"), refus));

    // Nothing pending is left to be written by a later move.
    taper_mot("souris");
    // Still in ajout mode, the word changed to "souris" is accepted.
    ASSERT_EQ(edition.valider_ajout(), IssueDico::fait);
    ASSERT_TRUE(edition.choisir("chien"));
    ASSERT_EQ(edition.modifier(), IssueDico::fait);
    edition.basculer_marque();
    // The mark on "chien" is refused; the editor stays in modification.
    EXPECT_EQ(edition.valider_modification(), IssueDico::echec);
    EXPECT_EQ(edition.mode(), ModeDico::modification);
    edition.annuler_modification();
    // Moving to another record after cancelling must not write the refused mark.
    ASSERT_TRUE(edition.choisir("chat"));
    ASSERT_TRUE(lever_refus(dossier.filePath(nom_base_dico), QStringLiteral("dico")));
    EXPECT_EQ(mots_dico(dossier.path()), QStringList({"chat", "chien", "souris"}));
    // After the constraint is lifted again, "chien" is still unmarked and "souris" has no mark.
    EXPECT_EQ(colonne(mot_marque), QVariantList({"O", {}, {}}));
}

// ---- the extraction ----

TEST(Extraction, LongueurTapee)
{
    // An empty field gives nullopt; only 1 to 20 is kept, and anything else, a number too large
    // for an int included, gives 0, which empties the field.
    EXPECT_EQ(longueur_tapee(""), std::nullopt);
    EXPECT_EQ(longueur_tapee("5"), 5);
    EXPECT_EQ(longueur_tapee("20"), 20);
    for (const char *a_vider : {"0", "21", "99999999999999"})
        EXPECT_EQ(longueur_tapee(a_vider), 0) << a_vider;
}

TEST(Extraction, Affinage)
{
    // Entries carry a blank on each side, as in the result list; the entries kept come back
    // without them.
    const QStringList entrees{" chat ", " cheval ", " Chien ", " hache ", " ruche ", " sandwich "};
    struct Cas {
        SorteRecherche sorte;
        QString lettres;
        int longueur;
        QStringList gardees;
    };
    // Traced: a prefix is matched with its case, so "ch" skips "Chien". "termine" "ch" keeps only
    // "sandwich", since "hache" and "ruche" end in "e". Length 5 keeps Chien, hache and ruche;
    // chat has 4 letters, cheval 6, sandwich 8.
    const QList<Cas> cas{
        {SorteRecherche::commence, "ch", 0, {"chat", "cheval"}},
        {SorteRecherche::commence, "Ch", 0, {"Chien"}},
        {SorteRecherche::contient, "e", 0, {"cheval", "Chien", "hache", "ruche"}},
        {SorteRecherche::termine, "ch", 0, {"sandwich"}},
        {SorteRecherche::termine, "l", 0, {"cheval"}},
        {SorteRecherche::longueur, {}, 5, {"Chien", "hache", "ruche"}},
    };
    for (const Cas &c : cas)
        EXPECT_EQ(affiner_entrees(entrees, c.sorte, c.lettres, c.longueur), c.gardees) << c.lettres.toStdString();
    // An empty list gives an empty result.
    EXPECT_TRUE(affiner_entrees({}, SorteRecherche::contient, "e").isEmpty());
}

class ExtractionEssai : public ::testing::Test
{
protected:
    QTemporaryDir dossier;
    // The extractor is built in SetUp, after the dictionary file exists.
    std::optional<ExtractionMots> extraction;

    void SetUp() override
    {
        // The words hold characters that SQL patterns treat as special (*, [, %, apostrophe); one
        // theme holds brackets, one an apostrophe. There is a 20-letter word and a record with no
        // word.
        ASSERT_TRUE(creer_dico(dossier.path(),
                   {{"chat", {}, "/animaux//maison/"},
                    {"Cheval", {}, "/animaux//ferme/"},
                    {"CHOU", {}, "/légumes/"},
                    {"sandwich", {}, "/aliments/"},
                    {"aujourd'hui", {}, "/temps/"},
                    {"a*b", {}, "/signes/"},
                    {"a[b", {}, "/l'été/"},
                    {"100%", {}, "/signes/"},
                    {"douze lettres", {}, "/a[b]/"},
                    {"abcdefghijklmnopqrst"},
                    {{}}}));
        extraction.emplace(dossier.path());
    }
    QStringList chercher(SorteRecherche sorte, const QString &lettres, int longueur = 0, bool affiner = false)
    {
        // EXPECT rather than ASSERT lets the helper still return the results, and the extractor's
        // error is printed if the search fails.
        EXPECT_TRUE(extraction->chercher(sorte, lettres, longueur, affiner)) << extraction->erreur().toStdString();
        return extraction->resultats();
    }
};

TEST_F(ExtractionEssai, RecherchesDansLeDictionnaire)
{
    using S = SorteRecherche;
    struct Cas {
        S sorte;
        QString lettres;
        int longueur;
        QStringList resultats;
    };
    // Traced: searches in the file ignore case ("ch" gives chat, Cheval, CHOU) and trim the blanks
    // typed around the letters. "*", "[" and "%" match only themselves, while "?" and "#" match
    // nothing. Length searches return words without the surrounding blanks: 4 gives 100%, chat and
    // CHOU.
    const QList<Cas> cas{
        {S::commence, "ch", 0, {" chat ", " Cheval ", " CHOU "}},
        {S::commence, "  ch ", 0, {" chat ", " Cheval ", " CHOU "}},
        {S::termine, "ch", 0, {" sandwich "}},
        {S::contient, "aujourd'", 0, {" aujourd'hui "}},
        {S::contient, "*", 0, {" a*b "}},
        {S::contient, "[", 0, {" a[b "}},
        {S::contient, "%", 0, {" 100% "}},
        {S::commence, "?", 0, {}},
        {S::commence, "#", 0, {}},
        {S::longueur, {}, 6, {"Cheval"}},
        {S::longueur, {}, 3, {"a*b", "a[b"}},
        {S::longueur, {}, 4, {"100%", "chat", "CHOU"}},
        {S::longueur, {}, 20, {"abcdefghijklmnopqrst"}},
    };
    for (const Cas &c : cas) {
        EXPECT_EQ(chercher(c.sorte, c.lettres, c.longueur), c.resultats) << c.lettres.toStdString();
        // nb_trouves equals the number of results each time.
        EXPECT_EQ(extraction->nb_trouves(), c.resultats.size());
    }
}

TEST_F(ExtractionEssai, AffinerLaListeMontree)
{
    chercher(SorteRecherche::commence, "ch");
    // Exact: "Ch" keeps only what is written so.
    EXPECT_EQ(chercher(SorteRecherche::commence, "Ch", 0, true), QStringList({"Cheval"}));
    EXPECT_EQ(extraction->nb_trouves(), 1);
    // Refining to nothing, then refining the empty list again, still succeeds with no results.
    EXPECT_EQ(chercher(SorteRecherche::contient, "z", 0, true), QStringList());
    EXPECT_EQ(chercher(SorteRecherche::contient, "z", 0, true), QStringList());
    EXPECT_EQ(extraction->nb_trouves(), 0);

    // Empty letters or length: nothing happens.
    chercher(SorteRecherche::contient, "a");
    const QStringList avant = extraction->resultats();
    // Blank letters or a length of 0 leave the results unchanged, and the call still reports
    // success.
    EXPECT_EQ(chercher(SorteRecherche::contient, "   "), avant);
    EXPECT_EQ(chercher(SorteRecherche::longueur, {}, 0), avant);
}

TEST_F(ExtractionEssai, Themes)
{
    chercher(SorteRecherche::commence, "ch");
    // A theme is matched as one segment between slashes: "/animaux/" is found inside
    // "/animaux//maison/".
    ASSERT_TRUE(extraction->chercher_theme("/animaux/"));
    EXPECT_EQ(extraction->resultats(), QStringList({" chat ", " Cheval "}));
    ASSERT_TRUE(extraction->chercher_theme("/ferme/"));
    EXPECT_EQ(extraction->resultats(), QStringList({" Cheval "}));
    // "a[b" was not among the "ch" results, so the theme search reads the whole dictionary; the
    // apostrophe and the brackets are matched as written.
    ASSERT_TRUE(extraction->chercher_theme("/l'été/"));
    EXPECT_EQ(extraction->resultats(), QStringList({" a[b "}));
    ASSERT_TRUE(extraction->chercher_theme("/a[b]/"));
    EXPECT_EQ(extraction->resultats(), QStringList({" douze lettres "}));
    EXPECT_EQ(extraction->nb_trouves(), 1);
}

TEST_F(ExtractionEssai, MotsAjoutesEntreDeuxRecherches)
{
    chercher(SorteRecherche::commence, "ch");
    // A separate editor adds "chèvre" between two searches.
    EditionDico edition;
    ASSERT_TRUE(edition.ouvrir(dossier.path()));
    edition.nouveau();
    MotDico f;
    f.mot = "chèvre";
    edition.saisir(f);
    ASSERT_EQ(edition.valider_ajout(), IssueDico::fait);
    // The second search finds the new word, sorted with è next to e, so each search reads the file
    // again.
    EXPECT_EQ(chercher(SorteRecherche::commence, "ch"), QStringList({" chat ", " Cheval ", " chèvre ", " CHOU "}));
}
