#pragma once

// Where things are on the suite's screens at 15 twips a pixel, and the steps
// every run through the demo folder starts with.

#include "appli_lancee.h"
#include "pilote_x.h"
#include "sonde.h"

#include <QHash>
#include <QImage>
#include <QJsonArray>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTest>

#include <X11/keysym.h>
#include <optional>

// The window `f`'s place among the mapped windows, lowest first; -1 when it is not mapped.
inline qsizetype place_de(const pilote_x &x, quint32 f)
{
    const QList<fenetre_x> liste = x.fenetres();
    for (qsizetype i = 0; i < liste.size(); ++i)
        if (liste.at(i).id == f)
            return i;
    return -1;
}

// The window manager's close of the window that has the focus (Alt+F4); with
// no window manager, Escape, which takes the same road.
inline void fermer_au_clavier(pilote_x &x)
{
    if (x.sous_gestionnaire())
        x.touche(XK_F4, XK_Alt_L);
    else
        x.touche(XK_Escape);
}

// The colour most of `image` is painted with: a field's or a row's ground.
inline QRgb couleur_dominante(const QImage &image)
{
    QHash<QRgb, int> nombres;
    for (int y = 0; y < image.height(); ++y)
        for (int i = 0; i < image.width(); ++i)
            ++nombres[image.pixel(i, y)];
    QRgb dominante = 0;
    int plus = -1;
    for (auto n = nombres.cbegin(); n != nombres.cend(); ++n)
        if (n.value() > plus)
            plus = n.value(), dominante = n.key();
    return dominante;
}

// A maximised screen centres its play area: its top-left corner on a screen of `ecran`.
inline QPoint coin_aire(QSize ecran, QSize aire_twips)
{
    return QPoint((ecran.width() - aire_twips.width() / 15) / 2, (ecran.height() - aire_twips.height() / 15) / 2);
}

// Waits for the splash of a workshop (of the process `processus`, when one is
// named: another copy's stays under its main screen): its window, centred on
// the screen.
inline std::optional<fenetre_x> attendre_accueil(const pilote_x &x, const QString &programme, qint64 processus = 0)
{
    std::optional<fenetre_x> accueil;
    attendre([&] {
        for (const fenetre_x &f : x.fenetres())
            if (f.nom == programme && f.cadre.size() != x.taille_ecran() && (!processus || f.processus == processus)
                && (f.cadre.center() - QRect(QPoint(0, 0), x.taille_ecran()).center()).manhattanLength() <= 2)
                accueil = f;
        return bool(accueil);
    });
    return accueil;
}

// The splash of the workshops: its OK button, in the splash window.
inline QPoint ok_accueil(const fenetre_x &accueil)
{
    return accueil.cadre.topLeft() + QPoint(315, 234);
}

// A workshop just started (the process `processus`, when one is named) past
// its splash: the book chooser it then opens over its main screen, nothing
// when a step failed.
inline std::optional<fenetre_x> passer_accueil(pilote_x &x, const QString &programme, qint64 processus = 0)
{
    auto accueil = attendre_accueil(x, programme, processus);
    // Clicked once the window manager has framed it and the program has
    // handled its mapping: a click before can land on a frame being made and
    // be lost. Its place is read again, as the manager left it.
    if (!accueil || !x.attendre_programme(accueil->id) || !(accueil = attendre_accueil(x, programme, processus)))
        return std::nullopt;
    const QList<fenetre_x> avant = x.fenetres();
    x.cliquer(ok_accueil(*accueil));
    std::optional<fenetre_x> choix;
    attendre([&] {
        const auto f = attendre_nouvelle_fenetre(x, avant, 0);
        return f && f->cadre.size() != x.taille_ecran() && (choix = f);
    });
    return choix;
}

// The same, the workshop started from its copied folder.
inline std::optional<fenetre_x> choix_apres_accueil(pilote_x &x, appli_lancee &appli)
{
    if (!appli.pret() || !appli.lancer())
        return std::nullopt;
    return passer_accueil(x, appli.programme());
}

// Gravon's main screen covers the screen, as the server and the program both
// see it once a window manager is done with it, holds the keys, and its word
// list is filled: a click then lands where the screen's places say.
inline bool ecran_gravon_pret(pilote_x &x, const appli_lancee &appli)
{
    const QRect tout(QPoint(0, 0), x.taille_ecran());
    const auto ecran = x.fenetre(QStringLiteral("Gravon"));
    if (!ecran || !x.attendre_programme(ecran->id) || !x.attendre_focus()) {
        qWarning("l'écran de Gravon ne répond pas");
        return false;
    }
    QJsonObject vue;
    const bool pret = attendre([&] { return x.fenetre(QStringLiteral("Gravon")).value_or(fenetre_x{}).cadre == tout; })
                   && attendre_sonde(appli, [&](const QJsonObject &s) {
                          vue = s;
                          const QJsonObject f = fenetre(s, QStringLiteral("Form1"));
                          return f.value(QStringLiteral("active")).toBool() && geometrie(f) == tout
                              && controle(f, QStringLiteral("List1")).value(QStringLiteral("lignes")).toInt() > 0;
                      });
    if (!pret) {
        const QRect g = geometrie(fenetre(vue, QStringLiteral("Form1")));
        qWarning("écran de Gravon pas prêt: %d,%d %dx%d, liste de %d mots", g.x(), g.y(), g.width(), g.height(),
                 controle(vue, QStringLiteral("List1")).value(QStringLiteral("lignes")).toInt());
    }
    return pret;
}

// Gravon started from its copied folder, past its splash, "Pompon le chat"
// chosen in its chooser once the books are listed, its main screen ready:
// the working area's corner, nothing when a step failed.
inline std::optional<QPoint> lire_pompon_gravon(pilote_x &x, appli_lancee &appli)
{
    const auto choix = choix_apres_accueil(x, appli);
    const bool listes = choix && attendre_sonde(appli, [](const QJsonObject &s) {
        const QJsonObject livres = controle(fenetre(s, QStringLiteral("selec_corpus")), QStringLiteral("List1"));
        return livres.value(QStringLiteral("lignes")).toInt() >= 4;
    });
    if (!listes || !x.attendre_programme(choix->id)) {
        qWarning(choix ? "le choix des livres ne se remplit pas" : "pas de choix des livres après l'accueil");
        return std::nullopt;
    }
    const QPoint aire = coin_aire(x.taille_ecran(), {10425, 7845});
    x.cliquer(aire + QPoint(230, 284));  // the fourth book
    if (!attendre_disparition(x, *choix) || !ecran_gravon_pret(x, appli))
        return std::nullopt;
    return aire;
}

// The play area of Sorbel's screens, in twips.
inline const QSize aire_sorbel(9825, 7020);

// Clicks `p` and waits for the screen in `zone` to change.
// The zone is first let settle, so that what changes is the click's answer and
// not the rest of a paint; the answer too is let settle before the next click.
inline bool cliquer_et_voir(pilote_x &x, QPoint p, const QRect &zone)
{
    if (!attendre_stable(x, zone))
        return false;
    const QImage avant = x.capture(zone);
    x.cliquer(p);
    return attendre_changement(x, avant, zone) && attendre_stable(x, zone);
}

// Sorbel's book chooser `choix` on the screen (of `appli`'s program, or of
// `processus` when named): "Pompon le chat" chosen. The reading screen's play
// area's corner, nothing when a step failed.
inline std::optional<QPoint> choisir_pompon(pilote_x &x, const appli_lancee &appli, const fenetre_x &choix,
                                            const QProcess *processus = nullptr)
{
    const QPoint aire = coin_aire(x.taille_ecran(), aire_sorbel);
    const bool rempli = attendre_sonde(
        appli,
        [](const QJsonObject &s) {
            const QJsonObject livres = controle(fenetre(s, QStringLiteral("ch_corp_lec")), QStringLiteral("List1"));
            return livres.value(QStringLiteral("lignes")).toInt() >= 4;
        },
        60000, processus);
    if (!rempli)
        return std::nullopt;
    x.cliquer(aire + QPoint(196, 241));  // the fourth book
    // Its arrow shows once the book is taken.
    const bool pris = attendre_sonde(
        appli,
        [](const QJsonObject &s) {
            const QJsonObject choix = fenetre(s, QStringLiteral("ch_corp_lec"));
            return texte(controle(choix, QStringLiteral("Label1"))).startsWith(QLatin1String("Pompon le chat"))
                && !controle(choix, QStringLiteral("command1")).isEmpty();
        },
        60000, processus);
    if (!pris)
        return std::nullopt;
    x.cliquer(aire + QPoint(588, 420));  // its arrow
    if (!attendre_disparition(x, choix))
        return std::nullopt;
    return aire;
}

// Sorbel started from its copied folder, past its splash, "Pompon le chat"
// chosen: the reading screen's play area's corner.
inline std::optional<QPoint> lire_pompon(pilote_x &x, appli_lancee &appli)
{
    const auto choix = choix_apres_accueil(x, appli);
    return choix ? choisir_pompon(x, appli, *choix) : std::nullopt;
}

// On Sorbel's exercise page, its list `liste` ("List1": the pupils,
// "List2": the groups) is shown (or hidden, with `montree` false).
inline bool liste_montree(const QJsonObject &sonde, const char *liste, bool montree = true)
{
    return controle(fenetre(sonde, QStringLiteral("exo")), QString::fromLatin1(liste)).isEmpty() != montree;
}

// The name that the label `nom` of the window `ecran` of a snapshot shows.
inline QString texte_de(const QJsonObject &sonde, const QString &ecran, const char *nom)
{
    return texte(controle(fenetre(sonde, ecran), QString::fromLatin1(nom)));
}

// The window of one of Sorbel's exercises (its frame names the pupil); empty
// when none is shown.
inline QJsonObject fenetre_exercice(const QJsonObject &sonde)
{
    for (const QJsonValue &f : sonde.value(QStringLiteral("fenetres")).toArray())
        if (!controle(f.toObject(), QStringLiteral("nom_eleve")).isEmpty())
            return f.toObject();
    return {};
}

// From Sorbel's reading screen, the exercise page with the pupil Lina of "Les
// Hiboux" (in `appli`'s program, or in `processus` when named).
inline std::optional<fenetre_x> page_exercices(pilote_x &x, const appli_lancee &appli, QPoint aire,
                                               const QProcess *processus = nullptr)
{
    const QList<fenetre_x> avant = x.fenetres();
    x.cliquer(aire + QPoint(174, 411));
    const auto page = attendre_nouvelle_fenetre(x, avant);
    if (!page
        || !attendre_sonde(appli, [](const QJsonObject &s) { return !fenetre(s, QStringLiteral("exo")).isEmpty(); },
                           60000, processus))
        return std::nullopt;
    // Each click once the program shows the answer to the one before.
    const auto cliquer_puis = [&](QPoint p, const std::function<bool(const QJsonObject &)> &reponse) {
        x.cliquer(aire + p);
        return attendre_sonde(appli, reponse, 60000, processus);
    };
    const QString exo = QStringLiteral("exo");
    if (!cliquer_puis({530, 28}, [](const QJsonObject &s) { return liste_montree(s, "List2"); })  // groups
        || !cliquer_puis({406, 62}, [&](const QJsonObject &s) {                                   // "Les Hiboux"
               return !liste_montree(s, "List2") && texte_de(s, exo, "nom_groupe") == u"Les Hiboux";
           })
        || !cliquer_puis({341, 28}, [](const QJsonObject &s) { return liste_montree(s, "List1"); })  // pupils
        || !cliquer_puis({386, 62}, [&](const QJsonObject &s) {                                      // "Lina"
               return !liste_montree(s, "List1") && texte_de(s, exo, "Label1") == u"Lina";
           }))
        return std::nullopt;
    return page;
}

// The page editors' screen (corpus's and Gravon's page editor), from its
// window's corner.
namespace ecran_pages_x {
inline const QPoint page_suivante{298, 192};          // ">"
inline const QPoint modifier{452, 69};                // "modifier"
inline const QPoint valider_modification{452, 34};    // "VALIDER MODIFICATION"
inline const QPoint fin_du_texte{300, 162};           // in the page text, below its last line
inline const QRect numero_page{184, 179, 53, 20};     // "page 3"
inline const QPoint revenir_a_l_atelier{452, 373};    // Gravon's "Revenir à l'Ouvrane"
inline const QPoint importer{57, 179};                // "importer le texte", while a page is added
}

// The keys given to the window `ecran` of `appli`'s program (of `processus`
// when named), as the first key would give them: whether the program then
// holds it as its active window.
inline bool clavier_a(pilote_x &x, const appli_lancee &appli, const QString &ecran,
                      const QProcess *processus = nullptr)
{
    return x.attendre_focus() && attendre_active(appli, ecran, 30000, processus);
}

// Plain letters and spaces typed on the keyboard, one key each.
inline void taper(pilote_x &x, const QString &texte)
{
    for (const QChar c : texte)
        x.touche(c.unicode());
}

// A click whose effect is drawn in `zone` of the window `f`: whether it came.
inline bool cliquer_et_voir(pilote_x &x, const fenetre_x &f, QPoint bouton, QRect zone, int ms = 60000)
{
    zone.translate(f.cadre.topLeft());
    const QImage avant = x.capture(zone);
    x.cliquer(f.cadre.topLeft() + bouton);
    return attendre_changement(x, avant, zone, ms);
}

// On a page editor's screen: "modifier" clicked, then `ajout` typed at the
// end of the page's text.
inline bool modifier_la_page(pilote_x &x, const fenetre_x &pages, const QString &ajout)
{
    using namespace ecran_pages_x;
    // The screen done with what came before (a validation redraws its buttons).
    if (!attendre_stable(x, pages.cadre)
        || !cliquer_et_voir(x, pages, modifier, QRect(valider_modification - QPoint(40, 10), QSize(80, 20))))
        return false;
    x.cliquer(pages.cadre.topLeft() + fin_du_texte);
    taper(x, ajout);
    return true;
}

// The same from page 1, on page 3, " xyz" typed.
inline bool modifier_la_page_3(pilote_x &x, const fenetre_x &pages)
{
    using namespace ecran_pages_x;
    return cliquer_et_voir(x, pages, page_suivante, numero_page) && cliquer_et_voir(x, pages, page_suivante, numero_page)
        && modifier_la_page(x, pages, QStringLiteral(" xyz"));
}

// "VALIDER MODIFICATION" clicked: the window it opens, once drawn.
inline std::optional<fenetre_x> valider_modification(pilote_x &x, const fenetre_x &pages)
{
    const QList<fenetre_x> avant = x.fenetres();
    x.cliquer(pages.cadre.topLeft() + ecran_pages_x::valider_modification);
    const auto boite = attendre_nouvelle_fenetre(x, avant);
    if (boite && !attendre_stable(x, boite->cadre))
        return std::nullopt;
    return boite;
}

// The key of page `page` of a book, in SQL: "... where ordre = " + it.
inline QString cle_de_la_page(int page)
{
    return QStringLiteral("(select ordre from textes order by ordre limit 1 offset %1)").arg(page - 1);
}

// Page `page` of the demo book "Pompon le chat" and its number of pages, as
// another program reads them.
inline QString texte_pompon(const appli_lancee &appli, int page)
{
    return appli.sqlite(QStringLiteral("Pompon le chat.bib"),
                        QStringLiteral("select texte from textes where ordre = %1;").arg(cle_de_la_page(page)));
}
inline QString pages_pompon(const appli_lancee &appli)
{
    return appli.sqlite(QStringLiteral("Pompon le chat.bib"), QStringLiteral("select count(*) from textes;"));
}

// A page text of a thousand characters: more than the reading screen's panel
// holds in its smallest font, far more than the writing workshop's page panel.
inline const QString page_longue = QStringLiteral(
    "Pompon est un petit chat roux. Il habite dans une maison bleue avec Lou et son papa. "
    "Le matin, Pompon boit son lait. Puis il joue avec une pelote de laine. "
    "Dans le jardin, il y a un grand arbre. Un oiseau chante sur une branche. "
    "Pompon veut attraper l'oiseau. Il grimpe dans l'arbre, tout en haut. "
    "L'oiseau s'envole. Pompon regarde en bas. Il a peur de descendre. "
    "Lou entend Pompon. Elle court dans le jardin. "
    "Papa apporte une échelle et la pose contre l'arbre. "
    "Il monte doucement et prend Pompon dans ses bras. "
    "Le soir, Pompon dort sur le lit de Lou. Il ronronne et fait de beaux rêves. "
    "Demain, il ne grimpera plus dans l'arbre. Enfin, peut-être. "
    "Le lendemain, il retrouve son amie la tortue au fond du potager. "
    "Elle lui raconte le voyage des oiseaux vers le sud, la pluie sur les toits et la neige de l'hiver. "
    "Pompon écoute sans bouger, les yeux mi-clos. Quand le soleil se couche, il rentre à la maison "
    "et s'endort près du feu, content de sa journée. Lou le caresse et lui souhaite une bonne nuit.");

// Page 1 of the demo book "Pompon le chat" made `texte`: whether it now holds it.
inline bool ecrire_page_pompon(const appli_lancee &appli, QString texte)
{
    const qsizetype longueur = texte.size();
    texte.replace(QLatin1Char('\''), QStringLiteral("''"));
    appli.sqlite(QStringLiteral("Pompon le chat.bib"),
                 QStringLiteral("update textes set texte = '%1' where ordre = 1;").arg(texte));
    return appli.sqlite(QStringLiteral("Pompon le chat.bib"),
                        QStringLiteral("select length(texte) from textes where ordre = 1;"))
        .toInt() == longueur;
}

// Page 1 of the demo book "Pompon le chat" made the long page.
inline bool rendre_page_longue(const appli_lancee &appli)
{
    return ecrire_page_pompon(appli, page_longue);
}

// Waits for the long page to be said to its end: the speech written since
// `avant` lasts as long as the whole page said by the same voice (a page cut
// short ends well before).
inline bool page_longue_dite(const appli_lancee &appli, const QStringList &avant)
{
    const double entiere = appli.secondes_pour(page_longue);
    if (entiere <= 0)
        return false;
    double dites = 0;
    const bool venue = attendre([&] { return (dites = appli.secondes_dites(avant)) >= 0.9 * entiere; }, 60000);
    if (!venue)
        qWarning("parole: %.1f s dites, %.1f s pour la page entière", dites, entiere);
    return venue;
}

// The page editors' screen (corpus's, and Gravon's for the teacher): where it
// has "valider" (and "VALIDER MODIFICATION").
inline const QPoint valider_page(452, 34);

// On the page editors' screen `pages`, its button at `p` clicked (a mode's
// buttons show where others were); once its answer is drawn, the page text
// clicked below its lines, which leaves the caret at its end.
inline bool cliquer_puis_ecrire(pilote_x &x, const fenetre_x &pages, QPoint p)
{
    if (!attendre_stable(x, pages.cadre))
        return false;
    const QImage avant = x.capture(pages.cadre);
    x.cliquer(pages.cadre.topLeft() + p);
    if (!attendre_changement(x, avant, pages.cadre) || !attendre_stable(x, pages.cadre))
        return false;
    x.cliquer(pages.cadre.topLeft() + QPoint(170, 150));
    return true;
}

// Every way to paste into the page text of the page editors' screen: the
// keys, then the middle button.
inline void coller_rien(pilote_x &x, const fenetre_x &pages)
{
    x.touche(XK_v, XK_Control_L);
    x.touche(XK_Insert, XK_Shift_L);
    x.cliquer(pages.cadre.topLeft() + QPoint(170, 150), 2);
}

// The last page's text in the book `livre` ("Pompon le chat.bib" unless named).
inline QString derniere_page(const appli_lancee &appli, const QString &livre = QStringLiteral("Pompon le chat.bib"))
{
    return appli.sqlite(livre, QStringLiteral("select texte from textes order by ordre desc limit 1;"));
}

// On the page editors' screen `pages` showing the book `livre` ("Pompon le
// chat.bib" unless named) while a page is added, the page validated and its
// words kept out of the dictionary. The text the book then holds as its last
// page (the step that failed, if one did).
inline QString valider_page_ajoutee(pilote_x &x, const appli_lancee &appli, const fenetre_x &pages,
                                    const QString &livre = QStringLiteral("Pompon le chat.bib"))
{
    const QList<fenetre_x> avant = x.fenetres();
    x.cliquer(pages.cadre.topLeft() + valider_page);
    // The page is written, then its words are offered to the dictionary.
    const auto question = attendre_nouvelle_fenetre(x, avant);
    if (!question)
        return QStringLiteral("<page non validée>");
    const QString texte = derniere_page(appli, livre);
    if (!attendre_stable(x))
        return QStringLiteral("<question>");
    x.touche(XK_Escape);  // "Non"
    if (!attendre_disparition(x, *question))
        return QStringLiteral("<réponse>");
    return texte;
}

// On the page editors' screen `pages` showing "Pompon le chat", a page added by
// the button at `ajout`: "le chat dort" typed, every paste tried with nothing
// to paste, the page validated, its words kept out of the dictionary. The
// text the book then holds as its last page (the step that failed, if one did).
inline QString ajouter_page_sans_rien_a_coller(pilote_x &x, const appli_lancee &appli, const fenetre_x &pages,
                                               QPoint ajout)
{
    if (!cliquer_puis_ecrire(x, pages, ajout))
        return QStringLiteral("<ajout>");
    x.taper(QStringLiteral("le chat dort"));
    coller_rien(x, pages);
    return valider_page_ajoutee(x, appli, pages);
}

// A message box is centred on the window it belongs to (within a pixel or two).
inline bool centree_sur(const fenetre_x &boite, const fenetre_x &fenetre)
{
    const QPoint ecart = boite.cadre.center() - fenetre.cadre.center();
    return qAbs(ecart.x()) <= 2 && qAbs(ecart.y()) <= 2;
}

// Waits for the new message box `boite` to stand centred on `fenetre`.
inline bool attendre_centree(const pilote_x &x, fenetre_x boite, const fenetre_x &fenetre)
{
    const bool venue = attendre(
        [&] {
            for (const fenetre_x &f : x.fenetres())
                if (f.id == boite.id)
                    boite = f;
            return centree_sur(boite, fenetre);
        },
        10000);
    if (!venue)
        qWarning("boîte %d,%d %dx%d, fenêtre %d,%d %dx%d", boite.cadre.x(), boite.cadre.y(), boite.cadre.width(),
                 boite.cadre.height(), fenetre.cadre.x(), fenetre.cadre.y(), fenetre.cadre.width(),
                 fenetre.cadre.height());
    return venue;
}
