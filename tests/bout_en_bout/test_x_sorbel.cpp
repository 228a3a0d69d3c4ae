// Sorbel as a pupil uses it: started from its copied folder, driven only by
// the pointer through the X server. A click after each drop in the carrying
// exercises, the long page heard whole and its words clear of the commands, an
// exercise button under a long text, a warning centred on its screen, files
// from outside the suite, the syllables editor's heading shown whole.

#include "appli_lancee.h"
#include "ecrans_demo.h"
#include "pilote_x.h"
#include "sonde.h"

#include "base/livre.h"
#include "case_lue.h"

#include <QtTest>

#include <algorithm>
#include <sys/stat.h>

namespace {

bool plein_ecran(const pilote_x &x, const fenetre_x &f)
{
    return f.cadre == QRect(QPoint(0, 0), x.taille_ecran());
}

// A word label of the window `fenetre` that shows a word, at `p` on the screen.
QJsonObject mot_en(const QJsonObject &fenetre, QPoint p)
{
    const QJsonObject mot = controle_en(fenetre, p, QStringLiteral("etiquette_mot"));
    return texte(mot).trimmed().isEmpty() ? QJsonObject{} : mot;
}

// The word labels of the window `fenetre` that show a word.
QList<QRect> mots_montres(const QJsonObject &fenetre)
{
    QList<QRect> mots;
    for (const QJsonObject &c : controles_de_classe(fenetre, QStringLiteral("etiquette_mot")))
        if (!texte(c).trimmed().isEmpty())
            mots.append(geometrie(c));
    return mots;
}

bool montre(const QJsonObject &fenetre, const char *nom)
{
    return !controle(fenetre, QString::fromLatin1(nom)).isEmpty();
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
    fenetre_x page_exercices(const appli_lancee &appli)
    {
        return ::page_exercices(x, appli, aire).value_or(fenetre_x{});
    }

    // Opens the exercise of the button at `bouton` on the exercise page: its
    // window, once the program shows it.
    std::optional<fenetre_x> ouvrir_exercice(const appli_lancee &appli, QPoint bouton)
    {
        const QList<fenetre_x> avant = x.fenetres();
        x.cliquer(aire + bouton);
        const auto exercice = attendre_nouvelle_fenetre(x, avant, 30000);
        if (!exercice || !attendre_sonde(appli, [](const QJsonObject &s) { return !fenetre_exercice(s).isEmpty(); }))
            return std::nullopt;
        return exercice;
    }

    // Sorbel reading "Pompon le chat", the exercise of the button at `bouton`
    // opened from the exercise page.
    std::optional<fenetre_x> exercice_sur_pompon(appli_lancee &appli, QPoint bouton)
    {
        lire_pompon(appli);
        if (QTest::currentTestFailed() || !page_exercices(appli).id)
            return std::nullopt;
        return ouvrir_exercice(appli, bouton);
    }

    const QPoint sortie_exercice{583, 372};
    const QPoint eclairs{336, 384};           // "mots éclairs" on the exercise page
    const QPoint flash_eclairs{302, 379};     // the starred word, clicked to see it
    const QPoint gestion{599, 28};            // groups and pupils, on the exercise page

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
        QVERIFY(attendre_sonde(appli, [&](const QJsonObject &s) {
            return !mot_en(fenetre_exercice(s), aire + QPoint(75, 69)).isEmpty();
        }));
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
        // The syllables lie anywhere in their box.
        const QRect boite(aire + QPoint(45, 34), QSize(255, 140));
        QPoint syllabe;
        QVERIFY(attendre_sonde(appli, [&](const QJsonObject &s) {
            for (const QRect &mot : mots_montres(fenetre_exercice(s)))
                if (boite.contains(mot)) {
                    syllabe = mot.center();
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
        x.cliquer(aire + QPoint(56, 20), 3);  // "?", right button
        QJsonObject editeur;
        QVERIFY(attendre_sonde(appli, [&](const QJsonObject &s) {
            editeur = fenetre_exercice(s);
            return montre(editeur, "edit_zone") && montre(editeur, "Label5");
        }));
        // The heading stands above the list's box, on one line, and goes on
        // well past it, to the file's name.
        const QJsonObject titre = controle(editeur, QStringLiteral("Label5"));
        const QRect boite = geometrie(controle(editeur, QStringLiteral("edit_liste")));
        QVERIFY2(texte(titre).endsWith(QLatin1String("<syllabes.txt>")), qPrintable(texte(titre)));
        QVERIFY2(geometrie(titre).right() >= boite.right() + 200, "le titre s'arrête au bord de la boîte");
        QVERIFY(geometrie(titre).bottom() < boite.top());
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
        const fenetre_x page = page_exercices(appli);
        QVERIFY(page.id);
        const CaseExercice avant = case_lue(appli.chemin({}), 5);
        QVERIFY(avant.nombre >= 0);
        const auto exercice = ouvrir_exercice(appli, eclairs);
        QVERIFY(exercice);
        const auto montre_dans_l_exercice = [&](const char *nom) {
            return attendre_sonde(appli, [&](const QJsonObject &s) { return montre(fenetre_exercice(s), nom); });
        };
        QVERIFY(montre_dans_l_exercice("flash"));
        x.cliquer(aire + flash_eclairs);
        // An answer is taken once the word is starred again: the lightning waits for it.
        QVERIFY(montre_dans_l_exercice("Image2haut"));
        const QRect mot = geometrie(controle(fenetre_exercice(appli.sonde()), QStringLiteral("Etiquette1_0")));
        QVERIFY(!mot.isEmpty());
        x.cliquer(mot.center());
        // The verdict: right or wrong.
        QVERIFY2(attendre_sonde(appli,
                                [](const QJsonObject &s) {
                                    const QJsonObject e = fenetre_exercice(s);
                                    return montre(e, "Image3") || montre(e, "Image4");
                                }),
                 "le mot n'est pas répondu");
        QVERIFY(x.attendre_focus());
        QVERIFY(attendre_sonde(appli, [](const QJsonObject &s) {
            return fenetre_exercice(s).value(QStringLiteral("active")).toBool();
        }));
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
        QVERIFY(x.attendre_programme(page.id));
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
        QVERIFY(page_exercices(appli).id);
        const QList<fenetre_x> avant = x.fenetres();
        x.cliquer(aire + gestion);
        const auto ecran = attendre_nouvelle_fenetre(x, avant);
        QVERIFY(ecran);
        // The pupils' list and the chosen pupil's name.
        const auto eleves = [](const QJsonObject &s) {
            return controle(fenetre(s, QStringLiteral("eleve")), QStringLiteral("List1"));
        };
        const auto choisies = [&](const QJsonObject &s) { return eleves(s).value(QStringLiteral("choisies")).toArray(); };
        QJsonObject s;
        QVERIFY(attendre_sonde(appli, [&](const QJsonObject &i) { return !eleves(s = i).isEmpty(); }));
        QVERIFY2(choisies(s) == QJsonArray{0} && texte(eleves(s)) == u"Lina",
                 "l'élève choisi n'est pas montré seul choisi");
        QCOMPARE(texte_de(s, QStringLiteral("eleve"), "nom_eleve"), QStringLiteral("Lina"));
        // A click on the chosen pupil gives the list the keys; Down and Enter choose the next.
        x.cliquer(aire + QPoint(452, 111));
        QVERIFY(attendre_sonde(appli, [&](const QJsonObject &i) {
            return eleves(i).value(QStringLiteral("focus")).toBool();
        }));
        QVERIFY(clavier_a(x, appli, QStringLiteral("eleve")));
        x.touche(XK_Down);
        x.touche(XK_Return);
        QVERIFY2(attendre_sonde(appli,
                                [&](const QJsonObject &i) {
                                    return texte_de(s = i, QStringLiteral("eleve"), "nom_eleve") == u"Tom";
                                }),
                 "Entrée ne choisit pas l'élève");
        QVERIFY2(choisies(s) == QJsonArray{1} && texte(eleves(s)) == u"Tom", "le surlignage n'est pas le choix");
        fermer_au_clavier(x);
        QVERIFY2(attendre_disparition(x, *ecran, 20000), "l'écran des élèves ne se ferme pas");
        QVERIFY2(attendre_sonde(appli,
                                [](const QJsonObject &i) {
                                    return fenetre(i, QStringLiteral("eleve")).isEmpty()
                                        && texte_de(i, QStringLiteral("exo"), "Label1") == u"Tom";
                                }),
                 "la page nomme encore Lina");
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
        QVERIFY(clavier_a(x, appli, QStringLiteral("Form1")));
        x.touche(XK_Escape);
        QVERIFY(x.attendre_programme(lecture->id));
        QVERIFY2(place_de(x, lecture->id) >= 0, "Échap a quitté l'atelier");
        const QList<fenetre_x> avant = x.fenetres();
        x.cliquer(aire + QPoint(174, 411));  // the exercises
        const auto page = attendre_nouvelle_fenetre(x, avant);
        QVERIFY(page);
        QVERIFY(clavier_a(x, appli, QStringLiteral("exo")));
        const auto groupes_montres = [&](bool montres) {
            return attendre_sonde(appli, [&](const QJsonObject &s) { return liste_montree(s, "List2", montres); });
        };
        struct cas { const char *nom; QList<quint32> touches; };
        for (const cas &c : {cas{"Échap", {XK_Escape}}, cas{"Entrée", {XK_Down, XK_Return}}}) {
            x.cliquer(aire + QPoint(530, 28));  // the groups
            QVERIFY(groupes_montres(true));
            for (quint32 t : c.touches)
                x.touche(t);
            QVERIFY2(groupes_montres(false), c.nom);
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
        // The page is laid out once its words reach down to the command bar,
        // where the chooser that covered the page had none.
        QList<QRect> mots;
        QRect barre;
        QVERIFY(attendre_sonde(appli, [&](const QJsonObject &s) {
            const QJsonObject lecture = fenetre(s, QStringLiteral("Form1"));
            mots = mots_montres(lecture);
            barre = geometrie(controle(lecture, QStringLiteral("barre_icones")));
            const auto en_bas = [&](const QRect &m) { return m.bottom() >= barre.top() - 34; };
            return !barre.isEmpty() && std::any_of(mots.cbegin(), mots.cend(), en_bas);
        }));
        for (const QRect &mot : std::as_const(mots))
            QVERIFY2(mot.bottom() < barre.top(),
                     qPrintable(QStringLiteral("un mot sous la barre des images, à %1, %2").arg(mot.x()).arg(mot.y())));

        // The lowest word shown answers its click.
        const QRect bas = *std::max_element(mots.cbegin(), mots.cend(), [](const QRect &a, const QRect &b) {
            return std::pair(a.bottom(), a.right()) < std::pair(b.bottom(), b.right());
        });
        const QStringList avant = appli.fichiers_parole();
        x.cliquer(bas.center());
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
        QVERIFY(page_exercices(appli).id);
        QVERIFY2(ouvrir_exercice(appli, {205, 384}), "le bouton sous le texte ne répond pas");
    }
};

QTEST_GUILESS_MAIN(TestXSorbel)
#include "test_x_sorbel.moc"
