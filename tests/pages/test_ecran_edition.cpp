// Page editing on the page screen, as the teacher does it.

#include "application_essai.h"
#include "controles_essai.h"
#include "livre_essai.h"
#include "refus_essai.h"
#include "repondeur.h"

#include "base/connexion_sqlite.h"
#include "base/jeu_enregistrements.h"
#include "base/livre.h"
#include "base/schemas.h"
#include "pages/ecran_pages.h"
#include "pages/import_texte.h"
#include "pages/mise_a_jour_dico.h"
#include "parole/kit_parole.h"
#include "son/fichier_wav.h"
#include "texte/regles_page.h"
#include "pages_stockees.h"

#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <cmath>

namespace {

// Reads the "enr_cour" label as shown. While adding it holds the bare new number, such as "6" for
// a five-page book; while browsing it reads "page N".
QString numero(QWidget *e)
{
    return controle<QLabel>(e, "enr_cour")->text();
}

// Reads the "nbre_enr" label, the page count as shown, for example "5" for the five pages of cinq.
QString nombre(QWidget *e)
{
    return controle<QLabel>(e, "nbre_enr")->text();
}

// isHidden checks only the widget's own hidden flag, not its parents'. A control counts as shown
// unless it was hidden itself, and a name with no control gives false rather than a crash.
bool montre(QWidget *e, const char *nom)
{
    QWidget *w = controle(e, nom);
    return w && !w->isHidden();
}


// Keeps only each page's text, in stored order, so the checks compare books while ignoring their
// pictures and sounds.
QStringList textes(const QList<page_essai> &pages)
{
    QStringList l;
    for (const page_essai &p : pages)
        l << p.texte;
    return l;
}

// Answers the open dialog with a file.
std::function<void(QWidget *)> ouvrir_fichier(const QString &chemin)
{
    // The path is captured by value because the lambda is queued in the responder and runs after
    // this call has returned. A failing QVERIFY only leaves the lambda, and the test then fails on
    // its own checks.
    return [chemin](QWidget *w) {
        auto *d = qobject_cast<QFileDialog *>(w);
        QVERIFY(d);
        d->setDirectory(QFileInfo(chemin).absolutePath());
        controle<QLineEdit>(d, "fileNameEdit")->setText(QFileInfo(chemin).fileName());
        static_cast<QDialog *>(d)->accept();
    };
}

} // namespace

// Each test builds an ecran_pages on the temporary folder and opens l.bib. It drives the buttons
// by object name, queues answers to dialogs in a repondeur, then checks both the widgets and what
// pages_stockees reads back from the file.
class test_ecran_edition : public QObject
{
    Q_OBJECT

    QTemporaryDir dossier;
    // The folder path with its trailing slash, so names can be appended directly, as in appli() +
    // "DICO.MDB".
    QString appli() const { return dossier.path() + u'/'; }
    // Path of the book file that init rewrites before every test.
    QString livre() const { return dossier.filePath(QStringLiteral("l.bib")); }
    // Folder where the speech kit writes its WAV output, matching the dossier_wav entry written
    // into kit.ini.
    QString sorties_son() const { return dossier.filePath(QStringLiteral("sorties")); }

    // Entries are text, picture and sound. Page 2 names a picture that is never created, together
    // with bip.wav. Page 4's sound is a single space. Tests compare against this list after init
    // has reset the book to it.
    QList<page_essai> cinq = {{"un", "rouge.jpg", ""}, {"deux", "absente.jpg", "bip.wav"}, {"trois", "", ""},
                        {"quatre", "", " "}, {"cinq", "", ""}};

private slots:
    // Runs once for the whole class. The images folder gets two real JPEGs (one with an upper-case
    // extension), a PNG and a .gif that holds plain text. This lets the list tests see which kinds
    // are offered and what happens with a file that does not decode.
    void initTestCase()
    {
        QDir d(dossier.path());
        d.mkdir(QStringLiteral("images"));
        d.mkdir(QStringLiteral("sons"));
        // A 40×30 red picture, enough to give Image1 a non-null pixmap once it is loaded.
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(dossier.filePath(QStringLiteral("images/rouge.jpg")), "JPG"));
        QVERIFY(image.save(dossier.filePath(QStringLiteral("images/PHOTO.JPG")), "JPG"));
        QVERIFY(image.save(dossier.filePath(QStringLiteral("images/autre.png")), "PNG"));
        // Bytes that no image reader can decode, for the check that a bad picture keeps its name
        // but shows nothing.
        QFile faux(dossier.filePath(QStringLiteral("images/faux.gif")));
        QVERIFY(faux.open(QIODevice::WriteOnly));
        faux.write("pas une image");
        faux.close();

        // A 0.3 s tone; the sound goes to WAV files, as the kit's output is set.
        ecrivain_wav wav;
        QVERIFY(wav.ouvrir(dossier.filePath(QStringLiteral("sons/bip.wav")), 22050, 1));
        // 6615 mono samples at 22050 Hz last 0.3 s. image_et_son later checks that exactly 6615
        // frames came out of the kit.
        std::vector<qint16> e(6615);
        for (size_t i = 0; i < e.size(); ++i)
            e[i] = qint16(8000 * std::sin(double(i) * 0.1));
        wav.ecrire(e.data(), qint64(e.size()));
        wav.fermer();
        QFile ini(dossier.filePath(QStringLiteral("kit.ini")));
        QVERIFY(ini.open(QIODevice::WriteOnly));
        // The kit reads its parameters from this file: output to WAV files inside the sorties
        // folder, next to the book.
        ini.write("[parametres]\nvoix=CATHY16\nsortie=wav\ndossier_wav=sorties\n[CATHY16]\nvoix=fr\n");
        ini.close();
        // The output folder exists before the kit is configured and before any sound is played
        // into it.
        QDir().mkpath(sorties_son());
        kit_fichier_configuration(dossier.filePath(QStringLiteral("kit.ini")));

        QString erreur;
        // A dictionary base in the application folder. mise_a_jour_du_dictionnaire contrasts this
        // folder with an empty one that has no base.
        QVERIFY(creer_base(appli() + QStringLiteral("DICO.MDB"), SorteBase::dico, &erreur));
    }

    // Runs before every test, so each one starts from the five pages of cinq whatever the previous
    // test stored.
    void init()
    {
        creer_livre(livre(), cinq);
    }

    void ajout_et_regles_du_texte()
    {
        ecran_pages e(appli(), {});
        e.show();
        // The book name is relative and is found in the application folder passed to the
        // constructor.
        QVERIFY(e.ouvrir_livre(QStringLiteral("l.bib"), true));
        repondeur r;
        // No answers are queued: the refusals below only show messages and ask nothing.
        r.boutons = {};
        auto *Text2 = controle<QPlainTextEdit>(&e, "Text2");

        // Starting an addition numbers the new page as count plus one (6) while the count stays at
        // 5 until it is stored.
        cliquer(&e, "Command5");
        QCOMPARE(e.mode(), ecran_pages::Mode::ajout);
        QCOMPARE(numero(&e), QStringLiteral("6"));
        QCOMPARE(nombre(&e), QStringLiteral("5"));
        QVERIFY(montre(&e, "Text2") && !montre(&e, "Text1"));
        QVERIFY(montre(&e, "Command4") && montre(&e, "Command9") && montre(&e, "importer") && montre(&e, "File1"));
        QVERIFY(!montre(&e, "Command5") && !montre(&e, "Command3") && !montre(&e, "Command10") && !montre(&e, "prem_enr"));
        QVERIFY(!montre(&e, "Command12") && !montre(&e, "sono") && !montre(&e, "gui_ouvre"));
        QVERIFY(montre(&e, "Command7"));
        // Only the pattern's kinds, whatever their letter case.
        QCOMPARE(elements(controle<QListWidget>(&e, "File1")), (QStringList{"faux.gif", "PHOTO.JPG", "rouge.jpg"}));

        // Refusals, each leaving the mode and the text; 180 tokens are 90 words.
        QString long180, long181;
        // Ninety copies of "mot " make 90 words with a trailing space. Appending "x" adds a 91st
        // word, one past the limit.
        for (int i = 0; i < 90; ++i)
            long180 += QStringLiteral("mot ");
        long181 = long180 + QStringLiteral("x");
        // One row per refusal: empty text, the reserved '#', and one word too many. Each row pairs
        // the text typed with the exact message expected.
        const struct { QString texte; QString message; } refus[] = {
            {QString(), QStringLiteral("La zone texte est vide!")},
            {QStringLiteral("a#b"), QStringLiteral("Le caractère # est réservé, vous ne pouvez l'utiliser!")},
            {long181, QStringLiteral("Texte trop long! Maximum 90 mots!")},
        };
        for (const auto &c : refus) {
            Text2->setPlainText(c.texte);
            cliquer(&e, "Command4");
            QCOMPARE(r.messages.takeLast(), c.message);
            QCOMPARE(e.mode(), ecran_pages::Mode::ajout);
            QCOMPARE(Text2->toPlainText(), c.texte);
        }
        // No refusal wrote anything: the book still has its five pages.
        QCOMPARE(textes(pages_stockees(livre())).size(), 5);

        // Accepted: spacing applied, the picture picked, the dictionary left alone.
        cliquer_entree(&e, "File1", QStringLiteral("rouge.jpg"));
        // The clear-picture button appears only once a picture has been chosen.
        QVERIFY(montre(&e, "Command12"));
        QVERIFY(!controle<QLabel>(&e, "Image1")->pixmap().isNull());
        // A comma with no space and a bare line end. On storage this becomes "a, b\r\nc", with a
        // space added after the comma and a CRLF line end.
        Text2->setPlainText(QStringLiteral("a,b\nc"));
        // No answers the dictionary question, so the dictionary is not touched.
        r.boutons = {QMessageBox::No};
        cliquer(&e, "Command4");
        QCOMPARE(r.messages.takeLast(), QStringLiteral("Voulez-vous ajouter les mots de ce texte au dictionnaire?"));
        QCOMPARE(r.titres_messages.last(), QString());  // asked with an empty title
        QCOMPARE(e.mode(), ecran_pages::Mode::consultation);
        // After storing, the screen browses the new page, now labelled "page 6".
        QCOMPARE(numero(&e), QStringLiteral("page 6"));
        // Browsing shows the page's picture in its colours, never greyed.
        QVERIFY(controle<QLabel>(&e, "Image1")->isEnabled());
        QCOMPARE(nombre(&e), QStringLiteral("6"));
        QVERIFY(montre(&e, "Command11") && !montre(&e, "Command15") && montre(&e, "Command5"));
        const QList<page_essai> apres = pages_stockees(livre());
        QCOMPARE(apres.size(), 6);
        // The stored text shows the spacing rule and the CRLF line ending.
        QCOMPARE(apres.last().texte, QStringLiteral("a, b\r\nc"));
        QCOMPARE(apres.last().image, QStringLiteral("rouge.jpg"));

        // Spaces alone are text; the long text of 180 tokens is accepted.
        for (const QString &t : {QStringLiteral("   "), long180}) {
            cliquer(&e, "Command5");
            Text2->setPlainText(t);
            r.boutons = {QMessageBox::No};
            cliquer(&e, "Command4");
            QCOMPARE(e.mode(), ecran_pages::Mode::consultation);
        }
        const QStringList stockes = textes(pages_stockees(livre()));
        // Five original pages plus three additions.
        QCOMPARE(stockes.size(), 8);
        QCOMPARE(stockes[6], QStringLiteral(" "));
        // This expression equals long180 itself: its trailing space is kept as it was typed.
        QCOMPARE(stockes[7], long180.left(long180.size() - 1) + u' ');
    }

    void annuler_et_quitter_sans_enregistrer()
    {
        // Set from the sortie_demandee signal so the test can tell whether leaving was requested.
        bool sortie = false;
        {
            ecran_pages e(appli(), {});
            // Using e as the context object drops the connection when the screen is destroyed at
            // the end of the block.
            connect(&e, &ecran_pages::sortie_demandee, &e, [&] { sortie = true; });
            e.show();
            QVERIFY(e.ouvrir_livre(QStringLiteral("l.bib"), true));
            // The addition starts from page 2, yet cancelling shows page 5, the last one, not the
            // page that was browsed.
            cliquer(&e, "Command2");
            cliquer(&e, "Command5");
            cliquer_entree(&e, "File1", QStringLiteral("rouge.jpg"));
            controle<QPlainTextEdit>(&e, "Text2")->setPlainText(QStringLiteral("jamais"));
            cliquer(&e, "Command9");
            QCOMPARE(e.mode(), ecran_pages::Mode::consultation);
            QCOMPARE(numero(&e), QStringLiteral("page 5"));
            QCOMPARE(nombre(&e), QStringLiteral("5"));
            // On the last page neither the next-related button nor the insertion button is
            // offered.
            QVERIFY(!montre(&e, "Command11") && !montre(&e, "Command15"));
            QCOMPARE(controle<QPlainTextEdit>(&e, "Text1")->toPlainText(), QStringLiteral("cinq"));

            // A page pending, then "Quitter Editeur", the page dropped.
            cliquer(&e, "Command5");
            controle<QPlainTextEdit>(&e, "Text2")->setPlainText(QStringLiteral("jamais"));
            repondeur r;
            r.boutons = {QMessageBox::No};
            // No picks "Abandonner", the second of the two buttons, so the pending page is dropped
            // and leaving is signalled.
            cliquer(&e, "Command7");
            QCOMPARE(r.boutons_messages.value(0), (QStringList{"Garder", "Abandonner"}));
            QVERIFY(sortie);
            // Closes the book before the screen goes out of scope, so the file can be read again
            // below.
            e.fermer_livre();
        }
        QCOMPARE(textes(pages_stockees(livre())), textes(cinq));

        // Text typed in a modification, then the screen closed and the text dropped: nothing stored.
        {
            ecran_pages e(appli(), {});
            e.show();
            QVERIFY(e.ouvrir_livre(QStringLiteral("l.bib"), true));
            // Modifies page 1: both its text and its picture are changed on screen.
            cliquer(&e, "Command6");
            controle<QPlainTextEdit>(&e, "Text1")->setPlainText(QStringLiteral("jamais"));
            cliquer_entree(&e, "File1", QStringLiteral("PHOTO.JPG"));
            repondeur r;
            r.boutons = {QMessageBox::No};
            cliquer(&e, "Command7");
            // One question about the unvalidated change, then nothing more.
            QCOMPARE(r.messages.size(), 1);
            e.fermer_livre();
        }
        const QList<page_essai> apres = pages_stockees(livre());
        // The dropped modification left the text and the picture as they were stored.
        QCOMPARE(apres.first().texte, QStringLiteral("un"));
        QCOMPARE(apres.first().image, QStringLiteral("rouge.jpg"));
    }

    void modification_guillemets_et_import()
    {
        ecran_pages e(appli(), {});
        e.show();
        QVERIFY(e.ouvrir_livre(QStringLiteral("l.bib"), true));
        repondeur r;
        auto *Text1 = controle<QPlainTextEdit>(&e, "Text1");
        cliquer(&e, "Command6");
        QCOMPARE(e.mode(), ecran_pages::Mode::modification);
        // Text1 can be edited only while modifying; after validation it is disabled again.
        QVERIFY(Text1->isEnabled() && !Text1->isReadOnly());
        QVERIFY(montre(&e, "Command8") && montre(&e, "gui_ouvre") && montre(&e, "sono") && montre(&e, "Command12"));
        QVERIFY(montre(&e, "importer") && !montre(&e, "Command4") && !montre(&e, "Command6") && montre(&e, "Command7"));
        // The background's tooltip points the teacher to the validation button.
        QCOMPARE(controle(&e, "fond")->toolTip(),
                 QStringLiteral("Pour valider cette page, clic sur le bouton <VALIDER MODIFICATION>"));

        // "»" replaces the selected word.
        Text1->setPlainText(QStringLiteral("dit oui"));
        // Positions 4 to 7 select "oui", the second word.
        QTextCursor c = Text1->textCursor();
        c.setPosition(4);
        c.setPosition(7, QTextCursor::KeepAnchor);
        Text1->setTextCursor(c);
        // The closing guillemet replaces the selection instead of being inserted next to it.
        cliquer(&e, "gui_ferme");
        QCOMPARE(Text1->toPlainText(), QStringLiteral("dit »"));

        // "#" refused; then the text spaced and stored.
        Text1->setPlainText(QStringLiteral("a#"));
        // The reserved character is refused on validation just as in an addition, and modification
        // mode stays on.
        cliquer(&e, "Command8");
        QCOMPARE(r.messages.takeLast(), QStringLiteral("Le caractère # est réservé, vous ne pouvez l'utiliser!"));
        QCOMPARE(e.mode(), ecran_pages::Mode::modification);

        // An import while modifying replaces the page's text.
        const QString fichier = dossier.filePath(QStringLiteral("page.txt"));
        QFile f(fichier);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // One line of text with a CRLF, then 120 letters z: well under the 1700-byte import limit.
        f.write("L'\xe9t\xe9,enfin!\r\n" + QByteArray(120, 'z'));
        f.close();
        // The dialog starts in the home folder, then where the last file was taken.
        QString depart;
        // Records the folder the dialog opened in, then answers it with the file.
        r.actions.push_back([&depart, fichier](QWidget *w) {
            depart = qobject_cast<QFileDialog *>(w)->directory().absolutePath();
            ouvrir_fichier(fichier)(w);
        });
        cliquer(&e, "importer");
        // The first import of the screen starts in the user's home folder.
        QCOMPARE(depart, QDir(QDir::homePath()).absolutePath());
        // The CRLF read from the file appears as a plain line end in the editor.
        QVERIFY(Text1->toPlainText().startsWith(QStringLiteral("L'été,enfin!\n")));
        cliquer(&e, "Command8");
        QCOMPARE(e.mode(), ecran_pages::Mode::consultation);
        QVERIFY(!Text1->isEnabled());
        QVERIFY(montre(&e, "Command15"));  // shown after a modification, as on any page
        // On storage, a space is added after the comma and after the exclamation mark, and the
        // line end becomes CRLF again.
        QVERIFY(pages_stockees(livre()).first().texte.startsWith(QStringLiteral("L'été, enfin! \r\nzzz")));

        // A file too long: its message, nothing changed.
        const QString long_fichier = dossier.filePath(QStringLiteral("long.txt"));
        QFile fl(long_fichier);
        QVERIFY(fl.open(QIODevice::WriteOnly));
        // 1701 bytes, one past the 1700-byte limit named in the message.
        fl.write(QByteArray(1701, 'a'));
        fl.close();
        cliquer(&e, "Command6");
        r.actions.push_back([&depart, long_fichier](QWidget *w) {
            depart = qobject_cast<QFileDialog *>(w)->directory().absolutePath();
            ouvrir_fichier(long_fichier)(w);
        });
        const QString avant = Text1->toPlainText();
        cliquer(&e, "importer");
        // The second dialog opens in the folder of the previously imported file.
        QCOMPARE(depart, QDir(dossier.path()).absolutePath());
        QCOMPARE(r.messages.takeLast(), QStringLiteral("Ce texte est trop long ! (taille maxi=1700 octets)"));
        QCOMPARE(Text1->toPlainText(), avant);
        // Validates the unchanged text to leave modification mode.
        cliquer(&e, "Command8");

        // A file that cannot be read (the dialog only offers existing ones):
        // the error box and its own title.
        signaler_import(&e, TexteImporte{});  // nothing read
        QCOMPARE(r.messages.takeLast(), QStringLiteral("Erreur lors d'une tentative d'ouverture de fichier, réessayez."));
        QCOMPARE(r.titres_messages.takeLast(), QStringLiteral("Editeur de texte"));
        QCOMPARE(r.icones_messages.takeLast(), QMessageBox::Warning);
    }

    void insertion_et_suppression()
    {
        // Four pages, three of them with sounds, so the test can check that insertion shifts the
        // sounds with their pages.
        creer_livre(livre(), {{"un", "rouge.jpg", "bip.wav"}, {"deux", "PHOTO.JPG", "b.wav"}, {"trois", "", "c.wav"},
                              {"quatre", "", ""}});
        ecran_pages e(appli(), {});
        e.show();
        QVERIFY(e.ouvrir_livre(QStringLiteral("l.bib"), true));
        repondeur r;
        cliquer(&e, "Command2");
        // Insertion from page 2 opens a blank page 3 in modification mode. The count already shows
        // 5, and the text is a single space with no picture.
        cliquer(&e, "Command15");
        QCOMPARE(e.mode(), ecran_pages::Mode::modification);
        QCOMPARE(numero(&e), QStringLiteral("3"));
        QCOMPARE(nombre(&e), QStringLiteral("5"));
        QCOMPARE(controle<QPlainTextEdit>(&e, "Text1")->toPlainText(), QStringLiteral(" "));
        QVERIFY(controle<QLineEdit>(&e, "nom_image")->text().isEmpty());
        QVERIFY(!montre(&e, "Command12"));
        cliquer(&e, "Command8");
        const QList<page_essai> apres = pages_stockees(livre());
        // The new page sits after the page that was browsed, and the later pages move up by one.
        QCOMPARE(textes(apres), (QStringList{"un", "deux", " ", "trois", "quatre"}));
        QCOMPARE(apres[1].image, QStringLiteral("PHOTO.JPG"));
        // "trois" keeps its own sound after moving to place 4, and the inserted page gets neither
        // picture nor sound.
        QCOMPARE(apres[3].son, QStringLiteral("c.wav"));
        QVERIFY(apres[2].image.isEmpty() && apres[2].son.isEmpty());

        // On the last page nothing is offered.
        cliquer(&e, "der_enr");
        // On the last page nothing is offered, since there is no page to insert before.
        QVERIFY(!montre(&e, "Command15"));

        // Deletion: asked first; ends on the last page.
        r.boutons = {QMessageBox::No};
        cliquer(&e, "Command3");
        QCOMPARE(r.messages.takeLast(), QStringLiteral("Supprimer le texte?"));
        QCOMPARE(pages_stockees(livre()).size(), 5);
        cliquer(&e, "prem_enr");
        r.boutons = {QMessageBox::Yes};
        // Deleting page 1 leaves the screen on the last page, "page 4" of four.
        cliquer(&e, "Command3");
        QCOMPARE(numero(&e), QStringLiteral("page 4"));
        QCOMPARE(nombre(&e), QStringLiteral("4"));
        QCOMPARE(textes(pages_stockees(livre())), (QStringList{"deux", " ", "trois", "quatre"}));

        // A one-page book stays as it is, without a message.
        creer_livre(dossier.filePath(QStringLiteral("une.bib")), {{"seule", "", ""}});
        e.fermer_livre();
        QVERIFY(e.ouvrir_livre(QStringLiteral("une.bib"), true));
        r.boutons = {QMessageBox::Yes};
        cliquer(&e, "Command3");
        // Still only the two earlier deletion questions: the single page is neither asked about
        // nor deleted.
        QCOMPARE(r.messages.size(), 2);
        QCOMPARE(textes(pages_stockees(dossier.filePath(QStringLiteral("une.bib")))), QStringList{"seule"});
    }

    // Another program inserts, deletes and modifies pages of the book open on
    // the screen: each move shows the page now at that place.
    void pages_changees_par_un_autre_programme()
    {
        ecran_pages e(appli(), {});
        e.show();
        QVERIFY(e.ouvrir_livre(QStringLiteral("l.bib"), true));
        repondeur r;
        // Browsing moves the screen to page 2, "deux".
        cliquer(&e, "Command2");
        auto *texte = controle<QPlainTextEdit>(&e, "Text1");
        QCOMPARE(texte->toPlainText(), QStringLiteral("deux"));

        Livre autre;
        // A second Livre opens the same file while the screen holds it open.
        QVERIFY(autre.ouvrir_pour_ecrire(livre()));
        QCOMPARE(autre.aller_a_page(1), 1);
        // After this insertion and the deletion of page 5, the book is back to five pages and
        // "deux" has moved to place 3.
        QCOMPARE(autre.inserer_page(), Livre::Resultat::fait);
        QVERIFY(autre.remplacer_texte(2, QStringLiteral("nouvelle")));
        QCOMPARE(autre.aller_a_page(5), 5);
        QCOMPARE(autre.supprimer_page(), Livre::Resultat::fait);
        // Moving forward goes to place 3, which now holds "deux" again, rather than to the next
        // page the screen had seen.
        cliquer(&e, "Command2");
        QCOMPARE(numero(&e), QStringLiteral("page 3"));
        QCOMPARE(nombre(&e), QStringLiteral("5"));
        QCOMPARE(texte->toPlainText(), QStringLiteral("deux"));
        cliquer(&e, "Command2");
        QCOMPARE(texte->toPlainText(), QStringLiteral("trois"));
        cliquer(&e, "Command2");
        QCOMPARE(texte->toPlainText(), QStringLiteral("cinq"));
        // The other program's changes raised no message on the screen.
        QVERIFY(r.messages.isEmpty());
    }

    // On the last page, another program adds one: ">l" and ">" go to the new
    // last page at once, its number and the count as the book now stands.
    void vers_la_fin_apres_un_ajout_ailleurs_data()
    {
        // Both the go-to-last button and the next button are checked against the same situation.
        QTest::addColumn<QByteArray>("bouton");
        QTest::newRow(">l") << QByteArray("der_enr");
        QTest::newRow(">") << QByteArray("Command2");
    }
    void vers_la_fin_apres_un_ajout_ailleurs()
    {
        QFETCH(QByteArray, bouton);
        ecran_pages e(appli(), {});
        e.show();
        // Opens straight at the last of the five pages.
        QVERIFY(e.ouvrir_livre_a_la_page(QStringLiteral("l.bib"), 5));
        QCOMPARE(numero(&e), QStringLiteral("page 5"));
        {
            Livre autre;
            QVERIFY(autre.ouvrir_pour_ecrire(livre()));
            QVERIFY(autre.ajouter_page(QStringLiteral("six")));
        }
        // Either button reaches page 6 even though the screen counted five pages when it opened.
        cliquer(&e, bouton.constData());
        QCOMPARE(numero(&e), QStringLiteral("page 6"));
        QCOMPARE(nombre(&e), QStringLiteral("6"));
        QCOMPARE(controle<QPlainTextEdit>(&e, "Text1")->toPlainText(), QStringLiteral("six"));
    }

    // A modification refused because another program changed the page or
    // deleted it: the teacher keeps the text typed or drops it, in one
    // question; either ends the modification, nothing else in the book changes.
    void modification_refusee_par_un_autre_programme_data()
    {
        // Columns: whether the other program deletes the page or rewrites it, which page, and
        // whether the teacher keeps the typed text. Then the part of the message naming the
        // situation, the texts the book must hold afterwards, the page shown, and the text shown.
        QTest::addColumn<bool>("supprimee");
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("garder");
        QTest::addColumn<QString>("situation");
        QTest::addColumn<QStringList>("livre_apres");
        QTest::addColumn<int>("page_apres");
        QTest::addColumn<QString>("montree");
        const QString changee = QStringLiteral("autre programme a changé cette page");
        const QString perdue = QStringLiteral("cette page n'y a pas été retrouvée");
        QTest::newRow("changée, gardée") << false << 3 << true << changee
                                         << QStringList{"un", "deux", "ici", "quatre", "cinq"} << 3 << "ici";
        QTest::newRow("changée, abandonnée") << false << 3 << false << changee
                                             << QStringList{"un", "deux", "ailleurs", "quatre", "cinq"} << 3
                                             << "ailleurs";
        QTest::newRow("supprimée, gardée") << true << 3 << true << perdue
                                           << QStringList{"un", "deux", "ici", "quatre", "cinq"} << 3 << "ici";
        // Dropping the typed text after a deletion leaves four pages, and the screen shows
        // "quatre", which now stands at place 3.
        QTest::newRow("supprimée, abandonnée") << true << 3 << false << perdue
                                               << QStringList{"un", "deux", "quatre", "cinq"} << 3 << "quatre";
        // A kept text is written back at the place the deleted page held, here place 1 in front of
        // "deux".
        QTest::newRow("première supprimée, gardée") << true << 1 << true << perdue
                                                    << QStringList{"ici", "deux", "trois", "quatre", "cinq"} << 1
                                                    << "ici";
        // With the last page deleted and the text dropped, the screen shows the new last page, 4.
        QTest::newRow("dernière supprimée, abandonnée") << true << 5 << false << perdue
                                                        << QStringList{"un", "deux", "trois", "quatre"} << 4
                                                        << "quatre";
    }
    void modification_refusee_par_un_autre_programme()
    {
        QFETCH(bool, supprimee);
        QFETCH(int, page);
        QFETCH(bool, garder);
        QFETCH(QString, situation);
        QFETCH(QStringList, livre_apres);
        QFETCH(int, page_apres);
        QFETCH(QString, montree);
        ecran_pages e(appli(), {});
        e.show();
        QVERIFY(e.ouvrir_livre_a_la_page(QStringLiteral("l.bib"), page));
        repondeur r;
        // Yes answers "Garder" and No answers "Abandonner".
        r.boutons = {garder ? QMessageBox::Yes : QMessageBox::No};
        cliquer(&e, "Command6");
        auto *texte = controle<QPlainTextEdit>(&e, "Text1");
        texte->setPlainText(QStringLiteral("ici"));
        {
            Livre autre;
            QVERIFY(autre.ouvrir(livre()));
            QCOMPARE(autre.aller_a_page(page), page);
            if (supprimee)
                QCOMPARE(autre.supprimer_page(), Livre::Resultat::fait);
            else
                QVERIFY(autre.remplacer_texte(page, QStringLiteral("ailleurs")));
        }
        // Validation finds the page changed or gone and asks one question.
        cliquer(&e, "Command8");
        QCOMPARE(r.messages.size(), 1);
        QVERIFY2(r.messages.last().contains(situation), qPrintable(r.messages.last()));
        QCOMPARE(r.icones_messages.last(), QMessageBox::Question);
        // The buttons read what the question names.
        QCOMPARE(r.boutons_messages.last(), (QStringList{"Garder", "Abandonner"}));
        QVERIFY(r.messages.last().contains(QStringLiteral("« Garder » : ")));
        QVERIFY(r.messages.last().contains(QStringLiteral("« Abandonner » : ")));
        QCOMPARE(e.mode(), ecran_pages::Mode::consultation);
        // Both answers end the modification: the modify and exit buttons return and the validation
        // button goes away.
        QVERIFY(montre(&e, "Command6") && montre(&e, "Command7") && !montre(&e, "Command8"));
        QCOMPARE(texte->toPlainText(), montree);
        QCOMPARE(numero(&e), QStringLiteral("page %1").arg(page_apres));
        QCOMPARE(nombre(&e), QString::number(livre_apres.size()));
        QCOMPARE(textes(pages_stockees(livre())), livre_apres);
        // The page kept takes the picture and sound the page showed.
        if (supprimee && garder)
            QCOMPARE(pages_stockees(livre())[page - 1].image, cinq[page - 1].image);
        // The screen goes on as after any validation.
        cliquer(&e, "der_enr");
        QCOMPARE(numero(&e), QStringLiteral("page %1").arg(livre_apres.size()));
        QCOMPARE(texte->toPlainText(), livre_apres.last());
        QCOMPARE(r.messages.size(), 1);
    }

    // A modification the file refuses (no other program in the way): the
    // teacher keeps the text on screen for another try, or drops it and sees
    // the page as stored; in an editor whose exit is hidden while modifying,
    // the one way out.
    void modification_refusee_par_le_fichier_data()
    {
        // One row keeps the refused text and one drops it.
        QTest::addColumn<bool>("garder");
        QTest::newRow("gardée") << true;
        QTest::newRow("abandonnée") << false;
    }
    void modification_refusee_par_le_fichier()
    {
        QFETCH(bool, garder);
        ecran_pages::Options o;
        // With this option the exit is hidden while modifying, so the question's answer is the
        // only way out of the modification.
        o.sortie_en_modification = false;
        ecran_pages e(appli(), o);
        e.show();
        QVERIFY(e.ouvrir_livre_a_la_page(QStringLiteral("l.bib"), 3));
        repondeur r;
        r.boutons = {garder ? QMessageBox::Yes : QMessageBox::No};
        cliquer(&e, "Command6");
        auto *texte = controle<QPlainTextEdit>(&e, "Text1");
        texte->setPlainText(QStringLiteral("ici"));
        // Makes the book file refuse the text 'ici' in its textes table, so the write fails inside
        // the file itself.
        QVERIFY(poser_refus(livre(), QStringLiteral("textes"), QStringLiteral("texte = 'ici'")));
        cliquer(&e, "Command8");
        QCOMPARE(r.messages.size(), 1);
        QVERIFY2(r.messages.first().startsWith(QStringLiteral("La page n'a pas pu être enregistrée!")), qPrintable(r.messages.first()));
        QCOMPARE(r.icones_messages.first(), QMessageBox::Question);
        // Read back as the suite reads a file: without the constraint it refuses.
        QVERIFY(lever_refus(livre(), QStringLiteral("textes")));
        QCOMPARE(textes(pages_stockees(livre())), textes(cinq));
        // Dropping the text returns to browsing, shows the stored "trois", and brings the exit
        // back.
        if (!garder) {
            QCOMPARE(e.mode(), ecran_pages::Mode::consultation);
            QCOMPARE(texte->toPlainText(), QStringLiteral("trois"));
            QVERIFY(montre(&e, "Command7"));
            return;
        }
        // Keeping the text stays in modification with "ici" on screen, so it can be validated
        // again.
        QCOMPARE(e.mode(), ecran_pages::Mode::modification);
        QCOMPARE(texte->toPlainText(), QStringLiteral("ici"));
        // With the refusal lifted, the second validation stores "ici" without any further message.
        cliquer(&e, "Command8");
        QCOMPARE(r.messages.size(), 1);
        QCOMPARE(e.mode(), ecran_pages::Mode::consultation);
        QCOMPARE(textes(pages_stockees(livre()))[2], QStringLiteral("ici"));
    }

    // The text kept cannot be written (the file refuses it): said so, the
    // modification and the text stay, and the next validation asks again.
    void texte_garde_refuse_par_le_fichier_data()
    {
        // The other program either rewrites page 3 or deletes it before the file refuses the kept
        // text.
        QTest::addColumn<bool>("supprimee");
        QTest::newRow("page changée") << false;
        QTest::newRow("page supprimée") << true;
    }
    void texte_garde_refuse_par_le_fichier()
    {
        QFETCH(bool, supprimee);
        ecran_pages e(appli(), {});
        e.show();
        QVERIFY(e.ouvrir_livre_a_la_page(QStringLiteral("l.bib"), 3));
        repondeur r;
        cliquer(&e, "Command6");
        auto *texte = controle<QPlainTextEdit>(&e, "Text1");
        texte->setPlainText(QStringLiteral("ici"));
        {
            Livre autre;
            QVERIFY(autre.ouvrir(livre()));
            QCOMPARE(autre.aller_a_page(3), 3);
            if (supprimee)
                QCOMPARE(autre.supprimer_page(), Livre::Resultat::fait);
            else
                QVERIFY(autre.remplacer_texte(3, QStringLiteral("ailleurs")));
        }
        // What the book holds after the other program's change; the failed write must leave it
        // exactly like this.
        const QStringList avant = textes(pages_stockees(livre()));
        QVERIFY(poser_refus(livre(), QStringLiteral("textes"), QStringLiteral("texte = 'ici'")));
        cliquer(&e, "Command8");
        // First the conflict question, then the file's refusal of the kept text.
        QCOMPARE(r.messages.size(), 2);
        // The file's refusal named after it, not another program's change.
        QCOMPARE(r.messages.last(), QStringLiteral("La page n'a pas pu être enregistrée!\n\nLe fichier « l.bib » a "
                                                   "refusé une valeur qui ne lui convient pas : rien n'a été écrit."));
        QCOMPARE(e.mode(), ecran_pages::Mode::modification);
        QCOMPARE(texte->toPlainText(), QStringLiteral("ici"));
        // Lifts the refusal before reading, and confirms nothing was written.
        QVERIFY(lever_refus(livre(), QStringLiteral("textes")));
        QCOMPARE(textes(pages_stockees(livre())), avant);

        // The next validation asks the same conflict question again. This time "ici" ends up at
        // page 3 in both rows, and the book has five pages.
        cliquer(&e, "Command8");
        QCOMPARE(r.messages.size(), 3);
        QCOMPARE(r.messages.last(), r.messages.first());
        QCOMPARE(e.mode(), ecran_pages::Mode::consultation);
        QCOMPARE(textes(pages_stockees(livre())), (QStringList{"un", "deux", "ici", "quatre", "cinq"}));
    }

    // A text past the page bound, typed into a new page or a modification:
    // the book refuses it before anything is written, saying what a page
    // holds; the text stays typed (a modification offers to keep or drop it).
    void page_au_dela_de_la_borne_data()
    {
        // The same oversized text goes through an addition and through a modification.
        QTest::addColumn<bool>("ajout");
        QTest::newRow("nouvelle page") << true;
        QTest::newRow("modification") << false;
    }
    void page_au_dela_de_la_borne()
    {
        QFETCH(bool, ajout);
        ecran_pages e(appli(), {});
        e.show();
        QVERIFY(e.ouvrir_livre(QStringLiteral("l.bib"), true));
        repondeur r;
        // Yes is queued in case a dictionary or keep question comes up; only one message is
        // expected.
        r.boutons = {QMessageBox::Yes};
        cliquer(&e, ajout ? "Command5" : "Command6");
        auto *texte = controle<QPlainTextEdit>(&e, ajout ? "Text2" : "Text1");
        // Few words, so that the count of words lets it through, one a line:
        // each line end is one letter of the count, two bytes stored.
        QString longue;
        // The loop stops as soon as the length passes the bound. The text ends up at most one
        // 12001-character line past it, with only a few words.
        while (longue.size() <= taille_texte_page_max)
            longue += QString(12000, u'x') + u'\n';
        texte->setPlainText(longue);
        cliquer(&e, ajout ? "Command4" : "Command8");
        QCOMPARE(r.messages.size(), 1);
        // The count is formatted with French digit grouping, the way the message prints it.
        const QString attendu = QStringLiteral("Ce texte est trop long pour une page : il a %1 caractères")
                                    .arg(QLocale(QLocale::French).toString(longue.size()));
        QVERIFY2(r.messages.first().contains(attendu), qPrintable(r.messages.first().left(200)));
        QCOMPARE(e.mode(), ajout ? ecran_pages::Mode::ajout : ecran_pages::Mode::modification);
        // The long text stays in the editor exactly as typed.
        QVERIFY(texte->toPlainText() == longue);
        // The refusal came before any write: the book still holds cinq.
        QCOMPARE(textes(pages_stockees(livre())), textes(cinq));
    }

    // The draft writes the fields the teacher changed, and only those: a
    // picture another program gave the page meanwhile stays with the new text.
    void modification_ecrit_les_champs_changes()
    {
        ecran_pages e(appli(), {});
        e.show();
        QVERIFY(e.ouvrir_livre_a_la_page(QStringLiteral("l.bib"), 3));
        repondeur r;
        cliquer(&e, "Command6");
        controle<QPlainTextEdit>(&e, "Text1")->setPlainText(QStringLiteral("trois\nlignes"));
        {
            Livre autre;
            QVERIFY(autre.ouvrir_pour_ecrire(livre()));
            QCOMPARE(autre.aller_a_page(3), 3);
            // The other program writes page 3 with its own text and sound but the picture
            // PHOTO.JPG.
            QVERIFY(autre.enregistrer_modification({autre.texte(), QStringLiteral("PHOTO.JPG"), autre.son()}));
        }
        // Only the text was changed on screen, so validation asks nothing and writes that field
        // alone.
        cliquer(&e, "Command8");
        QVERIFY(r.messages.isEmpty());
        QCOMPARE(e.mode(), ecran_pages::Mode::consultation);
        const page_essai page3 = pages_stockees(livre())[2];
        // The two typed lines are stored with a CRLF between them.
        QCOMPARE(page3.texte, QStringLiteral("trois\r\nlignes"));
        QCOMPARE(page3.image, QStringLiteral("PHOTO.JPG"));
        // Shown as stored, the other program's picture included.
        QCOMPARE(controle<QPlainTextEdit>(&e, "Text1")->toPlainText(), QStringLiteral("trois\nlignes"));
        // After validation the screen reloads the stored page, so the other program's picture name
        // appears.
        QCOMPARE(controle<QLineEdit>(&e, "nom_image")->text(), QStringLiteral("PHOTO.JPG"));
    }

    void image_et_son()
    {
        ecran_pages e(appli(), {});
        e.show();
        QVERIFY(e.ouvrir_livre(QStringLiteral("l.bib"), true));
        repondeur r;
        auto *Image1 = controle<QLabel>(&e, "Image1");
        // Page 2's picture file does not exist: the label stays visible without a pixmap.
        cliquer(&e, "Command2");  // "absente.jpg": an empty framed box
        QVERIFY(Image1->pixmap().isNull() && Image1->isVisible());

        cliquer(&e, "Command6");
        // A file that is no picture keeps its name, the box stays empty.
        cliquer_entree(&e, "File1", QStringLiteral("faux.gif"));
        QCOMPARE(controle<QLineEdit>(&e, "nom_image")->text(), QStringLiteral("faux.gif"));
        QVERIFY(Image1->pixmap().isNull());
        // The clear-picture button empties the picture name.
        cliquer(&e, "Command12");
        QVERIFY(controle<QLineEdit>(&e, "nom_image")->text().isEmpty());

        // The sound controls and the three captions of their button.
        auto *Command16 = controle<QPushButton>(&e, "Command16");
        // The sound panel replaces Frame1 and shows the sound list and the clear-sound button.
        // Command16 reads "Ok" before a sound is chosen.
        cliquer(&e, "sono");
        QVERIFY(controle(&e, "Frame1")->isHidden());
        QVERIFY(montre(&e, "File2") && montre(&e, "Command13"));
        QCOMPARE(Command16->text(), QStringLiteral("Ok"));
        // Choosing a sound turns Command16 into "Valider le son" and shows the listen button.
        cliquer_entree(&e, "File2", QStringLiteral("bip.wav"));
        QCOMPARE(Command16->text(), QStringLiteral("Valider le son"));
        QVERIFY(montre(&e, "Command17"));

        // "écouter" returns once the whole sound has gone out.
        const int avant = QDir(sorties_son()).entryList(QDir::Files).size();
        cliquer(&e, "Command17");
        // Sorted oldest first, so the last name is the newest file.
        const QStringList sorties = QDir(sorties_son()).entryList(QDir::Files, QDir::Time | QDir::Reversed);
        QCOMPARE(sorties.size(), avant + 1);
        const auto joue = lire_fichier_wav(QDir(sorties_son()).filePath(sorties.last()));
        QVERIFY(joue);
        // The frame count equals the 6615 samples written in initTestCase, so the whole sound went
        // out.
        QCOMPARE(joue->nb_trames(), qint64(6615));

        // Clearing the sound sets it to a single space; Command16 then reads "OK" in capitals.
        cliquer(&e, "Command13");
        QCOMPARE(Command16->text(), QStringLiteral("OK"));
        QVERIFY(!montre(&e, "Command13"));
        QCOMPARE(controle<QLabel>(&e, "fic_son")->text(), QStringLiteral(" "));
        // The single space is no sound: the desktop's beep, nothing played.
        cliquer(&e, "Command17");
        QCOMPARE(QDir(sorties_son()).entryList(QDir::Files).size(), avant + 1);
        // Command16 closes the sound panel and Frame1 comes back.
        cliquer(&e, "Command16");
        QVERIFY(!controle(&e, "Frame1")->isHidden());
        cliquer(&e, "Command8");
        // Validation stores page 2 with no picture and the single-space sound, and asks nothing.
        const page_essai page2 = pages_stockees(livre())[1];
        QVERIFY(page2.image.isEmpty());
        QCOMPARE(page2.son, QStringLiteral(" "));
        QVERIFY(r.messages.isEmpty());
    }

    // A page that cannot be written: the message, and nothing typed is lost.
    void echec_d_ecriture()
    {
        ecran_pages e(appli(), {});
        e.show();
        QVERIFY(e.ouvrir_livre(QStringLiteral("l.bib"), true));
        repondeur r;
        // The helper program, started with "verrouiller" and the book path, holds the file. It
        // prints "pret" once it holds it, and the test waits for that line so the addition really
        // meets an occupied file.
        QProcess verrou;
        verrou.start(QStringLiteral(AIDE_BASE), {QStringLiteral("verrouiller"), livre()});
        QVERIFY(verrou.waitForReadyRead(10000));
        QCOMPARE(verrou.readLine().trimmed(), QByteArray("pret"));

        cliquer(&e, "Command5");
        cliquer_entree(&e, "File1", QStringLiteral("rouge.jpg"));
        controle<QPlainTextEdit>(&e, "Text2")->setPlainText(QStringLiteral("a,b"));
        cliquer(&e, "Command4");
        QCOMPARE(r.messages.takeLast(), QStringLiteral("La page n'a pas pu être enregistrée!\n\nLe fichier « l.bib » "
                                                       "est occupé par un autre programme : réessayez dans un instant."));
        // The failed write keeps the addition mode and the typed text, ready to try again.
        QCOMPARE(e.mode(), ecran_pages::Mode::ajout);
        QCOMPARE(controle<QPlainTextEdit>(&e, "Text2")->toPlainText(), QStringLiteral("a,b"));

        // Closing the helper's input ends it and releases the file; the test waits for its exit
        // before retrying.
        verrou.closeWriteChannel();
        QVERIFY(verrou.waitForFinished(10000));
        // No declines the dictionary question on the retry.
        r.boutons = {QMessageBox::No};
        cliquer(&e, "Command4");
        QCOMPARE(e.mode(), ecran_pages::Mode::consultation);
        const page_essai derniere = pages_stockees(livre()).last();
        // The retry stores the page with the comma spacing and the chosen picture.
        QCOMPARE(derniere.texte, QStringLiteral("a, b"));
        QCOMPARE(derniere.image, QStringLiteral("rouge.jpg"));
    }

    // The writing workshop's page editor: its add caption, no insertion or
    // deletion, no exit while modifying, an exit that closes.
    void editeur_reduit()
    {
        ecran_pages::Options o;
        o.texte_ajout = QStringLiteral("ajouter 1 page à la fin du livre");
        o.texte_sortie = QStringLiteral("Revenir");
        // Turns off deletion, insertion, search, analysis, changing book and the title.
        o.suppression = o.insertion = o.recherche = o.analyse = o.changement_livre = o.titre = false;
        o.sortie_en_modification = false;
        o.sortie_ferme = true;
        ecran_pages e(appli(), o);
        e.show();
        QVERIFY(e.ouvrir_livre(QStringLiteral("l.bib"), true));
        // The caption may be wrapped onto several lines, so line ends are turned into spaces
        // before comparing.
        QCOMPARE(controle<QPushButton>(&e, "Command5")->text().replace(u'\n', u' '), o.texte_ajout);
        cliquer(&e, "Command2");
        QVERIFY(!montre(&e, "Command15") && !montre(&e, "Command3") && !montre(&e, "Command14"));
        cliquer(&e, "Command6");
        // While modifying, the exit is hidden; validation brings it back.
        QVERIFY(!montre(&e, "Command7"));
        cliquer(&e, "Command8");
        QVERIFY(!montre(&e, "Command15") && montre(&e, "Command7"));
        cliquer(&e, "Command5");
        QVERIFY(montre(&e, "Command7"));
        controle<QPlainTextEdit>(&e, "Text2")->setPlainText(QStringLiteral("jamais"));
        repondeur r;
        r.boutons = {QMessageBox::No};
        // With sortie_ferme the exit hides the window; No drops the typed page, so nothing is
        // stored.
        cliquer(&e, "Command7");
        QVERIFY(!e.isVisible());
        QCOMPARE(textes(pages_stockees(livre())), textes(cinq));
    }

    // Every way out of the editor while a page is typed and not validated
    // (its button, Escape) asks first: "Garder" stays with the text,
    // "Abandonner" leaves without it. Nothing typed: no question.
    void sortie_avec_une_page_non_validee_data()
    {
        QTest::addColumn<bool>("ajout");
        QTest::addColumn<bool>("echap");
        QTest::addColumn<QString>("tape");
        QTest::addColumn<bool>("garder");
        QTest::addColumn<bool>("question");
        // Eight rows, one for each combination of addition or modification, Escape or button, and
        // keep or drop; each of them asks the question.
        for (const bool ajout : {true, false})
            for (const bool echap : {true, false})
                for (const bool garder : {true, false})
                    QTest::addRow("%s, %s, %s", ajout ? "ajout" : "modification", echap ? "Echap" : "bouton",
                                  garder ? "gardée" : "abandonnée")
                        << ajout << echap << QStringLiteral("tapé") << garder << true;
        // An empty addition and an unchanged page 1 (its text is already "un") leave without
        // asking, and garder is false so leaving is expected.
        QTest::newRow("ajout sans texte") << true << true << QString() << false << false;
        QTest::newRow("modification sans changement") << false << true << QStringLiteral("un") << false << false;
    }
    void sortie_avec_une_page_non_validee()
    {
        QFETCH(bool, ajout);
        QFETCH(bool, echap);
        QFETCH(QString, tape);
        QFETCH(bool, garder);
        QFETCH(bool, question);
        ecran_pages::Options o;
        o.sortie_ferme = true;
        ecran_pages e(appli(), o);
        e.permettre_fermeture(true);
        bool sortie = false;
        connect(&e, &ecran_pages::sortie_demandee, &e, [&] { sortie = true; });
        e.show();
        // Waiting until the window is active lets the Escape key reach it.
        e.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&e));
        QVERIFY(e.ouvrir_livre(QStringLiteral("l.bib"), true));
        cliquer(&e, ajout ? "Command5" : "Command6");
        auto *texte = controle<QPlainTextEdit>(&e, ajout ? "Text2" : "Text1");
        texte->setPlainText(tape);
        repondeur r;
        r.boutons = {garder ? QMessageBox::Yes : QMessageBox::No};
        if (echap)
            QTest::keyClick(texte, Qt::Key_Escape);
        else
            cliquer(&e, "Command7");
        // Lets queued events run, including the Escape handling, before the checks.
        attendre_repos();
        QCOMPARE(r.messages.size(), question ? 1 : 0);
        if (question) {
            QVERIFY(r.messages.first().startsWith(ajout ? ecran_pages::question_sortie_ajout
                                                        : ecran_pages::question_sortie_modification));
            QCOMPARE(r.boutons_messages.first(), (QStringList{"Garder", "Abandonner"}));
        }
        // Leaving is signalled and the window hidden exactly when the page is dropped; kept, it
        // stays with its mode and text.
        QCOMPARE(sortie, !garder);
        QCOMPARE(e.isVisible(), garder);
        if (garder) {
            QCOMPARE(e.mode(), ajout ? ecran_pages::Mode::ajout : ecran_pages::Mode::modification);
            QCOMPARE(texte->toPlainText(), tape);
        }
        // Neither answer writes anything to the book.
        QCOMPARE(textes(pages_stockees(livre())), textes(cinq));
    }

    // Gravon's editor hides its way out while a page is modified: Escape
    // then leaves nothing and asks nothing.
    void echap_pendant_une_modification_sans_sortie()
    {
        ecran_pages::Options o;
        o.sortie_ferme = true;
        o.sortie_en_modification = false;
        ecran_pages e(appli(), o);
        e.show();
        e.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&e));
        QVERIFY(e.ouvrir_livre(QStringLiteral("l.bib"), true));
        cliquer(&e, "Command6");
        auto *texte = controle<QPlainTextEdit>(&e, "Text1");
        texte->setPlainText(QStringLiteral("tapé"));
        repondeur r;
        QTest::keyClick(texte, Qt::Key_Escape);
        // No dialog appeared at all.
        QVERIFY(r.rien_montre());
        QVERIFY(e.isVisible());
        // The typed text stays and the screen stays open.
        QCOMPARE(texte->toPlainText(), QStringLiteral("tapé"));
    }

    // A book of ten thousand pages: "page 10000" and its count read whole,
    // side by side between "<" and ">".
    void compteurs_d_un_grand_livre()
    {
        // Ten thousand pages, so the labels must hold five-digit numbers.
        creer_grand_livre(dossier.filePath(QStringLiteral("grand.bib")), 10000);
        ecran_pages e(appli(), {});
        e.show();
        QVERIFY(e.ouvrir_livre(QStringLiteral("grand.bib"), true));
        cliquer(&e, "der_enr");
        QCOMPARE(numero(&e), QStringLiteral("page 10000"));
        QCOMPARE(nombre(&e), QStringLiteral("10000"));
        // Walks from Command1 through the three labels. Each label's text must fit its content
        // width and start to the right of the previous widget, and the last one must end before
        // Command2.
        QRect gauche = controle(&e, "Command1")->geometry();
        for (const char *nom : {"enr_cour", "Label1", "nbre_enr"}) {
            auto *l = controle<QLabel>(&e, nom);
            QVERIFY2(QFontMetrics(l->font()).horizontalAdvance(l->text()) <= l->contentsRect().width(), nom);
            QVERIFY2(l->geometry().left() > gauche.right(), nom);
            gauche = l->geometry();
        }
        QVERIFY(gauche.right() < controle(&e, "Command2")->geometry().left());
    }

    void mise_a_jour_du_dictionnaire()
    {
        // An empty folder with no dictionary base.
        QTemporaryDir sans_dico;
        QWidget w;
        repondeur r;
        // The update fails, shows its two messages, and creates no file in the folder.
        QVERIFY(!mettre_a_jour_dico(&w, sans_dico.path() + u'/', {QStringLiteral("chat")}));
        QCOMPARE(r.messages,
                 (QStringList{QStringLiteral("Mise à jour du dictionnaire!"),
                              QStringLiteral("La mise à jour du dictionnaire a échoué! Aucun mot de ce texte n'a été compté.")}));
        QVERIFY(QDir(sans_dico.path()).isEmpty());
        r.messages.clear();
        // The application folder holds the DICO.MDB created in initTestCase, so the update
        // succeeds.
        QVERIFY(mettre_a_jour_dico(&w, appli(), {QStringLiteral("chat")}));
        QCOMPARE(r.messages, (QStringList{QStringLiteral("Mise à jour du dictionnaire!"),
                                          QStringLiteral("Mise à jour du dictionnaire effectuée!")}));
    }
};

QUOBREL_TEST_ECRAN(test_ecran_edition)
#include "test_ecran_edition.moc"
