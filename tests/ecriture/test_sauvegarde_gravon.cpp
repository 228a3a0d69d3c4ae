// Saving the pupil's text into a book from the writing workshop's main screen,
// and the page editor behind the book button, on a small application folder.

#include "application_essai.h"
#include "controles_essai.h"
#include "livre_essai.h"
#include "repondeur.h"

#include "noyau/branchements_gravon.h"
#include "noyau/demarrage.h"
#include "noyau/edit_corpus.h"
#include "noyau/form1.h"
#include "noyau/pages_gravon.h"
#include "noyau/selec_corpus.h"
#include "base/dico.h"
#include "base/jeu_enregistrements.h"
#include "base/livre.h"
#include "base/schemas.h"
#include "motdepasse/code_maitre.h"
#include "pages/ecran_pages.h"
#include "pages/import_texte.h"
#include "texte_eleve/texte_eleve.h"
#include "ui/bouton_image.h"
#include "ui/etiquettes_mots.h"
#include "pages_stockees.h"

#include <QFileInfo>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtTest>

namespace {

// The save's texts as the workshop shows them.
const QString question_mots_attendue = QStringLiteral("Voulez-vous intégrer les mots du texte dans le dictionnaire?");
const QString mise_a_jour_attendue = QStringLiteral("Mise à jour du dictionnaire!");
const QString mise_a_jour_faite = QStringLiteral("Mise à jour du dictionnaire effectuée!");
const QString mise_a_jour_echouee =
    QStringLiteral("La mise à jour du dictionnaire a échoué! Aucun mot de ce texte n'a été compté.");

// Text part of each stored record: everything before the first '|'. A record without '|' is kept
// whole.
QStringList textes(const QString &chemin)
{
    QStringList l;
    for (const QString &e : enregistrements_stockes(chemin))
        l << e.section(u'|', 0, 0);
    return l;
}

// Returns nullopt when the dictionary cannot be opened or the word is not in it. A word present
// with no category reads 0, so callers can tell a missing word from a zero count.
std::optional<qint64> compte_dico(const QString &dossier, const QString &mot)
{
    Dictionnaire dico;
    if (!dico.ouvrir(dossier) || !dico.choisir(mot))
        return std::nullopt;
    return dico.courant().categorie.value_or(0);
}

// Builds a responder action for the chooser in its "add to book" form. It checks the instruction
// label, including its double space, and that Command3d7 is hidden, then clicks the title.
std::function<void(QWidget *)> choisir_livre(const QString &titre)
{
    return [titre](QWidget *w) {
        auto *choix = qobject_cast<selec_corpus *>(w);
        QVERIFY(choix);
        QCOMPARE(controle<QLabel>(choix, "Label2")->text(),
                 QStringLiteral("Cliquez sur le livre auquel vous  voulez ajouter ce texte!"));
        QVERIFY(controle<bouton_image>(choix, "Command3d7")->isHidden());
        cliquer_element(controle<QListWidget>(choix, "List1"), titre);
    };
}

// Checks the control's own hidden flag, so the result does not depend on whether its window is on
// screen. A null lookup counts as not shown.
bool montre(QWidget *e, const char *nom)
{
    QWidget *w = controle(e, nom);
    return w && !w->isHidden();
}

// Line breaks in a caption become spaces, so a two-line button caption compares against a one-line
// string.
QString legende(QWidget *e, const char *nom)
{
    return controle<QAbstractButton>(e, nom)->text().replace(u'\n', u' ');
}

} // namespace

// One application is started in initTestCase and shared by every slot. The pupil's text is not
// typed: the branchements_gravon hooks read and clear the legendes field. init rewrites the books
// before each slot so one slot's saves do not leak into the next.
class TestSauvegardeGravon : public QObject
{
    Q_OBJECT

    QTemporaryDir dossier;
    std::unique_ptr<Gravon> gravon;
    gravon::Form1 *f = nullptr;
    // What the workshop reads as the pupil's text. The blank caption alone means an empty text.
    QStringList legendes{legende_blanche};
    // Counts how many times the workshop emptied the text. init resets it, so 0 in a slot means
    // the text was kept.
    int vidages = 0;

    EtatGravon &etat() { return gravon->etat; }
    QString chemin(const QString &nom) const { return dossier.filePath(nom); }

    // Replaces the text rather than adding to it. {"Le","chat"} gives three captions: the blank
    // one, " Le " and " chat ", which is why later checks expect a size of 3.
    void ecrire_texte(std::initializer_list<const char *> mots)
    {
        legendes = QStringList{legende_blanche};
        for (const char *m : mots)
            legendes << QStringLiteral(" ") + QString::fromUtf8(m) + QStringLiteral(" ");
    }
    // Saves as the pupil would, through the save button. What follows depends on the responder set
    // up by the calling slot.
    void sauver()
    {
        cliquer_coin(f, "Command3d1");
    }

private slots:
    // Builds a small application folder: two pictures in images/ (one PNG, one JPEG), a model
    // book, empty dictionary and theme bases, and a master code computed from "ecole".
    void initTestCase()
    {
        QVERIFY(dossier.isValid());
        QDir(dossier.path()).mkpath(QStringLiteral("images"));
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(chemin(QStringLiteral("images/arbre.png"))));
        QVERIFY(image.save(chemin(QStringLiteral("images/lune.jpg")), "JPG"));
        creer_livre(chemin(nom_modele_livre), {});
        QVERIFY(creer_base(chemin(QStringLiteral("DICO.MDB")), SorteBase::dico));
        QVERIFY(creer_base(chemin(QStringLiteral("THEME.MDB")), SorteBase::themes));
        QVERIFY(ecrire_code_maitre(dossier.path() + QLatin1Char('/'), qint32(calculer_code(QStringLiteral("ecole")))));
        branchements_gravon b;
        // The hooks capture this, so the workshop always sees the current legendes and clearing
        // goes through vidages.
        b.legendes_eleve = [this] { return legendes; };
        b.vider_texte_eleve = [this] {
            ++vidages;
            legendes = QStringList{legende_blanche};
        };
        gravon = demarrer_gravon(dossier.path(), std::move(b));
        f = gravon->ecran.get();
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        // The pupil chose a book to read at start.
        creer_livre(chemin(QStringLiteral("Quatre.bib")), {{QStringLiteral("un"), {}}});
        f->chooser()->montrer(but_choix::lire);
        QVERIFY(QTest::qWaitForWindowExposed(f->chooser()));
        cliquer_element(controle<QListWidget>(f->chooser(), "List1"), QStringLiteral("Quatre"));
        QVERIFY(f->chooser()->isHidden());
    }

    // Vide has one empty record and "Sans page" has none. These are two different empty cases:
    // during the question they show 1/1 and 0/0.
    void init()
    {
        creer_livre(chemin(QStringLiteral("Quatre.bib")), {{QStringLiteral("un arbre"), QStringLiteral("arbre.png")},
                                                          {QStringLiteral("deux"), {}},
                                                          {QStringLiteral("trois"), {}},
                                                          {QStringLiteral("quatre"), {}}});
        creer_livre(chemin(QStringLiteral("Vide.bib")), {{}});
        creer_livre(chemin(QStringLiteral("Sans page.bib")), {});
        vidages = 0;
    }

    // Nothing is asked for a blank text; "#" is refused before the password.
    void refus_avant_le_mot_de_passe()
    {
        // A responder with no actions: a blank text must raise nothing at all, not even the
        // password box.
        repondeur r;
        legendes = QStringList{legende_blanche};
        sauver();
        QVERIFY2(r.rien_montre(), qPrintable(r.montrees.join(u'|')));
        QVERIFY(f->chooser()->isHidden());

        ecrire_texte({"le", "n#1"});
        const QStringList avant = legendes;
        // The password answer stays queued unused, because the '#' message comes before any
        // password box. titres_fenetres staying empty confirms that no dialog opened.
        r.actions.push_back(repondeur::mot_de_passe(QStringLiteral("ecole")));
        sauver();
        QCOMPARE(r.messages, QStringList{QStringLiteral("Le caractère # est réservé, vous ne pouvez l'utiliser!")});
        QVERIFY(r.titres_fenetres.isEmpty());
        QCOMPARE(legendes, avant);
        QCOMPARE(vidages, 0);
        // Waiting for the application to settle catches any box that would appear late.
        attendre_repos();
        QCOMPARE(r.montrees, r.messages);  // no other box or dialog, ever
    }

    // A wrong password, then the chooser closed: text and open book as they were.
    void mot_de_passe_faux_ou_choix_ferme()
    {
        f->ouvrir_livre(QStringLiteral("Quatre.bib"));
        ecrire_texte({"Le", "chat"});
        const QStringList livre = enregistrements_stockes(chemin(QStringLiteral("Quatre.bib")));
        repondeur r;
        r.actions.push_back(repondeur::mot_de_passe(QStringLiteral("faux")));
        sauver();
        QCOMPARE(r.messages, QStringList{QStringLiteral("Incorrect!")});
        QVERIFY(!f->chooser()->isVisible());

        r.actions.push_back(repondeur::mot_de_passe(QStringLiteral("ecole")));
        // With the right password the chooser opens and is closed through Command1 without a
        // choice. The open book, its records and the three captions must be unchanged.
        r.actions.push_back([](QWidget *w) {
            auto *choix = qobject_cast<selec_corpus *>(w);
            QVERIFY(choix && controle<bouton_image>(choix, "Command1")->isEnabled());
            cliquer_coin(choix, "Command1");
        });
        sauver();
        QVERIFY(!f->chooser()->livre_choisi());
        QCOMPARE(r.messages.size(), 1);
        QCOMPARE(etat().base_courante, QStringLiteral("Quatre.bib"));
        QCOMPARE(enregistrements_stockes(chemin(QStringLiteral("Quatre.bib"))), livre);
        QCOMPARE(legendes.size(), 3);
        QCOMPARE(vidages, 0);
    }

    // The teacher changed the password in a Sorbel after this workshop
    // started: the save asks for the new one.
    void mot_de_passe_change_dans_sorbel()
    {
        const QString appli = dossier.path() + QLatin1Char('/');
        // The code on disk is changed after the application started. The scope guard puts "ecole"
        // back even when a QCOMPARE returns early, so later slots still use it.
        QVERIFY(ecrire_code_maitre(appli, qint32(calculer_code(QStringLiteral("hibou")))));
        const auto remettre =
            qScopeGuard([&] { ecrire_code_maitre(appli, qint32(calculer_code(QStringLiteral("ecole")))); });
        f->ouvrir_livre(QStringLiteral("Quatre.bib"));
        ecrire_texte({"Le", "chat"});
        const auto fermer_choix = [](QWidget *w) {
            if (auto *choix = qobject_cast<selec_corpus *>(w))
                cliquer_coin(choix, "Command1");
        };
        repondeur r;
        r.actions.push_back(repondeur::mot_de_passe(QStringLiteral("ecole")));
        r.actions.push_back(fermer_choix);  // reached only if the old password opened the chooser
        sauver();
        QCOMPARE(r.messages, QStringList{QStringLiteral("Incorrect!")});
        // One action left means the chooser never opened under the old password, so the code is
        // read again at save time.
        QCOMPARE(r.actions.size(), size_t(1));
        r.actions.clear();
        r.actions.push_back(repondeur::mot_de_passe(QStringLiteral("hibou")));
        r.actions.push_back(fermer_choix);
        sauver();
        // Both actions used: "hibou" opened the chooser, which was then closed with nothing saved.
        QVERIFY(r.actions.empty());
        QCOMPARE(r.messages.size(), 1);
        QCOMPARE(vidages, 0);
    }

    // The page stored where it belongs, the question asked over the chosen
    // book's first page, then the new page shown with its own picture state.
    void page_stockee_et_montree_data()
    {
        QTest::addColumn<QString>("titre");
        QTest::addColumn<QStringList>("apres");
        QTest::addColumn<QString>("pendant");
        QTest::addColumn<QString>("indicateur");
        // An empty single page is filled rather than a second page added. The middle value is the
        // indicator during the question, which is on the chosen book's first page.
        QTest::newRow("seule page vide remplie") << "Vide" << QStringList{" Le chat dort . "} << "1/1" << "1/1";
        QTest::newRow("cinquieme page")
            << "Quatre" << QStringList{"un arbre", "deux", "trois", "quatre", " Le chat dort . "} << "1/4" << "5/5";
        QTest::newRow("livre sans page") << "Sans page" << QStringList{" Le chat dort . "} << "0/0" << "1/1";
    }
    void page_stockee_et_montree()
    {
        QFETCH(QString, titre);
        QFETCH(QStringList, apres);
        QFETCH(QString, pendant);
        QFETCH(QString, indicateur);
        // Vide is open before every row, and the chooser then switches to the row's book.
        f->ouvrir_livre(QStringLiteral("Vide.bib"));
        ecrire_texte({"Le", "chat", "dort", "."});

        // What the page view shows while the question is up.
        QString vu_pendant;
        bool image_pendant = false;
        // The slot is blocked in sauver() while the question is modal. This timer fires inside
        // that modal loop every 2 ms and records only the first sighting of the question.
        QTimer guet;
        connect(&guet, &QTimer::timeout, this, [&] {
            auto *b = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (b && b->text() == question_mots_attendue && vu_pendant.isEmpty()) {
                vu_pendant = controle<QLabel>(f, "Command3d9")->text();
                // True only for Quatre, whose page 1 carries arbre.png.
                image_pendant = !controle<QLabel>(f, "Image1")->pixmap().isNull();
            }
        });
        guet.start(2);
        repondeur r;
        r.actions.push_back(repondeur::mot_de_passe(QStringLiteral("ecole")));
        r.actions.push_back(choisir_livre(titre));
        // No skips the dictionary update, so the question is the only message.
        r.boutons = {QMessageBox::No};
        sauver();

        QCOMPARE(r.messages, QStringList{question_mots_attendue});
        QCOMPARE(r.icones_messages.value(0), QMessageBox::Warning);
        QCOMPARE(vu_pendant, pendant);
        QCOMPARE(image_pendant, titre == QStringLiteral("Quatre"));
        QCOMPARE(textes(chemin(titre + QStringLiteral(".bib"))), apres);
        QCOMPARE(controle<QLabel>(f, "Command3d9")->text(), indicateur);
        // The second counter shows the part before '/': for example, "5/5" gives "5".
        QCOMPARE(controle<QLabel>(f, "nbre_enr")->text(), indicateur.section(u'/', 0, 0));
        QCOMPARE(etat().base_courante, titre + QStringLiteral(".bib"));
        QCOMPARE(controle<etiquettes_mots>(f, "etiquette1")->legendes().join(QString()).simplified(),
                 QStringLiteral("Le chat dort ."));
        // No picture of its own: the wide panel and its limit, nothing of page 1.
        QVERIFY(controle<QLabel>(f, "Image1")->pixmap().isNull());
        QCOMPARE(f->limite_droite(), 9050);
        // One successful save empties the text exactly once.
        QCOMPARE(vidages, 1);
        QCOMPARE(legendes, QStringList{legende_blanche});
    }

    // Yes counts the new page's words into the dictionary; a failed update says so.
    void mots_comptes_dans_le_dictionnaire()
    {
        {
            Dictionnaire dico;
            QVERIFY(dico.ouvrir(QFileInfo(chemin(nom_base_dico)).path()));
            // Seeds "le" with a count of 4, opened through the directory of nom_base_dico.
            QVERIFY(dico.ajouter_mots({{QStringLiteral("le"), {}, {}, 4}}));
        }
        f->ouvrir_livre(QStringLiteral("Quatre.bib"));
        ecrire_texte({"Le", "chat"});
        {
            repondeur r;
            r.actions.push_back(repondeur::mot_de_passe(QStringLiteral("ecole")));
            r.actions.push_back(choisir_livre(QStringLiteral("Quatre")));
            sauver();
            QCOMPARE(r.messages, (QStringList{question_mots_attendue, mise_a_jour_attendue, mise_a_jour_faite}));
        }
        // With no buttons set, the update runs: "le" goes from 4 to 5, and "chat", which was
        // absent, is at 1.
        QCOMPARE(compte_dico(dossier.path(), QStringLiteral("le")), 5);
        QCOMPARE(compte_dico(dossier.path(), QStringLiteral("chat")), 1);
        QCOMPARE(vidages, 1);

        // The dictionary gone: its failure told, the page stored all the same.
        QVERIFY(QFile::rename(chemin(QStringLiteral("DICO.MDB")), chemin(QStringLiteral("DICO.bak"))));
        ecrire_texte({"le", "chien"});
        repondeur r;
        r.actions.push_back(repondeur::mot_de_passe(QStringLiteral("ecole")));
        r.actions.push_back(choisir_livre(QStringLiteral("Quatre")));
        sauver();
        QVERIFY(QFile::rename(chemin(QStringLiteral("DICO.bak")), chemin(QStringLiteral("DICO.MDB"))));
        QCOMPARE(r.messages, (QStringList{question_mots_attendue, mise_a_jour_attendue, mise_a_jour_echouee}));
        QCOMPARE(textes(chemin(QStringLiteral("Quatre.bib"))).last(), QStringLiteral(" le chien "));
        // Quatre's 4 pages plus the two saves of this slot give 6 of 6.
        QCOMPARE(controle<QLabel>(f, "Command3d9")->text(), QStringLiteral("6/6"));
        // The text is emptied even when the dictionary update failed.
        QCOMPARE(vidages, 2);
    }

    // The book cannot be written: the message, no question, the text kept, the
    // book unchanged and shown on its first page.
    void ecriture_impossible()
    {
        f->ouvrir_livre(QStringLiteral("Quatre.bib"));
        ecrire_texte({"Le", "chat"});
        const QStringList livre = enregistrements_stockes(chemin(QStringLiteral("Quatre.bib")));
        QProcess verrou;
        // An outside helper holds a lock on the book. The save starts only after the helper prints
        // "pret", so the lock is in place for the whole save.
        verrou.start(QStringLiteral(AIDE_BASE), {QStringLiteral("verrouiller"), chemin(QStringLiteral("Quatre.bib"))});
        QVERIFY(verrou.waitForReadyRead(10000));
        QCOMPARE(verrou.readLine().trimmed(), QByteArray("pret"));
        repondeur r;
        // Called directly, so no password or chooser is involved and the responder only records
        // messages.
        f->sauver_texte_eleve();
        // The helper is kept running until the save has returned.
        verrou.closeWriteChannel();
        QVERIFY(verrou.waitForFinished(10000));
        QCOMPARE(r.messages, QStringList{QStringLiteral("La page n'a pas pu être enregistrée!")});
        QCOMPARE(legendes.size(), 3);
        QCOMPARE(vidages, 0);
        QCOMPARE(enregistrements_stockes(chemin(QStringLiteral("Quatre.bib"))), livre);
        // The workshop shows the unchanged book on its first page.
        QCOMPARE(controle<QLabel>(f, "Command3d9")->text(), QStringLiteral("1/4"));
    }

    // The page editor on page 3 of 5: its own counters, the workshop's captions,
    // no deletion, insertion, search, word count or book change.
    void editeur_sur_la_page_lue()
    {
        creer_livre(chemin(QStringLiteral("Cinq.bib")), {{"un", {}}, {"deux", {}}, {"trois", "arbre.png"}, {"quatre", {}}, {"cinq", {}}});
        f->ouvrir_livre(QStringLiteral("Cinq.bib"));
        {
            repondeur r;
            // Answers the go-to-page input with 3, so the workshop is on the page that carries the
            // picture.
            r.actions.push_back(repondeur::saisir(QStringLiteral("3")));
            f->aller_a_la_page();
        }
        // The editor is opened on page 3 with the workshop's state.
        const auto e = creer_edit_corpus(etat(), 3, f);
        e->show();
        QCOMPARE(e->windowTitle(), QStringLiteral("Uniquement pour modifier ou ajouter une page! Pour le reste, "
                                                  "utilisez l' Editeur de textes!"));
        QCOMPARE(controle<QLabel>(e.get(), "enr_cour")->text(), QStringLiteral("page 3"));
        QCOMPARE(controle<QLabel>(e.get(), "nbre_enr")->text(), QStringLiteral("5"));
        QCOMPARE(controle<QPlainTextEdit>(e.get(), "Text1")->toPlainText(), QStringLiteral("trois"));
        QVERIFY(!controle<QLabel>(e.get(), "Image1")->pixmap().isNull());
        QCOMPARE(legende(e.get(), "Command7"), QStringLiteral("Revenir à l'Ouvrane"));
        QCOMPARE(legende(e.get(), "Command5"), QStringLiteral("ajouter 1 page à la fin du livre"));
        for (const char *absent : {"Command3", "Command10", "Command11", "Command15", "ana_corpus", "Command14", "titre"})
            QVERIFY2(!montre(e.get(), absent), absent);
        QVERIFY(controle(e.get(), "File1")->toolTip().isEmpty());

        // Modifying: no way back until "VALIDER MODIFICATION".
        cliquer(e.get(), "Command6");
        QVERIFY(!montre(e.get(), "Command7"));
        cliquer(e.get(), "Command8");
        QVERIFY(montre(e.get(), "Command7"));
        // The workshop's page view keeps its own door: the editor's moves leave it.
        cliquer(e.get(), "der_enr");
        QCOMPARE(controle<QLabel>(f, "Command3d9")->text(), QStringLiteral("3/5"));
    }

    // Leaving during an add asks first; "Abandonner" drops the pending page,
    // picture and all.
    void sortie_pendant_un_ajout()
    {
        creer_livre(chemin(QStringLiteral("Cinq.bib")), {{"un", {}}, {"deux", {}}, {"trois", {}}, {"quatre", {}}, {"cinq", {}}});
        f->ouvrir_livre(QStringLiteral("Cinq.bib"));
        const QStringList livre = enregistrements_stockes(chemin(QStringLiteral("Cinq.bib")));
        const auto e = creer_edit_corpus(etat(), 1, f);
        e->show();
        cliquer(e.get(), "Command5");
        // Unlike a change, an add keeps the way back shown.
        QVERIFY(montre(e.get(), "Command7"));
        auto *File1 = controle<QListWidget>(e.get(), "File1");
        const auto image = File1->findItems(QStringLiteral("lune.jpg"), Qt::MatchExactly);
        QCOMPARE(image.size(), 1);
        // Clicks the centre of the picture's item in the list viewport, so the pending page has a
        // picture as well as text.
        QTest::mouseClick(File1->viewport(), Qt::LeftButton, {}, File1->visualItemRect(image.first()).center());
        controle<QPlainTextEdit>(e.get(), "Text2")->setPlainText(QStringLiteral("une page de trop"));
        repondeur r;
        // No answers the exit question. The editor closes and the book's records stay as they
        // were.
        r.boutons = {QMessageBox::No};
        cliquer(e.get(), "Command7");
        QCOMPARE(r.messages.size(), 1);
        // Only the start of the message is fixed.
        QVERIFY(r.messages.first().startsWith(ecran_pages::question_sortie_ajout));
        QVERIFY(!e->isVisible());
        QCOMPARE(enregistrements_stockes(chemin(QStringLiteral("Cinq.bib"))), livre);
    }

    // Add, import a 500-byte file, "valider": the new last page, counted back
    // in the workshop through the book button.
    void ajout_importe_et_compte_dans_l_atelier()
    {
        creer_livre(chemin(QStringLiteral("Cinq.bib")), {{"un", {}}, {"deux", {}}, {"trois", {}}, {"quatre", {}}, {"cinq", {}}});
        f->ouvrir_livre(QStringLiteral("Cinq.bib"));
        {
            repondeur r;
            r.actions.push_back(repondeur::saisir(QStringLiteral("3")));
            f->aller_a_la_page();
        }
        // About 60 words: under the page's limit.
        const QByteArray contenu = QByteArray("Le grand dinosaure mangeait tranquillement. ").repeated(12).left(500);
        QCOMPARE(contenu.size(), 500);
        QFile fichier(chemin(QStringLiteral("conte.txt")));
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        fichier.write(contenu);
        fichier.close();

        repondeur r;
        r.actions.push_back(repondeur::mot_de_passe(QStringLiteral("ecole")));
        r.actions.push_back([this, &r, contenu](QWidget *w) {
            auto *e = qobject_cast<ecran_pages *>(w);
            QVERIFY(e);
            QCOMPARE(controle<QLabel>(e, "enr_cour")->text(), QStringLiteral("page 3"));
            cliquer(e, "Command5");
            // Queued from inside the editor's action before importer is clicked, so it is next in
            // line when the file dialog opens.
            r.actions.push_back([this](QWidget *d) {
                auto *dialogue = qobject_cast<QFileDialog *>(d);
                QVERIFY(dialogue);
                dialogue->setDirectory(dossier.path());
                dialogue->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->setText(QStringLiteral("conte.txt"));
                static_cast<QDialog *>(dialogue)->accept();
            });
            cliquer(e, "importer");
            // The content is plain ASCII, so toUtf8 gives back exactly the bytes written.
            QCOMPARE(controle<QPlainTextEdit>(e, "Text2")->toPlainText().toUtf8(), contenu);
            // No answers the dictionary question raised by validating.
            r.boutons = {QMessageBox::No};
            cliquer(e, "Command4");
            // The added page becomes page 6 of 6 in the editor's own counters.
            QCOMPARE(controle<QLabel>(e, "enr_cour")->text(), QStringLiteral("page 6"));
            QCOMPARE(controle<QLabel>(e, "nbre_enr")->text(), QStringLiteral("6"));
            cliquer(e, "Command7");
        });
        QTest::mousePress(controle<QToolButton>(f, "Command3"), Qt::RightButton, {}, {4, 4});
        QTRY_VERIFY(r.actions.empty());
        QCOMPARE(r.messages, QStringList{QStringLiteral("Voulez-vous ajouter les mots de ce texte au dictionnaire?")});
        const QStringList apres = textes(chemin(QStringLiteral("Cinq.bib")));
        QCOMPARE(apres.size(), 6);
        QVERIFY(apres.last().startsWith(QStringLiteral("Le grand dinosaure mangeait tranquillement. Le grand")));
        // The workshop stays on page 3 while its total grows to 6.
        QCOMPARE(controle<QLabel>(f, "Command3d9")->text(), QStringLiteral("3/6"));
    }
};

QUOBREL_TEST_ECRAN(TestSauvegardeGravon)
#include "test_sauvegarde_gravon.moc"
