// Gravon as a pupil and the teacher use it: started from its copied folder,
// driven only by the pointer and the keys through the X server. A word put
// down on the pupil's panel then a click, a pupil's text longer than its panel
// seen to its last word, the long page heard whole, a page added with nothing
// to paste, the quit question without a title, a warning centred on its screen.

#include "appli_lancee.h"
#include "ecrans_demo.h"
#include "pilote_x.h"

#include <QtTest>

class TestXGravon : public QObject
{
    Q_OBJECT

    pilote_x x;
    QPoint aire;  // the working area's corner

    // Gravon started, past its splash, "Pompon le chat" chosen in its chooser.
    void lire_pompon(appli_lancee &appli)
    {
        const auto choix = choix_apres_accueil(x, appli);
        QVERIFY(choix);
        aire = coin_aire(x.taille_ecran(), {10425, 7845});
        x.cliquer(aire + QPoint(230, 284));  // the fourth book
        QVERIFY(attendre_disparition(x, *choix));
    }

    // Gravon reading "Pompon le chat", then "chat" taken from the word list
    // and put down on the empty part of the pupil's panel: `texte` is where
    // it shows.
    void poser_chat(appli_lancee &appli, QRect &texte)
    {
        lire_pompon(appli);
        if (QTest::currentTestFailed())
            return;
        x.cliquer(aire + QPoint(563, 176));  // "chat" taken from the word list
        texte = QRect(aire + QPoint(104, 232), QSize(200, 36));
        const QImage sans_mot = x.capture(texte);
        x.cliquer(aire + QPoint(256, 378));  // put down below the text
        QVERIFY2(attendre_changement(x, sans_mot, texte), "le mot n'est pas posé");
    }

    // The quit question, once asked: a new window, drawn.
    std::optional<fenetre_x> question_apres(const QList<fenetre_x> &avant)
    {
        const auto question = attendre_nouvelle_fenetre(x, avant, 20000);
        if (question && !attendre_stable(x, question->cadre))
            return std::nullopt;
        return question;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(x.connecte());
    }

    // The main screen closed by the keyboard (Alt+F4 under a window manager,
    // Escape without) or by a task bar asks "Voulez-vous vraiment quitter?":
    // "Non" keeps the workshop, "Oui" ends it.
    void fermeture_du_gestionnaire_pose_la_question()
    {
        appli_lancee appli(QStringLiteral("Gravon"));
        lire_pompon(appli);
        if (QTest::currentTestFailed())
            return;
        const fenetre_x ecran = *x.fenetre(QStringLiteral("Gravon"));
        QList<fenetre_x> avant = x.fenetres();
        fermer_au_clavier(x);
        auto question = question_apres(avant);
        QVERIFY2(question, "la fermeture ne pose pas la question");
        x.touche(XK_Escape);  // "Non"
        QVERIFY(attendre_disparition(x, *question));
        if (x.sous_gestionnaire()) {
            avant = x.fenetres();
            x.demander_fermeture(ecran.id);
            question = question_apres(avant);
            QVERIFY2(question, "la barre des tâches ferme sans question");
            x.touche(XK_Escape);
            QVERIFY(attendre_disparition(x, *question));
        }
        QVERIFY(x.attendre_programme(ecran.id));
        QVERIFY2(place_de(x, ecran.id) >= 0, "l'écran est parti après « Non »");
        avant = x.fenetres();
        fermer_au_clavier(x);
        question = question_apres(avant);
        QVERIFY(question);
        x.touche(XK_Return);  // "Oui"
        QCOMPARE(appli.attendre_fin(), 0);
    }

    // The first book chooser has no way out but a book: no window button under
    // a window manager, its close and Escape do nothing. The arrow keys and
    // Enter open the book highlighted.
    void premier_choix_au_clavier_sans_sortie()
    {
        appli_lancee appli(QStringLiteral("Gravon"));
        const auto choix = choix_apres_accueil(x, appli);
        QVERIFY(choix);
        QVERIFY(attendre_stable(x, choix->cadre));
        if (x.sous_gestionnaire()) {
            const QRect cadre = x.cadre_exterieur(choix->id);
            QVERIFY2(cadre.height() - choix->cadre.height() <= 6,
                     qPrintable(QStringLiteral("une barre de titre de %1 points").arg(cadre.height() - choix->cadre.height())));
            x.demander_fermeture(choix->id);
        }
        fermer_au_clavier(x);
        QVERIFY(x.attendre_programme(choix->id));
        QVERIFY2(place_de(x, choix->id) >= 0, "le premier choix s'est fermé sans livre");
        for (int i = 0; i < 4; ++i)
            x.touche(XK_Down);
        x.touche(XK_Return);
        QVERIFY2(attendre_disparition(x, *choix, 20000), "Entrée n'ouvre pas le livre surligné");
    }

    // On the main screen Tab leaves the themes grid and reaches every button,
    // the quit button in the corner among them; Space presses it.
    void tab_atteint_le_bouton_quitter()
    {
        appli_lancee appli(QStringLiteral("Gravon"));
        lire_pompon(appli);
        if (QTest::currentTestFailed())
            return;
        const QRect quitter(QPoint(x.taille_ecran().width() - 42, x.taille_ecran().height() - 42), QSize(40, 40));
        QVERIFY(attendre_stable(x));
        const QImage repos = x.capture(quitter);
        bool atteint = false;
        for (int i = 0; i < 80 && !atteint; ++i) {
            x.touche(XK_Tab);
            atteint = attendre_changement(x, repos, quitter, 150);
        }
        QVERIFY2(atteint, "Tab n'atteint pas le bouton quitter");
        const QList<fenetre_x> avant = x.fenetres();
        x.touche(XK_space);
        const auto question = question_apres(avant);
        QVERIFY2(question, "Espace ne presse pas le bouton quitter");
        x.touche(XK_Escape);
        QVERIFY(attendre_disparition(x, *question));
    }

    // Under a window manager, the quit question is never minimised: a task
    // bar's minimise brings it straight back over its window, which it stands
    // above (transient for it), and it still answers.
    void question_jamais_reduite()
    {
        appli_lancee appli(QStringLiteral("Gravon"));
        lire_pompon(appli);
        if (QTest::currentTestFailed())
            return;
        const fenetre_x ecran = *x.fenetre(QStringLiteral("Gravon"));
        const QList<fenetre_x> avant = x.fenetres();
        x.cliquer(QPoint(x.taille_ecran().width() - 22, x.taille_ecran().height() - 22));  // quit
        const auto question = question_apres(avant);
        QVERIFY(question);
        QCOMPARE(x.transitoire_pour(question->id), ecran.id);
        x.demander_reduction(question->id);
        QVERIFY(x.attendre_programme(question->id));
        // Mapped again, both, the question above the screen.
        QVERIFY2(attendre([&] { return place_de(x, ecran.id) >= 0 && place_de(x, question->id) > place_de(x, ecran.id); },
                          10000),
                 "la question réduite ne revient pas au-dessus de l'écran");
        QVERIFY(attendre_stable(x, question->cadre));
        x.touche(XK_Escape);
        QVERIFY2(attendre_disparition(x, *question), "la question revenue ne répond plus");
    }

    // A word of the word list put down on the empty part of the pupil's panel,
    // then "images" clicked once: the picture grid shows.
    void mot_pose_puis_clic()
    {
        appli_lancee appli(QStringLiteral("Gravon"));
        QRect texte;
        poser_chat(appli, texte);
        if (QTest::currentTestFailed())
            return;
        // The word list gives way to the picture grid (away from the pointer's way).
        const QRect liste(aire + QPoint(545, 190), QSize(120, 150));
        const QImage mots = x.capture(liste);
        x.cliquer(aire + QPoint(473, 487));  // "images"
        QVERIFY2(attendre_changement(x, mots, liste, 20000), "le clic qui suit le mot posé est perdu");
    }

    // "images" on "animaux", the cat taken (the writing zone shows its word) and
    // put down on the page search: the zone still shows the cat's word, the
    // word the pupil's Enter would place.
    void image_posee_sur_la_loupe_garde_le_mot_de_la_zone()
    {
        appli_lancee appli(QStringLiteral("Gravon"));
        lire_pompon(appli);
        if (QTest::currentTestFailed())
            return;
        const QRect grille(aire + QPoint(545, 190), QSize(120, 150));
        const QRect zone(aire + QPoint(92, 475), QSize(177, 34));  // the writing zone
        const QImage mots = x.capture(grille);
        x.cliquer(aire + QPoint(473, 487));  // "images"
        QVERIFY2(attendre_changement(x, mots, grille), "la grille d'images ne s'affiche pas");
        QVERIFY(attendre_stable(x, grille));
        const QImage vide = x.capture(zone);
        x.cliquer(aire + QPoint(571, 199));  // the cat, the dog at its right
        QVERIFY2(attendre_changement(x, vide, zone), "la zone d'écriture ne prend pas le mot");
        QVERIFY(attendre_stable(x, zone));
        const QImage chat = x.capture(zone);
        const QImage images = x.capture(grille);
        x.cliquer(aire + QPoint(333, 194));  // put down on the page search
        QVERIFY2(attendre_changement(x, images, grille), "la grille d'images reste");
        QVERIFY(attendre_stable(x, zone));
        QVERIFY2(x.capture(zone) == chat, "la zone d'écriture a changé de mot");
    }

    // A page far longer than the page panel, listened to: said to its last word.
    void page_longue_entendue_entiere()
    {
        appli_lancee appli(QStringLiteral("Gravon"));
        QVERIFY(rendre_page_longue(appli));
        lire_pompon(appli);
        if (QTest::currentTestFailed())
            return;
        const QStringList avant = appli.fichiers_parole();
        x.cliquer(aire + QPoint(420, 194));  // "écouter le texte ci-dessus"
        QVERIFY2(page_longue_dite(appli, avant), "la page n'est pas dite jusqu'à son dernier mot");
    }

    // The teacher adds a page to the book in the page editor, with nothing
    // copied on this server: every paste leaves the page as typed, and the
    // workshop open.
    void page_ajoutee_sans_rien_a_coller()
    {
        appli_lancee appli(QStringLiteral("Gravon"));
        lire_pompon(appli);
        if (QTest::currentTestFailed())
            return;
        QList<fenetre_x> avant = x.fenetres();
        x.cliquer(aire + QPoint(80, 193), 3);  // the book's button, right click
        const auto mot_de_passe = attendre_nouvelle_fenetre(x, avant);
        QVERIFY(mot_de_passe);
        QVERIFY(attendre_stable(x, mot_de_passe->cadre));
        avant = x.fenetres();
        x.taper(QStringLiteral("ecole"));
        x.touche(XK_Return);
        const auto pages = attendre_nouvelle_fenetre(x, avant);
        QVERIFY(pages);
        QCOMPARE(ajouter_page_sans_rien_a_coller(x, appli, *pages, QPoint(452, 108)),  // "ajouter 1 page…"
                 QStringLiteral("le chat dort"));
    }

    // The quit question, which has no title, shows none in a window manager's
    // title bar, whichever of the window's two names it reads; "Non" goes on.
    void question_de_sortie_sans_titre()
    {
        appli_lancee appli(QStringLiteral("Gravon"));
        lire_pompon(appli);
        if (QTest::currentTestFailed())
            return;
        const QList<fenetre_x> avant = x.fenetres();
        x.cliquer(QPoint(x.taille_ecran().width() - 22, x.taille_ecran().height() - 22));  // quit, in the corner
        const auto question = attendre_nouvelle_fenetre(x, avant);
        QVERIFY(question);
        const noms_fenetre_x noms = x.noms(question->id);
        QCOMPARE(noms.net_wm_name, QString());
        QCOMPARE(noms.wm_name, QString());
        QVERIFY(attendre_stable(x, question->cadre));
        x.touche(0xff1b);  // Escape answers "Non"
        QVERIFY(attendre_disparition(x, *question));
        QVERIFY(x.fenetre(QStringLiteral("Gravon")));
    }

    // 90 words typed in the writing zone, twice what the pupil's panel holds:
    // each word shows as it is entered, the last one too; the wheel brings the
    // first line back.
    void texte_long_vu_jusqu_au_dernier_mot()
    {
        appli_lancee appli(QStringLiteral("Gravon"));
        lire_pompon(appli);
        if (QTest::currentTestFailed())
            return;
        const QRect panneau(aire + QPoint(2, 230), QSize(446, 232));
        const QRect premiere_ligne(aire + QPoint(4, 235), QSize(420, 34));  // left of the scroll bar
        x.cliquer(aire + QPoint(180, 492));  // the writing zone
        QImage debut;
        for (int i = 0; i < 90; ++i) {
            QVERIFY(attendre_stable(x, panneau));
            const QImage avant = x.capture(panneau);
            taper(x, QString(2 + i % 3, QChar(u'a' + i % 26)));
            x.touche(XK_Return);
            QVERIFY2(attendre_changement(x, avant, panneau, 20000),
                     qPrintable(QStringLiteral("le mot %1 ne se voit pas").arg(i + 1)));
            if (i == 15) {
                QVERIFY(attendre_stable(x, panneau));
                debut = x.capture(premiere_ligne);
            }
        }
        QVERIFY(attendre_stable(x, panneau));
        QVERIFY(x.capture(premiere_ligne) != debut);
        for (int i = 0; i < 20; ++i)
            x.cliquer(panneau.center(), 4);  // the wheel, up
        QVERIFY2(attendre([&] { return x.capture(premiere_ligne) == debut; }, 20000), "la première ligne ne revient pas");
    }

    // Printing the page without a printer: the warning stands centred on the screen.
    void avertissement_centre_sur_son_ecran()
    {
        appli_lancee appli(QStringLiteral("Gravon"));
        lire_pompon(appli);
        if (QTest::currentTestFailed())
            return;
        const QList<fenetre_x> avant = x.fenetres();
        const fenetre_x ecran = avant.last();
        QCOMPARE(ecran.cadre.size(), x.taille_ecran());
        x.cliquer(aire + QPoint(377, 194));  // "imprimer le texte ci-dessus"
        const auto boite = attendre_nouvelle_fenetre(x, avant);
        QVERIFY(boite);
        QVERIFY(attendre_centree(x, *boite, ecran));
    }

    // The page editor opened over the workshop (the right button on the book
    // button, then the teacher's password), page 3 changed by another program
    // while the teacher modifies it: the validation asks, Enter keeps the text,
    // "Revenir à l'Ouvrane" is offered again and leaves; the pupil's text is
    // as it was.
    void editeur_de_pages_apres_une_page_changee_ailleurs()
    {
        appli_lancee appli(QStringLiteral("Gravon"));
        QRect texte;
        poser_chat(appli, texte);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(attendre_stable(x, texte));
        const QImage texte_eleve = x.capture(texte);

        const QList<fenetre_x> avant = x.fenetres();
        x.cliquer(aire + QPoint(80, 194), 3);  // the book button, right button
        const auto mot_de_passe = attendre_nouvelle_fenetre(x, avant);
        QVERIFY(mot_de_passe);
        QVERIFY(attendre_stable(x, mot_de_passe->cadre));
        taper(x, QStringLiteral("ecole"));
        x.touche(0xff0d);  // Return
        const auto editeur = attendre_fenetre(x, QStringLiteral("Uniquement pour modifier ou ajouter une page! Pour le "
                                                                "reste, utilisez l' Editeur de textes!"));
        QVERIFY(editeur);
        QVERIFY(attendre_stable(x, editeur->cadre));

        QVERIFY(modifier_la_page_3(x, *editeur));
        appli.sqlite(QStringLiteral("Pompon le chat.bib"),
                     QStringLiteral("update textes set texte = 'ailleurs' where ordre = %1;").arg(cle_de_la_page(3)));
        const auto question = valider_modification(x, *editeur);
        QVERIFY(question);
        x.touche(0xff0d);  // Return: "Garder"
        QVERIFY(attendre_disparition(x, *question));
        QVERIFY2(attendre([&] { return texte_pompon(appli, 3).endsWith(QLatin1String("xyz")); }, 20000),
                 qPrintable(texte_pompon(appli, 3)));
        QVERIFY(attendre_stable(x, editeur->cadre));
        x.cliquer(editeur->cadre.topLeft() + ecran_pages_x::revenir_a_l_atelier);
        QVERIFY2(attendre_disparition(x, *editeur, 20000), "l'éditeur de pages ne se quitte pas");
        // Its caret may blink: the text as it was shows again within a blink.
        QVERIFY2(attendre([&] { return x.capture(texte) == texte_eleve; }, 5000), "le texte de l'élève a changé");
    }
};

QTEST_GUILESS_MAIN(TestXGravon)
#include "test_x_gravon.moc"
