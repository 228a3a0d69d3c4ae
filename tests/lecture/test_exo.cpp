/*
 * Tests the exercise page exo, built from the page the reading screen passes it: text, word
 * tokens, and two empty fields. Covered: the pupil and group labels, the word labels, how a long
 * text sits above the exercise buttons, and the groups and pupils panels with mouse and keyboard.
 * Also covered: a pupil deleted from another program, right-click results, the return from pupil
 * management, and the picture zoom. Each test builds its own class and page. The exercise table
 * comes from exercices_sorbel; some tests swap each row's ouvrir for a counter, so a button click
 * can be counted without opening an exercise.
 */
#include "application_essai.h"
#include "classe_essai.h"
#include "controles_essai.h"
#include "noyau/eleve.h"
#include "noyau/exo.h"
#include "noyau/form1.h"
#include "noyau/results.h"
#include "repondeur.h"
#include "sorbel_essai.h"
#include "texte/decoupage.h"
#include "ui/bouton_image.h"
#include "ui/etiquettes_mots.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <optional>

class TestExo : public QObject
{
    Q_OBJECT
    // What the reading screen shows under the page: a text, no picture.
    const exo::PageLue lecture{QStringLiteral("Le chat dort."),
                               decouper_texte(QStringLiteral("Le chat dort."), ModeFinDeLigne::lecture), {}, {}};

private slots:

    void chargement_et_mots()
    {
        classe_essai c;
        c.etat.groupe_courant = QStringLiteral("CP");
        c.etat.eleve_courant = QStringLiteral("Léa");
        c.etat.exercices = exercices_sorbel();
        exo page(c.etat, lecture);
        QCOMPARE(controle<QLabel>(&page, "Label1")->text(), QStringLiteral("Léa"));
        QCOMPARE(controle<QLabel>(&page, "nom_groupe")->text(), QStringLiteral("CP"));
        QCOMPARE(page.texte_exercices().texte, lecture.texte);
        QCOMPARE(page.texte_exercices().jetons, lecture.jetons);
        // decouper_texte splits "dort." into "dort " and ". ", so the punctuation gets its own
        // label.
        QCOMPARE(controle<etiquettes_mots>(&page, "etiquette1")->legendes(), (QStringList{QStringLiteral("Le "), QStringLiteral("chat "),
                                                           QStringLiteral("dort "), QStringLiteral(". ")}));
        // Both choice panels start hidden.
        QVERIFY(controle<QWidget>(&page, "eleves_liste")->isHidden() && controle<QWidget>(&page, "groupe_liste")->isHidden());
    }

    // However long the text, its words stop above the exercise buttons, which
    // stay uncovered and open their exercise at a click.
    void les_boutons_restent_libres_sous_un_long_texte()
    {
        // Static so the capture-free lambdas put in ouvrir can count the opened exercises.
        static int ouvertures = 0;
        QList<LigneExercice> lignes = exercices_sorbel();
        for (LigneExercice &l : lignes)
            l.ouvrir = [](EtatSorbel &, const TexteExercice &, QWidget *) { ++ouvertures; };
        // Two lengths, 303 and 1000 words, every twelfth word ending a sentence. Both are long
        // enough to reach the buttons, since more than 100 labels are checked.
        for (int nombre : {303, 1000}) {
            QString texte;
            for (int i = 0; i < nombre; ++i)
                texte += i % 12 == 11 ? QStringLiteral("chaton. ") : QStringLiteral("chat ");
            classe_essai c;
            c.etat.exercices = lignes;
            exo page(c.etat, {texte, decouper_texte(texte, ModeFinDeLigne::lecture), {}, {}});
            page.show();
            QVERIFY(QTest::qWaitForWindowExposed(&page));
            const etiquettes_mots *mots = controle<etiquettes_mots>(&page, "etiquette1");
            QVERIFY(mots->nombre() > 100);
            // Buttons are found by each table row's controle name; all 8 must exist.
            QList<bouton_image *> boutons;   // the exercise buttons, by the table's names
            for (const LigneExercice &l : std::as_const(lignes))
                if (auto *b = controle<bouton_image>(&page, l.controle))
                    boutons << b;
            QCOMPARE(boutons.size(), 8);
            // bas_des_mots is the lowest bottom edge among the visible labels. Each button's top
            // must lie more than 3 pixels below it, so the pressed frame around the button is not
            // covered either.
            int bas_des_mots = 0;
            for (int i = 0; i < mots->nombre(); ++i)
                bas_des_mots = std::max(bas_des_mots, mots->etiquette(i)->geometry().bottom());
            ouvertures = 0;
            for (bouton_image *b : std::as_const(boutons)) {
                QVERIFY2(bas_des_mots < b->y() - 3, qPrintable(b->objectName()));   // nor over its pressed frame
                // The widget under the button's centre must be the button itself. clic_par_fenetre
                // then clicks through the window, so a covering label would take the click and the
                // count would fall short of 8.
                QCOMPARE(page.fond()->childAt(b->geometry().center()), b);
                clic_par_fenetre(b);
            }
            QCOMPARE(ouvertures, 8);
        }
    }

    void listes_et_choix()
    {
        // CP holds Tom and Léa; CE1 and CE2 have no pupils. CP is added again as a group yet
        // listed once.
        classe_essai c;
        c.eleve(QStringLiteral("CP"), QStringLiteral("Tom"));
        c.groupe(QStringLiteral("CE1"));
        c.eleve(QStringLiteral("CP"), QStringLiteral("Léa"));
        c.groupe(QStringLiteral("CP"));
        c.groupe(QStringLiteral("CE2"));  // a group without pupils
        c.etat.exercices = exercices_sorbel();
        exo page(c.etat, lecture);
        page.show();

        // No group yet: the pupils button opens the groups list.
        cliquer_coin(&page, "Image3");
        QVERIFY(!controle<QWidget>(&page, "groupe_liste")->isHidden());
        QVERIFY(controle<QWidget>(&page, "eleves_liste")->isHidden());
        QCOMPARE(elements(controle<QListWidget>(&page, "List2")), (QStringList{QStringLiteral("CE1"), QStringLiteral("CE2"), QStringLiteral("CP")}));
        // Choosing a group closes its panel and makes that group current.
        cliquer_element(controle<QListWidget>(&page, "List2"), QStringLiteral("CP"));
        QCOMPARE(c.etat.groupe_courant, QStringLiteral("CP"));
        QCOMPARE(controle<QLabel>(&page, "nom_groupe")->text(), QStringLiteral("CP"));
        QVERIFY(controle<QWidget>(&page, "groupe_liste")->isHidden());

        cliquer_coin(&page, "Image3");
        QVERIFY(!controle<QWidget>(&page, "eleves_liste")->isHidden());
        QCOMPARE(elements(controle<QListWidget>(&page, "List1")), (QStringList{QStringLiteral("Léa"), QStringLiteral("Tom")}));
        cliquer_element(controle<QListWidget>(&page, "List1"), QStringLiteral("Tom"));
        QCOMPARE(c.etat.eleve_courant, QStringLiteral("Tom"));
        QCOMPARE(controle<QLabel>(&page, "Label1")->text(), QStringLiteral("Tom"));
        QVERIFY(controle<QWidget>(&page, "eleves_liste")->isHidden());

        // The same group chosen again still resets the pupil.
        cliquer_coin(&page, "Image7");
        cliquer_element(controle<QListWidget>(&page, "List2"), QStringLiteral("CP"));
        QCOMPARE(c.etat.eleve_courant, QStringLiteral("?"));
        QCOMPARE(controle<QLabel>(&page, "Label1")->text(), QStringLiteral("?"));

        // CE2 has no pupils, so its list is empty. Image9 closes the panel and keeps CE2 as the
        // group.
        cliquer_coin(&page, "Image7");
        cliquer_element(controle<QListWidget>(&page, "List2"), QStringLiteral("CE2"));
        cliquer_coin(&page, "Image3");
        QVERIFY(elements(controle<QListWidget>(&page, "List1")).isEmpty());
        cliquer_coin(&page, "Image9");
        QVERIFY(controle<QWidget>(&page, "eleves_liste")->isHidden());
        QCOMPARE(c.etat.groupe_courant, QStringLiteral("CE2"));
    }

    void le_focus_qui_arrive_ne_choisit_pas_le_clavier_si()
    {
        classe_essai c;
        c.groupe(QStringLiteral("CE1"));
        c.groupe(QStringLiteral("CP"));
        c.etat.exercices = exercices_sorbel();
        exo page(c.etat, lecture);
        page.show();
        // Two groups, none current; Image7 opens the groups panel.
        cliquer_coin(&page, "Image7");
        QVERIFY(!controle<QWidget>(&page, "groupe_liste")->isHidden());
        // The page activated with the list shown (its first click does it, as does a
        // screen closed over it) gives the list the focus: no group looks chosen.
        QApplication::setActiveWindow(&page);
        QTRY_VERIFY(controle<QListWidget>(&page, "List2")->hasFocus());
        QVERIFY(aucune_entree_marquee(controle<QListWidget>(&page, "List2")));
        // Focus arriving by Tab must not mark an entry either, and the group stays "?".
        controle<QListWidget>(&page, "List2")->clearFocus();
        controle<QListWidget>(&page, "List2")->setFocus(Qt::TabFocusReason);  // as Tab brings it
        QVERIFY(controle<QListWidget>(&page, "List2")->hasFocus());
        QVERIFY(aucune_entree_marquee(controle<QListWidget>(&page, "List2")));
        QCOMPARE(c.etat.groupe_courant, QStringLiteral("?"));
        QVERIFY(!controle<QWidget>(&page, "groupe_liste")->isHidden());
    }

    // In both panels the keys that move the highlight choose nothing, the
    // panel stays; Escape leaves it with the choice as it was; Enter chooses
    // the highlighted entry. Each time the keys go back to the picture that
    // opened the panel.
    void au_clavier_seule_entree_choisit()
    {
        // CP holds four pupils, with CP and Tom current, so the first entry of each list (Ana,
        // CE1) differs from the current choice.
        classe_essai c;
        c.groupe(QStringLiteral("CE1"));
        c.groupe(QStringLiteral("CP"));
        for (const char *nom : {"Ana", "Anne", "Tom", "Zoé"})
            c.eleve(QStringLiteral("CP"), QString::fromUtf8(nom));
        c.etat.exercices = exercices_sorbel();
        c.etat.groupe_courant = QStringLiteral("CP");
        c.etat.eleve_courant = QStringLiteral("Tom");
        exo page(c.etat, lecture);
        page.show();
        QApplication::setActiveWindow(&page);
        // When the page opens, the keyboard sits on Image3.
        QTRY_VERIFY(controle<bouton_image>(&page, "Image3")->pris_au_clavier());   // the page opens with the keys there

        // choix points into c.etat, so *p.choix reads the current choice live after each key.
        struct panneau { const char *bouton, *liste, *cadre; const QString *choix; };
        // Pupils first, then groups: choosing a group resets the pupil, which the check after the
        // loop relies on.
        for (const panneau &p : {panneau{"Image3", "List1", "eleves_liste", &c.etat.eleve_courant},
                                 panneau{"Image7", "List2", "groupe_liste", &c.etat.groupe_courant}}) {
            auto *bouton = controle<bouton_image>(&page, p.bouton);
            auto *liste = controle<QListWidget>(&page, p.liste);
            const QString avant = *p.choix;
            bouton->setFocus(Qt::TabFocusReason);   // as Tab brings the keys
            QTest::keyClick(bouton, Qt::Key_Space);
            QTRY_VERIFY(liste->hasFocus());
            // Arrows, End, Home, PageDown and a letter only move the highlight. The choice stays
            // as it was, and the panel stays open.
            for (int touche : {int(Qt::Key_Down), int(Qt::Key_Down), int(Qt::Key_End), int(Qt::Key_Up),
                               int(Qt::Key_Home), int(Qt::Key_PageDown), int(Qt::Key_A)}) {
                QTest::keyClick(liste, Qt::Key(touche));
                QCOMPARE(*p.choix, avant);
                QVERIFY(!controle<QWidget>(&page, p.cadre)->isHidden());
            }
            // Escape closes the panel, keeps the choice, and hands the keys back to the picture
            // that opened it.
            QTest::keyClick(liste, Qt::Key_Escape);
            QVERIFY(controle<QWidget>(&page, p.cadre)->isHidden());
            QCOMPARE(*p.choix, avant);
            QVERIFY(bouton->pris_au_clavier());

            // Return on the picture reopens the panel. Home then highlights the first entry, and
            // Return on the list chooses it.
            QTest::keyClick(bouton, Qt::Key_Return);
            QTRY_VERIFY(liste->hasFocus());
            QTest::keyClick(liste, Qt::Key_Home);
            const QString surlignee = liste->currentItem()->text();
            QVERIFY(surlignee != avant);
            QTest::keyClick(liste, Qt::Key_Return);
            QCOMPARE(*p.choix, surlignee);
            QVERIFY(controle<QWidget>(&page, p.cadre)->isHidden());
            QVERIFY(bouton->pris_au_clavier());
        }
        // Choosing CE1 last reset the pupil chosen in the first pass.
        QCOMPARE(c.etat.eleve_courant, QStringLiteral("?"));  // the group changed
        QCOMPARE(controle<QLabel>(&page, "nom_groupe")->text(), QStringLiteral("CE1"));
    }

    // The pupil named on the page, deleted by another copy of the workshop:
    // the next exercise asked for says so and opens the pupils' list instead;
    // once a pupil is chosen the exercise opens.
    void eleve_efface_ailleurs_dit_avant_l_exercice()
    {
        // Static for the same reason as above: the capture-free ouvrir lambdas count openings.
        static int ouvertures = 0;
        QList<LigneExercice> lignes = exercices_sorbel();
        for (LigneExercice &l : lignes)
            l.ouvrir = [](EtatSorbel &, const TexteExercice &, QWidget *) { ++ouvertures; };
        classe_essai c;
        c.eleve(QStringLiteral("CP"), QStringLiteral("Tom"));
        c.eleve(QStringLiteral("CP"), QStringLiteral("Léa"));
        c.etat.exercices = lignes;
        c.etat.groupe_courant = QStringLiteral("CP");
        c.etat.eleve_courant = QStringLiteral("Tom");
        exo page(c.etat, lecture);
        page.show();
        {
            BaseEleves autre_sorbel;
            QVERIFY(autre_sorbel.ouvrir(c.etat.dossier_appli));
            QVERIFY(autre_sorbel.supprimer_eleve(QStringLiteral("CP"), QStringLiteral("Tom")));
        }
        repondeur r;
        ouvertures = 0;
        auto *exercice = controle<bouton_image>(&page, lignes.first().controle);
        // Clicking the first exercise opens nothing and gives one message naming Tom. The current
        // pupil becomes "?", and the pupils panel opens with the list read again, now only Léa.
        cliquer_coin(exercice);
        QCOMPARE(ouvertures, 0);
        QCOMPARE(r.messages, QStringList{message_eleve_efface(QStringLiteral("Tom"))});
        QCOMPARE(c.etat.eleve_courant, QStringLiteral("?"));
        QCOMPARE(controle<QLabel>(&page, "Label1")->text(), QStringLiteral("?"));
        QVERIFY(!controle<QWidget>(&page, "eleves_liste")->isHidden());
        QCOMPARE(elements(controle<QListWidget>(&page, "List1")), QStringList{QStringLiteral("Léa")});
        // Once Léa is chosen the same button opens its exercise, and no second message appears.
        cliquer_element(controle<QListWidget>(&page, "List1"), QStringLiteral("Léa"));
        cliquer_coin(exercice);
        QCOMPARE(ouvertures, 1);
        QCOMPARE(r.messages.size(), 1);
    }

    void clic_droit_sans_eleve_ouvre_les_resultats()
    {
        classe_essai c;
        // Léa is in CP with figures, but only the group is current.
        c.eleve(QStringLiteral("CP"), QStringLiteral("Léa"), 1, 30, 3);
        c.etat.groupe_courant = QStringLiteral("CP");
        repondeur r;
        c.etat.exercices = exercices_sorbel();
        exo page(c.etat, lecture);
        page.show();
        QStringList notes;
        std::optional<resultats_de> qui;
        // This action runs on the results window: it records whose results it shows, reads the
        // figure labels from Label18 on, one per results row, then closes it.
        r.actions.push_back([&notes, &qui](QWidget *w) {
            if (auto *p = qobject_cast<results *>(w)) {
                qui = p->qui();
                for (int r = 0; r < nb_lignes_resultats; ++r)
                    notes << controle<QLabel>(p, "Label", 18 + r)->text();
                p->close();
            }
        });
        // A right click on Image3 with no pupil chosen opens one results window for a pupil. All
        // seven figures are "0", and afterwards the red frame Shape1 and both panels are hidden.
        cliquer_coin(&page, "Image3", Qt::RightButton);
        QCOMPARE(r.titres_fenetres, QStringList{QStringLiteral("results")});
        QVERIFY(qui == resultats_de::eleve);
        QCOMPARE(notes, QStringList(7, QStringLiteral("0")));  // nobody's figures
        QVERIFY(controle<cadre_rouge>(&page, "Shape1")->isHidden());
        QVERIFY(controle<QWidget>(&page, "eleves_liste")->isHidden() && controle<QWidget>(&page, "groupe_liste")->isHidden());
    }

    void gestion_des_eleves_ecrit_les_noms_au_retour()
    {
        classe_essai c;
        c.eleve(QStringLiteral("CE1"), QStringLiteral("Zoé"));
        repondeur r;
        c.etat.exercices = exercices_sorbel();
        exo page(c.etat, lecture);
        page.show();
        // Inside the pupil window the action picks CE1 and Zoé, then leaves through Image6; the
        // page must show both names once that window is gone.
        r.actions.push_back([](QWidget *w) {
            if (auto *e = qobject_cast<eleve *>(w)) {
                cliquer_element(controle<QListWidget>(e, "List2"), QStringLiteral("CE1"));
                cliquer_element(controle<QListWidget>(e, "List1"), QStringLiteral("Zoé"));
                cliquer_coin(e, "Image6");
            }
        });
        cliquer_coin(&page, "Image4");
        QCOMPARE(r.titres_fenetres, QStringList{QStringLiteral("eleve")});
        QCOMPARE(controle<QLabel>(&page, "Label1")->text(), QStringLiteral("Zoé"));
        QCOMPARE(controle<QLabel>(&page, "nom_groupe")->text(), QStringLiteral("CE1"));
        QCOMPARE(c.etat.eleve_courant, QStringLiteral("Zoé"));
    }

    void zoom_de_l_image()
    {
        classe_essai c;
        c.etat.exercices = exercices_sorbel();
        exo page(c.etat, lecture);
        page.show();
        // petite is the picture's size when the page opens, the value every shrink must return to.
        const QRect petite = controle<QLabel>(&page, "Image1")->geometry();
        // With sans_image set, basculer_image leaves the picture as it is.
        c.etat.sans_image = true;
        c.etat.image_agrandie = false;
        page.basculer_image();
        QCOMPARE(controle<QLabel>(&page, "Image1")->geometry(), petite);

        c.etat.sans_image = false;
        // A release on the picture, with no press before it, is enough to enlarge it.
        QTest::mouseRelease(controle<QLabel>(&page, "Image1"), Qt::LeftButton, {}, QPoint(2, 2));
        QVERIFY(c.etat.image_agrandie);
        QVERIFY(controle<QLabel>(&page, "Image1")->width() > petite.width());
        page.basculer_image();
        QVERIFY(!c.etat.image_agrandie);
        QCOMPARE(controle<QLabel>(&page, "Image1")->geometry(), petite);

        // Left enlarged on the reading screen: opens small, the first release resets the flag.
        c.etat.image_agrandie = true;
        exo autre(c.etat, lecture);
        QCOMPARE(controle<QLabel>(&autre, "Image1")->geometry(), petite);
        autre.basculer_image();
        QVERIFY(!c.etat.image_agrandie);
        QCOMPARE(controle<QLabel>(&autre, "Image1")->geometry(), petite);
    }
};

QUOBREL_TEST_ECRAN(TestExo)
#include "test_exo.moc"
