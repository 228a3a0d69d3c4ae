// The reading screen and the book chooser, driven in-process on a small
// application folder: start-up state, the chooser's rules, page moves, the
// listen text, the picture zoom, printing.

#include "appli_essai.h"
#include "page_longue.h"
#include "impression_essai.h"
#include "boites.h"
#include "parole_enregistree.h"
#include "sorbel_essai.h"

#include "noyau/ch_corp_lec.h"
#include "noyau/demarrage.h"
#include "noyau/form1.h"
#include "ui/impression_texte.h"
#include "ui/intro.h"
#include "noyau/etat_sorbel.h"
#include "ui/bouton_image.h"
#include "ui/etiquettes_mots.h"
#include "ui/interface.h"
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

namespace {

void cliquer(QWidget *w, QPoint ou = {4, 4})
{
    QTest::mouseClick(w, Qt::LeftButton, {}, ou);
}

} // namespace

class TestEcranLecture : public QObject
{
    Q_OBJECT

    QTemporaryDir dossier;
    std::unique_ptr<Sorbel> sorbel;
    QString dossier_de_travail;
    intro *splash = nullptr;
    Form1 *f = nullptr;
    ch_corp_lec *choix = nullptr;
    boite_attendue boite;

    void choisir(const QString &livre)
    {
        QVERIFY2(selectionner_livre(choix, livre), qPrintable(livre));
    }
    void valider()
    {
        QVERIFY(choix->command1->isVisible());
        cliquer(choix->command1);
    }
    void ouvrir_livre(const QString &livre)
    {
        if (!choix->isVisible())
            cliquer(f->Image8);
        choisir(livre);
        valider();
        QVERIFY(!choix->isVisible());
    }
    QStringList entrees_liste_t() const
    {
        QStringList l;
        for (int i = 0; i < f->liste_t->count(); ++i)
            l << f->liste_t->itemText(i);
        return l;
    }
    QStringList legendes_visibles() const
    {
        QStringList l;
        for (int i = 0; i < 200; ++i)
            if (auto *e = f->etiquette1->etiquette(i); e && e->isVisible())
                l << e->text();
        return l;
    }
    void appuyer(bouton_image *b)
    {
        QTest::mousePress(b, Qt::LeftButton, {}, {4, 4});
        QTest::mouseRelease(b, Qt::LeftButton, {}, {4, 4});
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dossier.isValid());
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
        QCOMPARE(sorbel->etat.dossier_appli, QDir(dossier.path()).canonicalPath() + QLatin1Char('/'));
        QCOMPARE(QDir::currentPath(), dossier_de_travail);  // files are named in the folder, never through it
        QCOMPARE(sorbel->etat.eleve_courant, QStringLiteral("?"));
        QCOMPARE(sorbel->etat.groupe_courant, QStringLiteral("?"));
        QCOMPARE(sorbel->etat.num_texte, 1);
        QCOMPARE(sorbel->etat.nb_textes, 1);
        QCOMPARE(sorbel->etat.base_courante, QStringLiteral("nouveau.mdbase"));
        QCOMPARE(f->nbre_enr->text(), QStringLiteral("1"));
        QVERIFY(sorbel->etat.sans_image);
        QCOMPARE(sorbel->etat.nb_etiquettes, 0);
        QVERIFY(!f->liste_t->isVisibleTo(f));
        // The chooser is loaded, hidden, with the books in name order.
        QVERIFY(!choix->isVisible());
        QCOMPARE(choix->File1, (QStringList{"abimé.bib", "animaux.bib", "contes.bib", "Contes.du.soir.bib", "vide.bib"}));
        QCOMPARE(choix->List1->item(1)->text(), QStringLiteral("animaux"));
        QCOMPARE(choix->List1->item(3)->text(), QStringLiteral("Contes.du.soir"));
        QVERIFY(choix->List1->selectedItems().isEmpty());  // nothing chosen, nothing highlighted
        QCOMPARE(choix->List1->currentRow(), -1);
    }

    void ok_montre_la_lecture_puis_le_choix()
    {
        cliquer(controle<QPushButton>(splash, "Command3D1"));
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QVERIFY(choix->isVisible());
        QVERIFY(choix->isModal());
        const QRect ecran = f->screen()->geometry();
        QCOMPARE(f->geometry(), ecran);
        QCOMPARE(f->fond()->geometry().center(), f->rect().center());
        QCOMPARE(f->barre_icones->pos(), f->fond()->pos() + px(780, 5610));
        QCOMPARE(choix->size(), f->fond()->size() - QSize(px(600), px(200)));
        QVERIFY(!choix->command1->isVisible());
        QVERIFY(choix->Label1->text().isEmpty());
    }

    void un_fichier_qui_n_est_pas_un_livre()
    {
        boite.armer();
        choisir(QStringLiteral("abimé.bib"));
        QTRY_VERIFY(boite.vue);
        QVERIFY(boite.texte.contains(QStringLiteral("abimé")));
        QVERIFY(choix->isVisible());
        QVERIFY(choix->Label1->text().isEmpty());
        QVERIFY(!choix->command1->isVisible());

        // Validating with no book chosen.
        boite.armer();
        choix->valider_livre();
        QTRY_VERIFY(boite.vue);
        QCOMPARE(boite.texte, QStringLiteral("Il faut un livre!"));
        QVERIFY(choix->isVisible());
    }

    void un_livre_vide_est_refuse()
    {
        choisir(QStringLiteral("vide.bib"));
        QCOMPARE(choix->Label1->text(), QStringLiteral("vide.bib"));
        valider();
        QVERIFY(choix->vide->isVisible());
        QVERIFY(choix->isVisible());
        QVERIFY(f->fond()->isVisible());
        // Its picture hides the panel; a click on another book hides it too.
        cliquer(choix->vide->findChild<bouton_image *>(QStringLiteral("Image1")));
        QVERIFY(!choix->vide->isVisible());
    }

    void au_clavier_le_choix_se_fait_comme_au_clic()
    {
        if (!choix->isVisible())
            cliquer(f->Image8);
        choix->vide->hide();
        QApplication::setActiveWindow(choix);
        choix->List1->setFocus();
        choix->List1->setCurrentRow(1);  // animaux
        QTest::keyClick(choix->List1, Qt::Key_Down);
        QCOMPARE(choix->Label1->text(), QStringLiteral("contes.bib"));
        QVERIFY(choix->command1->isVisible());
        QTest::keyClick(choix->List1, Qt::Key_Return);  // validates as the red arrow does
        QVERIFY(!choix->isVisible());
        QCOMPARE(sorbel->etat.base_courante, QStringLiteral("contes.bib"));
        cliquer(f->Image8);  // back to the chooser for what follows
        QVERIFY(choix->isVisible());
    }

    void le_second_livre_clique_est_valide()
    {
        choisir(QStringLiteral("animaux.bib"));
        choisir(QStringLiteral("contes.bib"));
        QCOMPARE(choix->Label1->text(), QStringLiteral("contes.bib"));
        valider();
        QVERIFY(!choix->isVisible());
        QVERIFY(choix->Label1->text().isEmpty());
        QCOMPARE(sorbel->etat.base_courante, QStringLiteral("contes.bib"));
        QCOMPARE(f->titre->text(), QStringLiteral("contes"));
        QCOMPARE(sorbel->etat.nb_textes, 4);
        QCOMPARE(f->nbre_enr->text(), QStringLiteral("4"));
        QCOMPARE(entrees_liste_t(), (QStringList{"1", "2", "3", "4"}));
        QCOMPARE(f->liste_t->currentText(), QStringLiteral("1"));
        QVERIFY(f->liste_t->isVisible());
    }

    void la_premiere_page_en_etiquettes()
    {
        QCOMPARE(legendes_visibles(), (QStringList{"L' ", "oiseau ", "chante ", ".  ", "Le ", "chat ", "dort ", ". "}));
        QCOMPARE(sorbel->etat.nb_etiquettes, 8);
        QCOMPARE(f->texte_a_ecouter(), QStringLiteral("L'oiseau chante . Le chat dort ."));
        QVERIFY(!sorbel->etat.sans_image);
        QVERIFY(!f->Image1->pixmap().isNull());

        // Pressing a label: green while held, black after; the caption is the current word.
        etiquette_mot *mot = f->etiquette1->etiquette(1);
        QTest::mousePress(mot, Qt::LeftButton);
        QCOMPARE(mot->palette().color(QPalette::WindowText), QColor(0, 255, 0));
        QCOMPARE(sorbel->etat.mot_courant, QStringLiteral("oiseau "));
        QVERIFY(f->liste_t->isEnabled());
        QTest::mouseRelease(mot, Qt::LeftButton);
        QCOMPARE(mot->palette().color(QPalette::WindowText), QColor(0, 0, 0));
    }

    void les_pages_suivantes_et_precedentes()
    {
        // The red frame stands behind the pressed picture until release.
        QTest::mousePress(f->picture3, Qt::LeftButton, {}, {4, 4});
        QVERIFY(f->Shape7->isVisible());
        QCOMPARE(f->Shape7->geometry(), QRect(f->picture3->pos() - QPoint(px(55), px(55)), px_taille(1065, 1140)));
        QTest::mouseRelease(f->picture3, Qt::LeftButton, {}, {4, 4});
        QVERIFY(!f->Shape7->isVisible());
        QCOMPARE(sorbel->etat.num_texte, 2);
        QCOMPARE(f->liste_t->currentText(), QStringLiteral("2"));
        QCOMPARE(legendes_visibles().mid(0, 3), (QStringList{"Dis", "-", "moi "}));

        // An empty page shows no word at all.
        appuyer(f->picture3);
        QCOMPARE(sorbel->etat.num_texte, 3);
        QCOMPARE(f->liste_t->currentText(), QStringLiteral("3"));
        QVERIFY(legendes_visibles().isEmpty());
        QCOMPARE(sorbel->etat.nb_etiquettes, 0);
        QCOMPARE(f->texte_a_ecouter(), QString());

        // A page whose picture is missing: an empty framed box, no zoom.
        appuyer(f->picture3);
        QCOMPARE(sorbel->etat.num_texte, 4);
        QVERIFY(sorbel->etat.sans_image);
        QVERIFY(f->Image1->isVisible());
        QVERIFY(f->Image1->frameStyle() != QFrame::NoFrame);
        const QRect avant = f->Image1->geometry();
        QTest::mouseClick(f->Image1, Qt::LeftButton);
        QCOMPARE(f->Image1->geometry(), avant);

        // Past the last page: nothing moves.
        appuyer(f->picture3);
        QCOMPARE(sorbel->etat.num_texte, 4);
        QVERIFY(!f->Shape7->isVisible());

        appuyer(f->picture2);
        QCOMPARE(sorbel->etat.num_texte, 3);
        // Jump with the number list: laid out when the timer fires.
        f->liste_t->setCurrentIndex(0);
        emit f->liste_t->activated(0);
        QCOMPARE(sorbel->etat.num_texte, 1);
        QTRY_COMPARE(legendes_visibles().size(), 8);
        appuyer(f->picture2);
        QCOMPARE(sorbel->etat.num_texte, 1);
        QCOMPARE(legendes_visibles().size(), 8);
    }

    void l_image_s_agrandit_et_revient()
    {
        QVERIFY(!sorbel->etat.sans_image);
        QTest::mouseClick(f->Image1, Qt::LeftButton);
        QVERIFY(sorbel->etat.image_agrandie);
        QCOMPARE(f->Image1->geometry(), px_rect(500, 50, 9250, 6900));
        QVERIFY(!f->barre_icones->isVisible());
        QVERIFY(!f->liste_t->isVisible());
        QTest::mouseClick(f->Image1, Qt::LeftButton);
        QVERIFY(!sorbel->etat.image_agrandie);
        QCOMPARE(f->Image1->geometry(), px_rect(6855, 1080, 2385, 1860));
        QVERIFY(f->barre_icones->isVisible());
        QVERIFY(f->liste_t->isVisible());
    }

    void changer_de_livre_raccourcit_la_liste()
    {
        ouvrir_livre(QStringLiteral("animaux.bib"));
        QCOMPARE(entrees_liste_t(), (QStringList{"1", "2", "3"}));
        QCOMPARE(f->titre->text(), QStringLiteral("animaux"));
        ouvrir_livre(QStringLiteral("Contes.du.soir.bib"));
        QCOMPARE(f->titre->text(), QStringLiteral("Contes"));
        QCOMPARE(entrees_liste_t(), (QStringList{"1"}));
    }

    void impression_en_pdf()
    {
        ouvrir_livre(QStringLiteral("contes.bib"));
        QTemporaryDir sortie;
        QPrinter pdf(QPrinter::HighResolution);
        pdf.setOutputFormat(QPrinter::PdfFormat);
        pdf.setOutputFileName(sortie.filePath(QStringLiteral("page.pdf")));
        QCOMPARE(imprimer_legendes(pdf, f->etiquette1->legendes(), QFont(QStringLiteral("Comic Sans MS"), 18)), 0);
        const QString texte = texte_pdf(pdf.outputFileName(), false).simplified();
        QCOMPARE(texte, QStringLiteral("L' oiseau chante . Le chat dort ."));
    }

    void impression_ligne_apres_ligne()
    {
        // A long run of words: punctuation and elided words never start a printed line.
        QStringList legendes;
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
            if (l.isEmpty() || l.startsWith(QChar(0x0C)))
                continue;
            QVERIFY2(!QStringLiteral(",.").contains(l.at(0)), qPrintable(l));
            QVERIFY2(!l.startsWith(QStringLiteral("l'arbre")), qPrintable(l));
            // Lines wrap 4000 twips before the right edge, punctuation aside.
            QVERIFY2(l.size() < 75, qPrintable(l));
        }
    }

    // A page longer than its panel: labels stop at the panel's edge, but the
    // page is heard and printed to its last word.
    void une_longue_page_entendue_et_imprimee_entiere()
    {
        const QString texte = page_longue_essai();
        QCOMPARE(texte.size(), 3 * 623);
        QVERIFY(creer_livre_essai(dossier.filePath(QStringLiteral("long.bib")), {{texte, {}}}));
        choix->lister_livres();
        ouvrir_livre(QStringLiteral("long.bib"));
        QCOMPARE(f->Text1, texte);
        QVERIFY(f->etiquette1->nombre() > 0);
        QVERIFY2(f->etiquette1->nombre() < f->etiquette1->legendes_texte().size(), "the page runs past its panel");
        QVERIFY(!f->etiquette1->legendes().join(QString()).endsWith(QStringLiteral("loup ")));

        const auto sans_blancs = [](QString t) { return t.remove(QRegularExpression(QStringLiteral("\\s"))); };
        parole_enregistree parole;
        cliquer(f->Image7);
        QCOMPARE(parole.textes().size(), 1);
        QCOMPARE(sans_blancs(parole.textes().first()), sans_blancs(texte));

        QTemporaryDir sortie;
        const QString pdf = sortie.filePath(QStringLiteral("longue.pdf"));
        f->choix_police = [](QWidget *) { return std::optional<QFont>(QFont(QStringLiteral("DejaVu Sans"), 12)); };
        f->imprimante = [pdf](QWidget *) { return imprimante_pdf(pdf); };
        cliquer(f->picture4);
        f->choix_police = police_du_dialogue;
        f->imprimante = imprimante_pour;
        QCOMPARE(sans_blancs(texte_pdf(pdf, false)), sans_blancs(texte));

        ouvrir_livre(QStringLiteral("contes.bib"));
        QVERIFY(QFile::remove(dossier.filePath(QStringLiteral("long.bib"))));
        choix->lister_livres();
    }

    void sans_imprimante_un_message_avant_tout_dialogue()
    {
        if (imprimante_disponible())
            QSKIP("a printer is installed on this machine");
        QStringList fenetres;
        QTimer::singleShot(0, [&] {
            fenetres << QApplication::activeModalWidget()->metaObject()->className();
        });
        boite.armer();
        cliquer(f->picture4);
        QTRY_VERIFY(boite.vue);
        QCOMPARE(boite.texte, message_sans_imprimante);
        QCOMPARE(fenetres, QStringList{QStringLiteral("QMessageBox")});  // no font dialog first
        QVERIFY(!QApplication::overrideCursor());
    }

    void annuler_la_police_n_imprime_rien()
    {
        if (!imprimante_disponible())
            QSKIP("no printer on this machine: the font is never asked for");
        QTimer::singleShot(0, [] {
            QVERIFY(!QApplication::overrideCursor());  // the hourglass does not cover the dialog
            QApplication::activeModalWidget()->close();
        });
        boite.armer();
        cliquer(f->picture4);
        QTest::qWait(50);
        QVERIFY(!boite.vue);
        QVERIFY(!QApplication::overrideCursor());
    }

    // Last: it ends the program's event loops.
    void le_choix_peut_toujours_quitter()
    {
        cliquer(f->Image8);
        QVERIFY(choix->isVisible());
        QVERIFY(choix->quitter->isVisible());
        QEventLoop boucle;
        QTimer::singleShot(0, [this] { cliquer(choix->quitter); });
        QTimer garde;
        garde.setSingleShot(true);
        connect(&garde, &QTimer::timeout, &boucle, [&] { boucle.exit(1); });
        garde.start(20000);
        QCOMPARE(boucle.exec(), 0);
    }
};

QTEST_MAIN(TestEcranLecture)
#include "test_ecran_lecture.moc"
