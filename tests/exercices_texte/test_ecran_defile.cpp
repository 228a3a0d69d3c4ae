/*
 * Tests the defile dictation screen in a class folder that holds a four-word dictionary. ouvrir
 * shows the screen maximized and active before demarrer, so that focus can be checked. repondre
 * types into a row's answer box and presses Enter, which judges the row. Each row has an answer
 * box Text1_, an article box Text2_ and a picture icone_. A finished series records a mark in slot
 * 7 and rewrites the pupil's known-words file; the ListesDefile cases load, edit and save the
 * group's or the pupil's word list in place of the dictionary.
 */
#include "controles_essai.h"
#include "mot_de_passe_essai.h"
#include "fichier_essai.h"
#include "classe_essai.h"
#include "parole_enregistree.h"
#include "repondeur.h"
#include "dico_essai.h"
#include "dossier_protege.h"
#include "exercices_texte/defile.h"
#include "exercices_texte/edit_zone.h"
#include "exercices_texte/liste_mots.h"
#include "motdepasse/code_maitre.h"
#include "ui/bouton_image.h"
#include "ui/mesures.h"
#include "ui/messages.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <sqlite3.h>

namespace {

// Encodes a 32 × 32 picture as PNG bytes in memory; that size is the one each row's icon is
// expected to show.
QByteArray image_png(QColor couleur)
{
    QImage image(32, 32, QImage::Format_RGB32);
    image.fill(couleur);
    QByteArray octets;
    QBuffer tampon(&octets);
    tampon.open(QIODevice::WriteOnly);
    image.save(&tampon, "PNG");
    return octets;
}

// A dictionary of three words with a picture and a frequency, and one without picture.
void creer_dico(const QString &dossier)
{
    const QByteArray image = image_png(Qt::red);
    // vélo has no picture, so only chat, souris and arbre can make rows.
    ASSERT_TRUE(creer_dico(dossier, {{"chat", "le", {}, 1, {}, image},
                                     {"vélo", "le", {}, 1},
                                     {"souris", "la", {}, 1, {}, image},
                                     {"arbre", "l'", {}, 1, {}, image}}));
}

void poser(const QString &chemin, const QByteArray &octets)
{
    // Parent folders are made first, so files under "eleves" can be placed before a screen opens.
    QDir().mkpath(QFileInfo(chemin).path());
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

QColor couleur_texte(QLineEdit *boite)
{
    // The expected colours, red for a shown first letter or a corrected answer and black
    // otherwise, are read from the Text role of the box's palette.
    return boite->palette().color(QPalette::Text);
}

struct EcranDefile : ::testing::Test {
    classe_essai classe{QStringLiteral("CP"), {QStringLiteral("Léa")}};
    repondeur boites;
    parole_enregistree parole;
    // The pupil's known-words file, named after the group and the pupil.
    QString fichier_connus() const { return classe.dossier.filePath(QStringLiteral("eleves/CP_Léa.dat")); }

    // Runs after the members are built, so the class folder exists when the dictionary is written.
    void SetUp() override { creer_dico(classe.dossier.path()); }

    std::unique_ptr<defile> ouvrir()
    {
        auto ecran = std::make_unique<defile>(classe.etat);
        ecran->afficher_maximise();
        ecran->activateWindow();
        // The focus checks need an active window, since only the active window's widgets report
        // focus.
        EXPECT_TRUE(QTest::qWaitForWindowActive(ecran.get()));
        ecran->demarrer();
        return ecran;
    }

    // Types the answer in row i's box and presses Enter.
    static void repondre(defile &ecran, int i, const QString &reponse)
    {
        QTest::keyClicks(controle<QLineEdit>(&ecran, "Text1_", i), reponse);
        // Enter judges the row; during a series it then moves the focus to the next row.
        QTest::keyClick(controle<QLineEdit>(&ecran, "Text1_", i), Qt::Key_Return);
    }
};

} // namespace

TEST_F(EcranDefile, OuvertureEtRangees)
{
    auto ecran = ouvrir();
    // The words with a picture, in table order (three: no draw).
    EXPECT_EQ(ecran->liste_images(), (QStringList{"chat", "souris", "arbre"}));
    ASSERT_EQ(ecran->partie().nb_lignes(), 3);
    const char *articles[] = {"le", "la", "l'"};
    // Six rows exist; with three words only the first three are shown.
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(controle<QLineEdit>(ecran.get(), "Text1_", i)->isVisible(), i < 3) << i;
        EXPECT_EQ(controle<QLabel>(ecran.get(), "icone_", i)->isVisible(), i < 3) << i;
        if (i < 3) {
            EXPECT_EQ(controle<QLineEdit>(ecran.get(), "Text2_", i)->text(), QString::fromUtf8(articles[i]));
            // Rows lie 600 apart starting from 2145, so row 2 is at px(3345).
            EXPECT_EQ(controle<QLineEdit>(ecran.get(), "Text1_", i)->y(), px(2145 + 600 * i));
            EXPECT_EQ(controle<QLabel>(ecran.get(), "icone_", i)->size(), QSize(32, 32));
        }
    }
    EXPECT_TRUE(controle<QLineEdit>(ecran.get(), "Text1_", 0)->hasFocus());
    // The dice appears only once every row of the series is answered.
    EXPECT_FALSE(controle<bouton_image>(ecran.get(), "de")->isVisible());
    // A group and a pupil are chosen: their choices are offered, the source is not named yet.
    EXPECT_TRUE(controle<QRadioButton>(ecran.get(), "Option2")->isVisible());
    EXPECT_TRUE(controle<QRadioButton>(ecran.get(), "Option3")->isVisible());
    EXPECT_TRUE(controle<bouton_image>(ecran.get(), "Image9")->isVisible());
    EXPECT_TRUE(controle<QRadioButton>(ecran.get(), "Option1")->isChecked());
    EXPECT_EQ(controle<QLabel>(ecran.get(), "Label6")->text(), QString());
    EXPECT_EQ(controle<QLabel>(ecran.get(), "nom_eleve")->text(), QStringLiteral("Léa"));
    EXPECT_TRUE(boites.messages.isEmpty());
}

TEST_F(EcranDefile, Frappe)
{
    auto ecran = ouvrir();
    QLineEdit *boite = controle<QLineEdit>(ecran.get(), "Text1_", 0);
    // A first key C for chat: dropped, a red c shown.
    QTest::keyClick(boite, 'C');
    EXPECT_EQ(boite->text(), QStringLiteral("c"));
    EXPECT_EQ(couleur_texte(boite), QColor(255, 0, 0));
    EXPECT_EQ(boite->cursorPosition(), 1);
    // The next key is typed in black.
    QTest::keyClick(boite, Qt::Key_H);
    EXPECT_EQ(boite->text(), QStringLiteral("ch"));
    EXPECT_EQ(couleur_texte(boite), QColor(Qt::black));

    // Enter and Backspace in an empty box show the red first letter.
    QLineEdit *deux = controle<QLineEdit>(ecran.get(), "Text1_", 1);
    // Enter in an empty box gives the same red first letter as a wrong first key.
    QTest::keyClick(deux, Qt::Key_Return);
    EXPECT_EQ(deux->text(), QStringLiteral("s"));
    EXPECT_EQ(couleur_texte(deux), QColor(255, 0, 0));
    deux->clear();
    QTest::keyClick(deux, Qt::Key_Backspace);
    EXPECT_EQ(deux->text(), QStringLiteral("s"));

    // A first key s is taken as typed.
    QLineEdit *trois = controle<QLineEdit>(ecran.get(), "Text1_", 2);
    QTest::keyClicks(trois, QStringLiteral("ar"));
    EXPECT_EQ(trois->text(), QStringLiteral("ar"));

    // In an answered row keys change neither the text nor its colour.
    boite->setText(QStringLiteral("chien"));
    QTest::keyClick(boite, Qt::Key_Return);
    EXPECT_EQ(boite->text(), QStringLiteral("chat"));
    for (Qt::Key k : {Qt::Key_X, Qt::Key_Backspace, Qt::Key_Return, Qt::Key_Delete}) {
        QTest::keyClick(boite, k);
        EXPECT_EQ(boite->text(), QStringLiteral("chat"));
        EXPECT_EQ(couleur_texte(boite), QColor(255, 0, 0));
    }
}

TEST_F(EcranDefile, SerieEtFichier)
{
    // CR LF lines ending with a blank line; the blank line is not read as an entry.
    poser(fichier_connus(), "le chat\r\nzoo\r\n\r\n");
    auto ecran = ouvrir();
    EXPECT_EQ(ecran->mots_connus().entrees(), (QStringList{"le chat", "zoo"}));

    // Wrong, right, right: 0, 1, 2; Enter moves to the next row.
    repondre(*ecran, 0, QStringLiteral("Chien"));
    EXPECT_EQ(controle<QLineEdit>(ecran.get(), "Text1_", 0)->text(), QStringLiteral("chat"));
    EXPECT_EQ(couleur_texte(controle<QLineEdit>(ecran.get(), "Text1_", 0)), QColor(255, 0, 0));
    EXPECT_EQ(controle<QLabel>(ecran.get(), "score_defile")->text(), QStringLiteral("0"));
    EXPECT_TRUE(controle<QLineEdit>(ecran.get(), "Text1_", 1)->hasFocus());
    repondre(*ecran, 1, QStringLiteral("Souris"));
    EXPECT_EQ(controle<QLineEdit>(ecran.get(), "Text1_", 1)->text(), QStringLiteral("souris"));
    EXPECT_EQ(couleur_texte(controle<QLineEdit>(ecran.get(), "Text1_", 1)), QColor(Qt::black));
    EXPECT_FALSE(controle<bouton_image>(ecran.get(), "de")->isVisible());
    repondre(*ecran, 2, QStringLiteral("arbre"));
    EXPECT_EQ(controle<QLabel>(ecran.get(), "score_defile")->text(), QStringLiteral("2"));
    EXPECT_TRUE(controle<bouton_image>(ecran.get(), "de")->isVisible());
    // Two right answers out of three give 6, while three right answers give 10.
    EXPECT_EQ(ecran->partie().note(), 6);

    // The exit records the mark and rewrites the file.
    controle<bouton_image>(ecran.get(), "Image6")->clique();
    // Slot 7 gets one series worth 6.
    EXPECT_EQ(classe.lire(QStringLiteral("Léa"), 7), (CaseExercice{6, 1}));
    // The missed chat leaves the file and the two words found join it with their articles. zoo
    // stays. Lines end with CR LF and the file closes with a blank line.
    EXPECT_EQ(contenu_fichier(fichier_connus()), QByteArray("l' arbre\r\nla souris\r\nzoo\r\n\r\n"));
    EXPECT_TRUE(boites.messages.isEmpty());
}

TEST_F(EcranDefile, SortieSansSerieFinie)
{
    poser(fichier_connus(), "le chat\r\n");
    {
        // Mid-series: nothing recorded, the file unchanged.
        auto ecran = ouvrir();
        repondre(*ecran, 0, QStringLiteral("chien"));
        repondre(*ecran, 1, QStringLiteral("souris"));
        controle<bouton_image>(ecran.get(), "Image6")->clique();
    }
    // Leaving in the middle of a series records no mark and leaves the file as it was.
    EXPECT_EQ(classe.lire(QStringLiteral("Léa"), 7), (CaseExercice{0, 0}));
    EXPECT_EQ(contenu_fichier(fichier_connus()), QByteArray("le chat\r\n"));

    // No pupil: a finished series writes nothing either.
    classe.etat.eleve_courant = QStringLiteral("?");
    auto ecran = ouvrir();
    EXPECT_FALSE(controle<QRadioButton>(ecran.get(), "Option3")->isVisible());
    for (int i = 0; i < 3; ++i)
        repondre(*ecran, i, QStringLiteral("x"));
    EXPECT_TRUE(controle<bouton_image>(ecran.get(), "de")->isVisible());
    controle<bouton_image>(ecran.get(), "Image6")->clique();
    EXPECT_EQ(contenu_fichier(fichier_connus()), QByteArray("le chat\r\n"));
    EXPECT_EQ(classe.lire(QStringLiteral("Léa"), 7), (CaseExercice{0, 0}));
}

TEST_F(EcranDefile, QuitterUneCaseLaJuge)
{
    auto ecran = ouvrir();
    QLineEdit *boite = controle<QLineEdit>(ecran.get(), "Text1_", 0);
    QTest::keyClick(boite, Qt::Key_X);
    // A wrong first key gives the red first letter here too, as C did.
    ASSERT_EQ(boite->text(), QStringLiteral("c"));

    // A message box takes the focus away: the row is not judged.
    message_ok(ecran.get(), QStringLiteral("une question"));
    EXPECT_FALSE(ecran->partie().repondue(0));
    EXPECT_EQ(boite->text(), QStringLiteral("c"));
    // Coming back to the screen does not judge it either.
    ecran->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ecran.get()));
    EXPECT_FALSE(ecran->partie().repondue(0));

    // A move to another control of the screen judges it.
    controle<QLineEdit>(ecran.get(), "Text1_", 2)->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(ecran->partie().repondue(0));
    EXPECT_EQ(boite->text(), QStringLiteral("chat"));
    EXPECT_EQ(ecran->partie().nb_repondues(), 1);
}

TEST_F(EcranDefile, LeDeEnregistreEtRallumeLesVoyants)
{
    // A prior series worth 4, so the lights start at 4 and the average after the dice can be
    // checked.
    classe.fixer(QStringLiteral("Léa"), 7, {4, 1});
    auto ecran = ouvrir();
    EXPECT_EQ(ecran->voyants_verts(), 4);
    repondre(*ecran, 0, QStringLiteral("chat"));
    repondre(*ecran, 1, QStringLiteral("souris"));
    repondre(*ecran, 2, QStringLiteral("arbre"));
    controle<bouton_image>(ecran.get(), "de")->clique();
    // (4 + 10) ÷ 2: the lights follow the recording at once.
    EXPECT_EQ(ecran->voyants_verts(), 7);
    EXPECT_FALSE(controle<bouton_image>(ecran.get(), "de")->isVisible());
    // The dice starts a new series: no row is answered, and the first box is empty and has the
    // focus.
    EXPECT_EQ(ecran->partie().nb_repondues(), 0);
    EXPECT_EQ(controle<QLineEdit>(ecran.get(), "Text1_", 0)->text(), QString());
    EXPECT_TRUE(controle<QLineEdit>(ecran.get(), "Text1_", 0)->hasFocus());
    ecran->close();
    // Only the dice's series is stored, 4 + 10 over two series; the new, unfinished one adds
    // nothing at closing.
    EXPECT_EQ(classe.lire(QStringLiteral("Léa"), 7), (CaseExercice{14, 2}));
}

TEST_F(EcranDefile, EcritureRatee)
{
    // A file stands where the folder "eleves" should be.
    poser(classe.dossier.filePath(QStringLiteral("eleves")), "pas un dossier");
    auto ecran = ouvrir();
    for (int i = 0; i < 3; ++i)
        repondre(*ecran, i, QStringLiteral("x"));
    controle<bouton_image>(ecran.get(), "Image6")->clique();
    EXPECT_EQ(boites.messages, QStringList{"Erreur=Le fichier « CP_Léa.dat » n'a pas pu être enregistré (le dossier est "
                                          "introuvable) : l'ancien est resté tel quel."});
    // The blocking file is left untouched.
    EXPECT_EQ(contenu_fichier(classe.dossier.filePath(QStringLiteral("eleves"))), QByteArray("pas un dossier"));
    // The mark is recorded all the same.
    EXPECT_EQ(classe.lire(QStringLiteral("Léa"), 7), (CaseExercice{0, 1}));
}

TEST_F(EcranDefile, LectureRateeNeReecritPas)
{
    // A folder at the known-words path makes the read fail when the screen opens.
    ASSERT_TRUE(QDir().mkpath(fichier_connus()));
    auto ecran = ouvrir();
    EXPECT_EQ(boites.messages, QStringList{"Erreur=c'est un dossier"});
    for (int i = 0; i < 3; ++i)
        repondre(*ecran, i, QStringLiteral("chat"));
    controle<bouton_image>(ecran.get(), "Image6")->clique();
    // No second message: the file that could not be read is not rewritten, and the folder stays.
    EXPECT_EQ(boites.messages.size(), 1);
    EXPECT_TRUE(QFileInfo(fichier_connus()).isDir());
}

TEST_F(EcranDefile, SansDictionnaire)
{
    // Without the dictionary there is no row, no dice and no mark at exit.
    QDir(classe.dossier.path()).remove(nom_base_dico);
    auto ecran = ouvrir();
    EXPECT_EQ(boites.messages, QStringList{"Le fichier <DICO.MDB> n'est pas disponible, ou est vide!"});
    EXPECT_EQ(ecran->partie().nb_lignes(), 0);
    for (int i = 0; i < taille_serie(ecran.get(), "Text1_"); ++i)
        EXPECT_FALSE(controle(ecran.get(), "Text1_", i)->isVisible());
    EXPECT_FALSE(controle<bouton_image>(ecran.get(), "de")->isVisible());
    controle<bouton_image>(ecran.get(), "Image6")->clique();
    EXPECT_EQ(classe.lire(QStringLiteral("Léa"), 7), (CaseExercice{0, 0}));
    EXPECT_EQ(contenu_fichier(fichier_connus()), QByteArray("<absent>"));
}

TEST_F(EcranDefile, ParoleDesMots)
{
    // The default rate is passed along with each word spoken.
    classe.etat.vitesse_defaut = 80;
    auto ecran = ouvrir();
    // The first row says its article and word once the rate is set.
    ASSERT_FALSE(parole.dits.isEmpty());
    // Article and word are said with two spaces between them.
    EXPECT_EQ(parole.dits.last(), (parole_enregistree::Dit{"le  chat", 80}));
    repondre(*ecran, 0, QStringLiteral("chat"));
    EXPECT_EQ(parole.textes().last(), QStringLiteral("la  souris"));
    // Back to an answered row: nothing said; its picture says the word shown.
    parole.dits.clear();
    controle<QLineEdit>(ecran.get(), "Text1_", 0)->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(parole.dits.isEmpty());
    // Clicking a row's picture says its word alone, without the article.
    QTest::mouseClick(controle<QLabel>(ecran.get(), "icone_", 0), Qt::LeftButton);
    EXPECT_EQ(parole.textes(), QStringList{"chat"});
    // Neither the dice nor the exit stops what is being said.
    repondre(*ecran, 1, QStringLiteral("souris"));
    repondre(*ecran, 2, QStringLiteral("arbre"));
    controle<bouton_image>(ecran.get(), "de")->clique();
    EXPECT_EQ(parole.textes().last(), QStringLiteral("le  chat"));
    controle<bouton_image>(ecran.get(), "Image6")->clique();
    // No stop was asked of the speech at any point.
    EXPECT_EQ(parole.arrets, 0);
}

namespace {

// Seven CR LF lines with accented letters as single bytes, the way saved lists are written.
const QByteArray sept_mots = "le chat\r\nla souris\r\nle loup\r\nla vache\r\nle coq\r\nl' \xE2ne\r\nla ch\xE8vre\r\n";

struct ListesDefile : EcranDefile {
    // An empty name gives the eleves folder itself.
    QString fichier(const char *nom) const { return classe.dossier.filePath(QStringLiteral("eleves/") + QString::fromUtf8(nom)); }

    static QStringList articles(defile &ecran)
    {
        QStringList a;
        for (int i = 0; i < ecran.partie().nb_lignes(); ++i)
            a << controle<QLineEdit>(&ecran, "Text2_", i)->text();
        return a;
    }
    // Every row answered right (accented words put in the box, then Enter).
    static void repondre_tout(defile &ecran)
    {
        for (int i = 0; i < ecran.partie().nb_lignes(); ++i) {
            // The expected text is set directly rather than typed, so accented letters need no key
            // events.
            controle<QLineEdit>(&ecran, "Text1_", i)->setText(ecran.partie().ligne(i).attendu);
            QTest::keyClick(controle<QLineEdit>(&ecran, "Text1_", i), Qt::Key_Return);
        }
    }
};

} // namespace

TEST_F(ListesDefile, ChoixDUneListe)
{
    // The refusal wording, with the file name of the chosen source.
    const QString indisponible = QStringLiteral("Le fichier <%1> n'est pas disponible, ou est vide!");
    // Option2 loads the group's list, CP.txt, and Option3 the pupil's, Léa_CP.txt. Each of these
    // is refused: a missing folder or file, a file with no line, blank lines only, and forty blank
    // lines before a word.
    const struct {
        const char *nom;
        bool eleve;
        std::function<void(ListesDefile &)> preparer;
        QString message;   // empty: the list is loaded
    } cas[] = {
        {"dossier absent", false, [](ListesDefile &) {}, indisponible.arg("CP.txt")},
        {"fichier absent", true, [](ListesDefile &t) { QDir().mkpath(t.fichier("")); }, indisponible.arg("Léa_CP.txt")},
        {"aucune ligne", false, [](ListesDefile &t) { poser(t.fichier("CP.txt"), ""); }, indisponible.arg("CP.txt")},
        {"quarante lignes vides", false,
         [](ListesDefile &t) { poser(t.fichier("CP.txt"), QByteArray("\r\n").repeated(40) + "le chat\r\n"); },
         indisponible.arg("CP.txt")},
        {"blancs seuls", true, [](ListesDefile &t) { poser(t.fichier("Léa_CP.txt"), "   \r\n \r\n"); },
         indisponible.arg("Léa_CP.txt")},
        {"bonne liste", false,
         [](ListesDefile &t) { poser(t.fichier("CP.txt"), "\r\nle chat\r\n\r\nformidable\r\nl' armoire\r\n"); }, {}},
        {"liste de l'élève", true, [](ListesDefile &t) { poser(t.fichier("Léa_CP.txt"), "la souris\nle loup\n"); }, {}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        // Each case starts without the eleves folder, so no file from an earlier case is read.
        QDir(classe.dossier.filePath(QStringLiteral("eleves"))).removeRecursively();
        c.preparer(*this);
        boites.messages.clear();
        boites.icones_messages.clear();
        boites.titres_messages.clear();
        auto ecran = ouvrir();
        // Cleared so the last text said is the first row of the loaded list.
        parole.dits.clear();
        (c.eleve ? controle<QRadioButton>(ecran.get(), "Option3") : controle<QRadioButton>(ecran.get(), "Option2"))->click();
        if (!c.message.isEmpty()) {
            EXPECT_EQ(boites.messages, QStringList{c.message});
            EXPECT_EQ(boites.titres_messages, QStringList{"!"});
            EXPECT_EQ(boites.icones_messages, QList<QMessageBox::Icon>{QMessageBox::Warning});
            // On a refusal the dictionary source stays chosen and its series goes on.
            EXPECT_TRUE(controle<QRadioButton>(ecran.get(), "Option1")->isChecked());
            EXPECT_FALSE(ecran->mode_liste());
            EXPECT_TRUE(controle<QFrame>(ecran.get(), "Frame1")->isVisible());
            // The dictionary series goes on.
            EXPECT_EQ(ecran->partie().ligne(0).attendu, QStringLiteral("chat"));
            EXPECT_EQ(controle<QLabel>(ecran.get(), "Label6")->text(), QString());
            continue;
        }
        EXPECT_TRUE(boites.messages.isEmpty());
        EXPECT_TRUE(ecran->mode_liste());
        EXPECT_FALSE(controle<QFrame>(ecran.get(), "Frame1")->isVisible());
        EXPECT_FALSE(controle<QLabel>(ecran.get(), "Label5")->isVisible());
        // The label names the file that was loaded.
        const QString nom = c.eleve ? QStringLiteral("Léa_CP.txt") : QStringLiteral("CP.txt");
        EXPECT_EQ(controle<QLabel>(ecran.get(), "Label6")->text(), QStringLiteral("Mots du fichier: ") + nom);
        if (c.eleve) {
            EXPECT_EQ(articles(*ecran), (QStringList{"la", "le"}));
        } else {
            // Blank lines are skipped, and formidable, written without an article, gets a blank
            // article box.
            EXPECT_EQ(articles(*ecran), (QStringList{"le", " ", "l'"}));
            EXPECT_EQ(ecran->partie().ligne(1).attendu, QStringLiteral("formidable"));
        }
        // List rows show no pictures.
        for (int i = 0; i < taille_serie(ecran.get(), "icone_"); ++i)
            EXPECT_FALSE(controle(ecran.get(), "icone_", i)->isVisible());
        EXPECT_TRUE(controle<QLineEdit>(ecran.get(), "Text1_", 0)->hasFocus());
        ASSERT_FALSE(parole.textes().isEmpty());
        EXPECT_EQ(parole.textes().last(), c.eleve ? QStringLiteral("la  souris") : QStringLiteral("le  chat"));
    }
}

TEST_F(ListesDefile, EditeurOuvertEtFerme)
{
    poser(fichier("CP.txt"), "le chat\r\nla souris\r\n");
    auto ecran = ouvrir();
    edit_zone *editeur = controle<edit_zone>(ecran.get(), "edit_zone");
    EXPECT_FALSE(editeur->isVisible());

    // The left button loads; any other opens the editor on the file as it is.
    cliquer_coin(ecran.get(), "Image9", Qt::RightButton);
    EXPECT_TRUE(editeur->isVisible());
    EXPECT_FALSE(controle<QFrame>(ecran.get(), "Frame1")->isVisible());
    EXPECT_EQ(controle<QLabel>(editeur, "Label1")->text(), QStringLiteral("Voici les mots qui sont actuellement dans le fichier: CP.txt"));
    EXPECT_EQ(controle<QPlainTextEdit>(editeur, "edit_liste")->toPlainText(), QStringLiteral("le chat\nla souris\n"));
    EXPECT_FALSE(ecran->mode_liste());

    // Nothing loads while the editor is open.
    controle<QRadioButton>(ecran.get(), "Option2")->click();
    EXPECT_FALSE(ecran->mode_liste());
    EXPECT_TRUE(boites.messages.isEmpty());

    // Clear, then leave: nothing written, the choice shown again.
    controle<QPushButton>(editeur, "Command5")->click();
    EXPECT_EQ(controle<QPlainTextEdit>(editeur, "edit_liste")->toPlainText(), QString());
    controle<bouton_image>(editeur, "Image7")->clique();
    EXPECT_FALSE(editeur->isVisible());
    EXPECT_TRUE(controle<QFrame>(ecran.get(), "Frame1")->isVisible());
    EXPECT_EQ(contenu_fichier(fichier("CP.txt")), QByteArray("le chat\r\nla souris\r\n"));

    // A missing file: the pupil's wording, then an empty editor to type into.
    QTest::mousePress(controle<bouton_image>(ecran.get(), "Image8"), Qt::MiddleButton, {}, QPoint(4, 4));
    QTest::mouseRelease(controle<bouton_image>(ecran.get(), "Image8"), Qt::MiddleButton, {}, QPoint(4, 4));
    EXPECT_EQ(boites.messages, QStringList{"Le fichier,Léa_CP.txt, est vide"});
    EXPECT_EQ(boites.titres_messages, QStringList{"!"});
    EXPECT_TRUE(editeur->isVisible());
    EXPECT_EQ(controle<QPlainTextEdit>(editeur, "edit_liste")->toPlainText(), QString());
    controle<bouton_image>(editeur, "Image7")->clique();
    QFile::remove(fichier("CP.txt"));
    // The group's missing file gets a warning worded differently.
    cliquer_coin(ecran.get(), "Image9", Qt::RightButton);
    EXPECT_EQ(boites.messages.last(), QStringLiteral("Le fichier CP.txt, est vide"));
}

TEST_F(ListesDefile, EnregistrerLaListe)
{
    // A password is set, so a save asks for it once the text has passed its checks.
    poser_mot_de_passe(classe.etat, QStringLiteral("abc"));
    const QString huit = QStringLiteral("le chat\nla souris\nle loup\nla vache\nle coq\nl' âne\nla chèvre\nle porc");
    const QByteArray ancien = "vieux\r\n";
    // Each case saves over an old file. The first two are refused before any password is asked. A
    // wrong password is refused, a letter outside Windows-1252 makes the write fail, and the last
    // case saves.
    const struct {
        const char *nom;
        QString texte;
        const char *mot_de_passe;   // none: not asked
        QString message;            // none: saved
    } cas[] = {
        {"neuf caractères avec CR LF", QStringLiteral("le chat\n"), nullptr, QStringLiteral("La liste est vide!")},
        {"sans la dernière fin de ligne", huit, nullptr,
         QStringLiteral("La liste doit comporter au moins 8 lignes et il faut aller à la ligne après la dernière ligne!")},
        {"mauvais mot de passe", huit + u'\n', "abd", QStringLiteral("Mot de passe incorrect!")},
        {"hors Windows-1252", huit + QStringLiteral("\nle \u0101ne\n"), "abc",
         QStringLiteral("Erreur=Le fichier « CP.txt » n'a pas pu être enregistré (le caractère « \u0101 » ne peut pas "
                        "s'y écrire) : l'ancien est resté tel quel.")},
        {"accepté", huit + u'\n', "abc", {}},
    };
    for (const auto &c : cas) {
        SCOPED_TRACE(c.nom);
        poser(fichier("CP.txt"), ancien);
        boites.messages.clear();
        boites.titres_fenetres.clear();
        if (c.mot_de_passe)
            boites.actions.push_back(repondeur::mot_de_passe(QString::fromUtf8(c.mot_de_passe)));
        auto ecran = ouvrir();
        cliquer_coin(ecran.get(), "Image9", Qt::RightButton);
        controle<QPlainTextEdit>(ecran.get(), "edit_liste")->setPlainText(c.texte);
        controle<QPushButton>(ecran.get(), "sauver_liste")->click();
        EXPECT_EQ(boites.titres_fenetres, c.mot_de_passe ? QStringList{"motpasse"} : QStringList());
        // After a save, whether it succeeds or fails, the source choice is shown again.
        EXPECT_TRUE(controle<QFrame>(ecran.get(), "Frame1")->isVisible());
        if (c.message.isEmpty()) {
            EXPECT_TRUE(boites.messages.isEmpty());
            EXPECT_FALSE(controle<edit_zone>(ecran.get(), "edit_zone")->isVisible());
            // Written with CR LF, accented letters as single bytes, and a closing blank line.
            EXPECT_EQ(contenu_fichier(fichier("CP.txt")),
                      QByteArray("le chat\r\nla souris\r\nle loup\r\nla vache\r\nle coq\r\nl' \xE2ne\r\nla ch\xE8vre\r\n"
                                 "le porc\r\n\r\n"));
            // Saving does not change the source: the next choice reads the new file.
            EXPECT_FALSE(ecran->mode_liste());
            controle<QRadioButton>(ecran.get(), "Option2")->click();
            EXPECT_EQ(ecran->liste_perso().size(), 8);
        } else {
            EXPECT_EQ(boites.messages, QStringList{c.message});
            // A refused or failed save leaves the old file and keeps the editor open with its
            // text.
            EXPECT_EQ(contenu_fichier(fichier("CP.txt")), ancien);
            EXPECT_TRUE(controle<edit_zone>(ecran.get(), "edit_zone")->isVisible());
            EXPECT_EQ(controle<QPlainTextEdit>(ecran.get(), "edit_liste")->toPlainText(), c.texte);
        }
    }
}

TEST_F(ListesDefile, EcritureRateeGardeLAncienneListe)
{
    poser_mot_de_passe(classe.etat, QStringLiteral("abc"));
    // Eight lines, each one ended, so the text passes the checks and only the write can fail.
    const QString texte = QStringLiteral("le chat\n").repeated(8);
    // The editor is left open with its text after the message.
    const auto enregistrer = [&](const QString &cause) {
        boites.messages.clear();
        boites.actions.push_back(repondeur::mot_de_passe(QStringLiteral("abc")));
        auto ecran = ouvrir();
        cliquer_coin(ecran.get(), "Image9", Qt::RightButton);
        // Messages from opening the editor on the blocked file are dropped, so only the save's
        // message is compared.
        boites.messages.clear();
        controle<QPlainTextEdit>(ecran.get(), "edit_liste")->setPlainText(texte);
        controle<QPushButton>(ecran.get(), "sauver_liste")->click();
        EXPECT_EQ(boites.messages, QStringList{QStringLiteral("Erreur=Le fichier « CP.txt » n'a pas pu être enregistré "
                                                              "(%1) : l'ancien est resté tel quel.").arg(cause)});
        EXPECT_TRUE(controle<edit_zone>(ecran.get(), "edit_zone")->isVisible());
        EXPECT_EQ(controle<QPlainTextEdit>(ecran.get(), "edit_liste")->toPlainText(), texte);
    };

    // A folder stands where the list should be.
    ASSERT_TRUE(QDir().mkpath(fichier("CP.txt")));
    // The write must not touch what the folder holds.
    poser(fichier("CP.txt/garde"), "x");
    enregistrer(QStringLiteral("c'est un dossier"));
    EXPECT_EQ(contenu_fichier(fichier("CP.txt/garde")), QByteArray("x"));
    QDir(fichier("CP.txt")).removeRecursively();

    // A folder nothing can be written into, as a read-only share.
    poser(fichier("CP.txt"), "vieux\r\n");
    // Makes the eleves folder refuse writes where the file system allows it; actif tells whether
    // that worked.
    dossier_protege protege(classe.dossier.filePath(QStringLiteral("eleves")));
    if (!protege.actif())
        GTEST_SKIP() << "this file system cannot refuse a write here";
    enregistrer(QStringLiteral("l'accès est refusé"));
    EXPECT_EQ(contenu_fichier(fichier("CP.txt")), QByteArray("vieux\r\n"));
}

TEST_F(ListesDefile, SeriesEnregistrees)
{
    // A prior series worth 4, so the averages below can be traced.
    classe.fixer(QStringLiteral("Léa"), 7, {4, 1});
    poser(fichier("CP.txt"), sept_mots);
    {
        // An unfinished dictionary series is not recorded at the switch.
        auto ecran = ouvrir();
        repondre(*ecran, 0, QStringLiteral("chat"));
        // Switching sources drops the unfinished series, so the lights stay at 4.
        controle<QRadioButton>(ecran.get(), "Option2")->click();
        EXPECT_EQ(ecran->voyants_verts(), 4);
        controle<bouton_image>(ecran.get(), "Image6")->clique();
    }
    // Leaving after the switch adds nothing either.
    EXPECT_EQ(classe.lire(QStringLiteral("Léa"), 7), (CaseExercice{4, 1}));

    auto ecran = ouvrir();
    // A finished dictionary series (6 of 10 after one wrong answer), then the group's list.
    repondre(*ecran, 0, QStringLiteral("chien"));
    repondre(*ecran, 1, QStringLiteral("souris"));
    repondre(*ecran, 2, QStringLiteral("arbre"));
    controle<QRadioButton>(ecran.get(), "Option2")->click();
    EXPECT_EQ(ecran->voyants_verts(), 5);   // (4 + 6) ÷ 2
    // Six rows are drawn from the seven-word list; each row's article and word must be one of its
    // lines.
    ASSERT_EQ(ecran->partie().nb_lignes(), 6);
    EXPECT_EQ(ecran->partie().nb_repondues(), 0);
    const QStringList liste = ecran->liste_perso();
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(liste.contains(controle<QLineEdit>(ecran.get(), "Text2_", i)->text() + u' ' + ecran->partie().ligne(i).attendu)) << i;

    // Each dice of the list records first, once; the focus goes to row 0, which says its word.
    repondre_tout(*ecran);
    EXPECT_TRUE(controle<bouton_image>(ecran.get(), "de")->isVisible());
    // Speech is cleared so the text said after the dice is row 0's.
    parole.dits.clear();
    controle<bouton_image>(ecran.get(), "de")->clique();
    EXPECT_FALSE(controle<bouton_image>(ecran.get(), "de")->isVisible());
    EXPECT_EQ(ecran->voyants_verts(), 6);   // (4 + 6 + 10) ÷ 3
    EXPECT_TRUE(controle<QLineEdit>(ecran.get(), "Text1_", 0)->hasFocus());
    ASSERT_FALSE(parole.textes().isEmpty());
    EXPECT_EQ(parole.textes().last(), controle<QLineEdit>(ecran.get(), "Text2_", 0)->text() + QStringLiteral("  ") + ecran->partie().ligne(0).attendu);
    EXPECT_EQ(controle<QLabel>(ecran.get(), "Label6")->text(), QStringLiteral("Mots du fichier: CP.txt"));
    controle<bouton_image>(ecran.get(), "Image6")->clique();
    // Three series are stored, 4 + 6 + 10; the exit adds no fourth.
    EXPECT_EQ(classe.lire(QStringLiteral("Léa"), 7), (CaseExercice{20, 3}));
}

TEST_F(ListesDefile, AideDesListes)
{
    auto ecran = ouvrir();
    // The help button shows the list help text with no icon.
    controle<QPushButton>(ecran.get(), "Command1")->click();
    EXPECT_EQ(boites.messages, QStringList{texte_aide_listes()});
    EXPECT_EQ(boites.icones_messages, QList<QMessageBox::Icon>{QMessageBox::NoIcon});
}

// A dictionary that is there but holds what the suite never makes is refused,
// and the teacher is told why; one that is absent leaves the dictation silent.
TEST_F(EcranDefile, DictionnaireRefuseDitSaCause)
{
    // The dictionary written by SetUp; left as it is, it gives no refusal.
    const QString chemin = classe.dossier.filePath(QStringLiteral("DICO.MDB"));
    {
        defile ecran(classe.etat);
        EXPECT_TRUE(ecran.refus_dico().isEmpty());
    }
    // Written by another tool, as a file passed on a USB key may be.
    sqlite3 *base = nullptr;
    // Opened without creating, so the file written by SetUp must be there.
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(chemin).constData(), &base, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // A trigger on the dico table is something the suite's own bases never hold.
    const int code = sqlite3_exec(base, "CREATE TRIGGER vider AFTER UPDATE ON dico BEGIN DELETE FROM dico; END;",
                                  nullptr, nullptr, nullptr);
    // Closed before the code is checked, so the connection is released even when the trigger could
    // not be made.
    sqlite3_close(base);
    ASSERT_EQ(code, SQLITE_OK);
    {
        defile ecran(classe.etat);
        // The refusal names the file and the trigger.
        EXPECT_TRUE(ecran.refus_dico().contains(QStringLiteral("« DICO.MDB »"))) << ecran.refus_dico().toStdString();
        EXPECT_TRUE(ecran.refus_dico().contains(QStringLiteral("déclencheur"))) << ecran.refus_dico().toStdString();
    }
    // With the file gone, the screen gives no refusal at all.
    QFile::remove(chemin);
    defile ecran(classe.etat);
    EXPECT_TRUE(ecran.refus_dico().isEmpty());
}
