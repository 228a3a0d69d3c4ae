// The keyboard as a desktop user expects it, through the X server only. On
// Sorbel's exercise page the pupils' list: the arrows move its highlight and
// choose nothing, Escape leaves it as it was, Enter chooses; the page and an
// exercise whose results page closed give the keys to a control; a pupil
// deleted by another program is said gone before an exercise opens. In dico
// "modifier" gives the keys to the word; in Gravon Enter sends the word typed
// after a voice was chosen with "<".

#include "appli_lancee.h"
#include "ecrans_demo.h"
#include "pilote_x.h"

#include <QtTest>

#include <algorithm>

namespace {

// On Sorbel's exercise page, from the play area's corner.
const QPoint page_depuis_lecture{174, 411};  // the reading screen's "faire les exercices"
const QRect nom_de_l_eleve{130, 8, 181, 31};
const QRect liste_du_panneau{370, 52, 150, 140};
const QPoint phrase_melangee{205, 384};
const QPoint resultats_exercice{394, 34};    // an exercise's "résultats"

} // namespace

class TestXClavier : public QObject
{
    Q_OBJECT

    pilote_x x;
    QPoint aire;

    // Sorbel reading "Pompon le chat", on its exercise page with Lina of "Les Hiboux".
    std::optional<fenetre_x> page_avec_lina(appli_lancee &appli)
    {
        const auto coin = lire_pompon(x, appli);
        if (!coin)
            return std::nullopt;
        aire = *coin;
        return page_exercices(x, aire);
    }

    bool liste_fermee(const QImage &sans_liste)
    {
        return attendre([&] { return x.capture(liste_du_panneau.translated(aire)) == sans_liste; }, 20000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(x.connecte());
    }

    // Lina chosen with the mouse, the keys are back on the pupils' picture:
    // Space opens the list; Down, End, Up, Home, Page Down and a letter move
    // its highlight and choose nobody; Escape closes it with Lina still
    // named. Opened again, Enter chooses the highlighted Tom.
    void fleches_surlignent_entree_choisit()
    {
        appli_lancee appli(QStringLiteral("Sorbel"));
        const auto page = page_avec_lina(appli);
        QVERIFY(page);
        const QRect nom = nom_de_l_eleve.translated(aire), liste = liste_du_panneau.translated(aire);
        QVERIFY(attendre_stable(x, nom) && attendre_stable(x, liste));
        const QImage lina = x.capture(nom), sans_liste = x.capture(liste);
        x.touche(XK_space);
        QVERIFY2(attendre_changement(x, sans_liste, liste), "Espace n'ouvre pas la liste des élèves");
        QVERIFY(attendre_stable(x, liste));
        const QImage sans_surlignage = x.capture(liste);
        x.touche(XK_Down);
        QVERIFY2(attendre_changement(x, sans_surlignage, liste), "la flèche ne surligne rien");
        for (quint32 t : {XK_Down, XK_End, XK_Up, XK_Home, XK_Next, XK_t})
            x.touche(t);
        x.touche(XK_Escape);
        QVERIFY2(liste_fermee(sans_liste), "Échap ne ferme pas la liste");
        QVERIFY(attendre_stable(x, nom));
        QVERIFY2(x.capture(nom) == lina, "une touche de déplacement a changé d'élève");
        QVERIFY(place_de(x, page->id) >= 0);

        x.touche(XK_space);
        QVERIFY(attendre_changement(x, sans_liste, liste));
        x.touche(XK_Home);  // Lina
        x.touche(XK_Down);  // Tom
        x.touche(XK_Return);
        QVERIFY2(attendre_changement(x, lina, nom), "Entrée ne choisit pas l'élève surligné");
        QVERIFY(liste_fermee(sans_liste));
    }

    // The exercise page opened with the mouse: Space alone, on the control
    // that has the keys, opens the list it asks for (the groups, none chosen).
    void page_ouverte_avec_le_clavier()
    {
        appli_lancee appli(QStringLiteral("Sorbel"));
        const auto coin = lire_pompon(x, appli);
        QVERIFY(coin);
        aire = *coin;
        const QList<fenetre_x> avant = x.fenetres();
        x.cliquer(aire + page_depuis_lecture);
        const auto page = attendre_nouvelle_fenetre(x, avant);
        QVERIFY(page);
        QVERIFY(attendre([&] { return x.a_le_clavier(page->id); }));
        const QRect liste = liste_du_panneau.translated(aire);
        QVERIFY(attendre_stable(x, liste));
        const QImage sans_liste = x.capture(liste);
        x.touche(XK_space);
        QVERIFY2(attendre_changement(x, sans_liste, liste, 20000), "aucun contrôle de la page n'a le clavier");
    }

    // An exercise's results page opened with the mouse and closed with
    // Escape: Space reopens it, the keys on its button.
    void resultats_fermes_le_clavier_revient()
    {
        appli_lancee appli(QStringLiteral("Sorbel"));
        QVERIFY(page_avec_lina(appli));
        QList<fenetre_x> avant = x.fenetres();
        x.cliquer(aire + phrase_melangee);
        const auto exercice = attendre_nouvelle_fenetre(x, avant, 30000);
        QVERIFY(exercice);
        QVERIFY(attendre_stable(x));
        for (int fois = 0; fois < 2; ++fois) {
            avant = x.fenetres();
            if (fois == 0)
                x.cliquer(aire + resultats_exercice);
            else
                x.touche(XK_space);
            const auto resultats = attendre_nouvelle_fenetre(x, avant, 20000);
            QVERIFY2(resultats, fois ? "aucun contrôle de l'exercice n'a le clavier après les résultats"
                                     : "la page des résultats ne s'ouvre pas");
            QVERIFY(attendre_stable(x, resultats->cadre));
            x.touche(XK_Escape);
            QVERIFY(attendre_disparition(x, *resultats));
            QVERIFY(attendre([&] { return x.a_le_clavier(exercice->id); }));
        }
    }

    // Lina deleted by another program while the page names her: the
    // exercise asked for does not open; a box says so, then the pupils'
    // list opens.
    void eleve_efface_dit_avant_l_exercice()
    {
        appli_lancee appli(QStringLiteral("Sorbel"));
        QVERIFY(page_avec_lina(appli));
        const QRect liste = liste_du_panneau.translated(aire);
        QVERIFY(attendre_stable(x, liste));
        const QImage sans_liste = x.capture(liste);
        appli.sqlite(QStringLiteral("ELEVES.MDB"),
                     QString::fromUtf8("delete from eleves where groupe = 'Les Hiboux' and \"élève\" = 'Lina';"));
        const QList<fenetre_x> avant = x.fenetres();
        x.cliquer(aire + phrase_melangee);
        const auto boite = attendre_nouvelle_fenetre(x, avant, 30000);
        QVERIFY(boite);
        QVERIFY2(boite->cadre.size() != x.taille_ecran(), "l'exercice s'ouvre sous une élève effacée");
        QVERIFY(attendre_stable(x, boite->cadre));
        x.touche(XK_Return);
        QVERIFY(attendre_disparition(x, *boite));
        QVERIFY2(attendre_changement(x, sans_liste, liste), "la liste des élèves ne s'ouvre pas");
        for (const fenetre_x &f : x.fenetres())
            QVERIFY2(f.cadre.size() != x.taille_ecran()
                         || std::any_of(avant.cbegin(), avant.cend(), [&](const fenetre_x &a) { return a.id == f.id; }),
                     "un exercice s'est ouvert");
    }

    // dico: "aigle" shown, "modifier" clicked, "s" typed with no click in
    // the word: "Valider modification" stores "aigles".
    void modifier_donne_le_clavier_au_mot()
    {
        appli_lancee appli(QStringLiteral("dico"));
        QVERIFY(appli.pret() && appli.lancer(controles_natifs()));
        std::optional<fenetre_x> editeur;
        QVERIFY(attendre([&] {
            for (const fenetre_x &f : x.fenetres())
                if (f.nom.startsWith(QLatin1String("DICO")))
                    editeur = f;
            return bool(editeur) && !x.parties_visibles(editeur->id).isEmpty();
        }));
        const QPoint coin = editeur->cadre.topLeft();
        const QRect mot(coin + QPoint(248, 24), QSize(160, 26));
        QVERIFY(attendre_stable(x, editeur->cadre));
        const QImage abeille = x.capture(mot);
        x.cliquer(coin + QPoint(50, 35));  // "aigle", the second word
        QVERIFY(attendre_changement(x, abeille, mot));
        QVERIFY(attendre_stable(x, editeur->cadre));
        QVERIFY(cliquer_et_voir(x, *editeur, QPoint(455, 259), QRect(QPoint(386, 230), QSize(80, 20))));  // "modifier"
        taper(x, QStringLiteral("s"));
        x.cliquer(coin + QPoint(426, 240));  // "Valider modification"
        QVERIFY2(attendre([&] {
                     return appli.sqlite(QStringLiteral("DICO.MDB"),
                                         QStringLiteral("select count(*) from dico where mot = 'aigles';")) == u"1";
                 }, 20000),
                 "la lettre tapée après « modifier » n'est pas allée au mot");
    }

    // Gravon: "chat" typed, "<" clicked, a voice clicked, Enter: the word
    // goes into the pupil's text as without the voice.
    void entree_apres_le_choix_de_la_voix()
    {
        appli_lancee appli(QStringLiteral("Gravon"));
        const auto choix = choix_apres_accueil(x, appli);
        QVERIFY(choix);
        aire = coin_aire(x.taille_ecran(), {10425, 7845});
        x.cliquer(aire + QPoint(230, 284));  // the fourth book
        QVERIFY(attendre_disparition(x, *choix));
        const QRect ligne(aire + QPoint(92, 475), QSize(177, 25));    // the writing line
        const QRect voix(aire + QPoint(163, 163), QSize(146, 56));    // the voice panel
        const QRect texte(aire + QPoint(4, 234), QSize(440, 226));    // the pupil's text
        QVERIFY(attendre_stable(x));
        const QImage ligne_vide = x.capture(ligne);
        taper(x, QStringLiteral("chat"));
        QVERIFY(attendre_changement(x, ligne_vide, ligne));
        QVERIFY2(cliquer_et_voir(x, aire + QPoint(300, 178), voix), "« < » ne montre pas les voix");
        x.cliquer(aire + QPoint(180, 193));  // the man's voice
        QVERIFY(attendre_stable(x, voix));
        QVERIFY(attendre_stable(x, texte));
        const QImage sans_mot = x.capture(texte);
        x.touche(XK_Return);
        QVERIFY2(attendre_changement(x, sans_mot, texte, 20000), "Entrée après le choix de la voix n'envoie pas le mot");
    }
};

QTEST_GUILESS_MAIN(TestXClavier)
#include "test_x_clavier.moc"
