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
#include "sonde.h"

#include <QtTest>

#include <algorithm>

namespace {

// On Sorbel's exercise page, from the play area's corner.
const QPoint page_depuis_lecture{174, 411};  // the reading screen's "faire les exercices"
const QPoint phrase_melangee{205, 384};
const QPoint resultats_exercice{394, 34};    // an exercise's "résultats"

// The pupils' list of the exercise page, as the snapshot `s` has it.
QJsonObject liste_eleves(const QJsonObject &s)
{
    return controle(fenetre(s, QStringLiteral("exo")), QStringLiteral("List1"));
}

int ligne(const QJsonObject &liste)
{
    return liste.value(QStringLiteral("ligne")).toInt(-2);
}

// The pupil the exercise page names.
QString eleve_de_la_page(const QJsonObject &s)
{
    return texte_de(s, QStringLiteral("exo"), "Label1");
}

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
        return page_exercices(x, appli, aire);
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
        QVERIFY(clavier_a(x, appli, QStringLiteral("exo")));
        x.touche(XK_space);
        QJsonObject s;
        QVERIFY2(attendre_sonde(appli, [&](const QJsonObject &i) { return liste_montree(s = i, "List1"); }),
                 "Espace n'ouvre pas la liste des élèves");
        const int sans_surlignage = ligne(liste_eleves(s));
        x.touche(XK_Down);
        QVERIFY2(attendre_sonde(appli, [&](const QJsonObject &i) { return ligne(liste_eleves(i)) != sans_surlignage; }),
                 "la flèche ne surligne rien");
        for (quint32 t : {XK_Down, XK_End, XK_Up, XK_Home, XK_Next, XK_t})
            x.touche(t);
        x.touche(XK_Escape);
        // The keys are taken in order: the list closed, every key before Escape is answered.
        QVERIFY2(attendre_sonde(appli, [&](const QJsonObject &i) { return liste_montree(s = i, "List1", false); }),
                 "Échap ne ferme pas la liste");
        QVERIFY2(eleve_de_la_page(s) == u"Lina", "une touche de déplacement a changé d'élève");
        QVERIFY(place_de(x, page->id) >= 0);

        x.touche(XK_space);
        QVERIFY(attendre_sonde(appli, [](const QJsonObject &i) { return liste_montree(i, "List1"); }));
        x.touche(XK_Home);  // Lina
        x.touche(XK_Down);  // Tom
        x.touche(XK_Return);
        QVERIFY2(attendre_sonde(appli, [](const QJsonObject &i) { return eleve_de_la_page(i) == u"Tom"; }),
                 "Entrée ne choisit pas l'élève surligné");
        QVERIFY(liste_montree(appli.sonde(), "List1", false));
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
        QVERIFY(clavier_a(x, appli, QStringLiteral("exo")));
        x.touche(XK_space);
        QVERIFY2(attendre_sonde(appli,
                                [](const QJsonObject &i) {
                                    const QJsonObject groupes = controle(fenetre(i, QStringLiteral("exo")),
                                                                         QStringLiteral("List2"));
                                    return !groupes.isEmpty() && ligne(groupes) == -1;
                                }),
                 "aucun contrôle de la page n'a le clavier");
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
        QVERIFY(attendre_sonde(appli, [](const QJsonObject &i) { return !fenetre_exercice(i).isEmpty(); }));
        for (int fois = 0; fois < 2; ++fois) {
            avant = x.fenetres();
            if (fois == 0)
                x.cliquer(aire + resultats_exercice);
            else
                x.touche(XK_space);
            const auto resultats = attendre_nouvelle_fenetre(x, avant, 20000);
            QVERIFY2(resultats, fois ? "aucun contrôle de l'exercice n'a le clavier après les résultats"
                                     : "la page des résultats ne s'ouvre pas");
            QVERIFY(clavier_a(x, appli, QStringLiteral("results")));
            x.touche(XK_Escape);
            QVERIFY(attendre_disparition(x, *resultats));
            QVERIFY2(attendre_sonde(appli,
                                    [](const QJsonObject &i) {
                                        const QJsonObject e = fenetre_exercice(i);
                                        return e.value(QStringLiteral("active")).toBool()
                                            && controle(e, QStringLiteral("Image1"))
                                                   .value(QStringLiteral("focus"))
                                                   .toBool();
                                    }),
                     "le clavier ne revient pas au bouton des résultats");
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
        QVERIFY(liste_montree(appli.sonde(), "List1", false));
        appli.sqlite(QStringLiteral("ELEVES.MDB"),
                     QString::fromUtf8("delete from eleves where groupe = 'Les Hiboux' and \"élève\" = 'Lina';"));
        const QList<fenetre_x> avant = x.fenetres();
        x.cliquer(aire + phrase_melangee);
        const auto boite = attendre_nouvelle_fenetre(x, avant, 30000);
        QVERIFY(boite);
        QVERIFY2(boite->cadre.size() != x.taille_ecran(), "l'exercice s'ouvre sous une élève effacée");
        QVERIFY(x.attendre_focus());
        QVERIFY(attendre_sonde(appli, [](const QJsonObject &i) {
            return fenetre_active(i).value(QStringLiteral("modale")).toBool();
        }));
        x.touche(XK_Return);
        QVERIFY(attendre_disparition(x, *boite));
        QJsonObject s;
        QVERIFY2(attendre_sonde(appli, [&](const QJsonObject &i) { return liste_montree(s = i, "List1"); }),
                 "la liste des élèves ne s'ouvre pas");
        QVERIFY2(fenetre_exercice(s).isEmpty(), "un exercice s'est ouvert");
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
        const auto mot_montre = [&](const QString &mot) {
            return attendre_sonde(appli,
                                  [&](const QJsonObject &s) { return texte(controle(s, QStringLiteral("Text1"))) == mot; });
        };
        QVERIFY(mot_montre(QStringLiteral("abeille")));
        x.cliquer(coin + QPoint(50, 35));  // "aigle", the second word
        QVERIFY(mot_montre(QStringLiteral("aigle")));
        x.cliquer(coin + QPoint(455, 259));  // "modifier"
        QVERIFY(attendre_sonde(appli, [](const QJsonObject &s) {
            return controle(s, QStringLiteral("Command8")).value(QStringLiteral("actif")).toBool();
        }));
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
        QVERIFY(clavier_a(x, appli, QStringLiteral("Form1")));
        taper(x, QStringLiteral("chat"));
        QVERIFY(attendre_sonde(appli,
                               [](const QJsonObject &s) { return texte(controle(s, QStringLiteral("ecrire"))) == u"chat"; }));
        x.cliquer(aire + QPoint(300, 178));  // "<"
        QVERIFY2(attendre_sonde(appli,
                                [](const QJsonObject &s) { return !controle(s, QStringLiteral("Picture2")).isEmpty(); }),
                 "« < » ne montre pas les voix");
        x.cliquer(aire + QPoint(180, 193));  // the man's voice
        x.touche(XK_Return);
        // A word label of the pupil's text, inside its panel, says "chat".
        QVERIFY2(attendre_sonde(appli,
                                [](const QJsonObject &s) {
                                    const QJsonObject f = fenetre(s, QStringLiteral("Form1"));
                                    const QRect panneau = geometrie(controle(f, QStringLiteral("Panel3D2")));
                                    for (const QJsonObject &m : controles_de_classe(f, QStringLiteral("etiquette_mot")))
                                        if (texte(m).trimmed() == u"chat" && panneau.intersects(geometrie(m)))
                                            return true;
                                    return false;
                                },
                                20000),
                 "Entrée après le choix de la voix n'envoie pas le mot");
    }
};

QTEST_GUILESS_MAIN(TestXClavier)
#include "test_x_clavier.moc"
