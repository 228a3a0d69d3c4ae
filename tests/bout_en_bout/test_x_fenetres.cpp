// The suite's windows as a window manager and its task bar see them: a
// window shown over another is out of the task bar, transient for its owner,
// and comes back when minimised (by a task bar's request or the manager's
// key); a message box stands centred on its window; Tab leaves a multi-line
// box without writing into it.

#include "appli_lancee.h"
#include "ecrans_demo.h"
#include "pilote_x.h"

#include <QFile>
#include <QtTest>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

// What the window manager and a task bar read of the windows, on a connection
// of its own.
class proprietes_x
{
public:
    proprietes_x() : c_(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(c_))
            return;
        racine_ = xcb_setup_roots_iterator(xcb_get_setup(c_)).data->root;
    }
    ~proprietes_x() { xcb_disconnect(c_); }
    proprietes_x(const proprietes_x &) = delete;
    proprietes_x &operator=(const proprietes_x &) = delete;

    // The windows the manager lists for task bars, with the process that made each.
    QList<QPair<quint32, qint64>> fenetres_gerees() const
    {
        QList<QPair<quint32, qint64>> liste;
        for (quint32 f : valeurs(racine_, "_NET_CLIENT_LIST", XCB_ATOM_WINDOW)) {
            const QList<quint32> pid = valeurs(f, "_NET_WM_PID", XCB_ATOM_CARDINAL);
            liste.append({f, pid.isEmpty() ? 0 : pid.first()});
        }
        return liste;
    }
    bool hors_barre(quint32 f) const { return a_l_etat(f, "_NET_WM_STATE_SKIP_TASKBAR"); }
    bool cachee(quint32 f) const { return a_l_etat(f, "_NET_WM_STATE_HIDDEN"); }
    // ICCCM's state: 1 shown, 3 minimised, 0 withdrawn.
    int etat_icccm(quint32 f) const
    {
        const QList<quint32> v = valeurs(f, "WM_STATE", atome("WM_STATE"));
        return v.isEmpty() ? 0 : int(v.first());
    }
    // The manager's name, as it announces itself.
    QString gestionnaire() const
    {
        const QList<quint32> verif = valeurs(racine_, "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW);
        if (verif.isEmpty())
            return {};
        const auto r = reponse(xcb_get_property_reply(
            c_, xcb_get_property(c_, 0, verif.first(), atome("_NET_WM_NAME"), XCB_GET_PROPERTY_TYPE_ANY, 0, 256),
            nullptr));
        return r ? QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(r.get())),
                                     xcb_get_property_value_length(r.get()))
                 : QString();
    }

private:
    using reponse_propriete = std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)>;
    static reponse_propriete reponse(xcb_get_property_reply_t *r) { return {r, &std::free}; }

    xcb_atom_t atome(const char *nom) const
    {
        xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(c_, xcb_intern_atom(c_, 0, uint16_t(strlen(nom)), nom), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(r);
        return a;
    }
    QList<quint32> valeurs(quint32 f, const char *propriete, xcb_atom_t type) const
    {
        const auto r = reponse(
            xcb_get_property_reply(c_, xcb_get_property(c_, 0, f, atome(propriete), type, 0, 4096), nullptr));
        QList<quint32> liste;
        if (!r || r->format != 32)
            return liste;
        const auto *v = static_cast<const quint32 *>(xcb_get_property_value(r.get()));
        for (int i = 0; i < xcb_get_property_value_length(r.get()) / 4; ++i)
            liste.append(v[i]);
        return liste;
    }
    bool a_l_etat(quint32 f, const char *etat) const
    {
        return valeurs(f, "_NET_WM_STATE", XCB_ATOM_ATOM).contains(atome(etat));
    }

    xcb_connection_t *c_;
    xcb_window_t racine_ = 0;
};

} // namespace

class TestXFenetres : public QObject
{
    Q_OBJECT

    pilote_x x;
    proprietes_x proprietes;

    // The largest mapped window of the process: its main screen.
    std::optional<fenetre_x> ecran_principal(qint64 processus) const
    {
        std::optional<fenetre_x> ecran;
        for (const fenetre_x &f : x.fenetres())
            if (f.processus == processus
                && (!ecran || f.cadre.width() * f.cadre.height() > ecran->cadre.width() * ecran->cadre.height()))
                ecran = f;
        return ecran;
    }

    // The windows of the process `processus` that a task bar lists (a window
    // manager's list, those not marked out of the task bar).
    QList<quint32> dans_la_barre(qint64 processus) const
    {
        QList<quint32> liste;
        for (const auto &[f, pid] : proprietes.fenetres_gerees())
            if (pid == processus && !proprietes.hors_barre(f))
                liste.append(f);
        return liste;
    }

    // `f` shown again and not minimised, whatever the manager made of a minimise
    // just asked: once the manager told the window minimised, it waits for
    // its return; a manager that refuses leaves it shown.
    bool jamais_laissee_reduite(const fenetre_x &f)
    {
        attendre([&] { return proprietes.etat_icccm(f.id) == 3 || place_de(x, f.id) < 0; }, 3000);
        return attendre([&] { return proprietes.etat_icccm(f.id) == 1 && !proprietes.cachee(f.id) && place_de(x, f.id) >= 0; },
                        20000);
    }

    // Each way a user minimises the window that has the focus, `f`: a task
    // bar's request, then the manager's own key where it has one (Alt+F9 in
    // icewm). Whether it stays on screen each time.
    bool reduire_de_toutes_les_facons(const fenetre_x &f)
    {
        x.demander_reduction(f.id);
        if (!jamais_laissee_reduite(f))
            return false;
        if (proprietes.gestionnaire().startsWith(QLatin1String("IceWM"))) {
            x.touche(XK_F9, XK_Alt_L);
            if (!jamais_laissee_reduite(f))
                return false;
        }
        return true;
    }

    // A workshop started, past its splash: its book chooser, the window it
    // shows over its main screen (a manager's work area may make the main
    // screen smaller than the screen, and the first new window).
    std::optional<fenetre_x> choix_du_livre(appli_lancee &appli)
    {
        const auto premiere = choix_apres_accueil(x, appli);
        if (!premiere)
            return std::nullopt;
        std::optional<fenetre_x> choix;
        const bool venu = attendre([&] {
            const QList<fenetre_x> liste = x.fenetres();
            for (const fenetre_x &f : liste)
                if (f.processus == premiere->processus)
                    for (const fenetre_x &dessous : liste)
                        if (dessous.processus == f.processus && x.transitoire_pour(f.id) == dessous.id)
                            choix = f;
            return bool(choix);
        });
        if (!venu || !attendre_stable(x, choix->cadre))
            return std::nullopt;
        return choix;
    }

    // In Sorbel's chooser, the last book ("Pompon le chat") validated by the
    // keyboard: the reading screen's play area's corner.
    std::optional<QPoint> valider_pompon(const fenetre_x &choix)
    {
        x.touche(XK_End);
        x.touche(XK_Return);
        if (!attendre_disparition(x, choix))
            return std::nullopt;
        const auto ecran = ecran_principal(choix.processus);
        if (!ecran || !attendre_stable(x, ecran->cadre))
            return std::nullopt;
        // The screen is the manager's work area, a task bar left out.
        return ecran->cadre.topLeft() + coin_aire(ecran->cadre.size(), aire_sorbel);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(x.connecte());
    }

    // Sorbel's chooser, then its exercise over the exercise page, minimised by
    // a task bar and by the manager's key: each comes back at once, the
    // chooser still chooses, and the exercise, past an Alt+Tab, still stands
    // over its page and closes by its exit.
    // Only the reading screen is in the task bar; each window over another is
    // transient for the one it stands over.
    void rien_ne_reste_reduit()
    {
        appli_lancee appli(QStringLiteral("Sorbel"));
        const auto choix = choix_du_livre(appli);
        QVERIFY(choix);
        const auto lecture = ecran_principal(choix->processus);
        QVERIFY(lecture && lecture->id != choix->id);
        QCOMPARE(x.transitoire_pour(choix->id), lecture->id);
        QCOMPARE(dans_la_barre(choix->processus), QList<quint32>{lecture->id});
        QVERIFY2(reduire_de_toutes_les_facons(*choix), "le choix du livre reste réduit");

        const auto aire = valider_pompon(*choix);
        QVERIFY2(aire, "le choix revenu ne choisit plus");
        const auto page = page_exercices(x, appli, *aire);
        QVERIFY(page);
        QCOMPARE(x.transitoire_pour(page->id), lecture->id);
        const QList<fenetre_x> avant = x.fenetres();
        x.cliquer(*aire + QPoint(271, 384));  // "phrase sans espaces"
        const auto exercice = attendre_nouvelle_fenetre(x, avant, 30000);
        QVERIFY(exercice);
        QVERIFY(attendre_stable(x, exercice->cadre));
        QCOMPARE(x.transitoire_pour(exercice->id), page->id);
        QCOMPARE(dans_la_barre(choix->processus), QList<quint32>{lecture->id});

        QVERIFY2(reduire_de_toutes_les_facons(*exercice), "l'exercice reste réduit");
        QVERIFY(place_de(x, exercice->id) > place_de(x, page->id));
        // Alt+Tab leaves the exercise over its page, and it answers its exit.
        x.touche(XK_Tab, XK_Alt_L);
        QVERIFY(attendre_stable(x));
        QVERIFY(place_de(x, exercice->id) > place_de(x, page->id));
        x.cliquer(*aire + QPoint(583, 372));
        QVERIFY2(attendre_disparition(x, *exercice, 20000), "l'exercice revenu ne se ferme pas");
    }

    // Gravon's chooser, a book without a page chosen twice by the keyboard:
    // "Il n'y a pas encore de texte dans ce livre!" stands centred on the
    // chooser each time.
    void livre_vide_dit_sur_le_choix()
    {
        appli_lancee appli(QStringLiteral("Gravon"));
        QVERIFY(appli.pret());
        QVERIFY(QFile::copy(appli.chemin(QStringLiteral("nouveau.mdbase")), appli.chemin(QStringLiteral("Zut.bib"))));
        const auto choix = choix_du_livre(appli);
        QVERIFY(choix);
        for (int i = 0; i < 5; ++i)
            x.touche(XK_Down);  // the fifth book, "Zut"
        for (int fois = 0; fois < 2; ++fois) {
            const QList<fenetre_x> avant = x.fenetres();
            x.touche(XK_Return);
            const auto boite = attendre_nouvelle_fenetre(x, avant, 20000);
            QVERIFY(boite);
            QVERIFY2(attendre_centree(x, *boite, *choix), qPrintable(QStringLiteral("fois %1").arg(fois + 1)));
            if (x.sous_gestionnaire())
                QCOMPARE(x.transitoire_pour(boite->id), choix->id);
            x.touche(XK_Return);
            QVERIFY(attendre_disparition(x, *boite));
        }
    }

    // corpus, page 1 of "Pompon le chat" modified: six Tabs from its text, then
    // "VALIDER MODIFICATION": the page is stored as it was, no tab in it.
    void tab_n_ecrit_rien_dans_la_page()
    {
        appli_lancee appli(QStringLiteral("corpus"));
        QVERIFY(appli.pret() && appli.lancer());
        const QString page_1 = texte_pompon(appli, 1);
        QVERIFY(!page_1.isEmpty());
        const auto choix = attendre_fenetre(x, QStringLiteral("corpus"));
        QVERIFY(choix);
        QVERIFY(attendre_stable(x, choix->cadre));
        // The highlighted book is the chosen one; Enter shows it.
        x.touche(XK_End);
        x.touche(XK_Return);
        QVERIFY(attendre_disparition(x, *choix));
        std::optional<fenetre_x> pages;
        QVERIFY(attendre([&] { return bool(pages = ecran_principal(choix->processus)); }));
        QVERIFY(attendre_stable(x, pages->cadre));
        const QPoint valider = ecran_pages_x::valider_modification;
        QVERIFY(cliquer_et_voir(x, *pages, ecran_pages_x::modifier, QRect(valider - QPoint(40, 10), QSize(80, 20))));
        for (int i = 0; i < 6; ++i)
            x.touche(XK_Tab);
        // The modification ends: "modifier" is offered again.
        const QRect bouton(pages->cadre.topLeft() + ecran_pages_x::modifier - QPoint(40, 10), QSize(80, 20));
        const QImage pendant = x.capture(bouton);
        x.cliquer(pages->cadre.topLeft() + valider);
        QVERIFY(attendre_changement(x, pendant, bouton));
        QCOMPARE(texte_pompon(appli, 1), page_1);
    }
};

QTEST_GUILESS_MAIN(TestXFenetres)
#include "test_x_fenetres.moc"
