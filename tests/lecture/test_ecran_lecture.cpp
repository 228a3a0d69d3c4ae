// The reading screen and the book chooser, driven in-process on a small
// application folder: start-up state, the chooser's rules, page moves, the
// listen text, the picture zoom, printing.

#include "application_essai.h"
#include "appli_essai.h"
#include "page_longue.h"
#include "impression_essai.h"
#include "repondeur.h"
#include "parole_enregistree.h"
#include "sorbel_essai.h"

#include "base/livre.h"
#include "noyau/ch_corp_lec.h"
#include "noyau/demarrage.h"
#include "noyau/form1.h"
#include "ui/impression_texte.h"
#include "ui/intro.h"
#include "noyau/etat_sorbel.h"
#include "ui/bouton_image.h"
#include "ui/etiquettes_mots.h"
#include "ui/mesures.h"

#include <QComboBox>
#include <QDir>
#include <QFontDialog>
#include <QLabel>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

// All slots share one started application, and QtTest runs private slots in the order they are
// declared. Each test therefore starts from what the one before it left: the open book, the
// current page, whether the chooser shows. Moving or removing a test changes what the next one
// finds.
class TestEcranLecture : public QObject
{
    Q_OBJECT

    QTemporaryDir dossier;
    // Owns the started application; splash, f and choix point into it and stay valid as long as it
    // lives.
    std::unique_ptr<Sorbel> sorbel;
    // Working directory taken before start-up, so the first test can check that start-up left it
    // unchanged.
    QString dossier_de_travail;
    intro *splash = nullptr;
    Form1 *f = nullptr;
    ch_corp_lec *choix = nullptr;

    // On failure QVERIFY2 names the book and returns from this helper only; the calling test goes
    // on with the failure already logged.
    void choisir(const QString &livre)
    {
        QVERIFY2(selectionner_livre(choix, livre), qPrintable(livre));
    }
    // command1 only shows once a book has been chosen in the list, so a validation with nothing
    // chosen fails here.
    void valider()
    {
        QVERIFY(controle(choix, "command1")->isVisible());
        cliquer_coin(choix, "command1");
    }
    // Reopens the chooser through Image8 if it is hidden. Requiring the chooser to close after
    // validation makes sure the book was accepted, not refused.
    void ouvrir_livre(const QString &livre)
    {
        if (!choix->isVisible())
            cliquer_coin(f, "Image8");
        choisir(livre);
        valider();
        QVERIFY(!choix->isVisible());
    }
    // The page numbers offered by liste_t, e.g. {"1","2","3","4"} for a four-page book.
    QStringList entrees_liste_t() const
    {
        return elements(controle<QComboBox>(f, "liste_t"));
    }
    // The page number and the count the screen shows.
    QString page_montree() const
    {
        return controle<QComboBox>(f, "liste_t")->currentText();
    }
    QString nombre_montre() const
    {
        return controle<QLabel>(f, "nbre_enr")->text();
    }
    // Another program writing the book.
    void ajouter_ailleurs(const QString &livre, const QString &texte)
    {
        Livre autre;
        QVERIFY(autre.ouvrir(dossier.filePath(livre)));
        QVERIFY(autre.ajouter_page(texte));
    }
    QStringList legendes_visibles() const
    {
        // Scans label slots 0 to 199, keeping the text of each one that exists and is visible;
        // labels past slot 199 are not counted.
        QStringList l;
        for (int i = 0; i < 200; ++i)
            if (auto *e = controle<etiquettes_mots>(f, "etiquette1")->etiquette(i); e && e->isVisible())
                l << e->text();
        return l;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dossier.isValid());
        // Builds the test application folder in the temporary directory; the working directory is
        // recorded before Sorbel starts.
        creer_appli_essai(dossier.path());
        dossier_de_travail = QDir::currentPath();
        sorbel = demarrer_sorbel_essai(dossier.path());
        splash = sorbel->splash.get();
        f = sorbel->lecture.get();
        QVERIFY(f);
        choix = f->chooser();
    }

    void etat_apres_le_demarrage()
    {
        QVERIFY(splash->isVisible());
        QVERIFY(!f->isVisible());
        QCOMPARE(controle<QLabel>(splash, "Label4")->text(), QStringLiteral("version 1.00.0000"));
        // dossier_appli holds the canonical path with a trailing slash, so it is compared with
        // canonicalPath() plus '/'.
        QCOMPARE(sorbel->etat.dossier_appli, QDir(dossier.path()).canonicalPath() + QLatin1Char('/'));
        QCOMPARE(QDir::currentPath(), dossier_de_travail);  // files are named in the folder, never through it
        QCOMPARE(sorbel->etat.eleve_courant, QStringLiteral("?"));
        QCOMPARE(sorbel->etat.groupe_courant, QStringLiteral("?"));
        // The template holds no page.
        QCOMPARE(sorbel->etat.base_courante, nom_modele_livre);
        QCOMPARE(nombre_montre(), QStringLiteral("0"));
        QVERIFY(sorbel->etat.sans_image);
        QCOMPARE(f->nb_etiquettes(), 0);
        QVERIFY(!controle<QComboBox>(f, "liste_t")->isVisibleTo(f));
        // The chooser is loaded, hidden, with the books in name order.
        QVERIFY(!choix->isVisible());
        // Case is ignored in the ordering: after the shared "contes." prefix, 'b' sorts before
        // 'd', so contes.bib precedes Contes.du.soir.bib.
        QCOMPARE(choix->livres(), (QStringList{"abimé.bib", "animaux.bib", "contes.bib", "Contes.du.soir.bib", "vide.bib"}));
        // The list drops only the final ".bib", so "Contes.du.soir" keeps its inner dots.
        QCOMPARE(controle<QListWidget>(choix, "List1")->item(1)->text(), QStringLiteral("animaux"));
        QCOMPARE(controle<QListWidget>(choix, "List1")->item(3)->text(), QStringLiteral("Contes.du.soir"));
        QVERIFY(controle<QListWidget>(choix, "List1")->selectedItems().isEmpty());  // nothing chosen, nothing highlighted
        QCOMPARE(controle<QListWidget>(choix, "List1")->currentRow(), -1);
    }

    void ok_montre_la_lecture_puis_le_choix()
    {
        // OK on the splash shows the reading screen with the chooser on top, as a modal window.
        cliquer_coin(splash, "Command3D1");
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QVERIFY(choix->isVisible());
        QVERIFY(choix->isModal());
        const QRect ecran = f->screen()->geometry();
        // The screen fills the display and fond is centred in it; the icon bar sits at a fixed px
        // offset from fond.
        QCOMPARE(f->geometry(), ecran);
        QCOMPARE(f->fond()->geometry().center(), f->rect().center());
        QCOMPARE(controle(f, "barre_icones")->pos(), f->fond()->pos() + px(780, 5610));
        // The chooser is fond's size less px(600) in width and px(200) in height.
        QCOMPARE(choix->size(), f->fond()->size() - QSize(px(600), px(200)));
        // Until a book is clicked, the validate button stays hidden and Label1 stays empty.
        QVERIFY(!controle(choix, "command1")->isVisible());
        QVERIFY(controle<QLabel>(choix, "Label1")->text().isEmpty());
        // The list takes the focus as the chooser comes up, and still shows no book chosen.
        QVERIFY(QTest::qWaitForWindowActive(choix));
        QTRY_VERIFY(controle(choix, "List1")->hasFocus());
        QVERIFY(aucune_entree_marquee(controle<QListWidget>(choix, "List1")));
    }

    void un_fichier_qui_n_est_pas_un_livre()
    {
        repondeur r;
        choisir(QStringLiteral("abimé.bib"));
        // QTRY_ polls while events run, since the message box is answered through the event loop.
        QTRY_COMPARE(r.messages.size(), 1);
        QVERIFY(r.messages.last().contains(QStringLiteral("abimé")));
        QVERIFY(choix->isVisible());
        // The damaged file is not taken as a choice: Label1 stays empty and command1 stays hidden.
        QVERIFY(controle<QLabel>(choix, "Label1")->text().isEmpty());
        QVERIFY(!controle(choix, "command1")->isVisible());

        // Validating with no book chosen.
        choix->valider_livre();
        QTRY_COMPARE(r.messages.size(), 2);
        QCOMPARE(r.messages.last(), QStringLiteral("Il faut un livre!"));
        QVERIFY(choix->isVisible());
    }

    // A book without text is refused, whether it has no page or the sole empty
    // page older templates left; once another program gives it text it reads,
    // from its first page.
    void un_livre_vide_est_refuse()
    {
        // First pass: vide.bib has no page. Second pass: another program has added one empty page.
        // Both passes must show the "vide" panel and keep the chooser open.
        for (const bool page_vide : {false, true}) {
            if (page_vide)
                ajouter_ailleurs(QStringLiteral("vide.bib"), QString());
            choisir(QStringLiteral("vide.bib"));
            QCOMPARE(controle<QLabel>(choix, "Label1")->text(), QStringLiteral("vide.bib"));
            valider();
            QVERIFY(controle(choix, "vide")->isVisible());
            QVERIFY(choix->isVisible());
            QVERIFY(f->fond()->isVisible());
            // Its picture hides the panel; a click on another book hides it too.
            cliquer_coin(controle<bouton_image>(controle(choix, "vide"), "Image1"));
            QVERIFY(!controle(choix, "vide")->isVisible());
        }
        // The book now has 2 pages, the empty one first and then "Deuxième page.". It opens on
        // page 1 with no labels; ">" shows page 2 and its words.
        ajouter_ailleurs(QStringLiteral("vide.bib"), QStringLiteral("Deuxième page."));
        choisir(QStringLiteral("vide.bib"));
        valider();
        QVERIFY(!choix->isVisible());
        QVERIFY(!controle(choix, "vide")->isVisible());
        QCOMPARE(page_montree(), QStringLiteral("1"));
        QCOMPARE(nombre_montre(), QStringLiteral("2"));
        QVERIFY(legendes_visibles().isEmpty());
        cliquer_coin(f, "picture3");
        QCOMPARE(f->page_lue().texte, QStringLiteral("Deuxième page."));
        QVERIFY(!legendes_visibles().isEmpty());
        // Back to the chooser, where the next test expects to start.
        cliquer_coin(f, "Image8");
    }

    void au_clavier_le_choix_se_fait_comme_au_clic()
    {
        if (!choix->isVisible())
            cliquer_coin(f, "Image8");
        // The panel may still show from the test before, so it is hidden first.
        controle(choix, "vide")->hide();
        QApplication::setActiveWindow(choix);
        controle<QListWidget>(choix, "List1")->setFocus();
        // Row 1 is animaux; Down moves the highlight to row 2, contes, without choosing, so Label1
        // stays as it was.
        controle<QListWidget>(choix, "List1")->setCurrentRow(1);  // animaux
        const QString avant = controle<QLabel>(choix, "Label1")->text();
        QTest::keyClick(controle<QListWidget>(choix, "List1"), Qt::Key_Down);  // highlights only
        QCOMPARE(controle<QLabel>(choix, "Label1")->text(), avant);
        // Return chooses the highlighted row and validates it, which is why contes.bib, not
        // animaux, becomes current.
        QTest::keyClick(controle<QListWidget>(choix, "List1"), Qt::Key_Return);  // chooses, and validates as the red arrow does
        QVERIFY(!choix->isVisible());
        QCOMPARE(sorbel->etat.base_courante, QStringLiteral("contes.bib"));
        cliquer_coin(f, "Image8");  // back to the chooser for what follows
        QVERIFY(choix->isVisible());
    }

    void le_second_livre_clique_est_valide()
    {
        // The second click replaces the first choice, and validation then clears Label1.
        choisir(QStringLiteral("animaux.bib"));
        choisir(QStringLiteral("contes.bib"));
        QCOMPARE(controle<QLabel>(choix, "Label1")->text(), QStringLiteral("contes.bib"));
        valider();
        QVERIFY(!choix->isVisible());
        QVERIFY(controle<QLabel>(choix, "Label1")->text().isEmpty());
        QCOMPARE(sorbel->etat.base_courante, QStringLiteral("contes.bib"));
        // The title is the file name without ".bib"; contes has 4 pages, each listed in liste_t,
        // and it opens on page 1.
        QCOMPARE(controle<QLabel>(f, "titre")->text(), QStringLiteral("contes"));
        QCOMPARE(nombre_montre(), QStringLiteral("4"));
        QCOMPARE(entrees_liste_t(), (QStringList{"1", "2", "3", "4"}));
        QCOMPARE(controle<QComboBox>(f, "liste_t")->currentText(), QStringLiteral("1"));
        QVERIFY(controle<QComboBox>(f, "liste_t")->isVisible());
    }

    void la_premiere_page_en_etiquettes()
    {
        // Each label keeps its trailing blanks, and "." gets a label of its own.
        QCOMPARE(legendes_visibles(), (QStringList{"L' ", "oiseau ", "chante ", ".  ", "Le ", "chat ", "dort ", ". "}));
        QCOMPARE(f->nb_etiquettes(), 8);
        // The listen text is not the captions joined: "L' " and "oiseau " join as "L'oiseau", and
        // the double blank after "." becomes one.
        QCOMPARE(f->texte_a_ecouter(), QStringLiteral("L'oiseau chante . Le chat dort ."));
        // contes' first page has a picture, so sans_image is now cleared.
        QVERIFY(!sorbel->etat.sans_image);
        QVERIFY(!controle<QLabel>(f, "Image1")->pixmap().isNull());

        // Pressing a label: green while held, black after; the caption is the word said.
        etiquette_mot *mot = controle<etiquettes_mots>(f, "etiquette1")->etiquette(1);
        parole_enregistree parole;
        QTest::mousePress(mot, Qt::LeftButton);
        QCOMPARE(mot->palette().color(QPalette::WindowText), QColor(0, 255, 0));
        QCOMPARE(parole.textes(), QStringList{QStringLiteral("oiseau ")});
        QVERIFY(controle<QComboBox>(f, "liste_t")->isEnabled());
        QTest::mouseRelease(mot, Qt::LeftButton);
        QCOMPARE(mot->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    }

    void les_pages_suivantes_et_precedentes()
    {
        // The red frame stands behind the pressed picture until release.
        QTest::mousePress(controle<bouton_image>(f, "picture3"), Qt::LeftButton, {}, {4, 4});
        QVERIFY(controle(f, "Shape7")->isVisible());
        QCOMPARE(controle(f, "Shape7")->geometry(), QRect(controle<bouton_image>(f, "picture3")->pos() - QPoint(px(55), px(55)), px_taille(1065, 1140)));
        QTest::mouseRelease(controle<bouton_image>(f, "picture3"), Qt::LeftButton, {}, {4, 4});
        QVERIFY(!controle(f, "Shape7")->isVisible());
        QCOMPARE(page_montree().toInt(), 2);
        QCOMPARE(controle<QComboBox>(f, "liste_t")->currentText(), QStringLiteral("2"));
        // On page 2 the hyphen gets its own label, and "Dis" carries no trailing blank.
        QCOMPARE(legendes_visibles().mid(0, 3), (QStringList{"Dis", "-", "moi "}));

        // An empty page shows no word at all.
        cliquer_coin(f, "picture3");
        QCOMPARE(page_montree().toInt(), 3);
        QCOMPARE(controle<QComboBox>(f, "liste_t")->currentText(), QStringLiteral("3"));
        QVERIFY(legendes_visibles().isEmpty());
        QCOMPARE(f->nb_etiquettes(), 0);
        QCOMPARE(f->texte_a_ecouter(), QString());

        // A page whose picture is missing: an empty framed box, no zoom.
        cliquer_coin(f, "picture3");
        QCOMPARE(page_montree().toInt(), 4);
        QVERIFY(sorbel->etat.sans_image);
        QVERIFY(controle<QLabel>(f, "Image1")->isVisible());
        QVERIFY(controle<QLabel>(f, "Image1")->frameStyle() != QFrame::NoFrame);
        const QRect avant = controle<QLabel>(f, "Image1")->geometry();
        QTest::mouseClick(controle<QLabel>(f, "Image1"), Qt::LeftButton);
        QCOMPARE(controle<QLabel>(f, "Image1")->geometry(), avant);

        // Past the last page: nothing moves.
        cliquer_coin(f, "picture3");
        QCOMPARE(page_montree().toInt(), 4);
        QVERIFY(!controle(f, "Shape7")->isVisible());

        cliquer_coin(f, "picture2");
        QCOMPARE(page_montree().toInt(), 3);
        // Jump with the number list: laid out when the timer fires.
        controle<QComboBox>(f, "liste_t")->setCurrentIndex(0);
        emit controle<QComboBox>(f, "liste_t")->activated(0);
        QCOMPARE(page_montree().toInt(), 1);
        QTRY_COMPARE(legendes_visibles().size(), 8);
        // "<" on page 1 stays on page 1.
        cliquer_coin(f, "picture2");
        QCOMPARE(page_montree().toInt(), 1);
        QCOMPARE(legendes_visibles().size(), 8);
    }

    void l_image_s_agrandit_et_revient()
    {
        // This test needs page 1 of contes, which has a picture, as the test before leaves it.
        QVERIFY(!sorbel->etat.sans_image);
        // The first click enlarges the picture to a fixed px rectangle and hides the icon bar and
        // page list; the second click puts both back and restores the small rectangle.
        QTest::mouseClick(controle<QLabel>(f, "Image1"), Qt::LeftButton);
        QVERIFY(sorbel->etat.image_agrandie);
        QCOMPARE(controle<QLabel>(f, "Image1")->geometry(), px_rect(500, 50, 9250, 6900));
        QVERIFY(!controle(f, "barre_icones")->isVisible());
        QVERIFY(!controle<QComboBox>(f, "liste_t")->isVisible());
        QTest::mouseClick(controle<QLabel>(f, "Image1"), Qt::LeftButton);
        QVERIFY(!sorbel->etat.image_agrandie);
        QCOMPARE(controle<QLabel>(f, "Image1")->geometry(), px_rect(6855, 1080, 2385, 1860));
        QVERIFY(controle(f, "barre_icones")->isVisible());
        QVERIFY(controle<QComboBox>(f, "liste_t")->isVisible());
    }

    void changer_de_livre_raccourcit_la_liste()
    {
        // contes had 4 pages, so opening animaux's 3 must shrink liste_t to 3 entries.
        ouvrir_livre(QStringLiteral("animaux.bib"));
        QCOMPARE(entrees_liste_t(), (QStringList{"1", "2", "3"}));
        QCOMPARE(controle<QLabel>(f, "titre")->text(), QStringLiteral("animaux"));
        ouvrir_livre(QStringLiteral("Contes.du.soir.bib"));
        // The title stops at the first dot, "Contes", while the chooser list showed
        // "Contes.du.soir"; this book has one page.
        QCOMPARE(controle<QLabel>(f, "titre")->text(), QStringLiteral("Contes"));
        QCOMPARE(entrees_liste_t(), (QStringList{"1"}));
    }

    // Another program adds pages while the book is read: the first move lands
    // where it was asked in the book as it now stands, its count shown.
    void pages_ajoutees_ailleurs()
    {
        ouvrir_livre(QStringLiteral("Contes.du.soir.bib"));
        // The book goes from 1 page to 2 behind the screen's back.
        ajouter_ailleurs(QStringLiteral("Contes.du.soir.bib"), QStringLiteral("Le hibou ouvre un oeil."));
        // ">" on the last page as it was: the page added.
        cliquer_coin(f, "picture3");
        QCOMPARE(page_montree(), QStringLiteral("2"));
        QCOMPARE(nombre_montre(), QStringLiteral("2"));
        QCOMPARE(entrees_liste_t(), (QStringList{"1", "2"}));
        QCOMPARE(f->page_lue().texte, QStringLiteral("Le hibou ouvre un oeil."));
        // "<" after two more: page 1, of 4.
        ajouter_ailleurs(QStringLiteral("Contes.du.soir.bib"), QStringLiteral("Il fait nuit."));
        ajouter_ailleurs(QStringLiteral("Contes.du.soir.bib"), QStringLiteral("Tout dort."));
        cliquer_coin(f, "picture2");
        QCOMPARE(page_montree(), QStringLiteral("1"));
        QCOMPARE(nombre_montre(), QStringLiteral("4"));
        QCOMPARE(f->page_lue().texte, QStringLiteral("La lune se lève."));
        // The number list's jump to a page added since the list was filled.
        ajouter_ailleurs(QStringLiteral("Contes.du.soir.bib"), QStringLiteral("Le jour se lève."));
        f->aller_au_texte(5);
        QCOMPARE(page_montree(), QStringLiteral("5"));
        QCOMPARE(nombre_montre(), QStringLiteral("5"));
        QCOMPARE(f->page_lue().texte, QStringLiteral("Le jour se lève."));
    }

    void impression_en_pdf()
    {
        // Reopening contes shows page 1, whose captions are printed at 18 points.
        ouvrir_livre(QStringLiteral("contes.bib"));
        QTemporaryDir sortie;
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(sortie.filePath(QStringLiteral("page.pdf")));
        // imprimer_legendes must return 0 for this run.
        QCOMPARE(imprimer_legendes(pdf, controle<etiquettes_mots>(f, "etiquette1")->legendes(), QFont(QStringLiteral("Comic Sans MS"), 18)), 0);
        const QString texte = texte_pdf(pdf.outputFileName(), false).simplified();
        // The extracted PDF text has blanks simplified: the printed words are the captions joined
        // by single blanks, so "L' oiseau" keeps its blank.
        QCOMPARE(texte, QStringLiteral("L' oiseau chante . Le chat dort ."));
    }

    void impression_ligne_apres_ligne()
    {
        // A long run of words: punctuation and elided words never start a printed line.
        QStringList legendes;
        // 60 repeats of 9 captions, 540 in all, which must spread over more than 20 printed lines.
        for (int i = 0; i < 60; ++i)
            legendes << "Le " << "grand " << "chat " << "voit " << "l'arbre " << ",  " << "puis " << "dort " << ".  ";
        QTemporaryDir sortie;
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(sortie.filePath(QStringLiteral("long.pdf")));
        QCOMPARE(imprimer_legendes(pdf, legendes, QFont(QStringLiteral("Arial"), 14)), 0);
        const QStringList lignes = texte_pdf(pdf.outputFileName(), false).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(lignes.size() > 20);
        for (const QString &brute : lignes) {
            const QString l = brute.trimmed();
            // Empty lines and those starting with a form feed, the page breaks in the extracted
            // text, are not checked.
            if (l.isEmpty() || l.startsWith(QChar(0x0C)))
                continue;
            // No line may begin with "," or ".", and "l'arbre" is never the first word on a line;
            // a line must also stay shorter than 75 characters.
            QVERIFY2(!QStringLiteral(",.").contains(l.at(0)), qPrintable(l));
            QVERIFY2(!l.startsWith(QStringLiteral("l'arbre")), qPrintable(l));
            // Lines wrap 4000 twips before the right edge, punctuation aside.
            QVERIFY2(l.size() < 75, qPrintable(l));
        }
    }

    // A page longer than its panel: its words stop above the command pictures
    // and each one shown answers its click, but the page is heard and printed
    // to its last word.
    void une_longue_page_cliquee_entendue_et_imprimee()
    {
        const QString texte = page_longue_essai();
        // page_longue_essai gives 3 × 623 = 1869 characters; long.bib holds it as a single page
        // with an empty second field.
        QCOMPARE(texte.size(), 3 * 623);
        QVERIFY(creer_livre_essai(dossier.filePath(QStringLiteral("long.bib")), {{texte, {}}}));
        // Re-lists the folder so the chooser offers the newly written long.bib.
        choix->lister_livres();
        ouvrir_livre(QStringLiteral("long.bib"));
        QCOMPARE(f->page_lue().texte, texte);
        const etiquettes_mots *mots = controle<etiquettes_mots>(f, "etiquette1");
        // More than 100 labels show, yet fewer than the page's captions: the panel cuts the page
        // off before its end.
        QVERIFY(mots->nombre() > 100);
        QVERIFY2(mots->nombre() < mots->legendes_texte().size(), "the page runs past its panel");
        QVERIFY(!mots->legendes().join(QString()).endsWith(QStringLiteral("loup ")));

        parole_enregistree parole;
        // Each shown label must be visible with its bottom above the icon bar's top, in f's
        // coordinates.
        const int haut_barre = controle(f, "barre_icones")->y();
        for (int i = 0; i < mots->nombre(); ++i) {
            etiquette_mot *mot = mots->etiquette(i);
            QVERIFY2(mot->isVisible() && mot->mapTo(f, mot->rect().bottomLeft()).y() < haut_barre, qPrintable(mot->text()));
            // The record of speech is cleared before each click, so each click must say exactly
            // that label's caption.
            parole.dits.clear();
            clic_par_fenetre(mot);
            QCOMPARE(parole.textes(), QStringList{mot->text()});
        }

        // Blanks are removed before comparing, since the spoken and printed spacing differs from
        // the page text.
        const auto sans_blancs = [](QString t) { return t.remove(QRegularExpression(QStringLiteral("\\s"))); };
        parole.dits.clear();
        // Image7 says the whole page once, not only the shown part.
        cliquer_coin(f, "Image7");
        QCOMPARE(parole.textes().size(), 1);
        QCOMPARE(sans_blancs(parole.textes().first()), sans_blancs(texte));

        QTemporaryDir sortie;
        const QString pdf = sortie.filePath(QStringLiteral("longue.pdf"));
        // Sets a fixed font and a PDF printer so picture4 prints without any dialog; the usual
        // dialog-based pair is put back right after, for the printer tests that follow.
        f->regler_impression([](QWidget *) { return std::optional<QFont>(QFont(QStringLiteral("DejaVu Sans"), 12)); },
                             [pdf](QWidget *) { return imprimante_pdf(pdf); });
        cliquer_coin(f, "picture4");
        f->regler_impression(police_du_dialogue, imprimante_pour);
        QCOMPARE(sans_blancs(texte_pdf(pdf, false)), sans_blancs(texte));

        // contes is reopened before long.bib is removed and the folder is listed again, so the
        // chooser no longer offers it.
        ouvrir_livre(QStringLiteral("contes.bib"));
        QVERIFY(QFile::remove(dossier.filePath(QStringLiteral("long.bib"))));
        choix->lister_livres();
    }

    void sans_imprimante_un_message_avant_tout_dialogue()
    {
        if (imprimante_disponible())
            QSKIP("a printer is installed on this machine");
        QStringList fenetres;
        // A zero timer fires once the first modal window runs its loop and records its class. Only
        // a QMessageBox may appear, so the font dialog never came first.
        QTimer::singleShot(0, [&] {
            fenetres << QApplication::activeModalWidget()->metaObject()->className();
        });
        repondeur r;
        cliquer_coin(f, "picture4");
        QTRY_COMPARE(r.messages.size(), 1);
        QCOMPARE(r.messages.first(), QStringLiteral("Aucune imprimante n'est installée."));
        QCOMPARE(fenetres, QStringList{QStringLiteral("QMessageBox")});  // no font dialog first
        // No busy cursor may remain after the refusal.
        QVERIFY(!QApplication::overrideCursor());
    }

    void annuler_la_police_n_imprime_rien()
    {
        if (!imprimante_disponible())
            QSKIP("no printer on this machine: the font is never asked for");
        // Closes the first modal window, the font dialog, which cancels the print; no busy cursor
        // may cover it.
        QTimer::singleShot(0, [] {
            QVERIFY(!QApplication::overrideCursor());  // the hourglass does not cover the dialog
            QApplication::activeModalWidget()->close();
        });
        repondeur r;
        cliquer_coin(f, "picture4");
        // After the cancel, no message appears and the cursor is restored once events settle.
        attendre_repos();
        QVERIFY(r.messages.isEmpty());
        QVERIFY(!QApplication::overrideCursor());
    }

    // Last: it ends the program's event loops.
    void le_choix_peut_toujours_quitter()
    {
        cliquer_coin(f, "Image8");
        QVERIFY(choix->isVisible());
        QVERIFY(controle(choix, "quitter")->isVisible());
        // The quit click is queued so it runs inside boucle. Quitting must end this loop with 0.
        QEventLoop boucle;
        QTimer::singleShot(0, [this] { cliquer_coin(choix, "quitter"); });
        // If the loop is still running after 20000 ms, the guard ends it with 1, so the check
        // fails instead of hanging.
        QTimer garde;
        garde.setSingleShot(true);
        connect(&garde, &QTimer::timeout, &boucle, [&] { boucle.exit(1); });
        garde.start(20000);
        QCOMPARE(boucle.exec(), 0);
    }
};

QUOBREL_TEST_ECRAN(TestEcranLecture)
#include "test_ecran_lecture.moc"
