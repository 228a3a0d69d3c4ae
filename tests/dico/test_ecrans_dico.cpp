// The dictionary editor's windows as the teacher uses them: clicks and typing
// on the real controls, message boxes answered, the file read back.

#include "application_essai.h"
#include "controles_essai.h"
#include "dico_essai.h"
#include "repondeur.h"

#include "dico/form1.h"
#include "dico/resul_ch.h"

#include "appli/etat_appli.h"
#include "base/themes.h"
#include "texte/version.h"
#include "ui/mesures.h"

#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStringListModel>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace champs_dico;

namespace {

// Creates an empty themes base, then writes the given themes through BaseThemes in the given
// order; with an empty list the file exists but holds no theme.
void creer_themes(const QString &dossier, const QStringList &themes)
{
    QVERIFY(creer_base(dossier + u'/' + nom_base_themes, SorteBase::themes));
    QList<Theme> lignes;
    for (const QString &t : themes)
        lignes << Theme{t};
    BaseThemes base;
    QVERIFY(base.ouvrir(dossier));
    QVERIFY(base.ajouter(lignes));
}

// The entry the word list highlights, empty for none.
QString entree_courante(const QListView *liste)
{
    // With nothing highlighted, currentIndex() is invalid and its data() converts to an empty
    // string.
    return liste->currentIndex().data().toString();
}

// Relative luminance of an sRGB colour, from 0 for black to 1 for white: each channel is
// linearised, then weighted 0.2126, 0.7152 and 0.0722.
double luminance(QRgb c)
{
    auto canal = [](int v) {
        const double x = v / 255.0;
        // At or below 0.03928 the channel is scaled linearly; above it a 2.4 power curve applies,
        // so 255 maps to 1 and 0 to 0.
        return x <= 0.03928 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * canal(qRed(c)) + 0.7152 * canal(qGreen(c)) + 0.0722 * canal(qBlue(c));
}

// The contrast of what a control draws inside its border: its most common
// colour (the background) against the colour farthest from it (the text).
double contraste(QWidget *w, int bord)
{
    // The control is rendered as it is drawn on screen and trimmed by `bord` pixels on each side,
    // so the frame counts neither as background nor as text.
    const QImage image = w->grab().toImage().copy(w->rect().adjusted(bord, bord, -bord, -bord));
    QHash<QRgb, int> comptes;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++comptes[image.pixel(x, y) | 0xFF000000];
    // Starting from 0, a key never present, comptes.value returns 0, so the first colour seen
    // takes over and ties keep the earlier one.
    QRgb fond = 0;
    for (auto it = comptes.cbegin(); it != comptes.cend(); ++it)
        if (it.value() > comptes.value(fond))
            fond = it.key();
    // 1 is the ratio of the background against itself, the result when the control is a single
    // colour.
    double meilleur = 1;
    for (auto it = comptes.cbegin(); it != comptes.cend(); ++it) {
        const double a = luminance(fond), b = luminance(it.key());
        // Contrast ratio (lighter + 0.05) / (darker + 0.05): white against black gives 1.05 / 0.05
        // = 21, the highest possible.
        meilleur = std::max(meilleur, (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05));
    }
    return meilleur;
}

} // namespace

// Each test gets a fresh folder, window and repondeur: preparer builds them, cleanup destroys
// them, and etat is reused with its folder reset each time.
class TestEcransDico : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> dossier;
    // Held by pointer so each test builds the window only after its files exist, and cleanup can
    // destroy it before the folder goes.
    std::unique_ptr<dico::Form1> form;
    std::unique_ptr<repondeur> reponses;
    EtatAppli etat;

    QString chemin() const { return dossier->path(); }
    // Reads one column of "DICO.MDB" straight from the folder, independently of the window; the
    // tests compare null values with an invalid QVariant.
    QVariantList colonne(const QString &champ) const { return colonne_dico(chemin(), champ); }

    // A folder with its dictionary and themes (none when `themes` is null),
    // and the window started over it.
    void preparer(const QList<MotDico> &mots, const QStringList *themes, bool avec_dico = true)
    {
        // A new temporary folder on each call; assigning it destroys the previous one, if any.
        dossier = std::make_unique<QTemporaryDir>();
        if (avec_dico)
            QVERIFY(creer_dico(chemin(), mots));
        // A null `themes` leaves THEME.MDB absent, whereas an empty list creates it empty.
        if (themes)
            creer_themes(chemin(), *themes);
        reponses = std::make_unique<repondeur>();
        etat.dossier_appli = chemin() + u'/';
        // The window is only built here; nothing is read until demarrer or montrer_et_demarrer.
        form = std::make_unique<dico::Form1>(etat);
    }
    void demarrer(const QList<MotDico> &mots, const QStringList *themes, bool avec_dico = true)
    {
        preparer(mots, themes, avec_dico);
        form->demarrer();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    }
    // The usual overload: dictionary present and a themes file always created, empty by default.
    void demarrer(const QList<MotDico> &mots, const QStringList &themes = {}) { demarrer(mots, &themes); }

private slots:
    void cleanup()
    {
        // The window goes first, so it no longer uses the repondeur or the folder when they are
        // destroyed.
        form.reset();
        reponses.reset();
        dossier.reset();
    }

    void demarrage()
    {
        // The fourth record has no word: it counts in nbre_enr ("4") but is missing from the list,
        // which sorts "chat" before "Chat" and shows its first entry.
        demarrer({{"Chat", "le"}, {"chat", "un"}, {"aujourd'hui'", "l'"}, {QString()}}, {"/b/", "/a/"});
        QCOMPARE(form->windowTitle(), QStringLiteral("DICO ") + texte_version_programme());
        QCOMPARE(controle<QStringListModel>(form.get(), "modele_List1")->stringList(),
                 QStringList({"aujourd'hui'", "chat", "Chat"}));
        QCOMPARE(controle<QLabel>(form.get(), "nbre_enr")->text(), "4");
        QCOMPARE(controle<QLineEdit>(form.get(), "Text1")->text(), "aujourd'hui'");
        QCOMPARE(controle<QLineEdit>(form.get(), "deter")->text(), "l'");
        cliquer_entree(form.get(), "List1", "chat");
        QCOMPARE(controle<QLineEdit>(form.get(), "deter")->text(), "un");
        cliquer_entree(form.get(), "List1", "Chat");
        QCOMPARE(controle<QLineEdit>(form.get(), "deter")->text(), "le");
        QVERIFY(reponses->messages.isEmpty());
        // The editor's theme list is sorted, though the file holds "/b/" before "/a/".
        QCOMPARE(elements(controle<QListWidget>(form.get(), "List2")), QStringList({"/a/", "/b/"}));
        QVERIFY(!controle<QPushButton>(form.get(), "Command10")->isVisible());  // no "listemot.txt"
        // Browsing mode: the fields show the record but take no typing.
        QVERIFY(!controle<QLineEdit>(form.get(), "deter")->isEnabled() &&
                !controle<QLineEdit>(form.get(), "Text1")->isEnabled() &&
                !controle<QLineEdit>(form.get(), "cat")->isEnabled());
    }

    // As the program starts: the window shows before anything is read, the
    // list and the messages come once it is drawn.
    void montre_puis_remplit()
    {
        preparer({{"chien"}, {"chat"}}, nullptr);
        // montrer_et_demarrer returns with the window shown but the list still empty; QTRY_COMPARE
        // lets the event loop run until the reading is done.
        form->montrer_et_demarrer();
        QVERIFY(form->isVisible());
        QCOMPARE(controle<QStringListModel>(form.get(), "modele_List1")->rowCount(), 0);
        QTRY_COMPARE(controle<QStringListModel>(form.get(), "modele_List1")->stringList(),
                     QStringList({"chat", "chien"}));
        QCOMPARE(controle<QLineEdit>(form.get(), "Text1")->text(), "chat");
        // No THEME.MDB was created, so its message comes after the list fills.
        QTRY_COMPARE(reponses->messages, QStringList({"Le fichier des thèmes THEME.MDB est introuvable ou illisible!"}));
    }

    void dictionnaire_absent()
    {
        demarrer({}, nullptr, false);
        // Both files are reported, in this order, and the missing dictionary is not created by the
        // editor.
        QCOMPARE(reponses->messages,
                 QStringList({"Le dictionnaire DICO.MDB est introuvable ou illisible!",
                              "Le fichier des thèmes THEME.MDB est introuvable ou illisible!"}));
        QVERIFY(!QFile::exists(dossier->filePath(nom_base_dico)));
        QCOMPARE(controle<QStringListModel>(form.get(), "modele_List1")->rowCount(), 0);
        // Command7 stays usable while the buttons that need a record or a file are disabled.
        QVERIFY(controle<QPushButton>(form.get(), "Command7")->isEnabled());
        for (const char *nom : {"Command2", "Command3", "Command5", "Command6", "Command11"})
            QVERIFY(!controle<QPushButton>(form.get(), nom)->isEnabled());
    }

    void themes_absents()
    {
        demarrer({{"chat"}}, nullptr);
        QCOMPARE(reponses->messages, QStringList({"Le fichier des thèmes THEME.MDB est introuvable ou illisible!"}));
        // Without themes the theme list is empty, yet adding a word still writes it.
        QCOMPARE(controle<QListWidget>(form.get(), "List2")->count(), 0);
        cliquer(form.get(), "Command5");
        QTest::keyClicks(controle<QLineEdit>(form.get(), "Text1"), "chien");
        cliquer(form.get(), "Command4");
        QCOMPARE(mots_dico(chemin()), QStringList({"chat", "chien"}));
    }

    // A new word with its article, two themes (one twice), a frequency.
    void ajout_avec_themes()
    {
        demarrer({{"chat"}}, {"/a/", "/b/"});
        cliquer(form.get(), "Command5");
        // Command5 opens new-word mode: theme, folder and file lists shown, the word list locked,
        // Command4 in place of Command5.
        QVERIFY(controle<QListWidget>(form.get(), "List2")->isVisible() &&
                controle<QListWidget>(form.get(), "Dir1")->isVisible() &&
                controle<QListWidget>(form.get(), "File1")->isVisible());
        QVERIFY(!controle<QListView>(form.get(), "List1")->isEnabled() &&
                !controle<QPushButton>(form.get(), "Command5")->isVisible() &&
                controle<QPushButton>(form.get(), "Command4")->isVisible());
        // Clicking the word field hides the theme and folder lists; clicking the theme field
        // brings the theme list back.
        QTest::mouseClick(controle<QLineEdit>(form.get(), "Text1"), Qt::LeftButton);
        QVERIFY(!controle<QListWidget>(form.get(), "List2")->isVisible() &&
                !controle<QListWidget>(form.get(), "Dir1")->isVisible());
        QTest::keyClicks(controle<QLineEdit>(form.get(), "Text1"), "chien");
        QTest::keyClicks(controle<QLineEdit>(form.get(), "deter"), "le");
        QTest::mouseClick(controle<QLineEdit>(form.get(), "theme"), Qt::LeftButton);
        QVERIFY(controle<QListWidget>(form.get(), "List2")->isVisible());
        cliquer_entree(form.get(), "List2", "/a/");
        cliquer_entree(form.get(), "List2", "/a/");
        cliquer_entree(form.get(), "List2", "/b/");
        // Each chosen theme is appended, repeats included: "/a/" twice then "/b/" gives
        // "/a//a//b/".
        QCOMPARE(controle<QLineEdit>(form.get(), "theme")->text(), "/a//a//b/");
        QTest::keyClicks(controle<QLineEdit>(form.get(), "cat"), "12x3456789012");  // digits only, nine at most
        // "12x3456789012" loses its "x", becoming "123456789012", and is cut to its first nine
        // digits, "123456789".
        QCOMPARE(controle<QLineEdit>(form.get(), "cat")->text(), "123456789");
        cliquer(form.get(), "Command4");
        QVERIFY(reponses->messages.isEmpty());
        QVERIFY(controle<QListView>(form.get(), "List1")->isEnabled() &&
                controle<QPushButton>(form.get(), "Command5")->isVisible() &&
                !controle<QListWidget>(form.get(), "List2")->isVisible());
        QCOMPARE(controle<QLineEdit>(form.get(), "Text1")->text(), "chat");  // shown again, as before "nouveau"
        QCOMPARE(controle<QLabel>(form.get(), "nbre_enr")->text(), "2");
        // The new record is the last one in the file, so last() holds it.
        QCOMPARE(colonne(theme).last().toString(), "/a//a//b/");
        QCOMPARE(colonne(categorie).last().toLongLong(), 123456789);
        QCOMPARE(colonne(determinant).last().toString(), "le");

        // Refusals keep the mode and what was typed.
        cliquer(form.get(), "Command5");
        cliquer(form.get(), "Command4");
        QTest::keyClicks(controle<QLineEdit>(form.get(), "Text1"), "chien");
        cliquer(form.get(), "Command4");
        // The empty word and the duplicate are each refused with a message, and the editor stays
        // in new-word mode.
        QCOMPARE(reponses->messages, QStringList({"La zone mot est vide!", "Ce mot est déjà dans le dictionnaire!"}));
        QCOMPARE(controle<QLineEdit>(form.get(), "Text1")->text(), "chien");
        QVERIFY(controle<QPushButton>(form.get(), "Command4")->isVisible());
        cliquer(form.get(), "Command9");
        QCOMPARE(controle<QLineEdit>(form.get(), "Text1")->text(), "chien");  // the last record
    }

    void modification_et_marque()
    {
        // "chien" is given no mark, which the file keeps as null, as the column checks below show.
        demarrer({{"chat", "le", {}, 3, "N"}, {"chien", "le"}}, {"/a/"});
        cliquer_entree(form.get(), "List1", "chat", true);  // a double-click modifies
        // A double-click opens modification mode: Command8 shown, theme and folder lists closed,
        // the categorie field locked and the mark clickable.
        QVERIFY(controle<QPushButton>(form.get(), "Command8")->isVisible() &&
                !controle<QListWidget>(form.get(), "List2")->isVisible() &&
                !controle<QListWidget>(form.get(), "Dir1")->isVisible());
        QVERIFY(!controle<QLineEdit>(form.get(), "cat")->isEnabled() &&
                controle<QLabel>(form.get(), "mot_marque")->isEnabled());
        QTest::mouseClick(controle<QLabel>(form.get(), "mot_marque"), Qt::LeftButton);
        // A click on the mark toggles it from "N" to "O".
        QCOMPARE(controle<QLabel>(form.get(), "mot_marque")->text(), "O");
        controle<QLineEdit>(form.get(), "deter")->clear();
        QTest::keyClicks(controle<QLineEdit>(form.get(), "deter"), "un");
        cliquer(form.get(), "Command1");  // "Annuler modification"
        // Cancelling restores the article and the mark on screen and writes nothing to the file.
        QCOMPARE(controle<QLineEdit>(form.get(), "deter")->text(), "le");
        QCOMPARE(controle<QLabel>(form.get(), "mot_marque")->text(), "N");
        QCOMPARE(colonne(mot_marque), QVariantList({"N", {}}));
        QCOMPARE(colonne(determinant), QVariantList({"le", "le"}));

        cliquer(form.get(), "Command6");
        controle<QLineEdit>(form.get(), "Text1")->clear();
        // An empty word is refused and the editor stays in modification mode.
        cliquer(form.get(), "Command8");
        QCOMPARE(reponses->messages, QStringList({"La zone mot est vide!"}));
        QVERIFY(controle<QPushButton>(form.get(), "Command8")->isVisible());
        QTest::keyClicks(controle<QLineEdit>(form.get(), "Text1"), "Chat");
        QTest::mouseClick(controle<QLabel>(form.get(), "mot_marque"), Qt::LeftButton);
        cliquer(form.get(), "Command8");
        QCOMPARE(controle<QStringListModel>(form.get(), "modele_List1")->stringList(), QStringList({"Chat", "chien"}));
        // The rename and the toggled mark are written to the same record; its categorie 3, not
        // editable here, is kept.
        QCOMPARE(colonne(mot_marque), QVariantList({"O", {}}));
        QCOMPARE(colonne(categorie).first().toLongLong(), 3);
    }

    // A word another program deletes while it is modified: "Valider
    // modification" asks, in one question naming the word and the file,
    // whether to keep what was typed; either answer ends the modification,
    // the list and the view holding words of the file.
    void mot_supprime_ailleurs_pendant_la_modification_data()
    {
        // Each row gives the answer to the question, the word list expected after it and the word
        // then shown.
        QTest::addColumn<bool>("garder");
        QTest::addColumn<QStringList>("liste");
        QTest::addColumn<QString>("montre");
        QTest::newRow("gardé") << true << QStringList({"chaton", "chien"}) << "chaton";
        QTest::newRow("abandonné") << false << QStringList({"chien"}) << "chien";
    }
    void mot_supprime_ailleurs_pendant_la_modification()
    {
        QFETCH(bool, garder);
        QFETCH(QStringList, liste);
        QFETCH(QString, montre);
        demarrer({{"chat", "le", {}, 3, "N"}, {"chien", "le"}}, {"/a/"});
        cliquer_entree(form.get(), "List1", "chat", true);
        controle<QLineEdit>(form.get(), "Text1")->clear();
        QTest::keyClicks(controle<QLineEdit>(form.get(), "Text1"), "chaton");
        {
            // A second handle removes "chat" from the file while the editor is modifying it; the
            // block ends that handle before the editor validates.
            Dictionnaire autre;
            QVERIFY(autre.ouvrir(chemin()));
            QVERIFY(autre.chercher("chat"));
            QVERIFY(autre.supprimer_courant());
        }
        // Yes keeps what was typed, written as "chaton"; No drops it, leaving only "chien".
        reponses->boutons = {garder ? QMessageBox::Yes : QMessageBox::No};
        cliquer(form.get(), "Command8");
        QCOMPARE(reponses->messages.size(), 1);
        const QString question = reponses->messages.first();
        // The single question names both the vanished word and the file.
        QVERIFY2(question.contains("« chat »") && question.contains("« DICO.MDB »"), qPrintable(question));
        QVERIFY(controle<QPushButton>(form.get(), "Command6")->isVisible());
        QVERIFY(!controle<QPushButton>(form.get(), "Command8")->isVisible());
        QCOMPARE(controle<QStringListModel>(form.get(), "modele_List1")->stringList(), liste);
        QCOMPARE(controle<QLineEdit>(form.get(), "Text1")->text(), montre);
        QCOMPARE(controle<QLabel>(form.get(), "nbre_enr")->text(), QString::number(liste.size()));
        // The file is sorted here because only its contents, not its record order, are compared
        // with the list.
        QStringList fichier = mots_dico(chemin());
        fichier.sort();
        QCOMPARE(fichier, liste);
        // "modifier" then shows a word of the file, not empty fields.
        cliquer(form.get(), "Command6");
        QCOMPARE(controle<QLineEdit>(form.get(), "Text1")->text(), montre);
        QCOMPARE(controle<QLineEdit>(form.get(), "deter")->text(), "le");
        // Starting the modification again asks nothing more.
        QCOMPARE(reponses->messages.size(), 1);
    }

    void suppression_au_demarrage()
    {
        demarrer({{"zèbre"}, {"âne"}});
        // Only the first question is answered No; the second click is accepted, since the file
        // then loses a word.
        reponses->boutons = {QMessageBox::No};
        cliquer(form.get(), "Command3");
        QCOMPARE(mots_dico(chemin()).size(), 2);
        cliquer(form.get(), "Command3");
        QCOMPARE(reponses->messages, QStringList({"Supprimer le mot? ", "Supprimer le mot? "}));
        // The word deleted is "âne", the one shown at start as first in the sorted list, not the
        // first record.
        QCOMPARE(mots_dico(chemin()), QStringList({"zèbre"}));
        QCOMPARE(controle<QStringListModel>(form.get(), "modele_List1")->stringList(), QStringList({"zèbre"}));
        QCOMPARE(controle<QLabel>(form.get(), "nbre_enr")->text(), "1");
    }

    // After "suppr" the view shows the first record, and the list highlights it.
    void suppression_accorde_la_liste()
    {
        demarrer({{"chat"}, {"âne"}, {"ours"}, {"zèbre"}, {"pie"}});
        cliquer_entree(form.get(), "List1", "pie");
        QCOMPARE(entree_courante(controle<QListView>(form.get(), "List1")), "pie");
        cliquer(form.get(), "Command3");
        QCOMPARE(controle<QStringListModel>(form.get(), "modele_List1")->stringList(),
                 QStringList({"âne", "chat", "ours", "zèbre"}));
        // The view goes to the first record of the file, "chat", not to the first list entry
        // "âne", and the list highlight follows it.
        QCOMPARE(controle<QLineEdit>(form.get(), "Text1")->text(), "chat");
        QCOMPARE(entree_courante(controle<QListView>(form.get(), "List1")), "chat");
        QTest::keyClick(controle<QListView>(form.get(), "List1"), Qt::Key_Down);
        // Down from "chat" in the list reaches "ours" and shows that record.
        QCOMPARE(controle<QLineEdit>(form.get(), "Text1")->text(), "ours");
        // So after any other move of the view: "annuler" shows the last record.
        cliquer(form.get(), "Command5");
        // Command9 leaves new-word mode and shows the last record, "zèbre", now that "pie" is
        // gone.
        cliquer(form.get(), "Command9");
        QCOMPARE(controle<QLineEdit>(form.get(), "Text1")->text(), "zèbre");
        QCOMPARE(entree_courante(controle<QListView>(form.get(), "List1")), "zèbre");
    }

    // Arrows and typed letters choose a word as a click does.
    void le_clavier_choisit_comme_un_clic()
    {
        demarrer({{"chat", "le"}, {"abeille", "une"}, {"zèbre", "le"}, {"chien", "un"}, {"ours", "l'"}});
        // The first entry of the sorted list is shown, not the first record "chat".
        QCOMPARE(controle<QLineEdit>(form.get(), "Text1")->text(), "abeille");
        cliquer_entree(form.get(), "List1", "chat");
        QCOMPARE(controle<QLineEdit>(form.get(), "deter")->text(), "le");
        QTest::keyClick(controle<QListView>(form.get(), "List1"), Qt::Key_Down);
        QCOMPARE(entree_courante(controle<QListView>(form.get(), "List1")), "chien");
        QCOMPARE(controle<QLineEdit>(form.get(), "Text1")->text(), "chien");
        QCOMPARE(controle<QLineEdit>(form.get(), "deter")->text(), "un");
        // Typing a letter jumps to the first entry starting with it.
        QTest::keyClicks(controle<QListView>(form.get(), "List1"), "z");
        QCOMPARE(entree_courante(controle<QListView>(form.get(), "List1")), "zèbre");
        QCOMPARE(controle<QLineEdit>(form.get(), "Text1")->text(), "zèbre");
        QTest::keyClick(controle<QListView>(form.get(), "List1"), Qt::Key_Up);
        QCOMPARE(controle<QLineEdit>(form.get(), "Text1")->text(), "ours");
        QCOMPARE(controle<QLineEdit>(form.get(), "deter")->text(), "l'");
        QVERIFY(reponses->messages.isEmpty());
    }

    // Browsing: the fields take no typing, yet read as well as while edited
    // (at least 4.5:1), and the picture keeps its colours.
    void la_fiche_consultee_est_lisible()
    {
        demarrer({{"chat", "le", "/animaux/", 12, "O", icone_ico({32}, Qt::blue)}});
        QVERIFY(!controle<QLineEdit>(form.get(), "Text1")->isEnabled() &&
                !controle<QLabel>(form.get(), "mot_marque")->isEnabled());
        // Each field with the border width trimmed before measuring: 3 pixels for the line edits,
        // 2 for the label.
        const std::vector<std::pair<QWidget *, int>> champs = {
            {controle<QLineEdit>(form.get(), "deter"), 3},
            {controle<QLineEdit>(form.get(), "Text1"), 3},
            {controle<QLineEdit>(form.get(), "theme"), 3},
            {controle<QLineEdit>(form.get(), "cat"), 3},
            {controle<QLabel>(form.get(), "mot_marque"), 2}};
        for (const auto &[champ, bord] : champs)
            QVERIFY2(contraste(champ, bord) >= 4.5,
                     qPrintable(QStringLiteral("%1: %2").arg(champ->objectName()).arg(contraste(champ, bord))));
        const QImage icone = controle<QLabel>(form.get(), "image1")->grab().toImage();
        bool bleu = false;
        // A strongly blue pixel shows the icon is drawn in colour; a greyed drawing would have
        // none.
        for (int y = 0; y < icone.height() && !bleu; ++y)
            for (int x = 0; x < icone.width() && !bleu; ++x) {
                const QColor c = icone.pixelColor(x, y);
                bleu = c.blue() > 200 && c.red() < 60 && c.green() < 60;
            }
        QVERIFY2(bleu, "the picture is greyed");
        // It takes no click while browsing.
        QTest::mouseClick(controle<QLabel>(form.get(), "image1"), Qt::LeftButton);
        // While browsing, the picture opens no folder list and the word field ignores typing.
        QVERIFY(!controle<QListWidget>(form.get(), "Dir1")->isVisible());
        QTest::keyClicks(controle<QLineEdit>(form.get(), "Text1"), "x");
        QCOMPARE(controle<QLineEdit>(form.get(), "Text1")->text(), "chat");
    }

    void corbeille()
    {
        const QByteArray icone = icone_ico({16});
        demarrer({{"chat", {}, {}, {}, {}, icone}, {"chien"}});
        // The record shown at start carries the icon, so image1 has a picture.
        QVERIFY(controle<QLabel>(form.get(), "image1")->pixmap().isNull() == false);
        reponses->boutons = {QMessageBox::No};
        // Image4 asks before removing the icon; refused, the bytes stay in the file.
        QTest::mouseClick(controle<QLabel>(form.get(), "Image4"), Qt::LeftButton);
        QCOMPARE(colonne(icone_integree).first().toByteArray(), icone);
        QTest::mouseClick(controle<QLabel>(form.get(), "Image4"), Qt::LeftButton);
        QCOMPARE(reponses->messages, QStringList(2, "Supprimer l'icône de ce mot?"));
        // Accepted, the column becomes null and the picture disappears.
        QVERIFY(!colonne(icone_integree).first().isValid());
        QVERIFY(controle<QLabel>(form.get(), "image1")->pixmap().isNull());
        // No picture, no question.
        QTest::mouseClick(controle<QLabel>(form.get(), "Image4"), Qt::LeftButton);
        QCOMPARE(reponses->messages.size(), 2);
    }

    // The icon browser opens in the folder current at start, keeps the last
    // folder, and never changes the process's current folder.
    void navigateur_icones()
    {
        QTemporaryDir icones;
        QDir(icones.path()).mkdir("animaux");
        QDir(icones.path()).mkdir("bateaux");
        const QByteArray ico = icone_ico({16, 32});
        for (const QString &nom : {QStringLiteral("animaux/Chat.ICO"), QStringLiteral("animaux/chien.ico"),
                                   QStringLiteral("animaux/abime.ico"), QStringLiteral("animaux/note.txt")}) {
            QFile f(icones.filePath(nom));
            QVERIFY(f.open(QIODevice::WriteOnly));
            // "abime.ico" holds text, not an icon, to give a file that cannot be decoded.
            f.write(nom.endsWith("abime.ico") ? QByteArray("pas une icône") : ico);
        }
        const QString courant = QDir::currentPath();
        // The folder current when demarrer runs is the one the browser opens; it is restored right
        // after.
        QVERIFY(QDir::setCurrent(icones.path()));
        demarrer({{"chat", {}, {}, {}, {}, icone_ico({16}, Qt::blue)}}, {"/a/", "/b/"});
        QVERIFY(QDir::setCurrent(courant));

        cliquer(form.get(), "Command6");
        // During modification a click on the picture opens the folder and file lists.
        QTest::mouseClick(controle<QLabel>(form.get(), "image1"), Qt::LeftButton);
        QVERIFY(controle<QListWidget>(form.get(), "Dir1")->isVisible());
        // canonicalPath resolves symbolic links, so a temporary path reached through one still
        // compares equal.
        QCOMPARE(form->dossier_icones(), QDir(icones.path()).canonicalPath());
        // A folder is found by typing its first letters.
        QTest::keyClicks(controle<QListWidget>(form.get(), "Dir1"), "ba");
        QCOMPARE(controle<QListWidget>(form.get(), "Dir1")->currentItem()->text(), "bateaux");
        const auto animaux = controle<QListWidget>(form.get(), "Dir1")->findItems("animaux", Qt::MatchEndsWith);
        QCOMPARE(animaux.size(), 1);
        emit controle<QListWidget>(form.get(), "Dir1")->itemActivated(animaux.first());
        // Only ".ico" files are listed, whatever the case of the extension, sorted without regard
        // to case; note.txt is left out.
        QCOMPARE(elements(controle<QListWidget>(form.get(), "File1")),
                 QStringList({"abime.ico", "Chat.ICO", "chien.ico"}));
        cliquer_entree(form.get(), "File1", "abime.ico");  // not a picture: nothing changes
        cliquer_entree(form.get(), "File1", "chien.ico");
        // Of the icon's 16 and 32 pixel images, the 32 pixel one is shown.
        QCOMPARE(controle<QLabel>(form.get(), "image1")->pixmap().size(), QSize(32, 32));
        cliquer(form.get(), "Command8");
        // The file receives the icon's bytes unchanged.
        QCOMPARE(colonne(icone_integree).first().toByteArray(), ico);
        QCOMPARE(QDir::currentPath(), courant);

        // The last folder is kept; the extraction still reads the folder's themes.
        cliquer(form.get(), "Command6");
        QTest::mouseClick(controle<QLabel>(form.get(), "image1"), Qt::LeftButton);
        // The browser reopens in the last folder used, not in the starting one.
        QVERIFY(form->dossier_icones().endsWith("/animaux"));
        // Command1 leaves the modification before the extraction window is opened.
        cliquer(form.get(), "Command1");
        // The extraction window blocks inside Command2, so its steps are queued for the event loop
        // it runs.
        QTimer::singleShot(0, [this] {
            dico::resul_ch *r = form->extraction();
            QTest::mouseClick(controle<QLabel>(r, "theme"), Qt::LeftButton);
            // The extraction reads the themes of the application folder even though the browser
            // sits elsewhere, and keeps their file order.
            QCOMPARE(elements(controle<QListWidget>(r, "List2")), QStringList({"/a/", "/b/"}));
            cliquer(r, "Command1");
        });
        cliquer(form.get(), "Command2");
    }

    void import_et_raz()
    {
        // Built by hand because "listemot.txt" must exist before the window starts for Command10
        // to be shown.
        dossier = std::make_unique<QTemporaryDir>();
        {
            QFile f(dossier->filePath("listemot.txt"));
            QVERIFY(f.open(QIODevice::WriteOnly));
            // Expected to yield four new words: "chat" is already there, "chien" comes twice,
            // "Chat" differs by case, and the last line gives "souris" and the quoted "a, b".
            f.write("chien\r\nChat\r\nchat\r\nchien\r\nsouris, \"a, b\"\r\n");
        }
        QVERIFY(creer_dico(chemin(), {{"chat", {}, {}, {}, "O"}, {"zèbre"}}));
        creer_themes(chemin(), {});
        reponses = std::make_unique<repondeur>();
        etat.dossier_appli = chemin() + u'/';
        form = std::make_unique<dico::Form1>(etat);
        form->demarrer();
        form->show();
        QVERIFY(controle<QPushButton>(form.get(), "Command10")->isVisible());

        reponses->boutons = {QMessageBox::No};
        // Refused first, the button stays; the second click imports and reports the count.
        cliquer(form.get(), "Command10");
        QVERIFY(controle<QPushButton>(form.get(), "Command10")->isVisible());
        cliquer(form.get(), "Command10");
        QCOMPARE(reponses->messages,
                 QStringList({"Ajouter les mots du fichier <listemot.txt> au dictionnaire?",
                              "Ajouter les mots du fichier <listemot.txt> au dictionnaire?",
                              " 4 mots ont été ajoutés au dictionnaire!"}));
        QVERIFY(!controle<QPushButton>(form.get(), "Command10")->isVisible());
        // The imported words follow the two existing records, in the order shown.
        QCOMPARE(mots_dico(chemin()), QStringList({"chat", "zèbre", "a, b", "Chat", "chien", "souris"}));
        QCOMPARE(controle<QLabel>(form.get(), "nbre_enr")->text(), "6");

        reponses->messages.clear();
        cliquer(form.get(), "Command11");
        QCOMPARE(reponses->messages, QStringList({"Décocher tous les mots marqués?"}));
        // Raz sets every mark to "N", the imported records' and the "O" of "chat" included.
        QCOMPARE(colonne(mot_marque), QVariantList(6, "N"));
        QCOMPARE(controle<QLineEdit>(form.get(), "Text1")->text(), "souris");  // the last record
        QCOMPARE(controle<QLabel>(form.get(), "mot_marque")->text(), "N");
    }

    // In an editing mode "raz", the import and the extraction leave the pending work alone.
    void actions_de_consultation_seulement()
    {
        demarrer({{"chat", {}, {}, {}, "O"}});
        // In new-word mode with "chien" typed, raz and the extraction do nothing and ask nothing.
        cliquer(form.get(), "Command5");
        QTest::keyClicks(controle<QLineEdit>(form.get(), "Text1"), "chien");
        cliquer(form.get(), "Command11");
        cliquer(form.get(), "Command2");
        QVERIFY(reponses->messages.isEmpty());
        QVERIFY(!form->extraction()->isVisible());
        QCOMPARE(controle<QLineEdit>(form.get(), "Text1")->text(), "chien");
        QCOMPARE(colonne(mot_marque), QVariantList({"O"}));
        // The pending word is still saved afterwards, and "chat" kept its mark.
        cliquer(form.get(), "Command4");
        QCOMPARE(mots_dico(chemin()), QStringList({"chat", "chien"}));
    }

    // The extraction window over the editor, 350 twips below its top, holds
    // every control whole, "Ok" (its only way out) and every caption's text.
    void l_extraction_tient_dans_sa_fenetre()
    {
        demarrer({{"chat"}});
        dico::resul_ch *r = form->extraction();
        QStringList dehors;
        QRect place;
        // The window is measured once shown, from its own event loop: each visible child must lie
        // inside the window's rectangle, and a label without word wrap must be wide enough for its
        // text.
        QTimer::singleShot(0, [&] {
            place = r->frameGeometry();
            for (QWidget *w : r->findChildren<QWidget *>()) {
                if (!w->isVisibleTo(r) || w->isWindow())
                    continue;
                const QRect g(w->mapTo(r, QPoint(0, 0)), w->size());
                const auto *l = qobject_cast<QLabel *>(w);
                // A size hint wider than the label means its caption is clipped.
                const bool texte_coupe = l && !l->wordWrap() && l->sizeHint().width() > l->width();
                if (!r->rect().contains(g) || texte_coupe)
                    dehors << QStringLiteral("%1 « %2 »")
                                  .arg(w->metaObject()->className(), l ? l->text() : w->objectName());
            }
            // Closing through Command1 lets the click on Command2 return.
            cliquer(r, "Command1");
        });
        cliquer(form.get(), "Command2");
        QVERIFY2(dehors.isEmpty(), qPrintable(dehors.join(u", ")));
        const QRect editeur = form->frameGeometry();
        QCOMPARE(place.left(), editeur.left());
        // Same left edge, top lowered by px(350), and at least as wide as the editor.
        QCOMPARE(place.top(), editeur.top() + px(350));
        QVERIFY(place.width() >= editeur.width());
    }

    void extraction()
    {
        demarrer({{"chat", {}, "/animaux/"}, {"Cheval", {}, "/animaux//ferme/"}, {"ruche", {}, "/ferme/"},
                  {"sandwich"}},
                 {"/ferme/", "/animaux/"});
        cliquer_entree(form.get(), "List1", "ruche");
        dico::resul_ch *r = form->extraction();
        // The extraction window exists before Command2 but stays hidden until then.
        QVERIFY(!r->isVisible());
        bool vu = false;
        QTimer::singleShot(0, [&] {
            QVERIFY(r->isVisible());
            QCOMPARE(controle<QLabel>(r, "nb_tr")->text(), "0");
            // Words beginning with " ch " are "chat" and "Cheval"; "ruche" and "sandwich" hold
            // "ch" but do not start with it.
            QTest::keyClicks(controle<QLineEdit>(r, "ecrire"), " ch ");
            cliquer(r, "commence");
            QCOMPARE(elements(controle<QListWidget>(r, "resul_cherch")), QStringList({" chat ", " Cheval "}));
            QCOMPARE(controle<QLabel>(r, "nb_tr")->text(), "2");
            // With the list option chosen, the next search runs over the current results: "Ch"
            // keeps only "Cheval".
            cliquer(r, "extrac_liste");
            controle<QLineEdit>(r, "ecrire")->clear();
            QTest::keyClicks(controle<QLineEdit>(r, "ecrire"), "Ch");
            cliquer(r, "commence");
            QCOMPARE(elements(controle<QListWidget>(r, "resul_cherch")), QStringList({"Cheval"}));

            QTest::keyClicks(controle<QLineEdit>(r, "lg"), "1a2");
            // The length field takes digits only.
            QCOMPARE(controle<QLineEdit>(r, "lg")->text(), "12");
            QTest::keyClick(controle<QLineEdit>(r, "lg"), Qt::Key_Backspace);
            QCOMPARE(controle<QLineEdit>(r, "lg")->text(), "");
            QTest::keyClicks(controle<QLineEdit>(r, "lg"), "21");
            cliquer(r, "longueur");
            QCOMPARE(controle<QLineEdit>(r, "lg")->text(), "");
            QCOMPARE(elements(controle<QListWidget>(r, "resul_cherch")), QStringList({"Cheval"}));

            QTest::mouseClick(controle<QLabel>(r, "Label6"), Qt::LeftButton);  // only a caption
            QVERIFY(!controle<QListWidget>(r, "List2")->isVisible());
            // The theme label opens the theme list, which keeps the file's order, unlike the
            // editor's sorted list.
            QTest::mouseClick(controle<QLabel>(r, "theme"), Qt::LeftButton);
            QTest::mouseClick(controle<QLabel>(r, "theme"), Qt::LeftButton);
            QCOMPARE(elements(controle<QListWidget>(r, "List2")), QStringList({"/ferme/", "/animaux/"}));
            // Over the dictionary even with the list option chosen.
            cliquer_entree(r, "List2", "/ferme/");
            QVERIFY(!controle<QListWidget>(r, "List2")->isVisible());
            QCOMPARE(controle<QLabel>(r, "theme")->text(), "/ferme/");
            // "Cheval" matches through its second theme, "ruche" through its only one; "chat" has
            // only "/animaux/".
            QCOMPARE(elements(controle<QListWidget>(r, "resul_cherch")), QStringList({" Cheval ", " ruche "}));
            cliquer(r, "Command1");
            vu = true;
        });
        cliquer(form.get(), "Command2");
        // vu shows the queued steps ran while the window was open.
        QVERIFY(vu);
        QVERIFY(!r->isVisible());
        QCOMPARE(controle<QLineEdit>(form.get(), "Text1")->text(), "ruche");  // the view has not moved

        // Shown again: as it was left.
        QTimer::singleShot(0, [&] {
            // Reopened, the window keeps the results, count, typed text, option and theme from
            // last time.
            QCOMPARE(elements(controle<QListWidget>(r, "resul_cherch")), QStringList({" Cheval ", " ruche "}));
            QCOMPARE(controle<QLabel>(r, "nb_tr")->text(), "2");
            QCOMPARE(controle<QLineEdit>(r, "ecrire")->text(), "Ch");
            QVERIFY(controle<QRadioButton>(r, "extrac_liste")->isChecked());
            QCOMPARE(controle<QLabel>(r, "theme")->text(), "/ferme/");
            cliquer(r, "Command1");
        });
        cliquer(form.get(), "Command2");
    }
};

QUOBREL_TEST_ECRAN(TestEcransDico)
#include "test_ecrans_dico.moc"
