// The writing workshop's main screen on a small application folder: start-up,
// the chooser in both modes and its refusals, the book button behind the
// password, page moves and go-to, the picture and the layout limit, reading the
// page, the voice panel on a fake kit, speech unavailable, help, printing to PDF,
// the key preview, the tools speaking through the workshop's voice and quitting
// with No.

#include "application_essai.h"
#include "controles_essai.h"
#include "impression_essai.h"
#include "parole_enregistree.h"
#include "livre_essai.h"
#include "page_longue.h"
#include "repondeur.h"

#include "noyau/branchements_gravon.h"
#include "noyau/demarrage.h"
#include "noyau/ecran_gravon.h"
#include "noyau/form1.h"
#include "noyau/panneau_voix.h"
#include "noyau/selec_corpus.h"
#include "outils/panneau_outils.h"
#include "texte_eleve/panneau_texte_eleve.h"
#include "base/dico.h"
#include "base/jeu_enregistrements.h"
#include "base/schemas.h"
#include "motdepasse/code_maitre.h"
#include "parole/parole.h"
#include "ui/bouton_image.h"
#include "ui/etiquettes_mots.h"
#include "ui/fenetre_aide.h"
#include "ui/intro.h"
#include "ui/mesures.h"
#include "ui/porteur_mot.h"

#include <QFileInfo>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

#include <functional>

namespace {

// The kit's voice and rate calls, as a fake records them.
struct kit_factice {
    // Each call the panel makes on the kit, in order, as "voix NAME" or "vitesse N".
    // le_panneau_des_voix_sur_un_kit_factice compares the whole list, so an extra, missing or
    // reordered call fails it.
    QStringList appels;
    // Builds the three callbacks handed to panneau_voix: the first does nothing, and the other two
    // append to appels. They capture this, so the fake must outlive the panel holding them. In the
    // test the kit is declared before the panel, so it is destroyed after it.
    choix_son::actions actions()
    {
        // The order of the three lambdas must match the order of choix_son::actions's members: a
        // no-op, then the voice, then the rate.
        return {[] {}, [this](const QString &voix) { appels << QStringLiteral("voix ") + voix; },
                [this](int v) { appels << QStringLiteral("vitesse ") + QString::number(v); }};
    }
};

} // namespace

// QtTest runs the private slots in declaration order, all on one application started in
// initTestCase. Later tests therefore rely on the book, page and state earlier ones leave. For
// example, un_refus_garde_le_livre_ouvert expects page 1 of "Le chat" because aller_a_une_page
// ended there. Reordering or skipping slots can change what each one sees.
class TestEcranGravon : public QObject
{
    Q_OBJECT

    QTemporaryDir dossier;
    // Records what the application says. Because every test shares it, tests take the size of
    // textes() or dits before acting and compare only what follows, never the whole list.
    parole_enregistree parole;
    // Declared after dossier and parole, so it is destroyed before them: the application is torn
    // down while its folder still exists.
    std::unique_ptr<Gravon> gravon;
    // Non-owning pointers into controls of the started screen, filled once in initTestCase and
    // looked up by object name. They stay usable only as long as gravon lives.
    gravon::Form1 *f = nullptr;
    selec_corpus *choix = nullptr;
    etiquettes_mots *etiquette1 = nullptr;  // the page's words
    PorteurMot *porteur = nullptr;
    QToolButton *Command3 = nullptr;        // the book button
    QLabel *Command3d9 = nullptr;           // the page indicator
    panneau_voix *Frame2 = nullptr;
    QLineEdit *ecrire = nullptr;            // the writing zone
    QListWidget *List1 = nullptr;           // the chooser's books
    // Counts calls to the ouvrir_editeur_pages hook. It stays 0 until the right password is typed
    // behind the book button.
    int editions = 0;
    // The print's font and printer, asked at each print.
    choisir_police choix_police = police_du_dialogue;
    // Tests replace these two members at will. The hooks given to demarrer_gravon call them
    // through this at each print, so a replacement takes effect at the next print without a
    // restart. It also stays in place for every later test.
    fournir_imprimante imprimante = imprimante_pour;

    // The application's shared state; tests both read it and set fields such as clic_sonore or
    // parole_absente directly.
    EtatGravon &etat() { return gravon->etat; }
    // The page the indicator shows.
    int page_montree() const { return Command3d9->text().section(u'/', 0, 0).toInt(); }
    // A path inside the temporary folder that demarrer_gravon is given as the application folder.
    QString chemin(const QString &nom) const { return dossier.filePath(nom); }

private slots:
    // Writes everything the application reads at start into the folder before demarrer_gravon
    // runs: a picture, the template, four books, both bases, the master code, and the tools' two
    // lists. Nothing is created after start except in tests that need it.
    void initTestCase()
    {
        QVERIFY(dossier.isValid());
        QDir d(dossier.path());
        // Pictures are looked for in this subfolder. Page one names "ARBRE.png" and page three
        // "../arbre.png", while only "arbre.png" exists here.
        d.mkpath(QStringLiteral("images"));
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(chemin(QStringLiteral("images/arbre.png"))));
        // The template has no page, which etat_apres_le_demarrage sees as "0/0".
        creer_livre(chemin(nom_modele_livre), {});
        // Three pages in this order, as la_page_et_son_image walks them: a picture named in
        // another letter case, no picture, and a name leading out of the pictures folder.
        creer_livre(chemin(QStringLiteral("Le chat.bib")),
                    {{QStringLiteral("l'arbre est grand"), QStringLiteral("ARBRE.png")},
                     {QStringLiteral("le chat dort"), {}},
                     {QStringLiteral("le chat joue"), QStringLiteral("../arbre.png")}});
        // One page with nothing in it, so the book has a page but no text. The chooser refuses it
        // for reading.
        creer_livre(chemin(QStringLiteral("Vide.bib")), {{}});
        // No page at all. It is refused for reading but accepted in adding mode by
        // le_mode_ajout_accepte_un_livre_sans_page.
        creer_livre(chemin(QStringLiteral("Sans page.bib")), {});
        // Plain bytes under a book's extension. Opening it must give the "not a readable database"
        // refusal rather than fail silently.
        QFile faux(chemin(QStringLiteral("Faux.bib")));
        QVERIFY(faux.open(QIODevice::WriteOnly));
        faux.write("ceci n'est pas un livre");
        faux.close();
        QVERIFY(creer_base(chemin(QStringLiteral("DICO.MDB")), SorteBase::dico));
        QVERIFY(creer_base(chemin(QStringLiteral("THEME.MDB")), SorteBase::themes));
        // The code is computed from "ecole", the password le_bouton_du_livre_et_le_mot_de_passe
        // types to reach the page editor.
        QVERIFY(ecrire_code_maitre(dossier.path() + QLatin1Char('/'), qint32(calculer_code(QStringLiteral("ecole")))));
        // One heading and one word, each ending in CRLF. les_outils_parlent_par_la_voix_de_gravon
        // expects exactly one entry in each list: "verbes" and "courir".
        for (const auto &[nom, octets] : {std::pair{"outils.txt", "verbes\r\n"}, std::pair{"liste1.txt", "courir\r\n"}}) {
            QFile fichier(chemin(QString::fromLatin1(nom)));
            QVERIFY(fichier.open(QIODevice::WriteOnly));
            fichier.write(octets);
        }

        // A word with its picture, of a theme of its own.
        QImage image_chat(32, 32, QImage::Format_ARGB32);
        image_chat.fill(Qt::blue);
        QByteArray png;
        QBuffer tampon(&png);
        // Encodes the picture to PNG in memory, so the word is stored with those bytes and no file
        // is needed.
        QVERIFY(tampon.open(QIODevice::WriteOnly) && image_chat.save(&tampon, "PNG"));
        {
            // Kept in its own block so this Dictionnaire object is destroyed before
            // demarrer_gravon opens the same base.
            Dictionnaire dico;
            QVERIFY(dico.ouvrir(QFileInfo(chemin(nom_base_dico)).path()));
            // "chat" under theme "/essai/". un_mot_pose_sur_la_loupe_cache_la_grille_d_images
            // fills the picture grid from that theme and looks for this word.
            QVERIFY(dico.ajouter_mots({{QStringLiteral("chat"), {}, QStringLiteral("/essai/"), {}, {}, png}}));
        }

        // Only these three hooks are set. The page editor is replaced by a counter, and the font
        // and printer forward to the swappable members.
        branchements_gravon b;
        b.ouvrir_editeur_pages = [this] { ++editions; };
        b.choix_police = [this](QWidget *parent) { return choix_police(parent); };
        b.imprimante = [this](QWidget *parent) { return imprimante(parent); };
        // Starting may show messages; none are expected here because every file it asks for was
        // written above.
        gravon = demarrer_gravon(dossier.path(), std::move(b));
        f = gravon->ecran.get();
        // The chooser is a separate window, so List1 is looked up under it and not under the
        // screen.
        choix = f->chooser();
        // The controls most tests use.
        etiquette1 = controle<etiquettes_mots>(f, "etiquette1");
        porteur = controle<PorteurMot>(f, "porteur");
        Command3 = controle<QToolButton>(f, "Command3");
        Command3d9 = controle<QLabel>(f, "Command3d9");
        Frame2 = controle<panneau_voix>(f, "Frame2");
        ecrire = controle<QLineEdit>(f, "ecrire");
        List1 = controle<QListWidget>(choix, "List1");
    }

    // Runs before any click, so it sees exactly what demarrer_gravon leaves: splash shown,
    // template open, nothing searched, and speech not marked absent.
    void etat_apres_le_demarrage()
    {
        QVERIFY(gravon->splash->isVisible());
        QVERIFY(intro::credit_parole().contains(QStringLiteral("eSpeak NG")));
        QCOMPARE(etat().base_courante, nom_modele_livre);
        QVERIFY(!etat().mot_cherche);
        QCOMPARE(etat().parole_absente, 0);
        // The template holds no page.
        QCOMPARE(Command3d9->text(), QStringLiteral("0/0"));
        // With only the template open the title area asks for a book, and the chooser has not yet
        // been shown.
        QCOMPARE(controle<QLabel>(f, "etiquette0")->text(), QStringLiteral("Il faut cliquer sur le nom d'un livre!"));
        // The splash's icon at its upper right.
        const auto *icone = controle<QLabel>(gravon->splash.get(), "icone");
        QVERIFY(icone && icone->isVisible() && !icone->pixmap().isNull());
        const QRect place(icone->mapTo(gravon->splash.get(), QPoint()), icone->size());
        QVERIFY(gravon->splash->rect().contains(place));
        // For a 400×300 splash the icon must start right of x 200 and end above y 100.
        QVERIFY(place.left() > gravon->splash->width() / 2 && place.bottom() < gravon->splash->height() / 3);
        // The writing zone carries its name as a "Tag" property as well as its object name.
        QCOMPARE(ecrire->property("Tag").toString(), QStringLiteral("ecrire"));
        // The rate pictures lit from the rate the kit reported; the voices grey.
        const voyants_vitesse v = voyants_depart(vitesse_defaut());
        QCOMPARE(Frame2->couleur(bouton_son::moyen) == jaune_choix, v.moyen);
        QCOMPARE(Frame2->couleur(bouton_son::rapide) == jaune_choix, v.rapide);
        QCOMPARE(Frame2->couleur(bouton_son::homme), 0x00C0C0C0u);
        // isVisibleTo(Frame2) checks the panel's own state, independent of whether the screen is
        // shown yet.
        QVERIFY(!controle<bouton_image>(Frame2, "Picture1")->isVisibleTo(Frame2));
        // The template is never edited: a right press does nothing.
        QTest::mousePress(Command3, Qt::RightButton, {}, {4, 4});
        QCOMPARE(editions, 0);
    }

    void ok_puis_le_choix_refuse_les_livres_illisibles_ou_vides()
    {
        // repondeur answers and records every message box shown while it exists.
        repondeur r;
        // Clicking the splash's Command3D1 shows the screen. The chooser follows only after a
        // delay, so it is checked hidden first and then polled until visible.
        QTest::mouseClick(controle<QPushButton>(gravon->splash.get(), "Command3D1"), Qt::LeftButton, {}, {4, 4});
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QVERIFY(!choix->isVisible());  // 200 ms later
        QVERIFY(QTest::qWaitFor([&] { return choix->isVisible(); }));
        QCOMPARE(controle<QLabel>(choix, "Label2")->text(), QStringLiteral("Clique sur le livre que tu veux lire!"));
        QVERIFY(controle<bouton_image>(choix, "Command3d7")->isVisible());
        // Disabled at this first opening; un_refus_garde_le_livre_ouvert shows it enabled once a
        // book is open.
        QVERIFY(!controle<bouton_image>(choix, "Command1")->isEnabled());
        // Le chat, Vide, Sans page and Faux, all four of which the clicks below find by name.
        QCOMPARE(List1->count(), 4);

        // Each refusal shows its message, keeps the chooser open with Command1 still disabled, and
        // leaves the template current.
        const struct { const char *titre; const char *message; } refus[] = {
            {"Vide", "Il n'y a pas encore de texte dans ce livre!"},
            {"Sans page", "Il n'y a pas encore de texte dans ce livre!"},
            {"Faux", "Ce livre ne peut pas être ouvert!\nLe fichier « Faux.bib » n'est pas une base de données "
                     "lisible."},
        };
        for (const auto &c : refus) {
            cliquer_element(List1, QString::fromUtf8(c.titre));
            // QTRY because the message may come after the click returns. value() gives an empty
            // string while the list is empty, so polling continues instead of indexing out of
            // range.
            QTRY_COMPARE(r.messages.value(r.messages.size() - 1), QString::fromUtf8(c.message));
            QVERIFY(choix->isVisible());
            QVERIFY(!controle<bouton_image>(choix, "Command1")->isEnabled());
            QCOMPARE(etat().base_courante, nom_modele_livre);
        }
        // An accepted book closes the chooser and becomes current, showing page 1 of 3 with its
        // words as labels.
        cliquer_element(List1, QStringLiteral("Le chat"));
        QVERIFY(!choix->isVisible());
        QCOMPARE(choix->livre_choisi().value_or(QString()), QStringLiteral("Le chat.bib"));
        QCOMPARE(etat().base_courante, QStringLiteral("Le chat.bib"));
        QCOMPARE(Command3->text(), QStringLiteral("Le chat"));
        QCOMPARE(controle<QLabel>(f, "nom_livre")->text(), QStringLiteral("Le chat"));
        QCOMPARE(Command3d9->text(), QStringLiteral("1/3"));
        // Each label carries a space on both sides, and "l'" is a label of its own, separate from
        // "arbre".
        QCOMPARE(etiquette1->legendes(), (QStringList{" l' ", " arbre ", " est ", " grand "}));
    }

    void la_page_et_son_image()
    {
        // A picture (its name in another letter case): labels beside it, up to 7000.
        QCOMPARE(f->limite_droite(), 7000);
        // With a picture, the right limit for labels is 7000 and the panel is px(7250) wide. The
        // picture's label must start past the panel's right edge, with 2 pixels of slack.
        QCOMPARE(controle(f, "Panel3D1")->width(), px(7250));
        QVERIFY(!controle<QLabel>(f, "Image1")->pixmap().isNull());
        QVERIFY(controle<QLabel>(f, "Image1")->x() > controle(f, "Panel3D1")->x() + controle(f, "Panel3D1")->width() - 2);
        // Reading the page: no space after an elided word.
        QCOMPARE(f->texte_de_la_page(), QStringLiteral("l'arbre est grand"));
        // Reading the page speaks the same text texte_de_la_page returns.
        cliquer_coin(f, "Command3d7");
        QCOMPARE(parole.textes().last(), QStringLiteral("l'arbre est grand"));

        // No picture: the panel covers its place, up to 9050.
        QTest::mousePress(controle<bouton_image>(f, "Command3d4"), Qt::LeftButton, {}, {4, 4});
        QTest::mouseRelease(controle<bouton_image>(f, "Command3d4"), Qt::LeftButton, {}, {4, 4});
        QCOMPARE(page_montree(), 2);
        QCOMPARE(Command3d9->text(), QStringLiteral("2/3"));
        // Without a picture, the limit grows from 7000 to 9050 and the panel widens to px(10435).
        QCOMPARE(f->limite_droite(), 9050);
        QCOMPARE(controle(f, "Panel3D1")->width(), px(10435));
        // A name leading out of the pictures folder: a picture that cannot be loaded.
        f->page_suivante();
        QCOMPARE(page_montree(), 3);
        QCOMPARE(f->limite_droite(), 7000);
        QVERIFY(controle<QLabel>(f, "Image1")->pixmap().isNull());
        // Command3d3 moves back a page, leaving page 2 shown for the tests that follow.
        cliquer_coin(f, "Command3d3");
        QCOMPARE(page_montree(), 2);
    }

    void le_titre_et_la_consigne_sont_dits()
    {
        // Clicking the title label speaks the book's name.
        QTest::mouseClick(controle<QLabel>(f, "nom_livre"), Qt::LeftButton, {}, {4, 4});
        QCOMPARE(parole.textes().last(), QStringLiteral("Le chat"));
        QVERIFY(controle<bouton_image>(f, "Command3d7")->isEnabled());
        // Reopened in reading mode with a book already open. Command3d7 speaks the chooser's
        // instruction, and Command1 now closes it.
        choix->montrer(but_choix::lire);
        cliquer_coin(choix, "Command3d7");
        QCOMPARE(parole.textes().last(), QStringLiteral("Clique sur le livre que tu veux lire!"));
        cliquer_coin(choix, "Command1");
        QVERIFY(!choix->isVisible());
    }

    void un_mot_porte_puis_pose_ne_presse_rien_dessous()
    {
        // Starts on page 2, "le chat dort", where label 1 is "chat".
        QCOMPARE(etiquette1->legende(1), QStringLiteral(" chat "));
        // The sounding click on: a pressed word is said.
        etat().clic_sonore = true;
        // Counted before the click, so only what this test makes said is compared.
        const qsizetype dits = parole.textes().size();
        QTest::mouseClick(etiquette1->etiquette(1), Qt::LeftButton, {}, {4, 4});
        // With clic_sonore on, the click both picks the word up and speaks it once.
        QVERIFY(porteur->porte());
        QCOMPARE(parole.textes().mid(dits), QStringList{"chat"});
        // Over the search picture its frame lights; away from it, grey again.
        QTest::mouseMove(controle<bouton_image>(f, "Image5"), {6, 6});
        // QTRY because the frame's colour follows hover events, which may be handled after
        // mouseMove returns.
        QTRY_COMPARE(controle(f, "Panel3D4")->palette().color(QPalette::Window), couleur_vb(0x0000FFFF));
        QTest::mouseMove(etiquette1->etiquette(2), {4, 4});
        QTRY_COMPARE(controle(f, "Panel3D4")->palette().color(QPalette::Window), couleur_vb(0x00C0C0C0));
        // Put down on another page word: that word is neither pressed nor picked up.
        QTest::mouseClick(etiquette1->etiquette(2), Qt::LeftButton, {}, {4, 4});
        QVERIFY(!porteur->porte());
        QCOMPARE(parole.textes().mid(dits), QStringList{"chat"});
        // Reset before the remaining checks so a failing check does not leave the sounding click
        // on for later tests.
        etat().clic_sonore = false;
        QVERIFY(!etiquette1->etiquette(2)->autoFillBackground());
        QCOMPARE(page_montree(), 2);
    }

    // A word put down on the empty part of the pupil's panel: the panel is laid
    // out again while the dropping click is down, and the next click on a
    // control that acts on release is whole.
    void apres_un_depot_sur_le_panneau_de_l_eleve_le_clic_suivant_compte()
    {
        // Depends on the page left by the previous test.
        QCOMPARE(page_montree(), 2);
        QWidget *panneau = controle(f, "Panel3D2");
        QPoint vide;
        // Scans from the lower right in 8-pixel steps for a point with no child. Both loops stop
        // at coordinates above 0, so vide stays null only when no empty point exists.
        for (int y = panneau->height() - 8; y > 0 && vide.isNull(); y -= 8)
            for (int x = panneau->width() - 8; x > 0 && vide.isNull(); x -= 8)
                if (!panneau->childAt(x, y))
                    vide = {x, y};
        QVERIFY(!vide.isNull());

        // Every click in this test goes through clic_par_fenetre, the drop and the clicks after it
        // alike.
        clic_par_fenetre(etiquette1->etiquette(1));
        QVERIFY(porteur->porte());
        clic_par_fenetre(panneau, vide);
        QVERIFY(!porteur->porte());
        auto *texte = controle<panneau_texte_eleve>(f, "texte_de_l_eleve");
        // The pupil's text is checked by joining its captions, since each caption carries its own
        // spaces.
        QVERIFY(texte->texte().legendes().join(QString()).contains(QStringLiteral("chat")));
        // The first click after the drop: page 2 going to 1 proves it counted, and the forward
        // click then restores page 2.
        clic_par_fenetre(controle<bouton_image>(f, "Command3d3"));
        QCOMPARE(page_montree(), 1);
        clic_par_fenetre(controle<bouton_image>(f, "Command3d4"));
        QCOMPARE(page_montree(), 2);
        // Emptied so later tests start with no pupil text.
        texte->vider();
    }

    void aller_a_une_page()
    {
        repondeur r;
        // Each queued answer is typed into the next input dialog. "0.5" and "2.5" are not whole
        // page numbers, and page 2 stays shown after both.
        r.actions.push_back(repondeur::saisir(QStringLiteral("0.5")));
        f->aller_a_la_page();
        QCOMPARE(page_montree(), 2);
        r.actions.push_back(repondeur::saisir(QStringLiteral("2.5")));
        f->aller_a_la_page();
        QCOMPARE(page_montree(), 2);
        r.actions.push_back(repondeur::saisir(QStringLiteral("1")));
        // Clicking the page indicator opens the same dialog; QTRY because the page changes after
        // the dialog is answered.
        QTest::mouseClick(Command3d9, Qt::LeftButton, {}, {4, 4});
        QTRY_COMPARE(page_montree(), 1);
        QCOMPARE(Command3d9->text(), QStringLiteral("1/3"));
    }

    void un_refus_garde_le_livre_ouvert()
    {
        repondeur r;
        // The book button reopens the chooser. Command1 is enabled now, because a book is open.
        cliquer_coin(f, "Command3");
        QVERIFY(choix->isVisible());
        QVERIFY(controle<bouton_image>(choix, "Command1")->isEnabled());
        // Refusing "Vide" shows one message and keeps "Le chat" current, with its page, title and
        // text unchanged. livre_choisi stays empty, both while the chooser is open and after it is
        // closed.
        cliquer_element(List1, QStringLiteral("Vide"));
        QTRY_COMPARE(r.messages.size(), 1);
        QCOMPARE(etat().base_courante, QStringLiteral("Le chat.bib"));
        QVERIFY(!choix->livre_choisi());
        QCOMPARE(Command3d9->text(), QStringLiteral("1/3"));
        QCOMPARE(Command3->text(), QStringLiteral("Le chat"));
        cliquer_coin(choix, "Command1");
        QVERIFY(!choix->isVisible());
        QVERIFY(!choix->livre_choisi());
        QCOMPARE(f->texte_de_la_page(), QStringLiteral("l'arbre est grand"));
        // Moving back from there stays on the book's first page.
        f->page_precedente();
        QCOMPARE(page_montree(), 1);
    }

    void le_mode_ajout_accepte_un_livre_sans_page()
    {
        // Adding mode changes the instruction and hides its spoken-instruction button. A book
        // without pages becomes acceptable here.
        choix->montrer(but_choix::ajouter);
        QCOMPARE(controle<QLabel>(choix, "Label2")->text(),
                 QStringLiteral("Cliquez sur le livre auquel vous  voulez ajouter ce texte!"));
        QVERIFY(!controle<bouton_image>(choix, "Command3d7")->isVisible());
        cliquer_element(List1, QStringLiteral("Sans page"));
        QVERIFY(!choix->isVisible());
        QCOMPARE(etat().base_courante, QStringLiteral("Sans page.bib"));
        // An empty book shows "0/0" and no labels.
        QCOMPARE(Command3d9->text(), QStringLiteral("0/0"));
        QCOMPARE(etiquette1->nombre(), 0);
        // Page moves on a book with no page are run only to pass through that case; nothing is
        // checked afterwards.
        f->page_suivante();
        f->page_precedente();
        // Back in reading mode on "Le chat", so later tests find it open at page 1.
        choix->montrer(but_choix::lire);
        cliquer_element(List1, QStringLiteral("Le chat"));
        QCOMPARE(Command3d9->text(), QStringLiteral("1/3"));
    }

    void la_premiere_ouverture_sans_livre_acceptable_se_ferme()
    {
        // A separate chooser over a fresh folder, independent of the running application.
        // dossier_appli must end with a slash, as paths are built by appending the file name.
        QTemporaryDir autre;
        EtatGravon e;
        e.dossier_appli = autre.path() + QLatin1Char('/');
        selec_corpus s(e, [](const QString &) {}, nullptr);
        s.montrer(but_choix::lire);
        // With no book at all, or only books without text, Command1 is enabled in reading mode, so
        // this first chooser can be closed.
        QVERIFY(controle<bouton_image>(&s, "Command1")->isEnabled());  // no book at all
        s.hide();
        creer_livre(autre.filePath(QStringLiteral("Vide.bib")), {{}});
        s.montrer(but_choix::lire);
        QVERIFY(controle<bouton_image>(&s, "Command1")->isEnabled());  // none with text
        s.hide();
        // In adding mode the empty book is acceptable, so Command1 goes back to disabled.
        s.montrer(but_choix::ajouter);
        QVERIFY(!controle<bouton_image>(&s, "Command1")->isEnabled()); // the empty book can receive a text
        s.hide();
    }

    void le_bouton_du_livre_et_le_mot_de_passe()
    {
        repondeur r;
        // The wrong password shows "Incorrect!" and does not call the editor hook.
        r.actions.push_back(repondeur::mot_de_passe(QStringLiteral("faux")));
        QTest::mousePress(Command3, Qt::RightButton, {}, {4, 4});
        QTest::mouseRelease(Command3, Qt::RightButton, {}, {4, 4});
        QCOMPARE(r.messages, QStringList{QStringLiteral("Incorrect!")});
        QCOMPARE(editions, 0);
        // Moves to page 2 so the check after the editor returns shows the page is kept, not reset
        // to 1.
        f->page_suivante();
        r.actions.push_back(repondeur::mot_de_passe(QStringLiteral("ecole")));
        QTest::mousePress(Command3, Qt::RightButton, {}, {4, 4});
        QTest::mouseRelease(Command3, Qt::RightButton, {}, {4, 4});
        // The right password calls the hook once and shows no further message.
        QCOMPARE(editions, 1);
        QCOMPARE(r.messages.size(), 1);
        // Read again, the same page shown.
        QCOMPARE(page_montree(), 2);
        QCOMPARE(f->texte_de_la_page(), QStringLiteral("le chat dort"));
    }

    // A panel built on its own over a fresh state and the fake kit, so the kit's calls can be
    // compared exactly.
    void le_panneau_des_voix_sur_un_kit_factice()
    {
        kit_factice kit;
        EtatGravon e;
        QWidget hote;
        panneau_voix p(e, &hote, kit.actions());
        // Rate 127 lights medium and fast and leaves slow grey. No voice is lit before one is
        // chosen.
        p.allumer_vitesse_depart(127);
        QCOMPARE(p.couleur(bouton_son::moyen), jaune_choix);
        QCOMPARE(p.couleur(bouton_son::rapide), jaune_choix);
        QCOMPARE(p.couleur(bouton_son::lent), 0x00C0C0C0u);
        QCOMPARE(p.couleur(bouton_son::femme), 0x00C0C0C0u);
        // The host is shown so that isVisible on the panel's pictures can become true.
        hote.show();
        // Command1 opens the panel's choices; the second click at the end closes them again.
        cliquer_coin(&p, "Command1");
        QVERIFY(controle(&p, "Picture1")->isVisible() && controle(&p, "image3")->isVisible()
                && controle(&p, "Image9")->isVisible());
        // Slow, then a voice: medium again.
        cliquer_coin(&p, "Picture3");
        cliquer_coin(&p, "Picture2");
        QCOMPARE(kit.appels, (QStringList{"vitesse 30", "voix ROBERT16", "vitesse 80"}));
        QCOMPARE(p.couleur(bouton_son::homme), jaune_choix);
        QCOMPARE(p.couleur(bouton_son::femme), 0x00C0C0C0u);
        QCOMPARE(p.couleur(bouton_son::moyen), jaune_choix);
        QCOMPARE(p.couleur(bouton_son::lent), 0x00C0C0C0u);
        QCOMPARE(p.couleur(bouton_son::rapide), 0x00C0C0C0u);
        // The sounding click, twice: off again.
        cliquer_coin(&p, "image3");
        QVERIFY(e.clic_sonore);
        cliquer_coin(&p, "image3");
        QVERIFY(!e.clic_sonore);
        QCOMPARE(controle<bouton_image>(&p, "image3")->palette().color(QPalette::Window), couleur_vb(0x00C0C0C0));
        cliquer_coin(&p, "Command1");
        QVERIFY(!controle<bouton_image>(&p, "Picture1")->isVisible());
    }

    void sans_moteur_de_parole()
    {
        repondeur r;
        // Marks speech as absent. Opening the voice panel, reading the page and Command3d8 must
        // each show the same message and say nothing.
        etat().parole_absente = -1;
        const qsizetype dits = parole.dits.size();
        cliquer_coin(controle(f, "Frame2"), "Command1");
        QVERIFY(!controle<bouton_image>(Frame2, "Picture1")->isVisible());
        cliquer_coin(f, "Command3d7");
        cliquer_coin(f, "Command3d8");
        // Reset before the checks so a failing comparison does not leave speech disabled for later
        // tests.
        etat().parole_absente = 0;
        QCOMPARE(r.messages, QStringList(3, QStringLiteral("Synthèse vocale désactivée!")));
        QCOMPARE(parole.dits.size(), dits);
    }

    void l_aide()
    {
        repondeur r;
        // Without the help file, one message naming the file is shown and no help window is
        // created.
        cliquer_coin(f, "Image10");
        QCOMPARE(r.messages.size(), 1);
        QVERIFY(r.messages.first().contains(QStringLiteral("ouvrane.hlp")));
        QVERIFY(!f->aide());

        QFile aide(chemin(QStringLiteral("ouvrane.hlp")));
        QVERIFY(aide.open(QIODevice::WriteOnly));
        // The anchor sits 2000 pixels below the contents, so following the link must move within
        // the same document.
        aide.write("<html><body><h1>Sommaire</h1><p><a href=\"#loupe\">La loupe</a></p>"
                   "<p style=\"margin-top:2000px\"><a name=\"loupe\"></a>Pose un mot sur la loupe.</p></body></html>");
        aide.close();
        cliquer_coin(f, "Image10");
        QVERIFY(f->aide());
        QVERIFY(f->aide()->isVisible());
        // The help window is not modal, so the screen stays usable while it is open.
        QVERIFY(!f->aide()->isModal());
        QTextBrowser *texte = controle<QTextBrowser>(f->aide(), "texte");
        QVERIFY(texte->toPlainText().startsWith(QStringLiteral("Sommaire")));
        // A link between topics moves within the same document.
        texte->setSource(QUrl(QStringLiteral("#loupe")));
        QVERIFY(texte->toPlainText().contains(QStringLiteral("Pose un mot sur la loupe.")));
        // QPointer becomes null if the first window is deleted, so the comparison also catches a
        // window deleted and created anew.
        QPointer<fenetre_aide> premiere = f->aide();
        cliquer_coin(f, "Image10");
        QCOMPARE(f->aide(), premiere.data());
        // Closed so later tests do not run with the help window open.
        f->aide()->close();
    }

    void imprimer_la_page_en_pdf()
    {
        QTemporaryDir sortie;
        const QString pdf = sortie.filePath(QStringLiteral("page.pdf"));
        // The font and printer set here stay in the members for later prints, unless a later test
        // replaces them.
        choix_police = [](QWidget *) { return std::optional<QFont>(QFont(QStringLiteral("DejaVu Sans"), 14)); };
        imprimante = [pdf](QWidget *) { return imprimante_pdf(pdf); };
        cliquer_coin(f, "Command3d5");
        // Text is read back from the PDF, with whitespace simplified, so only the words and their
        // order are compared.
        const QString texte = texte_pdf(pdf, false).simplified();
        QCOMPARE(texte, QStringLiteral("le chat dort"));
    }

    // A page longer than its panel: labels stop at the panel's edge, but the
    // page is heard and printed to its last word.
    void une_longue_page_entendue_et_imprimee_entiere()
    {
        // 3 × 623 characters, long enough for the labels to stop at the panel's edge while the
        // page goes on.
        const QString texte = page_longue_essai();
        QCOMPARE(texte.size(), 3 * 623);
        creer_livre(chemin(QStringLiteral("Long.bib")), {{texte, {}}});
        choix->montrer(but_choix::lire);
        cliquer_element(List1, QStringLiteral("Long"));
        QCOMPARE(etat().base_courante, QStringLiteral("Long.bib"));
        QVERIFY(etiquette1->nombre() > 0);
        // Fewer labels than words proves the page runs past its panel.
        QVERIFY2(etiquette1->nombre() < etiquette1->legendes_texte().size(), "the page runs past its panel");

        // All whitespace is removed before comparing, since line breaks in speech and print differ
        // from the page text.
        const auto sans_blancs = [](QString t) { return t.remove(QRegularExpression(QStringLiteral("\\s"))); };
        cliquer_coin(f, "Command3d7");
        QCOMPARE(sans_blancs(parole.textes().last()), sans_blancs(texte));

        QTemporaryDir sortie;
        const QString pdf = sortie.filePath(QStringLiteral("longue.pdf"));
        imprimante = [pdf](QWidget *) { return imprimante_pdf(pdf); };
        // The printer member is replaced with a new PDF path, while the font from the previous
        // test is still the one used.
        cliquer_coin(f, "Command3d5");
        QCOMPARE(sans_blancs(texte_pdf(pdf, false)), sans_blancs(texte));

        // Deletes the long book and returns to "Le chat" page 2, the state the following tests
        // expect.
        QVERIFY(QFile::remove(chemin(QStringLiteral("Long.bib"))));
        choix->montrer(but_choix::lire);
        cliquer_element(List1, QStringLiteral("Le chat"));
        f->page_suivante();
        QCOMPARE(f->texte_de_la_page(), QStringLiteral("le chat dort"));
    }

    void les_touches_vont_a_la_zone_d_ecriture()
    {
        // Key events only reach the widgets of an active window, so the test waits for activation
        // first.
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        // With focus on the page indicator, a key sent to the window still lands in the writing
        // zone and moves the focus there. The second key, sent to the zone itself, follows it,
        // giving "ba".
        Command3d9->setFocus();
        QTest::keyClick(f, Qt::Key_B);
        QTest::keyClick(ecrire, Qt::Key_A);
        QCOMPARE(ecrire->text(), QStringLiteral("ba"));
        QVERIFY(ecrire->hasFocus());
        ecrire->clear();
    }

    void les_outils_parlent_par_la_voix_de_gravon()
    {
        panneau_outils *outils = controle<panneau_outils>(f, "SSPanel1");
        // Opens the tools panel, which lists the one heading read from the folder.
        cliquer_coin(outils, "outils");
        auto *intitules = controle<QListWidget>(outils, "Liste_outils");
        auto *mots = controle<QListWidget>(outils, "List1");
        QCOMPARE(intitules->count(), 1);
        // Clicks the centre of an item's rectangle on the list's viewport, where mouse events are
        // delivered.
        auto cliquer_item = [](QListWidget *l, int rang) {
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(rang)).center());
        };
        // The sounding click off: the heading is not said.
        const qsizetype avant = parole.textes().size();
        cliquer_item(intitules, 0);
        QCOMPARE(mots->count(), 1);
        QCOMPARE(parole.textes().size(), avant);
        // On: the heading, then the word with its spaces, which is carried to the pupil's text.
        etat().clic_sonore = true;
        cliquer_item(intitules, 0);
        QCOMPARE(parole.textes().mid(avant), QStringList{"verbes"});
        // With clic_sonore on, the heading is said and then the word with its leading space. The
        // word is picked up to be carried.
        cliquer_item(mots, 0);
        etat().clic_sonore = false;
        QCOMPARE(parole.textes().mid(avant), (QStringList{"verbes", " courir"}));
        QVERIFY(porteur->porte());
        // Dropped on the pupil's panel, the word becomes its last label, with spaces on both
        // sides.
        cliquer_coin(f, "Panel3D2");
        QVERIFY(!porteur->porte());
        QCOMPARE(controle<panneau_texte_eleve>(f, "texte_de_l_eleve")->texte().legendes().last(),
                 QStringLiteral(" courir "));
        cliquer_coin(outils, "image11");
    }

    void fichiers_de_depart_absents()
    {
        // An empty folder: starting shows three messages in a fixed order (template, dictionary,
        // themes) and opens no page.
        QTemporaryDir vide;
        repondeur r;
        // Started without hooks. This second application is destroyed when the test returns.
        const auto autre = demarrer_gravon(vide.path());
        QCOMPARE(r.messages.size(), 3);
        QVERIFY(r.messages[0].contains(nom_modele_livre));
        QVERIFY(r.messages[1].contains(QStringLiteral("DICO.MDB")));
        QVERIFY(r.messages[2].contains(QStringLiteral("THEME.MDB")));
        QCOMPARE(controle<etiquettes_mots>(autre->ecran.get(), "etiquette1")->nombre(), 0);
        QCOMPARE(controle<QLabel>(autre->ecran.get(), "Command3d9")->text(), QStringLiteral("0/0"));
    }

    void quitter_non_ne_change_rien()
    {
        repondeur r;
        // The queued No answers the confirmation, and the screen must stay visible.
        r.boutons.push_back(QMessageBox::No);
        cliquer_coin(f, "Command3d2");
        QCOMPARE(r.messages, QStringList{QStringLiteral("Voulez-vous vraiment quitter?")});
        // The question uses the warning icon and an empty title.
        QCOMPARE(r.icones_messages.first(), QMessageBox::Warning);
        QCOMPARE(r.titres_messages.first(), QString());
        QVERIFY(f->isVisible());
    }

    // A word dropped on the search picture hides the picture grid first.
    void un_mot_pose_sur_la_loupe_cache_la_grille_d_images()
    {
        // Fills the picture grid from the "/essai/" theme, where initTestCase stored "chat".
        controle<panneau_outils>(f, "SSPanel1")->remplir_icones_theme(QStringLiteral("/essai/"));
        auto *grille = controle<QTableWidget>(f, "fenetre_icones");
        QVERIFY(grille && grille->isVisible());
        QModelIndex chat;
        // Finds the first cell whose user data is not blank, which holds the word of that theme.
        for (int l = 0; l < grille->rowCount() && !chat.isValid(); ++l)
            for (int c = 0; c < grille->columnCount() && !chat.isValid(); ++c)
                if (grille->item(l, c) && !grille->item(l, c)->data(Qt::UserRole).toString().trimmed().isEmpty())
                    chat = grille->model()->index(l, c);
        QVERIFY(chat.isValid());
        QTest::mouseClick(grille->viewport(), Qt::LeftButton, {}, grille->visualRect(chat).center());
        QVERIFY(porteur->porte());
        // Dropping on the search picture hides the grid and searches the word in upper case.
        QTest::mouseClick(controle<bouton_image>(f, "Image5"), Qt::LeftButton, {}, {6, 6});
        QVERIFY(!porteur->porte());
        QVERIFY(!grille->isVisible());
        QCOMPARE(etat().mot_cherche.value_or(QString()), QStringLiteral("CHAT"));
    }

    // The letter searches' buttons shown: no control of the lower bar lies over
    // any part of the writing zone.
    void rien_ne_couvre_la_zone_d_ecriture()
    {
        // A few letters in the zone let the search buttons appear when the binoculars are clicked.
        ecrire->setText(QStringLiteral("cha"));
        cliquer_coin(f, "jumelle");
        QVERIFY(controle(f, "commence_par")->isVisible());
        // Only direct children are taken, so their geometries share the bar's coordinates with the
        // writing zone's.
        const QList<QWidget *> barre = controle(f, "barre_b")->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        QVERIFY(barre.size() > 8);
        for (const QWidget *w : barre)
            if (w != ecrire && w->isVisible())
                QVERIFY2(!w->geometry().intersects(ecrire->geometry()), qPrintable(w->objectName()));
        ecrire->clear();
    }

    // A book of ten thousand pages: its indicator keeps its place and shows the
    // numbers whole, in a smaller font; a small book's in the indicator's own.
    void le_compteur_d_un_grand_livre_se_lit_entier()
    {
        // 10,000 pages. The font size is read before opening, to compare with both a shrunk and a
        // restored indicator.
        creer_grand_livre(chemin(QStringLiteral("Grand.bib")), 10000);
        const int taille = Command3d9->font().pixelSize();
        f->ouvrir_livre(QStringLiteral("Grand.bib"));
        repondeur r;
        r.actions.push_back(repondeur::saisir(QStringLiteral("9990")));
        f->aller_a_la_page();
        // Going to page 9990 gives the widest text, "9990/10000". The indicator's geometry must
        // stay fixed while the text still fits within its contents.
        QCOMPARE(Command3d9->text(), QStringLiteral("9990/10000"));
        QCOMPARE(Command3d9->geometry(), px_rect(45, 2040, 780, 195));
        QVERIFY2(QFontMetrics(Command3d9->font()).horizontalAdvance(Command3d9->text())
                     <= Command3d9->contentsRect().width(),
                 "l'indicateur est coupé");
        QVERIFY(Command3d9->font().pixelSize() < taille);
        // Reopening a three-page book brings the indicator's own font size back.
        f->ouvrir_livre(QStringLiteral("Le chat.bib"));
        QCOMPARE(Command3d9->text(), QStringLiteral("1/3"));
        QCOMPARE(Command3d9->font().pixelSize(), taille);
    }

    // The page print ends a line before a word whose caption, leading spaces
    // included, would pass the limit: a page so narrow that " arbre " passes
    // it after "l'" while "arbre " alone would not.
    void la_page_imprimee_mesure_le_mot_suivant_avec_ses_espaces()
    {
        // Opens page 1 so that the first two labels are " l' " and " arbre ".
        f->ouvrir_livre(QStringLiteral("Le chat.bib"));
        const QStringList legendes = etiquette1->legendes();
        QCOMPARE(legendes.mid(0, 2), (QStringList{" l' ", " arbre "}));
        QTemporaryDir sortie;
        const QString pdf = sortie.filePath(QStringLiteral("page.pdf"));
        QFont police(QStringLiteral("DejaVu Sans"));
        police.setPointSizeF(14);
        auto imprimante_page = imprimante_pdf(pdf);
        // Device pixels per twip: the resolution is per inch, and an inch is 1440 twips.
        const double par_twip = imprimante_page->resolution() / 1440.0;
        const QFontMetricsF m(police, imprimante_page.get());
        auto largeur = [&](const QString &t) { return m.horizontalAdvance(t) / par_twip; };
        // With "l' " at 300 twips, "arbre " at 900 and " arbre " at 1100: x = 301 and limite = 301
        // + 1000 = 1301. Then 301 + 900 = 1201 fits, while 301 + 1100 = 1401 passes.
        const double x = 1 + largeur(QStringLiteral("l' "));
        const double limite = x + (largeur(QStringLiteral("arbre ")) + largeur(QStringLiteral(" arbre "))) / 2;
        imprimante_page->setPageMargins(QMarginsF(), QPageLayout::Point);
        // Twips divided by 20 give points. The page is made wider than the limit by 4000 twips.
        QVERIFY(imprimante_page->setPageSize(QPageSize(QSizeF((limite + 4000) / 20, 500), QPageSize::Point, {},
                                                       QPageSize::ExactMatch)));
        // The limit is measured back from the printer's actual page, since the exact size may not
        // be honoured to the twip. Both checks below confirm the page still separates the two
        // widths.
        const double limite_reelle = imprimante_page->pageRect(QPrinter::DevicePixel).width() / par_twip - 4000;
        QVERIFY(x + largeur(QStringLiteral("arbre ")) < limite_reelle);
        QVERIFY(x + largeur(QStringLiteral(" arbre ")) >= limite_reelle);
        choix_police = [police](QWidget *) { return std::optional<QFont>(police); };
        // The prepared printer is moved out at the print, so its page size is the one used.
        imprimante = [&imprimante_page](QWidget *) { return std::move(imprimante_page); };
        cliquer_coin(f, "Command3d5");
        const QStringList lignes = texte_pdf(pdf, false).split(u'\n');
        // The first line holds only "l'", proving the next word was measured with its leading
        // space.
        QCOMPARE(lignes.value(0).trimmed(), QStringLiteral("l'"));
        QVERIFY(lignes.value(1).startsWith(QStringLiteral("arbre")));
    }

    // A word put down by a double click: the drop is all it does, the second
    // press reaching nothing under the pointer, whichever the target (its
    // double click would ask to empty the trash, pick the word up again from
    // the zone or the pupil's text, choose a theme, or search once more).
    void un_double_clic_qui_pose_ne_fait_que_poser()
    {
        // The screen must be shown, because the double click is delivered through its window.
        f->show();
        QVERIFY(QTest::qWaitForWindowExposed(f));
        f->ouvrir_livre(QStringLiteral("Le chat.bib"));
        auto *texte = controle<panneau_texte_eleve>(f, "texte_de_l_eleve");
        auto *themes = controle<QTableWidget>(f, "liste_theme");
        auto *texte_eleve = controle<etiquettes_mots>(f, "etiquette2");
        // Each case names the target, how to find it under the pointer, and what must hold after a
        // drop there.
        const struct {
            const char *cible;
            std::function<QWidget *()> sous_le_pointeur;
            std::function<void()> verifier;
        } cas[] = {
            {"la corbeille", [&] { return controle(f, "Image2"); },
             [&] { QCOMPARE(texte->texte().nb_etiquettes_eleve(), 2); }},
            {"la zone d'écriture", [&] { return static_cast<QWidget *>(ecrire); },
             [&] { QCOMPARE(ecrire->text(), QStringLiteral("chat")); }},
            {"un mot du texte de l'élève", [&] { return static_cast<QWidget *>(texte_eleve->etiquette(1)); },
             [&] { QCOMPARE(texte->texte().nb_etiquettes_eleve(), 3); }},
            {"la grille des thèmes", [&] { return themes->viewport(); },
             [&] { QCOMPARE(themes->currentRow(), 1); }},
            {"la loupe", [&] { return controle(f, "Image5"); },
             [&] { QCOMPARE(page_montree(), 3); }},  // "le chat joue", not back to page 2
        };
        for (const auto &c : cas) {
            // Each case starts the same way: the pupil's text is emptied and holds two words, "un"
            // and "deux", each entered with Return. The themes grid is reset, and "chat" from page
            // 2 is carried.
            texte->vider();
            ecrire->clear();
            for (const char *m : {"un", "deux"}) {
                ecrire->setText(QString::fromLatin1(m));
                QTest::keyClick(ecrire, Qt::Key_Return);
            }
            cliquer_coin(f, "image11");  // the themes grid on its first row
            f->ouvrir_livre(QStringLiteral("Le chat.bib"));
            f->page_suivante();          // "le chat dort"
            // A fresh repondeur per case, so each case's messages are checked alone.
            repondeur r;
            QTest::mouseClick(etiquette1->etiquette(1), Qt::LeftButton, {}, {4, 4});  // "chat"
            QVERIFY(porteur->porte());
            QWidget *cible = c.sous_le_pointeur();
            // On the themes grid the double click aims at the cell in row 3, column 1. The check
            // expects currentRow 1, showing the drop did not choose that theme. Other targets are
            // double-clicked at (4, 4).
            double_clic_par_fenetre(cible, cible == themes->viewport() ? themes->visualRect(themes->model()->index(3, 1)).center()
                                                                    : QPoint(4, 4));
            QVERIFY2(!porteur->porte(), c.cible);
            c.verifier();
            // Any message, such as a request to empty the trash, means the second press reached
            // the target; the case's name is printed with the messages.
            QVERIFY2(r.messages.isEmpty(), qPrintable(QString::fromUtf8(c.cible) + u':' + r.messages.join(u'|')));
        }
        // Left empty, as the other tests do.
        texte->vider();
        ecrire->clear();
    }
};

QUOBREL_TEST_ECRAN(TestEcranGravon)
#include "test_ecran_gravon.moc"
