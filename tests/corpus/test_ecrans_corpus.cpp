// The corpus editor's screens, as the teacher uses them.

#include "application_essai.h"
#include "controles_essai.h"
#include "appli_demo.h"
#include "repondeur.h"
#include "sorbel_essai.h"

#include "corpus/analyse_lexicale.h"
#include "corpus/changer_corpus.h"
#include "corpus/demarrage_corpus.h"
#include "corpus/form2.h"
#include "base/copie_modele.h"
#include "base/jeu_enregistrements.h"
#include "base/livre.h"
#include "base/dico.h"
#include "base/schemas.h"
#include "pages/ecran_pages.h"
#include "parole/kit_parole.h"
#include "son/fichier_wav.h"
#include "texte/fichier_texte.h"
#include "texte/nom_fichier.h"
#include "texte/version.h"

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Text of the page label. The tests expect "page N" after paging with the arrows, but a bare
// number after a search, a new page, an insertion or revenir_au_debut.
QString numero(ecran_pages &e)
{
    return controle<QLabel>(&e, "enr_cour")->text();
}

// Command15 is the insertion button. In these tests it shows on the first and middle pages of a
// book with several pages and hides on its last page.
bool insertion_montree(ecran_pages &e)
{
    return !controle(&e, "Command15")->isHidden();
}

// Creates an empty book base, then adds every page at once as text and picture name. A failing
// QVERIFY only returns from this helper, so the calling test goes on.
void creer_livre_pages(const QString &chemin, const QList<QPair<QString, QString>> &pages)
{
    QString erreur;
    QVERIFY(creer_base(chemin, SorteBase::livre, &erreur));
    QList<ContenuPage> contenu;
    for (const auto &[texte, image] : pages)
        contenu << ContenuPage{texte, image};
    Livre livre;
    QVERIFY(livre.ouvrir(chemin) && livre.ajouter_pages(contenu));
}

// The chooser's state as the teacher sees it: the chosen name and its two buttons.
bool choix_montre(QWidget *choix)
{
    // The choice counts as shown only when the name label and both buttons are all visible.
    return !controle(choix, "Label1")->isHidden() && !controle(choix, "Command1")->isHidden() &&
           !controle(choix, "suppr_livre")->isHidden();
}

// The names listed in the chooser's File1 list, in their shown order.
QStringList liste(QWidget *choix)
{
    return elements(controle<QListWidget>(choix, "File1"));
}

// Gives an empty array when the file cannot be opened, so comparing it against the expected bytes
// fails instead of reading nothing silently.
QByteArray octets(const QString &chemin)
{
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// initTestCase builds one shared folder with a picture and two books. Every slot then builds its
// own screen or Corpus on that folder, or on a copy of the demo folder.
class test_ecrans_corpus : public QObject
{
    Q_OBJECT

    QTemporaryDir dossier;
    // The folder with a trailing slash, the form each screen and Corpus here is given as its
    // application folder.
    QString appli() const { return dossier.path() + u'/'; }

private slots:
    void initTestCase()
    {
        QDir(dossier.path()).mkdir(QStringLiteral("images"));
        // The picture is saved as "Chat.png", while page 2 names "chat.png". The navigation test
        // expects it found even so.
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(Qt::red);
        QVERIFY(image.save(dossier.filePath(QStringLiteral("images/Chat.png"))));
        // cinq.bib has five pages. Page 2 has a picture, page 3 names a path that climbs out of
        // "images", page 4 names a missing file, and page 5 is the last page.
        creer_livre_pages(dossier.filePath(QStringLiteral("cinq.bib")),
                          {{"un chien", ""}, {"le chat dort", "chat.png"}, {"", "../cinq.bib"},
                           {"un chien", "absent.png"}, {"un chaton", ""}});
        creer_livre_pages(dossier.filePath(QStringLiteral("une.bib")), {{"seule", ""}});
    }

    void navigation_et_etiquettes()
    {
        ecran_pages e(appli(), {});
        e.show();
        // Opened with true, the label reads "page 1"; une.bib opened with false reads a bare "1".
        QVERIFY(e.ouvrir_livre(QStringLiteral("cinq.bib"), true));
        auto *Image1 = controle<QLabel>(&e, "Image1");
        QCOMPARE(numero(e), QStringLiteral("page 1"));
        QCOMPARE(controle<QLabel>(&e, "nbre_enr")->text(), QStringLiteral("5"));
        QVERIFY(!insertion_montree(e));
        cliquer(&e, "Command1");  // "<" on page 1: nothing
        QCOMPARE(numero(e), QStringLiteral("page 1"));
        cliquer(&e, "Command2");
        QCOMPARE(numero(e), QStringLiteral("page 2"));
        QVERIFY(insertion_montree(e));
        QVERIFY(!Image1->pixmap().isNull());  // "chat.png" found as "Chat.png"
        // Page 3's name points outside the images folder: the picture stays empty, although the
        // name field still shows it.
        cliquer(&e, "Command2");              // a name leaving "images": no picture
        QVERIFY(Image1->pixmap().isNull());
        QCOMPARE(controle<QLineEdit>(&e, "nom_image")->text(), QStringLiteral("../cinq.bib"));
        // der_enr jumps to the last page, where the insertion button hides and ">" does nothing.
        cliquer(&e, "der_enr");
        QCOMPARE(numero(e), QStringLiteral("page 5"));
        QVERIFY(!insertion_montree(e));
        cliquer(&e, "Command2");
        QCOMPARE(numero(e), QStringLiteral("page 5"));
        QCOMPARE(controle<QPlainTextEdit>(&e, "Text1")->toPlainText(), QStringLiteral("un chaton"));
        cliquer(&e, "prem_enr");
        QCOMPARE(numero(e), QStringLiteral("page 1"));
        QVERIFY(insertion_montree(e));
        // Back to the start, the label loses its "page " prefix.
        e.revenir_au_debut();
        QCOMPARE(numero(e), QStringLiteral("1"));

        // A one-page book: "l<" offers the insertion, ">" takes it back.
        e.fermer_livre();
        QVERIFY(e.ouvrir_livre(QStringLiteral("une.bib"), false));
        QCOMPARE(numero(e), QStringLiteral("1"));
        cliquer(&e, "prem_enr");
        QVERIFY(insertion_montree(e));
        cliquer(&e, "Command2");
        QVERIFY(!insertion_montree(e));
        QCOMPARE(numero(e), QStringLiteral("page 1"));

        // The window manager cannot close it.
        QVERIFY(!e.close());
        QVERIFY(e.isVisible());
    }

    void recherche()
    {
        ecran_pages e(appli(), {});
        e.show();
        QVERIFY(e.ouvrir_livre(QStringLiteral("cinq.bib"), true));
        // The responder answers each dialog that opens with the next queued action, and records
        // the message boxes it saw.
        repondeur r;
        QVERIFY(controle(&e, "Command11")->isHidden());
        // A cancelled search still reveals Command11, the next-match button, and leaves the page
        // unchanged.
        r.actions.push_back(repondeur::annuler());
        cliquer(&e, "Command10");
        QVERIFY(!controle(&e, "Command11")->isHidden());
        QCOMPARE(numero(e), QStringLiteral("page 1"));
        r.actions.push_back(repondeur::saisir(QStringLiteral("chat")));
        cliquer(&e, "Command10");
        // "chat" is first found on page 2, whose picture then loads.
        QCOMPARE(numero(e), QStringLiteral("2"));
        QVERIFY(!controle<QLabel>(&e, "Image1")->pixmap().isNull());
        cliquer(&e, "Command11");
        // The next match is "un chaton" on page 5. A second click finds nothing further and stays
        // on page 5.
        QCOMPARE(numero(e), QStringLiteral("5"));
        cliquer(&e, "Command11");
        QCOMPARE(numero(e), QStringLiteral("5"));
        r.actions.push_back(repondeur::saisir(QStringLiteral("Chat")));
        // A new search for "Chat" from page 5 leaves the page unchanged.
        cliquer(&e, "Command10");
        QCOMPARE(numero(e), QStringLiteral("5"));
        // Neither the failed search nor the cancel raised a message box.
        QVERIFY(r.messages.isEmpty());
    }

    void livre_illisible_puis_livre_vide()
    {
        QTemporaryDir d;
        QFile f(d.filePath(QStringLiteral("abime.bib")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The file starts with a header line but holds no readable base; the expected message
        // names it as an old base.
        f.write("Standard Jet DB pas une base");
        f.close();
        QString erreur;
        QVERIFY(creer_base(d.filePath(QStringLiteral("vide.bib")), SorteBase::livre, &erreur));

        Corpus corpus(d.path() + u'/', {});
        repondeur r;
        // Builds a chooser answer that clicks the named book in File1 and then Command1. The first
        // answer picks the damaged book; the chooser comes back, and the second answer picks the
        // empty one.
        auto choisir = [](const char *livre) {
            return [livre](QWidget *choix) {
                cliquer_element(controle<QListWidget>(choix, "File1"), QString::fromLatin1(livre));
                cliquer(choix, "Command1");
            };
        };
        r.actions.push_back(choisir("abime.bib"));
        r.actions.push_back(choisir("vide.bib"));
        corpus.demarrer();
        // The cause is told, the file named.
        QCOMPARE(r.messages, QStringList{QStringLiteral("Ce livre ne peut pas être ouvert!")
                                         + QStringLiteral("\nLe fichier « abime.bib » est une ancienne base Access, "
                                                          "que ce programme ne lit pas.")});
        ecran_pages &e = corpus.ecran();
        // A book without any page opens ready to type its first; dropped, none.
        QVERIFY(!controle(&e, "Text2")->isHidden());
        QCOMPARE(numero(e), QStringLiteral("1"));
        // Command9 gives up typing the first page, which leaves the book at page 0 with a count of
        // 0.
        cliquer(&e, "Command9");
        QVERIFY(controle(&e, "Text2")->isHidden());
        QCOMPARE(numero(e), QStringLiteral("page 0"));
        QCOMPARE(controle<QLabel>(&e, "nbre_enr")->text(), QStringLiteral("0"));
        // Paging and counting on a book with no page must change nothing.
        cliquer(&e, "Command2");
        cliquer(&e, "der_enr");
        cliquer(&e, "ana_corpus");  // empty page: no count
        QCOMPARE(numero(e), QStringLiteral("page 0"));
        // Only two windows went through the responder during the whole run.
        QVERIFY(r.titres_fenetres.size() == 2);
    }

    // "nouveau livre" copies the template the demo folder's builder made: no
    // page until the teacher types one, then each "ajouter page" adds one.
    void un_nouveau_livre_commence_sans_page()
    {
        QTemporaryDir d;
        // A copy of the demo folder, so that creating books and updating the dictionary never
        // touch the source folder.
        copier_dossier(QStringLiteral(DOSSIER_APPLI_DEMO), d.path());
        const QString appli = d.path() + u'/';
        Corpus corpus(appli, {});
        repondeur r;
        // push_front puts the title ahead of any queued answer, so the input dialog opened by
        // Command2 gets it. The created file carries ".bib".
        r.actions.push_back([&](QWidget *choix) {
            r.actions.push_front(repondeur::saisir(QStringLiteral("Mon livre")));
            cliquer(choix, "Command2");
            cliquer_element(controle<QListWidget>(choix, "File1"), QStringLiteral("Mon livre.bib"));
            cliquer(choix, "Command1");
        });
        corpus.demarrer();
        ecran_pages &e = corpus.ecran();
        {
            // Opened apart and closed at the end of the block, the fresh copy has no page at all.
            Livre nouveau;
            QVERIFY(nouveau.ouvrir(appli + QStringLiteral("Mon livre.bib")));
            QCOMPARE(nouveau.nb_pages(), 0);
        }
        // Ready to type page 1: the first page is the one she types.
        auto *Text2 = controle<QPlainTextEdit>(&e, "Text2");
        QVERIFY(!Text2->isHidden());
        const QStringList pages{QStringLiteral("Le chat dort."), QStringLiteral("Le chien joue."),
                                QStringLiteral("La nuit tombe.")};
        // The first page is typed straight into Text2; each later page first needs Command5.
        // Command4 saves, and answering No to the dictionary question keeps the dictionary
        // unchanged. The count then reads i + 1.
        for (int i = 0; i < pages.size(); ++i) {
            if (i > 0)
                cliquer(&e, "Command5");
            Text2->setPlainText(pages.at(i));
            r.boutons = {QMessageBox::No};  // no dictionary update
            cliquer(&e, "Command4");
            QCOMPARE(controle<QLabel>(&e, "nbre_enr")->text(), QString::number(i + 1));
        }
        // The book is closed before a new Livre reads it back.
        corpus.ecran().fermer_livre();
        Livre livre;
        QVERIFY(livre.ouvrir(appli + QStringLiteral("Mon livre.bib")));
        QCOMPARE(livre.textes(), pages);
        QVERIFY(!livre.vide());
    }

    // A page added, modified, inserted and deleted on a demo book, with its
    // picture, its sound, a text imported and its words counted.
    void edition_bout_en_bout_demo()
    {
        QTemporaryDir d;
        copier_dossier(QStringLiteral(DOSSIER_APPLI_DEMO), d.path());
        const QString appli = d.path() + u'/';
        const QString livre = QStringLiteral("Pompon le chat.bib");
        // Sounds go to WAV files, as on a machine without a sound card.
        const QString sorties = parole_en_fichiers(appli);
        QVERIFY(!sorties.isEmpty());
        kit_fichier_configuration(appli + QStringLiteral("Gravoni30.ini"));

        const QString fichier = d.filePath(QStringLiteral("nouvelle page.txt"));
        QFile f(fichier);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The text has "mur,puis" with no space and CRLF line ends. The saved page is expected to
        // read "mur, puis" and to end its first sentence with a space before CRLF.
        f.write("Pompon saute sur le mur,puis il regarde la lune.\r\nLe chat dort enfin, tout content.\r\n"
                "Quelle belle nuit pour un petit chat curieux!\r\n");
        f.close();
        // Opens the dictionary on each call and gives the word's categorie (0 when unset), or -1
        // when the word or the dictionary is missing. The test reads that value as a count of
        // uses.
        auto compte = [&](const QString &mot) {
            Dictionnaire dico;
            const std::optional<MotDico> m = dico.ouvrir(appli) ? dico.chercher(mot) : std::nullopt;
            return m ? int(m->categorie.value_or(0)) : -1;
        };
        const int chat_avant = compte(QStringLiteral("chat"));
        QVERIFY(chat_avant > 0);
        QCOMPARE(compte(QStringLiteral("curieux")), -1);

        Corpus corpus(appli, {});
        repondeur r;
        r.actions.push_back([&](QWidget *choix) {
            cliquer_element(controle<QListWidget>(choix, "File1"), livre);
            cliquer(choix, "Command1");
        });
        corpus.demarrer();
        ecran_pages &e = corpus.ecran();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        QCOMPARE(controle<QLabel>(&e, "nbre_enr")->text(), QStringLiteral("5"));

        // Command5 starts page 6, so the label shows a bare "6" until the page is saved.
        cliquer(&e, "Command5");
        QCOMPARE(numero(e), QStringLiteral("6"));
        // Fills the file dialog's folder and name field and accepts it, as a teacher picking the
        // text file would.
        r.actions.push_back([fichier](QWidget *w) {
            auto *dialogue = qobject_cast<QFileDialog *>(w);
            QVERIFY(dialogue);
            dialogue->setDirectory(QFileInfo(fichier).absolutePath());
            controle<QLineEdit>(dialogue, "fileNameEdit")->setText(QFileInfo(fichier).fileName());
            static_cast<QDialog *>(dialogue)->accept();
        });
        cliquer(&e, "importer");
        QVERIFY(controle<QPlainTextEdit>(&e, "Text2")->toPlainText().startsWith(QStringLiteral("Pompon saute")));
        cliquer_element(controle<QListWidget>(&e, "File1"), QStringLiteral("pompon5.jpg"));
        // Yes adds the words to the dictionary; the two Ok answers close its two notices, in the
        // order of the messages checked next.
        r.boutons = {QMessageBox::Yes, QMessageBox::Ok, QMessageBox::Ok};
        cliquer(&e, "Command4");
        QCOMPARE(r.messages, (QStringList{QStringLiteral("Voulez-vous ajouter les mots de ce texte au dictionnaire?"),
                                          QStringLiteral("Mise à jour du dictionnaire!"),
                                          QStringLiteral("Mise à jour du dictionnaire effectuée!")}));
        QCOMPARE(numero(e), QStringLiteral("page 6"));
        QCOMPARE(controle<QLabel>(&e, "nbre_enr")->text(), QStringLiteral("6"));
        QVERIFY(controle<QPlainTextEdit>(&e, "Text1")->toPlainText().startsWith(QStringLiteral("Pompon saute sur le mur, puis")));
        QVERIFY(!controle<QLabel>(&e, "Image1")->pixmap().isNull());
        // The imported text holds "chat" twice ("Le chat dort", "petit chat"), hence +2; "curieux"
        // once, hence 1.
        QCOMPARE(compte(QStringLiteral("chat")), chat_avant + 2);
        QCOMPARE(compte(QStringLiteral("curieux")), 1);

        // The sound of a page, heard and kept.
        cliquer(&e, "Command6");
        cliquer(&e, "sono");
        auto *File2 = controle<QListWidget>(&e, "File2");
        QVERIFY(File2->count() > 0);
        const QString son = File2->item(0)->text();
        cliquer_element(File2, son);
        const int avant = QDir(sorties).entryList(QDir::Files).size();
        cliquer(&e, "Command17");
        const QStringList wav = QDir(sorties).entryList(QDir::Files);
        QCOMPARE(wav.size(), avant + 1);
        const auto joue = lire_fichier_wav(QDir(sorties).filePath(wav.last()));
        const auto source = lire_fichier_wav(appli + QStringLiteral("sons/") + son);
        QVERIFY(joue && source);
        QCOMPARE(joue->nb_trames(), source->nb_trames());
        cliquer(&e, "Command16");
        cliquer(&e, "Command8");

        // A page inserted after page 1, then deleted.
        cliquer(&e, "prem_enr");
        cliquer(&e, "Command15");
        QCOMPARE(numero(e), QStringLiteral("2"));
        QCOMPARE(controle<QLabel>(&e, "nbre_enr")->text(), QStringLiteral("7"));
        cliquer(&e, "Command8");
        r.boutons = {QMessageBox::Yes};
        cliquer(&e, "Command3");
        QCOMPARE(numero(e), QStringLiteral("page 6"));
        corpus.ecran().fermer_livre();

        // Six pages remain; the last keeps the picture, the sound and the reshaped text.
        Livre pages;
        QVERIFY(pages.ouvrir(appli + livre));
        QCOMPARE(pages.nb_pages(), 6);
        const ContenuPage derniere = pages.page(6);
        QCOMPARE(derniere.image, QStringLiteral("pompon5.jpg"));
        QCOMPARE(derniere.son, son);
        QVERIFY(derniere.texte.startsWith(QStringLiteral("Pompon saute sur le mur, puis il regarde la lune. \r\n")));
        QVERIFY(pages.page(2).texte != u" ");  // the inserted page was the one deleted
    }

    // The count window's three lists and the file saved from the one shown:
    // "D'abord" one word, its "D'" nowhere.
    void listes_du_comptage_et_fichier_enregistre()
    {
        const QString chemin = dossier.filePath(QStringLiteral("dabord.bib"));
        // Two pages give "D'abord" twice, "le" once and "chat" once.
        creer_livre_pages(chemin, {{"D'abord le chat", ""}, {"D'abord", ""}});
        Livre livre;
        QVERIFY(livre.ouvrir(chemin));
        QWidget ecran;
        ecran.setGeometry(0, 0, 800, 600);
        // Form2 takes the analysis and a widget set to 800 by 600; Label1 then shows the number of
        // distinct words.
        Form2 f(analyser_livre(livre), ecran);
        f.show();
        QCOMPARE(controle<QLabel>(&f, "Label1")->text(), QStringLiteral("3"));
        QCOMPARE(elements(controle<QAbstractItemView>(&f, "Listdef")),
                 (QStringList{"   chat                 1", "   D'abord              2", "   le                   1"}));
        QCOMPARE(elements(controle<QAbstractItemView>(&f, "Listdef2")),
                 (QStringList{"   1-chat", "   1-le", "   2-D'abord"}));
        QCOMPARE(elements(controle<QAbstractItemView>(&f, "Listdef3")),
                 (QStringList{"   2- le", "   4- chat", "   7- D'abord"}));

        repondeur r;
        r.actions.push_back([&](QWidget *w) {
            auto *dialogue = qobject_cast<QFileDialog *>(w);
            QVERIFY(dialogue);
            dialogue->setDirectory(dossier.path());
            controle<QLineEdit>(dialogue, "fileNameEdit")->setText(QStringLiteral("mots dabord.txt"));
            static_cast<QDialog *>(dialogue)->accept();
        });
        // Option2 shows the frequency list, and Command2 saves the list shown. The file is
        // expected to hold one line per entry, each ending in CRLF.
        cliquer(&f, "Option2");
        cliquer(&f, "Command2");
        QCOMPARE(octets(dossier.filePath(QStringLiteral("mots dabord.txt"))),
                 QByteArray("   1-chat\r\n   1-le\r\n   2-D'abord\r\n"));
    }

    // The road of a teacher on the demo folder: a new book, a demo book paged
    // through, a word found, the words counted and saved, a book change, the
    // new book deleted, and a book another program holds refused.
    void bout_en_bout_demo()
    {
        QTemporaryDir d;
        copier_dossier(QStringLiteral(DOSSIER_APPLI_DEMO), d.path());
        const QString appli = d.path() + u'/';
        const QString livre = QStringLiteral("Pompon le chat.bib");
        QVERIFY(QFile::exists(appli + livre));
        bool fini = false;
        // The callback sets fini, so the test can check that leaving the chooser at the end ends
        // the session.
        Corpus corpus(appli, [&fini] { fini = true; });
        repondeur r;

        // First chooser visit: nothing is chosen yet. The typed title makes a new book listed with
        // ".bib", still with nothing chosen. Clicking the demo book shows its name and buttons
        // before Command1 opens it.
        r.actions.push_back([&](QWidget *choix) {
            QCOMPARE(QString::fromLatin1(choix->metaObject()->className()), QStringLiteral("changer_corpus"));
            QVERIFY(!choix_montre(choix));
            r.actions.push_front(repondeur::saisir(QStringLiteral("Le chat vert (Tavelin)")));
            cliquer(choix, "Command2");
            QVERIFY(liste(choix).contains(QStringLiteral("Le chat vert (Tavelin).bib")));
            QVERIFY(!choix_montre(choix));
            cliquer_element(controle<QListWidget>(choix, "File1"), livre);
            QVERIFY(choix_montre(choix));
            QCOMPARE(controle<QLabel>(choix, "Label1")->text(), livre);
            cliquer(choix, "Command1");
        });
        corpus.demarrer();
        ecran_pages &e = corpus.ecran();
        QVERIFY(QTest::qWaitForWindowExposed(&e));
        QCOMPARE(e.windowTitle(), QStringLiteral("CORPUS ") + texte_version_programme());
        QCOMPARE(controle<QLabel>(&e, "titre")->text(), livre);
        QCOMPARE(numero(e), QStringLiteral("page 1"));
        QCOMPARE(controle<QLabel>(&e, "nbre_enr")->text(), QStringLiteral("5"));
        QVERIFY(!controle<QLabel>(&e, "Image1")->pixmap().isNull());
        cliquer(&e, "Command2");
        cliquer(&e, "Command2");
        QCOMPARE(numero(e), QStringLiteral("page 3"));
        QVERIFY(controle<QPlainTextEdit>(&e, "Text1")->toPlainText().contains(QStringLiteral("Oh là là")));
        QVERIFY(!controle<QLabel>(&e, "Image1")->pixmap().isNull());

        // "échelle" is first found on page 4.
        r.actions.push_back(repondeur::saisir(QStringLiteral("échelle")));
        cliquer(&e, "Command10");
        QCOMPARE(numero(e), QStringLiteral("4"));

        // The count, its views, and the alphabetical view saved.
        const QString sauvegarde = d.filePath(QStringLiteral("mots pompon.txt"));
        QStringList attendu;
        {
            // The expected alphabetical view comes from a separate Livre, closed before the count
            // window opens.
            Livre pompon;
            QVERIFY(pompon.ouvrir(appli + livre));
            attendu = analyser_livre(pompon).vue_alphabetique();
        }
        // The three options show one list at a time. The save dialog's answer is pushed to the
        // front, so it comes before anything queued behind; Command2 saves and Command1 closes.
        r.actions.push_back([&](QWidget *f) {
            QCOMPARE(QString::fromLatin1(f->metaObject()->className()), QStringLiteral("Form2"));
            QCOMPARE(controle<QLabel>(f, "Label1")->text(), QString::number(attendu.size()));
            cliquer(f, "Option2");
            QVERIFY(controle(f, "Listdef")->isHidden() && !controle(f, "Listdef2")->isHidden());
            cliquer(f, "Option3");
            QVERIFY(controle(f, "Listdef2")->isHidden() && !controle(f, "Listdef3")->isHidden());
            cliquer(f, "Option1");
            QVERIFY(!controle(f, "Listdef")->isHidden() && controle(f, "Listdef3")->isHidden());
            r.actions.push_front([&](QWidget *w) {
                auto *dialogue = qobject_cast<QFileDialog *>(w);
                QVERIFY(dialogue);
                dialogue->setDirectory(d.path());
                controle<QLineEdit>(dialogue, "fileNameEdit")->setText(QStringLiteral("mots pompon.txt"));
                static_cast<QDialog *>(dialogue)->accept();
            });
            cliquer(f, "Command2");
            cliquer(f, "Command1");
        });
        cliquer(&e, "ana_corpus");
        // The saved file is the alphabetical view in Windows-1252, one line per entry, each ending
        // in CRLF.
        QCOMPARE(octets(sauvegarde), en_windows1252(attendu.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));
        // "Pompon" is 6 letters, so 15 spaces pad it to 21 characters before its count of 7.
        QVERIFY(attendu.contains(QStringLiteral("   Pompon") + QString(15, u' ') + QStringLiteral("7")));
        QCOMPARE(numero(e), QStringLiteral("1"));

        // Another program holds a demo book open: its deletion is refused.
        QProcess autre;
        // The helper program holds the named book open and prints "pret" once it does. Waiting for
        // that line ensures the book is held before the deletion is tried.
        autre.start(QStringLiteral(AIDE_BASE), {QStringLiteral("tenir"), appli + QStringLiteral("La petite graine.bib")});
        QVERIFY(autre.waitForReadyRead(10000));
        QCOMPARE(autre.readLine().trimmed(), QByteArray("pret"));

        // The closed demo book deletes after one confirmation. The held book asks for a Yes, then
        // needs an Ok for its refusal and stays listed and chosen. The new book deletes, and
        // Command3 leaves.
        r.actions.push_back([&](QWidget *choix) {
            // The book that was open can be deleted now it is closed.
            cliquer_element(controle<QListWidget>(choix, "File1"), livre);
            r.boutons = {QMessageBox::Yes};
            cliquer(choix, "suppr_livre");
            QVERIFY(!liste(choix).contains(livre));
            QVERIFY(!choix_montre(choix));

            cliquer_element(controle<QListWidget>(choix, "File1"), QStringLiteral("La petite graine.bib"));
            r.boutons = {QMessageBox::Yes, QMessageBox::Ok};
            cliquer(choix, "suppr_livre");
            QVERIFY(liste(choix).contains(QStringLiteral("La petite graine.bib")));
            QVERIFY(choix_montre(choix));

            cliquer_element(controle<QListWidget>(choix, "File1"), QStringLiteral("Le chat vert (Tavelin).bib"));
            r.boutons = {QMessageBox::Yes};
            cliquer(choix, "suppr_livre");
            QVERIFY(!liste(choix).contains(QStringLiteral("Le chat vert (Tavelin).bib")));
            cliquer(choix, "Command3");
        });
        cliquer(&e, "Command14");
        const QString suppression = QStringLiteral(
            "ATTENTION! Si vous êtes EN RESEAU, les suppressions ne doivent être effectuées que par une personne, "
            "à partir d'un seul poste! Êtes-vous sûr de vouloir le supprimer?\n"
            "Si quelqu'un d'autre l'utilise, sa machine sera bloquée!");
        // One confirmation per deletion tried, three in all, plus the one refusal message.
        QCOMPARE(r.messages, (QStringList{suppression, suppression, QStringLiteral("Ce livre est actuellement utilisé!"),
                                          suppression}));
        QVERIFY(fini);
        QVERIFY(!e.isVisible());
        QVERIFY(QFile::exists(appli + QStringLiteral("La petite graine.bib")));
        QVERIFY(!QFile::exists(appli + livre));
        // Closing its input lets the helper end and release the book.
        autre.closeWriteChannel();
        QVERIFY(autre.waitForFinished(10000));
    }
};

QUOBREL_TEST_ECRAN(test_ecrans_corpus)
#include "test_ecrans_corpus.moc"
