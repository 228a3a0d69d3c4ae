// corpus as a teacher uses it: started from its copied folder, driven only by
// the pointer and the keys through the X server. A new book holds just the
// pages the teacher types, its windows hold their controls, a question
// stands centred on its window, a paste with nothing to paste leaves the page
// as typed, a text file in UTF-16 imports as written, a paste past a page's
// bound is refused at once, a book deleted meanwhile is told with the text
// kept, a page kept after page 1's deletion leaves every other page its key.

#include "appli_lancee.h"
#include "ecrans_demo.h"
#include "pilote_x.h"
#include "sonde.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QScopeGuard>
#include <QtTest>

class TestXCorpus : public QObject
{
    Q_OBJECT

    pilote_x x;

    // The window `f` as the server has it now, nothing once unmapped.
    std::optional<fenetre_x> a_jour(const fenetre_x &f) const
    {
        for (const fenetre_x &g : x.fenetres())
            if (g.id == f.id)
                return g;
        return std::nullopt;
    }

    // corpus started, "Pompon le chat.bib" clicked in its book chooser: the chooser.
    std::optional<fenetre_x> choisir_pompon(appli_lancee &appli)
    {
        if (!appli.pret() || !appli.lancer(controles_natifs()))
            return std::nullopt;
        auto choix = attendre_fenetre(x, QStringLiteral("corpus"));
        if (!choix || !attendre([&] { return x.parties_visibles(choix->id).size() > 3; }))
            return std::nullopt;
        // Where the window manager left it once done placing it: a place
        // read before may be from the middle of its framing.
        if (!x.attendre_programme(choix->id) || !(choix = a_jour(*choix)))
            return std::nullopt;
        const QRect titre(choix->cadre.topLeft() + QPoint(20, 64), QSize(320, 66));
        const QImage avant = x.capture(titre);
        x.cliquer(choix->cadre.topLeft() + QPoint(84, 237));  // the fourth book
        if (!attendre_changement(x, avant, titre))
            return std::nullopt;
        return choix;
    }

    // "voir ce livre" clicked in the chooser: the page screen, the program's
    // main window under the chooser until then, once drawn.
    std::optional<fenetre_x> voir_le_livre(fenetre_x choix)
    {
        // The chooser where it stands now, its answer to the book's click handled.
        const auto ici = x.attendre_programme(choix.id) ? a_jour(choix) : std::nullopt;
        if (!ici)
            return std::nullopt;
        choix = *ici;
        x.cliquer(choix.cadre.topLeft() + QPoint(415, 81));
        if (!attendre_disparition(x, choix))
            return std::nullopt;
        std::optional<fenetre_x> pages;
        const bool dessine = attendre([&] {
            for (const fenetre_x &f : x.fenetres())
                if (f.nom.startsWith(QLatin1String("CORPUS")))
                    pages = f;
            return pages && x.parties_visibles(pages->id).size() > 10;
        });
        if (!dessine || !attendre_stable(x, pages->cadre))
            return std::nullopt;
        return pages;
    }

    // corpus started, "Pompon le chat" chosen and shown: the page screen.
    std::optional<fenetre_x> pages_de_pompon(appli_lancee &appli)
    {
        const auto choix = choisir_pompon(appli);
        return choix ? voir_le_livre(*choix) : std::nullopt;
    }

    // corpus started on "Pompon le chat", its page 3 being modified (" xyz"
    // typed at its end): the page screen.
    std::optional<fenetre_x> modifier_pompon(appli_lancee &appli)
    {
        const auto pages = pages_de_pompon(appli);
        if (!pages || !modifier_la_page_3(x, *pages))
            return std::nullopt;
        return pages;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(x.connecte());
    }

    // Under a window manager the page screen shows no window button (no title
    // bar: a manager draws a close button on any), and its close by Alt+F4 or
    // by a task bar is refused: "Quitter Editeur" is its way out.
    void ecran_des_pages_sans_boutons_de_fenetre()
    {
        appli_lancee appli(QStringLiteral("corpus"));
        const auto pages = pages_de_pompon(appli);
        QVERIFY(pages);
        const QRect cadre = x.cadre_exterieur(pages->id);
        QVERIFY2(cadre.height() - pages->cadre.height() <= 6,
                 qPrintable(QStringLiteral("une barre de titre de %1 points").arg(cadre.height() - pages->cadre.height())));
        x.touche(XK_F4, XK_Alt_L);
        x.demander_fermeture(pages->id);
        QVERIFY(x.attendre_programme(pages->id));
        QVERIFY2(x.fenetre(pages->nom), "l'écran des pages s'est fermé");
    }

    // The keyboard alone: in the chooser Down highlights a book, Enter chooses
    // and shows it; on the page screen Escape does nothing, its way out ending
    // the editor.
    void choix_au_clavier_puis_echap_sans_effet()
    {
        appli_lancee appli(QStringLiteral("corpus"));
        QVERIFY(appli.pret() && appli.lancer(controles_natifs()));
        const auto choix = attendre_fenetre(x, QStringLiteral("corpus"));
        QVERIFY(choix && attendre([&] { return x.parties_visibles(choix->id).size() > 3; }));
        QVERIFY(attendre_stable(x, choix->cadre));
        x.touche(XK_Down);
        x.touche(XK_Return);
        QVERIFY2(attendre_disparition(x, *choix), "Entrée ne montre pas le livre");
        std::optional<fenetre_x> pages;
        QVERIFY(attendre([&] {
            for (const fenetre_x &f : x.fenetres())
                if (f.nom.startsWith(QLatin1String("CORPUS")))
                    pages = f;
            return pages && x.parties_visibles(pages->id).size() > 10;
        }));
        QVERIFY(attendre_stable(x, pages->cadre));
        x.touche(XK_Escape);
        QVERIFY(x.attendre_programme(pages->id));
        QVERIFY2(place_de(x, pages->id) >= 0, "Échap a fermé l'éditeur");
    }

    // A new book as a teacher makes it: "nouveau livre", its title typed,
    // the book chosen and shown. It opens ready to type its first page; that
    // page validated and a second added, the book's file holds those two
    // pages in order, with no picture nor sound, and nothing else.
    void nouveau_livre_de_deux_pages()
    {
        appli_lancee appli(QStringLiteral("corpus"));
        QVERIFY(appli.pret() && appli.lancer(controles_natifs()));
        auto choix = attendre_fenetre(x, QStringLiteral("corpus"));
        QVERIFY(choix && attendre([&] { return x.parties_visibles(choix->id).size() > 3; }));
        QVERIFY(x.attendre_programme(choix->id) && (choix = a_jour(*choix)));
        // The chooser's own controls (the page screen under it has others of the same names).
        const auto du_choix = [](const QJsonObject &s, const QString &nom) {
            return controle(fenetre(s, QStringLiteral("changer_corpus")), nom);
        };
        const auto livres = [&](const QJsonObject &s) {
            return du_choix(s, QStringLiteral("File1")).value(QStringLiteral("lignes")).toInt();
        };
        int avant = 0;
        QVERIFY(attendre_sonde(appli, [&](const QJsonObject &s) { return (avant = livres(s)) > 0; }));

        x.cliquer(choix->cadre.topLeft() + QPoint(112, 352));  // "nouveau livre"
        QVERIFY2(attendre_clavier(x, appli, QStringLiteral("QInputDialog"), QStringLiteral("QLineEdit")),
                 "aucun titre demandé");
        x.taper(QStringLiteral("Au jardin de Lou"));
        x.touche(XK_Return);
        const QString livre = QStringLiteral("Au jardin de Lou.bib");
        QVERIFY2(attendre([&] { return QFile::exists(appli.chemin(livre)); }), "le livre n'est pas créé");
        QVERIFY2(attendre_sonde(appli, [&](const QJsonObject &s) { return livres(s) == avant + 1; }),
                 "le nouveau livre n'est pas dans la liste");

        x.cliquer(choix->cadre.topLeft() + QPoint(84, 182));  // the first book, by its title
        QVERIFY2(attendre_sonde(appli,
                                [&](const QJsonObject &s) { return texte(du_choix(s, QStringLiteral("Label1"))) == livre; }),
                 "le nouveau livre n'est pas choisi");
        const auto pages = voir_le_livre(*choix);
        QVERIFY(pages);
        QVERIFY2(attendre_clavier(x, appli, QStringLiteral("ecran_pages"), QStringLiteral("Text2")),
                 "le livre neuf ne s'ouvre pas prêt à taper sa première page");

        const QString premiere = QStringLiteral("Lou plante une graine dans le jardin.");
        const QString seconde = QStringLiteral("La graine devient une fleur rouge.");
        x.taper(premiere);
        QCOMPARE(valider_page_ajoutee(x, appli, *pages, livre), premiere);
        x.cliquer(pages->cadre.topLeft() + QPoint(452, 104));  // "ajouter page"
        QVERIFY(attendre_clavier(x, appli, QStringLiteral("ecran_pages"), QStringLiteral("Text2")));
        x.taper(seconde);
        QCOMPARE(valider_page_ajoutee(x, appli, *pages, livre), seconde);

        QCOMPARE(appli.sqlite(livre, QStringLiteral("select group_concat(texte || '/' || ifnull(\"fichier image\", '') "
                                                    "|| '/' || ifnull(\"fichier wav\", ''), '|') from "
                                                    "(select * from textes order by ordre);")),
                 premiere + QStringLiteral("//|") + seconde + QStringLiteral("//"));
    }

    // The chooser and the page screen hold every control.
    void controles_dans_leur_fenetre()
    {
        appli_lancee appli(QStringLiteral("corpus"));
        const auto choix = choisir_pompon(appli);
        QVERIFY(choix);
        QCOMPARE(controles_hors_cadre(x, *choix), QString());
        const auto pages = voir_le_livre(*choix);
        QVERIFY(pages);
        QCOMPARE(controles_hors_cadre(x, *pages), QString());
    }

    // Nothing copied on this server: pasting into the page typed after
    // "ajouter page", then after "modifier", by keys and by the middle button,
    // keeps the page as typed and the editor open.
    void coller_sans_rien_copie()
    {
        appli_lancee appli(QStringLiteral("corpus"));
        const auto pages = pages_de_pompon(appli);
        QVERIFY(pages);
        QCOMPARE(ajouter_page_sans_rien_a_coller(x, appli, *pages, QPoint(452, 104)),  // "ajouter page"
                 QStringLiteral("le chat dort"));

        QVERIFY(cliquer_puis_ecrire(x, *pages, QPoint(452, 69)));  // "modifier"
        x.taper(QStringLiteral(" en rond"));
        coller_rien(x, *pages);
        x.cliquer(pages->cadre.topLeft() + valider_page);  // "VALIDER MODIFICATION"
        attendre([&] { return derniere_page(appli) == QLatin1String("le chat dort en rond"); });
        QCOMPARE(derniere_page(appli), QStringLiteral("le chat dort en rond"));
    }

    // A page imported from a text file that a Windows editor saved as
    // "Unicode" (UTF-16 with its mark), an accent typed apart from its letter:
    // the book's new page holds the text as written, "ê" one letter.
    void page_importee_d_un_fichier_unicode()
    {
        appli_lancee appli(QStringLiteral("corpus"));
        const QString texte =
            QStringLiteral("Le chat dort au soleil. Il re\u0302ve d'une souris grise et d'un bol de lait. Puis il "
                           "s'e\u0301tire, baille et se rendort.");
        // In the folder the dialog opens on, the test's own home, alone there.
        const QString fichier = QDir::home().filePath(QStringLiteral("unicode.txt"));
        const auto effacer = qScopeGuard([&] { QFile::remove(fichier); });
        QVERIFY(QDir::home().entryList(QDir::Files).isEmpty());
        {
            QFile f(fichier);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("\xFF\xFE");
            f.write(reinterpret_cast<const char *>(texte.utf16()), texte.size() * 2);
        }
        const auto choix = choisir_pompon(appli);
        QVERIFY(choix);
        const auto pages = voir_le_livre(*choix);
        QVERIFY(pages);
        QVERIFY(cliquer_puis_ecrire(x, *pages, QPoint(452, 104)));  // "ajouter page"
        const QList<fenetre_x> avant = x.fenetres();
        x.cliquer(pages->cadre.topLeft() + ecran_pages_x::importer);
        const auto dialogue = attendre_nouvelle_fenetre(x, avant);
        QVERIFY(dialogue);
        QVERIFY2(x.attendre_focus(), "le choix du fichier n'a pas le clavier");
        // Qt's dialog fills its list of the folder after it shows, and a name
        // typed meanwhile can come back changed: the name is typed once the
        // file is listed (the list's window, the largest that holds no other,
        // shows text).
        QVERIFY2(attendre([&] {
                     const QList<QRect> parties = x.parties_visibles(dialogue->id);
                     QRect liste;
                     for (const QRect &r : parties)
                         if (r.width() * r.height() > liste.width() * liste.height()
                             && std::none_of(parties.cbegin(), parties.cend(),
                                             [&](const QRect &p) { return p != r && r.contains(p); }))
                             liste = r;
                     const QImage image = x.capture(liste);
                     for (int y = 0; y < image.height(); ++y)
                         for (int i = 0; i < image.width(); ++i)
                             if (qGray(image.pixel(i, y)) < 64)
                                 return true;
                     return false;
                 }),
                 "la liste du dossier ne se remplit pas");
        QVERIFY(attendre_stable(x, dialogue->cadre));
        x.taper(QFileInfo(fichier).fileName());
        x.touche(XK_Return);
        // A completion list open over the name takes the first Return.
        if (!attendre_disparition(x, *dialogue, 5000))
            x.touche(XK_Return);
        QVERIFY2(attendre_disparition(x, *dialogue), "le choix du fichier ne se ferme pas");
        QCOMPARE(valider_page_ajoutee(x, appli, *pages),
                 QStringLiteral("Le chat dort au soleil. Il rêve d'une souris grise et d'un bol de lait. Puis il "
                                "s'étire, baille et se rendort."));
    }

    // Deleting a book asks first, centred on the chooser; "Non" keeps the book.
    void question_centree_sur_sa_fenetre()
    {
        appli_lancee appli(QStringLiteral("corpus"));
        const auto choix = choisir_pompon(appli);
        QVERIFY(choix);
        const QList<fenetre_x> avant = x.fenetres();
        x.cliquer(choix->cadre.topLeft() + QPoint(415, 116));  // "supprimer ce livre"
        const auto question = attendre_nouvelle_fenetre(x, avant);
        QVERIFY(question);
        const bool centree = attendre_centree(x, *question, *choix);
        QVERIFY(attendre_stable(x));  // its answers drawn, as a user sees them before clicking
        x.cliquer(dernier_controle(x, *question).center());  // "Non"
        QVERIFY(attendre_disparition(x, *question));
        QVERIFY(centree);
        QVERIFY(QFile::exists(appli.chemin(QStringLiteral("Pompon le chat.bib"))));
    }

    // Another program changes page 3 while the teacher modifies it: the
    // validation asks, Enter keeps the text typed over the page, and the
    // screen goes on (">" moves again).
    void page_changee_ailleurs_texte_garde()
    {
        appli_lancee appli(QStringLiteral("corpus"));
        const auto pages = modifier_pompon(appli);
        QVERIFY(pages);
        appli.sqlite(QStringLiteral("Pompon le chat.bib"),
                     QStringLiteral("update textes set texte = 'ailleurs' where ordre = %1;").arg(cle_de_la_page(3)));
        const auto question = valider_modification(x, *pages);
        QVERIFY(question);
        x.touche(0xff0d);  // Return
        QVERIFY(attendre_disparition(x, *question));
        QVERIFY2(attendre([&] { return texte_pompon(appli, 3).endsWith(QLatin1String("xyz")); }, 20000),
                 qPrintable(texte_pompon(appli, 3)));
        QVERIFY(texte_pompon(appli, 3).startsWith(QLatin1String("L'oiseau s'envole.")));
        QCOMPARE(pages_pompon(appli), QStringLiteral("5"));
        QVERIFY2(cliquer_et_voir(x, *pages, ecran_pages_x::page_suivante, ecran_pages_x::numero_page),
                 "la modification ne s'est pas terminée");
    }

    // Another program deletes page 3 while the teacher modifies it: kept,
    // the text comes back as page 3; deleted again during the next
    // modification and dropped, the book keeps its four pages, and the screen
    // goes on.
    void page_supprimee_ailleurs()
    {
        appli_lancee appli(QStringLiteral("corpus"));
        const auto pages = modifier_pompon(appli);
        QVERIFY(pages);
        const QString suivante = texte_pompon(appli, 4);
        const QString supprimer_la_page_3 =
            QStringLiteral("delete from textes where ordre = %1;").arg(cle_de_la_page(3));
        appli.sqlite(QStringLiteral("Pompon le chat.bib"), supprimer_la_page_3);
        auto question = valider_modification(x, *pages);
        QVERIFY(question);
        x.touche(0xff0d);  // Return: "Garder"
        QVERIFY(attendre_disparition(x, *question));
        QVERIFY2(attendre([&] { return texte_pompon(appli, 3).endsWith(QLatin1String("xyz")); }, 20000),
                 qPrintable(texte_pompon(appli, 3)));
        QCOMPARE(pages_pompon(appli), QStringLiteral("5"));
        QCOMPARE(texte_pompon(appli, 4), suivante);

        QVERIFY(modifier_la_page(x, *pages, QStringLiteral(" encore")));
        appli.sqlite(QStringLiteral("Pompon le chat.bib"), supprimer_la_page_3);
        question = valider_modification(x, *pages);
        QVERIFY(question);
        x.cliquer(dernier_controle(x, *question).center());  // "Abandonner"
        QVERIFY(attendre_disparition(x, *question));
        QVERIFY2(cliquer_et_voir(x, *pages, ecran_pages_x::page_suivante, ecran_pages_x::numero_page),
                 "la modification ne s'est pas terminée");
        QCOMPARE(pages_pompon(appli), QStringLiteral("4"));
        QCOMPARE(texte_pompon(appli, 3), suivante);
    }

    // A book holding code of its own (a trigger that would empty it at the
    // next page saved) is refused when the teacher opens it: a message over
    // the page screen, then the chooser again; the book and the pupils' file
    // are as they were.
    void livre_a_declencheur_refuse_a_l_ouverture()
    {
        appli_lancee appli(QStringLiteral("corpus"));
        QVERIFY(appli.pret());
        appli.sqlite(QStringLiteral("Pompon le chat.bib"),
                     QStringLiteral("create trigger vider after update on textes begin delete from textes; end;"));
        const QString pages = pages_pompon(appli);
        const QString notes = appli.sqlite(QStringLiteral("ELEVES.MDB"), QStringLiteral("select sum(exo1) from eleves;"));
        const auto choix = choisir_pompon(appli);
        QVERIFY(choix);
        const QList<fenetre_x> avant = x.fenetres();
        x.cliquer(choix->cadre.topLeft() + QPoint(415, 81));  // "voir ce livre"
        QVERIFY(attendre_disparition(x, *choix));
        std::optional<fenetre_x> message;
        QVERIFY2(attendre([&] {
                     for (const fenetre_x &f : x.fenetres())
                         if (!f.nom.startsWith(QLatin1String("CORPUS"))
                             && std::none_of(avant.cbegin(), avant.cend(), [&](const fenetre_x &a) { return a.id == f.id; })
                             && f.cadre.width() < x.taille_ecran().width() / 2)
                             message = f;
                     return message && !x.parties_visibles(message->id).isEmpty();
                 }),
                 "le livre n'est pas refusé");
        QVERIFY(attendre_stable(x, message->cadre));
        x.touche(0xff0d);  // Return: "OK"
        QVERIFY(attendre_disparition(x, *message));
        QVERIFY2(attendre_fenetre(x, QStringLiteral("corpus")), "le choix des livres ne revient pas");
        QCOMPARE(pages_pompon(appli), pages);
        QCOMPARE(appli.sqlite(QStringLiteral("ELEVES.MDB"), QStringLiteral("select sum(exo1) from eleves;")), notes);
        QCOMPARE(appli.sqlite(QStringLiteral("Pompon le chat.bib"),
                              QStringLiteral("select count(*) from sqlite_master where type='trigger';")),
                 QStringLiteral("1"));
    }

    // A page pasted past the bound (1.1 million characters, held by another
    // program): refused at once, a message saying why; the page keeps what
    // was typed, and its validation writes that.
    void page_trop_longue_refusee_texte_garde()
    {
        appli_lancee appli(QStringLiteral("corpus"));
        QString longue;
        while (longue.size() < 1'100'000)
            longue += QStringLiteral("Le chat dort au soleil. ");
        QProcess xclip;
        xclip.start(QStringLiteral("xclip"), {QStringLiteral("-quiet"), QStringLiteral("-selection"),
                                              QStringLiteral("clipboard")});
        QVERIFY(xclip.waitForStarted());
        xclip.write(longue.toUtf8());
        xclip.closeWriteChannel();
        // The clipboard is the text's once xclip has read it all and owns it.
        QVERIFY2(attendre([] {
                     QProcess cibles;
                     cibles.start(QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"),
                                                            QStringLiteral("clipboard"), QStringLiteral("-t"),
                                                            QStringLiteral("TARGETS")});
                     return cibles.waitForFinished(5000) && cibles.exitCode() == 0
                            && cibles.readAllStandardOutput().contains("UTF8_STRING");
                 }),
                 "xclip ne tient pas le presse-papiers");
        const auto pages = modifier_pompon(appli);
        QVERIFY(pages);
        const QList<fenetre_x> avant = x.fenetres();
        x.touche(XK_v, XK_Control_L);
        const auto message = attendre_nouvelle_fenetre(x, avant);
        QVERIFY2(message, "aucun message au collage");
        QVERIFY(attendre_stable(x, message->cadre));
        x.touche(0xff0d);  // Return: "OK"
        QVERIFY(attendre_disparition(x, *message));
        xclip.kill();
        xclip.waitForFinished();
        x.cliquer(pages->cadre.topLeft() + ecran_pages_x::valider_modification);
        QVERIFY2(attendre([&] { return texte_pompon(appli, 3).endsWith(QLatin1String("xyz")); }, 20000),
                 qPrintable(texte_pompon(appli, 3)));
        QCOMPARE(pages_pompon(appli), QStringLiteral("5"));
    }

    // Page 1 deleted by another program while the teacher modifies it, the
    // text kept: it comes back as page 1 under a key of its own, and every
    // other page keeps its key (another editor showing one still reaches it).
    void garder_apres_suppression_de_la_page_1()
    {
        appli_lancee appli(QStringLiteral("corpus"));
        const auto pages = pages_de_pompon(appli);
        QVERIFY(pages);
        QVERIFY(modifier_la_page(x, *pages, QStringLiteral(" xyz")));
        const QString cles = QStringLiteral("select group_concat(ordre || ':' || texte, '|') from "
                                            "(select ordre, texte from textes order by ordre);");
        appli.sqlite(QStringLiteral("Pompon le chat.bib"),
                     QStringLiteral("delete from textes where ordre = %1;").arg(cle_de_la_page(1)));
        const QString restantes = appli.sqlite(QStringLiteral("Pompon le chat.bib"), cles);
        const auto question = valider_modification(x, *pages);
        QVERIFY(question);
        x.touche(0xff0d);  // Return: "Garder"
        QVERIFY(attendre_disparition(x, *question));
        QVERIFY2(attendre([&] { return texte_pompon(appli, 1).endsWith(QLatin1String("xyz")); }, 20000),
                 qPrintable(texte_pompon(appli, 1)));
        QCOMPARE(pages_pompon(appli), QStringLiteral("5"));
        const QString apres = appli.sqlite(QStringLiteral("Pompon le chat.bib"), cles);
        QVERIFY2(apres.endsWith(u'|' + restantes), qPrintable(apres + QStringLiteral(" / ") + restantes));
    }

    // The book's file deleted by another program while the teacher modifies a
    // page: the validation says the book was deleted and asks; kept, the text
    // stays on screen (to copy) and the book is not made again; asked again
    // at the next validation, then dropped, the modification is over.
    void livre_supprime_pendant_une_modification()
    {
        appli_lancee appli(QStringLiteral("corpus"));
        const auto pages = modifier_pompon(appli);
        QVERIFY(pages);
        QVERIFY(QFile::remove(appli.chemin(QStringLiteral("Pompon le chat.bib"))));
        for (const bool garder : {true, false}) {
            const auto question = valider_modification(x, *pages);
            QVERIFY(question);
            if (garder)
                x.touche(0xff0d);  // Return: "Garder"
            else
                x.cliquer(dernier_controle(x, *question).center());  // "Abandonner"
            QVERIFY(attendre_disparition(x, *question));
            QVERIFY(!QFile::exists(appli.chemin(QStringLiteral("Pompon le chat.bib"))));
        }
        // Dropped, the modification is over: "modifier" starts another.
        QVERIFY2(modifier_la_page(x, *pages, QStringLiteral(" encore")), "la modification ne s'est pas terminée");
    }
};

QTEST_GUILESS_MAIN(TestXCorpus)
#include "test_x_corpus.moc"
