// Sorbel as a pupil uses it: started from its copied folder, driven only by
// the pointer through the X server. A click after each drop in the carrying
// exercises, the long page heard whole and its words clear of the commands, an
// exercise button under a long text, a warning centred on its screen, files
// from outside the suite, the syllables editor's heading shown whole.

#include "appli_lancee.h"
#include "ecrans_demo.h"
#include "pilote_x.h"

#include "base/livre.h"
#include "case_lue.h"

#include <QtTest>

#include <sys/stat.h>

namespace {

bool plein_ecran(const pilote_x &x, const fenetre_x &f)
{
    return f.cadre == QRect(QPoint(0, 0), x.taille_ecran());
}

bool contient(const QImage &image, QRgb couleur)
{
    for (int y = 0; y < image.height(); ++y)
        for (int i = 0; i < image.width(); ++i)
            if (image.pixel(i, y) == couleur)
                return true;
    return false;
}

} // namespace

class TestXSorbel : public QObject
{
    Q_OBJECT

    pilote_x x;
    QPoint aire;  // the play area's corner

    // Sorbel started, past its splash, "Pompon le chat" chosen: the reading screen.
    void lire_pompon(appli_lancee &appli)
    {
        const auto coin = ::lire_pompon(x, appli);
        QVERIFY(coin);
        aire = *coin;
    }

    // From the reading screen, the exercise page with the pupil Lina of "Les Hiboux".
    fenetre_x page_exercices() { return ::page_exercices(x, aire).value_or(fenetre_x{}); }

    // Opens the exercise of the button at `bouton` on the exercise page.
    std::optional<fenetre_x> ouvrir_exercice(QPoint bouton)
    {
        const QList<fenetre_x> avant = x.fenetres();
        x.cliquer(aire + bouton);
        return attendre_nouvelle_fenetre(x, avant, 30000);
    }

    // Sorbel reading "Pompon le chat", the exercise of the button at `bouton`
    // opened from the exercise page.
    std::optional<fenetre_x> exercice_sur_pompon(appli_lancee &appli, QPoint bouton)
    {
        lire_pompon(appli);
        if (QTest::currentTestFailed() || !page_exercices().id)
            return std::nullopt;
        return ouvrir_exercice(bouton);
    }

    const QPoint sortie_exercice{583, 372};
    const QPoint eclairs{336, 384};           // "mots éclairs" on the exercise page
    const QPoint flash_eclairs{302, 379};     // the starred word, clicked to see it
    const QRect premier_mot_eclairs{66, 69, 185, 33};
    const QPoint gestion{599, 28};            // groups and pupils, on the exercise page
    const QRect eleve_de_la_page{130, 8, 181, 31};  // the page's pupil name

    // The topmost of the program's screens (a tooltip left aside).
    std::optional<fenetre_x> au_dessus(qint64 processus) const
    {
        const QList<fenetre_x> liste = x.fenetres();
        for (auto f = liste.crbegin(); f != liste.crend(); ++f)
            if (f->processus == processus && plein_ecran(x, *f))
                return *f;
        return std::nullopt;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(x.connecte());
    }

    // A word dropped on a slot of "phrase mélangée", then the exit clicked once: it leaves.
    void phrase_melangee_clic_apres_depot()
    {
        appli_lancee appli(QStringLiteral("Sorbel"));
        const auto exercice = exercice_sur_pompon(appli, {205, 384});
        QVERIFY(exercice);
        const QRect mots(aire + QPoint(60, 56), QSize(250, 28));
        QVERIFY(attendre([&] { return contient(x.capture(mots), qRgb(0, 0, 0)); }));
        // A word is carried from a click on it to the next click, which drops it.
        x.cliquer(aire + QPoint(75, 69));   // the first word
        x.cliquer(aire + QPoint(96, 241));  // dropped on the first slot
        x.cliquer(aire + sortie_exercice);
        QVERIFY2(attendre_disparition(x, *exercice, 20000), "le clic qui suit le dépôt est perdu");
    }

    // The same in "combinaison de syllabes": a syllable dropped into the lorry, then the exit.
    void syllabes_clic_apres_depot()
    {
        appli_lancee appli(QStringLiteral("Sorbel"));
        const auto exercice = exercice_sur_pompon(appli, {467, 384});
        QVERIFY(exercice);
        // The syllables lie anywhere in their box, white on light blue.
        const QRect boite(aire + QPoint(45, 34), QSize(255, 140));
        QPoint syllabe;
        QVERIFY(attendre([&] {
            const QImage image = x.capture(boite);
            for (int y = 0; y + 8 < image.height(); ++y)
                for (int i = 0; i + 8 < image.width(); ++i)
                    if (image.pixel(i, y) == qRgb(255, 255, 255) && image.pixel(i + 8, y + 8) == qRgb(255, 255, 255)) {
                        syllabe = boite.topLeft() + QPoint(i + 4, y + 4);
                        return true;
                    }
            return false;
        }));
        x.cliquer(syllabe);
        x.cliquer(aire + QPoint(95, 249));  // dropped into the lorry's first box
        x.cliquer(aire + sortie_exercice);
        QVERIFY2(attendre_disparition(x, *exercice, 20000), "le clic qui suit le dépôt est perdu");
    }

    // The syllables list's editor, opened by the right button on "?": its
    // heading runs past the list's box, to the file's name at its end.
    void editeur_des_syllabes_titre_entier()
    {
        appli_lancee appli(QStringLiteral("Sorbel"));
        const auto exercice = exercice_sur_pompon(appli, {467, 384});
        QVERIFY(exercice);
        // The editor covers the exercise from 600, 945 twips; its heading
        // stands above the list's box (315 twips in, 3990 wide).
        const QRect editeur(aire + QPoint(40, 63), QSize(581, 391));
        const QRect apres_la_boite(aire + QPoint(40 + 21 + 266, 63 + 2), QSize(200, 27));
        QVERIFY(attendre_stable(x, editeur));
        const QImage avant = x.capture(editeur);
        x.cliquer(aire + QPoint(56, 20), 3);  // "?", right button
        QVERIFY(attendre_changement(x, avant, editeur));
        QVERIFY(attendre_stable(x, editeur));
        const QImage titre = x.capture(apres_la_boite);
        bool encre = false;
        for (int y = 0; y < titre.height(); ++y)
            for (int i = 0; i < titre.width(); ++i)
                encre = encre || qGray(titre.pixel(i, y)) < 96;
        QVERIFY2(encre, "le titre s'arrête au bord de la boîte");
    }

    // A run of "mots éclairs" with one word answered, then the exercise left
    // by the keyboard: Escape, or under a window manager Alt+Tab (which leaves
    // the exercise over its page), a task bar's close of the reading screen
    // (refused while the exercise is open) and Alt+F4. Only the screen's way
    // out records a run left halfway: it is in Lina's row; the page stays
    // until its own close.
    void note_gardee_quelle_que_soit_la_sortie()
    {
        appli_lancee appli(QStringLiteral("Sorbel"));
        lire_pompon(appli);
        if (QTest::currentTestFailed())
            return;
        const auto lecture = attendre_fenetre(x, QStringLiteral("Sorbel"));
        QVERIFY(lecture && plein_ecran(x, *lecture));
        const fenetre_x page = page_exercices();
        QVERIFY(page.id);
        const CaseExercice avant = case_lue(appli.chemin({}), 5);
        QVERIFY(avant.nombre >= 0);
        const auto exercice = ouvrir_exercice(eclairs);
        QVERIFY(exercice);
        QVERIFY(attendre_stable(x, exercice->cadre));
        x.cliquer(aire + flash_eclairs);
        // Taken once the word is starred again; the answer colours the word.
        const QRect mot = premier_mot_eclairs.translated(aire);
        QVERIFY2(cliquer_et_voir(x, mot.center(), mot), "le mot n'est pas répondu");
        if (x.sous_gestionnaire()) {
            x.touche(XK_Tab, XK_Alt_L);
            QVERIFY(x.attendre_programme(exercice->id));
            const auto dessus = au_dessus(exercice->processus);
            QVERIFY2(dessus && dessus->id == exercice->id, "Alt+Tab a mis une autre fenêtre sur l'exercice");
            x.demander_fermeture(lecture->id);
            QVERIFY(x.attendre_programme(lecture->id));
            QVERIFY2(au_dessus(exercice->processus)->id == exercice->id, "l'exercice n'est plus au-dessus");
        }
        fermer_au_clavier(x);
        QVERIFY2(attendre_disparition(x, *exercice, 20000), "l'exercice ne se ferme pas");
        QCOMPARE(case_lue(appli.chemin({}), 5).nombre, avant.nombre + 1);
        QVERIFY2(attendre_stable(x), "l'écran ne se pose pas");
        QCOMPARE(au_dessus(exercice->processus)->id, page.id);
        fermer_au_clavier(x);
        QVERIFY2(attendre_disparition(x, page, 20000), "la page des exercices ne se ferme pas");
        QCOMPARE(au_dessus(exercice->processus)->id, lecture->id);
    }

    // The groups-and-pupils screen: it opens with the chosen pupil drawn chosen
    // (Lina), the arrow keys choose Tom, and leaving it by the keyboard (Escape,
    // or Alt+F4 under a window manager) names Tom on the exercise page.
    void gestion_au_clavier_et_par_toute_sortie()
    {
        appli_lancee appli(QStringLiteral("Sorbel"));
        lire_pompon(appli);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(page_exercices().id);
        const QRect nom_page(aire + eleve_de_la_page.topLeft(), eleve_de_la_page.size());
        QVERIFY(attendre_stable(x, nom_page));
        const QImage lina_sur_la_page = x.capture(nom_page);
        const QList<fenetre_x> avant = x.fenetres();
        x.cliquer(aire + gestion);
        const auto ecran = attendre_nouvelle_fenetre(x, avant);
        QVERIFY(ecran);
        QVERIFY(attendre_stable(x));
        // The pupils' rows, 15 pixels apart, over the list's ground below them.
        const QRect ligne1(aire + QPoint(392, 106), QSize(120, 10)), ligne2 = ligne1.translated(0, 15);
        const QRgb fond_liste = couleur_dominante(x.capture(ligne1.translated(0, 90)));
        const auto surlignee = [&](const QRect &ligne) { return couleur_dominante(x.capture(ligne)) != fond_liste; };
        QVERIFY2(surlignee(ligne1) && !surlignee(ligne2), "l'élève choisi n'est pas montré seul choisi");
        // A click on the chosen pupil gives the list the keys; Down and Enter choose the next.
        x.cliquer(ligne1.center());
        const QRect nom_eleve(aire + QPoint(391, 70), QSize(158, 25));
        QVERIFY(attendre_stable(x, nom_eleve));
        const QImage lina = x.capture(nom_eleve);
        x.touche(XK_Down);
        x.touche(XK_Return);
        QVERIFY2(attendre_changement(x, lina, nom_eleve, 10000), "Entrée ne choisit pas l'élève");
        QVERIFY(attendre_stable(x));
        QVERIFY2(!surlignee(ligne1) && surlignee(ligne2), "le surlignage n'est pas le choix");
        fermer_au_clavier(x);
        QVERIFY2(attendre_disparition(x, *ecran, 20000), "l'écran des élèves ne se ferme pas");
        QVERIFY2(attendre_changement(x, lina_sur_la_page, nom_page, 10000), "la page nomme encore Lina");
    }

    // Escape by screen: the reading screen stays (its only way out ends the
    // workshop); on the exercise page the groups' list shown takes the keys,
    // Escape hides it and leaves the page, Down and Enter choose a group and
    // hide it too, a second Escape leaves the page for the reading screen.
    void echap_et_fleches_selon_l_ecran()
    {
        appli_lancee appli(QStringLiteral("Sorbel"));
        lire_pompon(appli);
        if (QTest::currentTestFailed())
            return;
        const auto lecture = attendre_fenetre(x, QStringLiteral("Sorbel"));
        QVERIFY(lecture);
        x.touche(XK_Escape);
        QVERIFY(x.attendre_programme(lecture->id));
        QVERIFY2(place_de(x, lecture->id) >= 0, "Échap a quitté l'atelier");
        const QList<fenetre_x> avant = x.fenetres();
        x.cliquer(aire + QPoint(174, 411));  // the exercises
        const auto page = attendre_nouvelle_fenetre(x, avant);
        QVERIFY(page);
        const QRect liste(aire + QPoint(370, 52), QSize(150, 140));
        // The page drawn whole, what it queued too: on a loaded machine two
        // looks a little apart can fall in the middle of its painting.
        QVERIFY(x.attendre_programme(page->id));
        QVERIFY(attendre_stable(x, liste));
        const QImage sans_liste = x.capture(liste);
        const auto liste_partie = [&] { return attendre([&] { return x.capture(liste) == sans_liste; }); };
        struct cas { const char *nom; QList<quint32> touches; };
        for (const cas &c : {cas{"Échap", {XK_Escape}}, cas{"Entrée", {XK_Down, XK_Return}}}) {
            QVERIFY(cliquer_et_voir(x, aire + QPoint(530, 28), liste));  // the groups
            for (quint32 t : c.touches)
                x.touche(t);
            QVERIFY2(liste_partie(), c.nom);
            QVERIFY2(place_de(x, page->id) >= 0, c.nom);
        }
        x.touche(XK_Escape);
        QVERIFY2(attendre_disparition(x, *page, 20000), "Échap ne quitte pas la page des exercices");
        QVERIFY(place_de(x, lecture->id) >= 0);
    }

    // A page longer than the reading panel, listened to: said to its last word.
    void page_longue_entendue_entiere()
    {
        appli_lancee appli(QStringLiteral("Sorbel"));
        QVERIFY(rendre_page_longue(appli));
        lire_pompon(appli);
        if (QTest::currentTestFailed())
            return;
        const QStringList avant = appli.fichiers_parole();
        x.cliquer(aire + QPoint(342, 411));  // listen
        QVERIFY2(page_longue_dite(appli, avant), "la page n'est pas dite jusqu'à son dernier mot");
    }

    // A page of 1,800 characters on the reading screen: no word shows between
    // or under the command pictures, and the lowest word shown answers its click.
    void mots_de_la_page_longue_au_dessus_des_commandes()
    {
        appli_lancee appli(QStringLiteral("Sorbel"));
        QVERIFY(ecrire_page_pompon(appli, (page_longue + QLatin1Char(' ')).repeated(2).left(1800)));
        lire_pompon(appli);
        if (QTest::currentTestFailed())
            return;
        // The words are black; the command pictures stand 945 twips wide, 1260 apart,
        // 5655 twips below the panel's top, and the panel ends 300 twips below them.
        // Its last line stands just above the pictures, where the chooser that
        // covered the page had no word: the page is drawn once it shows there.
        const QRect page(aire + QPoint(73, 59), QSize(360, 315));
        QVERIFY(attendre([&] { return contient(x.capture(QRect(aire + QPoint(73, 340), QSize(360, 34))), qRgb(0, 0, 0)); }));
        QVERIFY(attendre_stable(x, page));
        for (int gauche : {122, 206, 290, 374, 458, 542})
            QVERIFY2(!contient(x.capture(QRect(aire + QPoint(gauche, 377), QSize(21, 68))), qRgb(0, 0, 0)),
                     qPrintable(QStringLiteral("un mot entre les images, à %1").arg(gauche)));
        QVERIFY2(!contient(x.capture(QRect(aire + QPoint(60, 450), QSize(540, 10))), qRgb(0, 0, 0)),
                 "un mot sous les images");

        // The lowest black pixel of the page's words is part of a word.
        const QImage mots = x.capture(page);
        QPoint bas;
        for (int y = 0; y < mots.height(); ++y)
            for (int i = 0; i < mots.width(); ++i)
                if (mots.pixel(i, y) == qRgb(0, 0, 0))
                    bas = page.topLeft() + QPoint(i, y);
        const QStringList avant = appli.fichiers_parole();
        x.cliquer(bas);
        QVERIFY2(attendre([&] { return appli.secondes_dites(avant) > 0; }, 30000), "le dernier mot montré ne se dit pas");
    }

    // Printing without a printer: the warning stands centred on the reading screen.
    void avertissement_centre_sur_son_ecran()
    {
        appli_lancee appli(QStringLiteral("Sorbel"));
        lire_pompon(appli);
        if (QTest::currentTestFailed())
            return;
        const QList<fenetre_x> avant = x.fenetres();
        const fenetre_x lecture = avant.last();
        QVERIFY(plein_ecran(x, lecture));
        x.cliquer(aire + QPoint(426, 411));  // print
        const auto boite = attendre_nouvelle_fenetre(x, avant);
        QVERIFY(boite);
        QVERIFY(attendre_centree(x, *boite, lecture));
    }

    // Files no program of the suite wrote: a leftover super-journal that names
    // a FIFO does not hold the start-up (it goes), and a book holding a page
    // past the bound is refused with a message over the chooser, which stays.
    void fichiers_etrangers_au_demarrage_et_au_choix()
    {
        appli_lancee appli(QStringLiteral("Sorbel"));
        QVERIFY(appli.pret());
        const QString tube = appli.chemin(QStringLiteral("ELEVES.MDB-journal"));
        QCOMPARE(::mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
        const QString super_journal = appli.chemin(QStringLiteral("ELEVES.MDB-mj0123456AB"));
        {
            QFile f(super_journal);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QFile::encodeName(tube) + '\0');
            f.flush();
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
        }
        appli.sqlite(QStringLiteral("Pompon le chat.bib"),
                     QStringLiteral("update textes set texte = replace(hex(zeroblob(%1)), '00', 'x') where ordre = 1;")
                         .arg(taille_page_max + 1));

        const auto choix = choix_apres_accueil(x, appli);
        QVERIFY2(choix, "le démarrage reste bloqué");
        QVERIFY(!QFile::exists(super_journal));
        aire = coin_aire(x.taille_ecran(), aire_sorbel);
        const QList<fenetre_x> avant = x.fenetres();
        x.cliquer(aire + QPoint(196, 241));  // the fourth book, its page too long
        const auto message = attendre_nouvelle_fenetre(x, avant);
        QVERIFY2(message, "le livre n'est pas refusé");
        const QList<fenetre_x> apres = x.fenetres();
        QVERIFY(place_de(x, choix->id) >= 0);
    }

    // On the exercise page of a long text, an exercise button still opens its exercise.
    void bouton_exercice_sous_un_texte_long()
    {
        appli_lancee appli(QStringLiteral("Sorbel"));
        QString texte;
        while (texte.size() < 2200)
            texte += page_longue + QLatin1Char(' ');
        QVERIFY(ecrire_page_pompon(appli, texte));
        lire_pompon(appli);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(page_exercices().id);
        QVERIFY2(ouvrir_exercice({205, 384}), "le bouton sous le texte ne répond pas");
    }
};

QTEST_GUILESS_MAIN(TestXSorbel)
#include "test_x_sorbel.moc"
