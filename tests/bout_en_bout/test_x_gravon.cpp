// Gravon as a pupil and the teacher use it: started from its copied folder,
// driven only by the pointer and the keys through the X server. A word put
// down on the pupil's panel then a click, a pupil's text longer than its panel
// seen to its last word, the long page heard whole, a page added with nothing
// to paste, the quit question without a title, a warning centred on its screen.

#include "appli_lancee.h"
#include "ecrans_demo.h"
#include "pilote_x.h"
#include "sonde.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QtTest>

namespace {

// The words the pupil's panel shows whole, in their order (those scrolled
// out of it left out), without the spaces their labels pad them with.
QStringList mots_de_l_eleve(const QJsonObject &s)
{
    const QRect panneau = geometrie(controle(s, QStringLiteral("Panel3D2")));
    QStringList mots;
    for (const QJsonValue &v : fenetre(s, QStringLiteral("Form1")).value(QStringLiteral("controles")).toArray()) {
        const QJsonObject c = v.toObject();
        const QString mot = texte(c).trimmed();
        if (!mot.isEmpty() && panneau.contains(geometrie(c)))
            mots << mot;
    }
    return mots;
}

// The control that has the keys: its name and its place, two unnamed ones told apart.
QString au_clavier(const QJsonObject &s)
{
    for (const QJsonValue &f : s.value(QStringLiteral("fenetres")).toArray())
        for (const QJsonValue &v : f.toObject().value(QStringLiteral("controles")).toArray())
            if (v.toObject().value(QStringLiteral("focus")).toBool()) {
                const QRect g = geometrie(v.toObject());
                return focus(s) + QStringLiteral(" %1,%2").arg(g.x()).arg(g.y());
            }
    return focus(s);
}

// The picture grid of the tools panel is shown.
bool grille_montree(const QJsonObject &s)
{
    return !controle(s, QStringLiteral("fenetre_icones")).isEmpty();
}

} // namespace

class TestXGravon : public QObject
{
    Q_OBJECT

    pilote_x x;
    QPoint aire;  // the working area's corner

    // Gravon started, past its splash, "Pompon le chat" chosen in its chooser;
    // the main screen then ready for the pointer and the keys.
    void lire_pompon(appli_lancee &appli)
    {
        const auto coin = lire_pompon_gravon(x, appli);
        QVERIFY2(coin, "Gravon ne lit pas « Pompon le chat »");
        aire = *coin;
    }

    // Gravon reading "Pompon le chat", then "chat" taken from the word list
    // and put down on the empty part of the pupil's panel.
    void poser_chat(appli_lancee &appli)
    {
        lire_pompon(appli);
        if (QTest::currentTestFailed())
            return;
        // Its first row, at the list's place as the program reads it.
        const QRect liste = geometrie(controle(appli.sonde(), QStringLiteral("List1")));
        x.cliquer(liste.topLeft() + QPoint(25, 9));  // "chat" taken from the word list
        const auto pris = [](const QJsonObject &s) { return texte(controle(s, QStringLiteral("List1"))).trimmed(); };
        QVERIFY2(attendre_sonde(appli, [&](const QJsonObject &s) { return pris(s) == u"chat"; }),
                 qPrintable(QStringLiteral("« %1 » pris au lieu de « chat »").arg(pris(appli.sonde()))));
        x.cliquer(aire + QPoint(256, 378));  // put down below the text
        QVERIFY2(attendre_sonde(appli, [](const QJsonObject &s) { return mots_de_l_eleve(s) == QStringList{QStringLiteral("chat")}; }),
                 "le mot n'est pas posé");
    }

    // The quit question, once asked: a new window, holding the keys.
    std::optional<fenetre_x> question_apres(const appli_lancee &appli, const QList<fenetre_x> &avant)
    {
        const auto question = attendre_nouvelle_fenetre(x, avant, 20000);
        if (!question || !attendre_clavier(x, appli, QStringLiteral("QMessageBox"), QStringLiteral("QPushButton"))
            || message_montre(appli.sonde()) != u"Voulez-vous vraiment quitter?")
            return std::nullopt;
        return question;
    }

    // The teacher's password asked (the right button on the book button)
    // and typed: whether the keys went to its field.
    bool mot_de_passe_du_maitre(const appli_lancee &appli)
    {
        x.cliquer(aire + QPoint(80, 194), 3);  // the book button, right button
        if (!attendre_clavier(x, appli, QStringLiteral("motpasse"), QStringLiteral("mp")))
            return false;
        taper(x, QStringLiteral("ecole"));
        x.touche(XK_Return);
        return true;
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
        auto question = question_apres(appli, avant);
        QVERIFY2(question, "la fermeture ne pose pas la question");
        x.touche(XK_Escape);  // "Non"
        QVERIFY(attendre_disparition(x, *question));
        if (x.sous_gestionnaire()) {
            avant = x.fenetres();
            x.demander_fermeture(ecran.id);
            question = question_apres(appli, avant);
            QVERIFY2(question, "la barre des tâches ferme sans question");
            x.touche(XK_Escape);
            QVERIFY(attendre_disparition(x, *question));
        }
        QVERIFY(x.attendre_programme(ecran.id));
        QVERIFY2(place_de(x, ecran.id) >= 0, "l'écran est parti après « Non »");
        avant = x.fenetres();
        fermer_au_clavier(x);
        question = question_apres(appli, avant);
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
        QVERIFY(attendre_clavier(x, appli, QStringLiteral("selec_corpus"), QStringLiteral("List1")));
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
        QVERIFY2(attendre_sonde(appli,
                                [](const QJsonObject &s) {
                                    const QJsonObject liste = controle(s, QStringLiteral("List1"));
                                    return liste.value(QStringLiteral("ligne")).toInt() == 3
                                           && texte(liste) == u"Pompon le chat";
                                }),
                 "les flèches ne surlignent pas le quatrième livre");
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
        QString avant_tab = au_clavier(appli.sonde());
        bool atteint = false;
        for (int i = 0; i < 80 && !atteint; ++i) {
            x.touche(XK_Tab);
            QJsonObject vue;
            QVERIFY2(attendre_sonde(appli,
                                    [&](const QJsonObject &s) {
                                        vue = s;
                                        return au_clavier(s) != avant_tab;
                                    }),
                     qPrintable(QStringLiteral("Tab ne quitte pas %1").arg(avant_tab)));
            avant_tab = au_clavier(vue);
            atteint = focus(vue) == u"Command3d2";
        }
        QVERIFY2(atteint, "Tab n'atteint pas le bouton quitter");
        const QList<fenetre_x> avant = x.fenetres();
        x.touche(XK_space);
        const auto question = question_apres(appli, avant);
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
        const auto question = question_apres(appli, avant);
        QVERIFY(question);
        QCOMPARE(x.transitoire_pour(question->id), ecran.id);
        x.demander_reduction(question->id);
        QVERIFY(x.attendre_programme(question->id));
        // Mapped again, both, the question above the screen.
        QVERIFY2(attendre([&] { return place_de(x, ecran.id) >= 0 && place_de(x, question->id) > place_de(x, ecran.id); },
                          10000),
                 "la question réduite ne revient pas au-dessus de l'écran");
        QVERIFY(attendre_clavier(x, appli, QStringLiteral("QMessageBox"), QStringLiteral("QPushButton")));
        x.touche(XK_Escape);
        QVERIFY2(attendre_disparition(x, *question), "la question revenue ne répond plus");
    }

    // A word of the word list put down on the empty part of the pupil's panel,
    // then "images" clicked once: the picture grid shows.
    void mot_pose_puis_clic()
    {
        appli_lancee appli(QStringLiteral("Gravon"));
        poser_chat(appli);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!grille_montree(appli.sonde()));
        x.cliquer(aire + QPoint(473, 487));  // "images"
        QVERIFY2(attendre_sonde(appli, grille_montree, 20000), "le clic qui suit le mot posé est perdu");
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
        const auto zone = [](const QJsonObject &s) { return texte(controle(s, QStringLiteral("ecrire"))).trimmed(); };
        x.cliquer(aire + QPoint(473, 487));  // "images"
        QVERIFY2(attendre_sonde(appli, grille_montree), "la grille d'images ne s'affiche pas");
        // Drawn before the click: the cell under the pointer is the cat's as the user sees it.
        QVERIFY(attendre_stable(x, geometrie(controle(appli.sonde(), QStringLiteral("fenetre_icones")))));
        QCOMPARE(zone(appli.sonde()), QString());
        x.cliquer(aire + QPoint(571, 199));  // the cat, the dog at its right
        QVERIFY2(attendre_sonde(appli, [&](const QJsonObject &s) { return zone(s) == u"chat"; }),
                 "la zone d'écriture ne prend pas le mot");
        x.cliquer(aire + QPoint(333, 194));  // put down on the page search
        QJsonObject apres;
        QVERIFY2(attendre_sonde(appli,
                                [&](const QJsonObject &s) {
                                    apres = s;
                                    return !grille_montree(s);
                                }),
                 "la grille d'images reste");
        QCOMPARE(zone(apres), QStringLiteral("chat"));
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
        QVERIFY(mot_de_passe_du_maitre(appli));
        const auto pages = attendre_fenetre(x, QStringLiteral("Uniquement pour modifier ou ajouter une page! Pour le "
                                                              "reste, utilisez l' Editeur de textes!"));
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
        QVERIFY(attendre_clavier(x, appli, QStringLiteral("QMessageBox"), QStringLiteral("QPushButton")));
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
        x.cliquer(aire + QPoint(180, 492));  // the writing zone
        QVERIFY(attendre_clavier(x, appli, QStringLiteral("Form1"), QStringLiteral("ecrire")));
        QStringList debut;  // the panel's words while it still holds them all
        for (int i = 0; i < 90; ++i) {
            const QString mot(2 + i % 3, QChar(u'a' + i % 26));
            taper(x, mot);
            x.touche(XK_Return);
            QJsonObject vue;
            QVERIFY2(attendre_sonde(appli,
                                    [&](const QJsonObject &s) {
                                        vue = s;
                                        const QStringList mots = mots_de_l_eleve(s);
                                        return !mots.isEmpty() && mots.constLast() == mot;
                                    },
                                    20000),
                     qPrintable(QStringLiteral("le mot %1 ne se voit pas").arg(i + 1)));
            if (i == 15)
                debut = mots_de_l_eleve(vue);
        }
        QCOMPARE(debut.size(), 16);
        QVERIFY(mots_de_l_eleve(appli.sonde()).value(0) != debut.constFirst());
        const QPoint panneau = geometrie(controle(appli.sonde(), QStringLiteral("Panel3D2"))).center();
        for (int i = 0; i < 20; ++i)
            x.cliquer(panneau, 4);  // the wheel, up
        QVERIFY2(attendre_sonde(appli,
                                [&](const QJsonObject &s) { return mots_de_l_eleve(s).mid(0, debut.size()) == debut; },
                                20000),
                 "la première ligne ne revient pas");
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
        poser_chat(appli);
        if (QTest::currentTestFailed())
            return;

        QVERIFY(mot_de_passe_du_maitre(appli));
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
        QJsonObject apres;
        QVERIFY(attendre_sonde(appli, [&](const QJsonObject &s) {
            apres = s;
            return fenetre(s, QStringLiteral("edit_corpus")).isEmpty();
        }));
        QCOMPARE(mots_de_l_eleve(apres), QStringList{QStringLiteral("chat")});
    }
};

QTEST_GUILESS_MAIN(TestXGravon)
#include "test_x_gravon.moc"
