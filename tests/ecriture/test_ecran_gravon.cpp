// The writing workshop's main screen on a small application folder: start-up,
// the chooser in both modes and its refusals, the book button behind the
// password, page moves and go-to, the picture and the layout limit, reading the
// page, the voice panel on a fake kit, speech unavailable, help, printing to PDF,
// the key preview, the tools speaking through the workshop's voice and quitting
// with No.

#include "controles_essai.h"
#include "impression_essai.h"
#include "parole_enregistree.h"
#include "livre_essai.h"
#include "page_longue.h"
#include "repondeur.h"

#include "noyau/demarrage.h"
#include "noyau/ecran_gravon.h"
#include "noyau/form1.h"
#include "noyau/panneau_voix.h"
#include "noyau/selec_corpus.h"
#include "outils/panneau_outils.h"
#include "texte_eleve/panneau_texte_eleve.h"
#include "base/jeu_enregistrements.h"
#include "base/schemas.h"
#include "motdepasse/code_maitre.h"
#include "ui/bouton_image.h"
#include "ui/etiquettes_mots.h"
#include "ui/fenetre_aide.h"
#include "ui/interface.h"
#include "ui/intro.h"
#include "ui/mesures.h"
#include "ui/porteur_mot.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolButton>
#include <QtTest>

namespace {

void cliquer(QWidget *w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, {4, 4});
}

void choisir(selec_corpus *choix, const QString &titre)
{
    const auto trouves = choix->List1->findItems(titre, Qt::MatchExactly);
    QVERIFY2(!trouves.isEmpty(), qPrintable(titre));
    QTest::mouseClick(choix->List1->viewport(), Qt::LeftButton, {}, choix->List1->visualItemRect(trouves.first()).center());
}

// The kit's voice and rate calls, as a fake records them.
struct kit_factice {
    QStringList appels;
    choix_son::actions actions()
    {
        return {[] {}, [this](const QString &voix) { appels << QStringLiteral("voix ") + voix; },
                [this](int v) { appels << QStringLiteral("vitesse ") + QString::number(v); }};
    }
};

} // namespace

class TestEcranGravon : public QObject
{
    Q_OBJECT

    QTemporaryDir dossier;
    parole_enregistree parole;
    std::unique_ptr<Gravon> gravon;
    gravon::Form1 *f = nullptr;
    selec_corpus *choix = nullptr;
    int editions = 0;

    EtatGravon &etat() { return gravon->etat; }
    QString chemin(const QString &nom) const { return dossier.filePath(nom); }

private slots:
    void initTestCase()
    {
        QVERIFY(dossier.isValid());
        QDir d(dossier.path());
        d.mkpath(QStringLiteral("images"));
        QImage image(64, 48, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QVERIFY(image.save(chemin(QStringLiteral("images/arbre.png"))));
        creer_livre(chemin(QStringLiteral("nouveau.mdbase")), {{}});
        creer_livre(chemin(QStringLiteral("Le chat.bib")),
                    {{QStringLiteral("l'arbre est grand"), QStringLiteral("ARBRE.png")},
                     {QStringLiteral("le chat dort"), {}},
                     {QStringLiteral("le chat joue"), QStringLiteral("../arbre.png")}});
        creer_livre(chemin(QStringLiteral("Vide.bib")), {{}});
        creer_livre(chemin(QStringLiteral("Sans page.bib")), {});
        QFile faux(chemin(QStringLiteral("Faux.bib")));
        QVERIFY(faux.open(QIODevice::WriteOnly));
        faux.write("ceci n'est pas un livre");
        faux.close();
        QVERIFY(creer_base(chemin(QStringLiteral("DICO.MDB")), SorteBase::dico));
        QVERIFY(creer_base(chemin(QStringLiteral("THEME.MDB")), SorteBase::themes));
        QVERIFY(ecrire_code_maitre(dossier.path() + QLatin1Char('/'), qint32(calculer_code(QStringLiteral("ecole")))));
        for (const auto &[nom, octets] : {std::pair{"outils.txt", "verbes\r\n"}, std::pair{"liste1.txt", "courir\r\n"}}) {
            QFile fichier(chemin(QString::fromLatin1(nom)));
            QVERIFY(fichier.open(QIODevice::WriteOnly));
            fichier.write(octets);
        }

        preparer_interface();
        gravon = demarrer_gravon(dossier.path(), [this](gravon::Form1 &ecran) {
            ecran.ouvrir_editeur_pages = [this] { ++editions; };
        });
        f = gravon->ecran.get();
        choix = f->chooser();
    }

    void etat_apres_le_demarrage()
    {
        QVERIFY(gravon->splash->isVisible());
        QVERIFY(intro::credit_parole().contains(QStringLiteral("eSpeak NG")));
        QCOMPARE(etat().base_courante, QStringLiteral("nouveau.mdbase"));
        QCOMPARE(etat().page_courante, 1);
        QCOMPARE(etat().nb_pages, 1);
        QCOMPARE(etat().mot_cherche, QStringLiteral("azertyuiop"));
        QCOMPARE(etat().parole_absente, 0);
        QCOMPARE(f->Command3d9->text(), QStringLiteral("1/1"));
        QCOMPARE(f->etiquette0->text(), QStringLiteral("Il faut cliquer sur le nom d'un livre!"));
        // The splash's icon at its upper right.
        const auto *icone = gravon->splash->findChild<QLabel *>(QStringLiteral("icone"));
        QVERIFY(icone && icone->isVisible() && !icone->pixmap().isNull());
        const QRect place(icone->mapTo(gravon->splash.get(), QPoint()), icone->size());
        QVERIFY(gravon->splash->rect().contains(place));
        QVERIFY(place.left() > gravon->splash->width() / 2 && place.bottom() < gravon->splash->height() / 3);
        QCOMPARE(f->ecrire->property("Tag").toString(), QStringLiteral("ecrire"));
        // The rate pictures lit from the rate the kit reported; the voices grey.
        const voyants_vitesse v = voyants_depart(etat().vitesse_defaut);
        QCOMPARE(f->Frame2->couleur(bouton_son::moyen) == jaune_choix, v.moyen);
        QCOMPARE(f->Frame2->couleur(bouton_son::rapide) == jaune_choix, v.rapide);
        QCOMPARE(f->Frame2->couleur(bouton_son::homme), 0x00C0C0C0u);
        QVERIFY(!f->Frame2->Picture1->isVisibleTo(f->Frame2));
        // The template is never edited: a right press does nothing.
        QTest::mousePress(f->Command3, Qt::RightButton, {}, {4, 4});
        QCOMPARE(editions, 0);
    }

    void ok_puis_le_choix_refuse_les_livres_illisibles_ou_vides()
    {
        repondeur r;
        cliquer(controle<QPushButton>(gravon->splash.get(), "Command3D1"));
        QVERIFY(QTest::qWaitForWindowExposed(f));
        QVERIFY(!choix->isVisible());  // 200 ms later
        QVERIFY(QTest::qWaitFor([&] { return choix->isVisible(); }));
        QCOMPARE(choix->Label2->text(), consigne_lecture);
        QVERIFY(choix->Command3d7->isVisible());
        QVERIFY(!choix->Command1->isEnabled());
        QCOMPARE(choix->List1->count(), 4);

        const struct { const char *titre; const char *message; } refus[] = {
            {"Vide", "Il n'y a pas encore de texte dans ce livre!"},
            {"Sans page", "Il n'y a pas encore de texte dans ce livre!"},
            {"Faux", "Ce livre ne peut pas être ouvert!"},
        };
        for (const auto &c : refus) {
            choisir(choix, QString::fromUtf8(c.titre));
            QTRY_COMPARE(r.messages.value(r.messages.size() - 1), QString::fromUtf8(c.message));
            QVERIFY(choix->isVisible());
            QVERIFY(!choix->Command1->isEnabled());
            QCOMPARE(etat().base_courante, QStringLiteral("nouveau.mdbase"));
        }
        choisir(choix, QStringLiteral("Le chat"));
        QVERIFY(!choix->isVisible());
        QVERIFY(!etat().choix_annule);
        QCOMPARE(etat().base_courante, QStringLiteral("Le chat.bib"));
        QCOMPARE(f->Command3->text(), QStringLiteral("Le chat"));
        QCOMPARE(f->nom_livre->text(), QStringLiteral("Le chat"));
        QCOMPARE(f->Command3d9->text(), QStringLiteral("1/3"));
        QCOMPARE(f->etiquette1->legendes(), (QStringList{" l' ", " arbre ", " est ", " grand "}));
    }

    void la_page_et_son_image()
    {
        // A picture (its name in another letter case): labels beside it, up to 7000.
        QCOMPARE(etat().limite_droite, 7000);
        QCOMPARE(f->Panel3D1->width(), px(7250));
        QVERIFY(!f->Image1->pixmap().isNull());
        QVERIFY(f->Image1->x() > f->Panel3D1->x() + f->Panel3D1->width() - 2);
        // Reading the page: no space after an elided word.
        QCOMPARE(f->texte_de_la_page(), QStringLiteral("l'arbre est grand"));
        cliquer(f->Command3d7);
        QCOMPARE(parole.textes().last(), QStringLiteral("l'arbre est grand"));

        // No picture: the panel covers its place, up to 9050.
        QTest::mousePress(f->Command3d4, Qt::LeftButton, {}, {4, 4});
        QTest::mouseRelease(f->Command3d4, Qt::LeftButton, {}, {4, 4});
        QCOMPARE(etat().page_courante, 2);
        QCOMPARE(f->Command3d9->text(), QStringLiteral("2/3"));
        QCOMPARE(etat().limite_droite, 9050);
        QCOMPARE(f->Panel3D1->width(), px(10435));
        // A name leading out of the pictures folder: a picture that cannot be loaded.
        f->page_suivante();
        QCOMPARE(etat().page_courante, 3);
        QCOMPARE(etat().limite_droite, 7000);
        QVERIFY(f->Image1->pixmap().isNull());
        cliquer(f->Command3d3);
        QCOMPARE(etat().page_courante, 2);
    }

    void le_titre_et_la_consigne_sont_dits()
    {
        QTest::mouseClick(f->nom_livre, Qt::LeftButton, {}, {4, 4});
        QCOMPARE(parole.textes().last(), QStringLiteral("Le chat"));
        QVERIFY(f->Command3d7->isEnabled());
        choix->montrer(choix_pour_lire);
        cliquer(choix->Command3d7);
        QCOMPARE(parole.textes().last(), consigne_lecture);
        cliquer(choix->Command1);
        QVERIFY(!choix->isVisible());
    }

    void un_mot_porte_puis_pose_ne_presse_rien_dessous()
    {
        QCOMPARE(f->etiquette1->legende(1), QStringLiteral(" chat "));
        cliquer(f->etiquette1->etiquette(1));
        QVERIFY(f->porteur->porte());
        QCOMPARE(etat().mot_courant, QStringLiteral("chat"));
        // Over the search picture its frame lights; away from it, grey again.
        QTest::mouseMove(f->Image5, {6, 6});
        QTRY_COMPARE(f->Panel3D4->palette().color(QPalette::Window), couleur_vb(0x0000FFFF));
        QTest::mouseMove(f->etiquette1->etiquette(2), {4, 4});
        QTRY_COMPARE(f->Panel3D4->palette().color(QPalette::Window), couleur_vb(0x00C0C0C0));
        // Put down on another page word: that word is neither pressed nor picked up.
        cliquer(f->etiquette1->etiquette(2));
        QVERIFY(!f->porteur->porte());
        QCOMPARE(etat().mot_courant, QStringLiteral("chat"));
        QVERIFY(!f->etiquette1->etiquette(2)->autoFillBackground());
        QCOMPARE(etat().page_courante, 2);
    }

    // A word put down on the empty part of the pupil's panel: the panel is laid
    // out again while the dropping click is down, and the next click on a
    // control that acts on release is whole.
    void apres_un_depot_sur_le_panneau_de_l_eleve_le_clic_suivant_compte()
    {
        QCOMPARE(etat().page_courante, 2);
        QWidget *panneau = f->Panel3D2;
        QPoint vide;
        for (int y = panneau->height() - 8; y > 0 && vide.isNull(); y -= 8)
            for (int x = panneau->width() - 8; x > 0 && vide.isNull(); x -= 8)
                if (!panneau->childAt(x, y))
                    vide = {x, y};
        QVERIFY(!vide.isNull());

        clic_par_fenetre(f->etiquette1->etiquette(1));
        QVERIFY(f->porteur->porte());
        clic_par_fenetre(panneau, vide);
        QVERIFY(!f->porteur->porte());
        QVERIFY(f->texte_de_l_eleve->texte().legendes().join(QString()).contains(QStringLiteral("chat")));
        clic_par_fenetre(f->Command3d3);
        QCOMPARE(etat().page_courante, 1);
        clic_par_fenetre(f->Command3d4);
        QCOMPARE(etat().page_courante, 2);
        f->texte_de_l_eleve->vider();
    }

    void aller_a_une_page()
    {
        repondeur r;
        r.actions.push_back(repondeur::saisir(QStringLiteral("0.5")));
        f->aller_a_la_page();
        QCOMPARE(etat().page_courante, 2);
        r.actions.push_back(repondeur::saisir(QStringLiteral("2.5")));
        f->aller_a_la_page();
        QCOMPARE(etat().page_courante, 2);
        r.actions.push_back(repondeur::saisir(QStringLiteral("1")));
        QTest::mouseClick(f->Command3d9, Qt::LeftButton, {}, {4, 4});
        QTRY_COMPARE(etat().page_courante, 1);
        QCOMPARE(f->Command3d9->text(), QStringLiteral("1/3"));
    }

    void un_refus_garde_le_livre_ouvert()
    {
        repondeur r;
        cliquer(f->Command3);
        QVERIFY(choix->isVisible());
        QVERIFY(choix->Command1->isEnabled());
        choisir(choix, QStringLiteral("Vide"));
        QTRY_COMPARE(r.messages.size(), 1);
        QCOMPARE(etat().base_courante, QStringLiteral("Le chat.bib"));
        QCOMPARE(etat().livre_choisi, QStringLiteral("Le chat.bib"));
        QCOMPARE(f->Command3d9->text(), QStringLiteral("1/3"));
        QCOMPARE(f->Command3->text(), QStringLiteral("Le chat"));
        cliquer(choix->Command1);
        QVERIFY(!choix->isVisible());
        QVERIFY(etat().choix_annule);
        QCOMPARE(f->Text1, QStringLiteral("l'arbre est grand"));
        // Moving back from there stays on the book's first page.
        f->page_precedente();
        QCOMPARE(etat().page_courante, 1);
    }

    void le_mode_ajout_accepte_un_livre_sans_page()
    {
        choix->montrer(choix_pour_ajouter);
        QCOMPARE(choix->Label2->text(), consigne_ajout);
        QVERIFY(!choix->Command3d7->isVisible());
        choisir(choix, QStringLiteral("Sans page"));
        QVERIFY(!choix->isVisible());
        QCOMPARE(etat().base_courante, QStringLiteral("Sans page.bib"));
        QCOMPARE(etat().nb_pages, 0);
        QCOMPARE(f->etiquette1->nombre(), 0);
        f->page_suivante();
        f->page_precedente();
        choix->montrer(choix_pour_lire);
        choisir(choix, QStringLiteral("Le chat"));
        QCOMPARE(etat().nb_pages, 3);
    }

    void la_premiere_ouverture_sans_livre_acceptable_se_ferme()
    {
        QTemporaryDir autre;
        EtatGravon e;
        e.dossier_appli = autre.path() + QLatin1Char('/');
        selec_corpus s(e, [](const QString &) {}, nullptr);
        s.montrer(choix_pour_lire);
        QVERIFY(s.Command1->isEnabled());  // no book at all
        s.hide();
        creer_livre(autre.filePath(QStringLiteral("Vide.bib")), {{}});
        s.montrer(choix_pour_lire);
        QVERIFY(s.Command1->isEnabled());  // none with text
        s.hide();
        s.montrer(choix_pour_ajouter);
        QVERIFY(!s.Command1->isEnabled()); // the empty book can receive a text
        s.hide();
    }

    void le_bouton_du_livre_et_le_mot_de_passe()
    {
        repondeur r;
        r.actions.push_back(repondeur::mot_de_passe(QStringLiteral("faux")));
        QTest::mousePress(f->Command3, Qt::RightButton, {}, {4, 4});
        QTest::mouseRelease(f->Command3, Qt::RightButton, {}, {4, 4});
        QCOMPARE(r.messages, QStringList{QStringLiteral("Incorrect!")});
        QCOMPARE(editions, 0);
        f->page_suivante();
        r.actions.push_back(repondeur::mot_de_passe(QStringLiteral("ecole")));
        QTest::mousePress(f->Command3, Qt::RightButton, {}, {4, 4});
        QTest::mouseRelease(f->Command3, Qt::RightButton, {}, {4, 4});
        QCOMPARE(editions, 1);
        QCOMPARE(r.messages.size(), 1);
        // Read again, the same page shown.
        QCOMPARE(etat().page_courante, 2);
        QCOMPARE(f->Text1, QStringLiteral("le chat dort"));
    }

    void le_panneau_des_voix_sur_un_kit_factice()
    {
        kit_factice kit;
        EtatGravon e;
        QWidget hote;
        panneau_voix p(e, &hote, kit.actions());
        p.allumer_vitesse_depart(127);
        QCOMPARE(p.couleur(bouton_son::moyen), jaune_choix);
        QCOMPARE(p.couleur(bouton_son::rapide), jaune_choix);
        QCOMPARE(p.couleur(bouton_son::lent), 0x00C0C0C0u);
        QCOMPARE(p.couleur(bouton_son::femme), 0x00C0C0C0u);
        hote.show();
        cliquer(p.Command1);
        QVERIFY(p.Picture1->isVisible() && p.image3->isVisible() && p.Image9->isVisible());
        // Slow, then a voice: medium again.
        cliquer(p.Picture3);
        cliquer(p.Picture2);
        QCOMPARE(kit.appels, (QStringList{"vitesse 30", "voix ROBERT16", "vitesse 80"}));
        QCOMPARE(p.couleur(bouton_son::homme), jaune_choix);
        QCOMPARE(p.couleur(bouton_son::femme), 0x00C0C0C0u);
        QCOMPARE(p.couleur(bouton_son::moyen), jaune_choix);
        QCOMPARE(p.couleur(bouton_son::lent), 0x00C0C0C0u);
        QCOMPARE(p.couleur(bouton_son::rapide), 0x00C0C0C0u);
        // The sounding click, twice: off again.
        cliquer(p.image3);
        QVERIFY(e.clic_sonore);
        cliquer(p.image3);
        QVERIFY(!e.clic_sonore);
        QCOMPARE(p.image3->palette().color(QPalette::Window), couleur_vb(0x00C0C0C0));
        cliquer(p.Command1);
        QVERIFY(!p.Picture1->isVisible());
    }

    void sans_moteur_de_parole()
    {
        repondeur r;
        etat().parole_absente = -1;
        const qsizetype dits = parole.dits.size();
        cliquer(f->Frame2->Command1);
        QVERIFY(!f->Frame2->Picture1->isVisible());
        cliquer(f->Command3d7);
        cliquer(f->texte_de_l_eleve->Command3d8);
        etat().parole_absente = 0;
        QCOMPARE(r.messages, QStringList(3, message_parole_desactivee));
        QCOMPARE(parole.dits.size(), dits);
    }

    void l_aide()
    {
        repondeur r;
        cliquer(f->Image10);
        QCOMPARE(r.messages.size(), 1);
        QVERIFY(r.messages.first().contains(QStringLiteral("ouvrane.hlp")));
        QVERIFY(!f->aide());

        QFile aide(chemin(QStringLiteral("ouvrane.hlp")));
        QVERIFY(aide.open(QIODevice::WriteOnly));
        aide.write("<html><body><h1>Sommaire</h1><p><a href=\"#loupe\">La loupe</a></p>"
                   "<p style=\"margin-top:2000px\"><a name=\"loupe\"></a>Pose un mot sur la loupe.</p></body></html>");
        aide.close();
        cliquer(f->Image10);
        QVERIFY(f->aide());
        QVERIFY(f->aide()->isVisible());
        QVERIFY(!f->aide()->isModal());
        QTextBrowser *texte = f->aide()->texte;
        QVERIFY(texte->toPlainText().startsWith(QStringLiteral("Sommaire")));
        // A link between topics moves within the same document.
        texte->setSource(QUrl(QStringLiteral("#loupe")));
        QVERIFY(texte->toPlainText().contains(QStringLiteral("Pose un mot sur la loupe.")));
        QPointer<fenetre_aide> premiere = f->aide();
        cliquer(f->Image10);
        QCOMPARE(f->aide(), premiere.data());
        f->aide()->close();
    }

    void imprimer_la_page_en_pdf()
    {
        QTemporaryDir sortie;
        const QString pdf = sortie.filePath(QStringLiteral("page.pdf"));
        f->choix_police = [](QWidget *) { return std::optional<QFont>(QFont(QStringLiteral("DejaVu Sans"), 14)); };
        f->imprimante = [pdf](QWidget *) { return imprimante_pdf(pdf); };
        cliquer(f->Command3d5);
        const QString texte = texte_pdf(pdf, false).simplified();
        QCOMPARE(texte, QStringLiteral("le chat dort"));
    }

    // A page longer than its panel: labels stop at the panel's edge, but the
    // page is heard and printed to its last word.
    void une_longue_page_entendue_et_imprimee_entiere()
    {
        const QString texte = page_longue_essai();
        QCOMPARE(texte.size(), 3 * 623);
        creer_livre(chemin(QStringLiteral("Long.bib")), {{texte, {}}});
        choix->montrer(choix_pour_lire);
        choisir(choix, QStringLiteral("Long"));
        QCOMPARE(etat().base_courante, QStringLiteral("Long.bib"));
        QVERIFY(f->etiquette1->nombre() > 0);
        QVERIFY2(f->etiquette1->nombre() < f->etiquette1->legendes_texte().size(), "the page runs past its panel");

        const auto sans_blancs = [](QString t) { return t.remove(QRegularExpression(QStringLiteral("\\s"))); };
        cliquer(f->Command3d7);
        QCOMPARE(sans_blancs(parole.textes().last()), sans_blancs(texte));

        QTemporaryDir sortie;
        const QString pdf = sortie.filePath(QStringLiteral("longue.pdf"));
        f->imprimante = [pdf](QWidget *) { return imprimante_pdf(pdf); };
        cliquer(f->Command3d5);
        QCOMPARE(sans_blancs(texte_pdf(pdf, false)), sans_blancs(texte));

        QVERIFY(QFile::remove(chemin(QStringLiteral("Long.bib"))));
        choix->montrer(choix_pour_lire);
        choisir(choix, QStringLiteral("Le chat"));
        f->page_suivante();
        QCOMPARE(f->Text1, QStringLiteral("le chat dort"));
    }

    void les_touches_vont_a_la_zone_d_ecriture()
    {
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f));
        f->Command3d9->setFocus();
        QTest::keyClick(f, Qt::Key_B);
        QTest::keyClick(f->ecrire, Qt::Key_A);
        QCOMPARE(f->ecrire->text(), QStringLiteral("ba"));
        QVERIFY(f->ecrire->hasFocus());
        f->ecrire->clear();
    }

    void les_outils_parlent_par_la_voix_de_gravon()
    {
        panneau_outils *outils = f->SSPanel1;
        cliquer(outils->findChild<QWidget *>(QStringLiteral("outils")));
        auto *intitules = outils->findChild<QListWidget *>(QStringLiteral("Liste_outils"));
        auto *mots = outils->findChild<QListWidget *>(QStringLiteral("List1"));
        QCOMPARE(intitules->count(), 1);
        auto cliquer_item = [](QListWidget *l, int rang) {
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, l->visualItemRect(l->item(rang)).center());
        };
        // The sounding click off: the heading is not said.
        const qsizetype avant = parole.textes().size();
        cliquer_item(intitules, 0);
        QCOMPARE(mots->count(), 1);
        QCOMPARE(parole.textes().size(), avant);
        // On: the heading, then the word with its spaces, which is carried to the pupil's text.
        etat().clic_sonore = true;
        cliquer_item(intitules, 0);
        QCOMPARE(parole.textes().mid(avant), QStringList{"verbes"});
        cliquer_item(mots, 0);
        etat().clic_sonore = false;
        QCOMPARE(parole.textes().mid(avant), (QStringList{"verbes", " courir"}));
        QVERIFY(f->porteur->porte());
        cliquer(f->Panel3D2);
        QVERIFY(!f->porteur->porte());
        QCOMPARE(f->texte_de_l_eleve->texte().legendes().last(), QStringLiteral(" courir "));
        cliquer(outils->findChild<QWidget *>(QStringLiteral("image11")));
    }

    void fichiers_de_depart_absents()
    {
        QTemporaryDir vide;
        repondeur r;
        const auto autre = demarrer_gravon(vide.path());
        QCOMPARE(r.messages.size(), 3);
        QVERIFY(r.messages[0].contains(QStringLiteral("nouveau.mdbase")));
        QVERIFY(r.messages[1].contains(QStringLiteral("DICO.MDB")));
        QVERIFY(r.messages[2].contains(QStringLiteral("THEME.MDB")));
        QCOMPARE(autre->etat.nb_pages, 0);
        QCOMPARE(autre->ecran->etiquette1->nombre(), 0);
        QCOMPARE(autre->ecran->Command3d9->text(), QStringLiteral("1/0"));
    }

    void quitter_non_ne_change_rien()
    {
        repondeur r;
        r.boutons.push_back(QMessageBox::No);
        cliquer(f->Command3d2);
        QCOMPARE(r.messages, QStringList{QStringLiteral("Voulez-vous vraiment quitter?")});
        QCOMPARE(r.icones_messages.first(), QMessageBox::Warning);
        QCOMPARE(r.titres_messages.first(), QString());
        QVERIFY(f->isVisible());
    }

    // A word dropped on the search picture hides the picture grid first.
    void un_mot_pose_sur_la_loupe_cache_la_grille_d_images()
    {
        QImage image(32, 32, QImage::Format_ARGB32);
        image.fill(Qt::blue);
        QByteArray png;
        QBuffer tampon(&png);
        QVERIFY(tampon.open(QIODevice::WriteOnly) && image.save(&tampon, "PNG"));
        JeuEnregistrements dico;
        QVERIFY(dico.ouvrir(chemin(QStringLiteral("DICO.MDB")), champs_dico::table));
        QVERIFY(dico.ajouter_lot({QVariantMap{{champs_dico::mot, QStringLiteral("chat")},
                                              {champs_dico::theme, QStringLiteral("/animaux/")},
                                              {champs_dico::icone_integree, png}}}));
        QVERIFY(f->Data2.rafraichir());  // the workshop's dictionary, read again
        f->SSPanel1->remplir_icones_theme(QStringLiteral("/animaux/"));
        auto *grille = f->SSPanel1->findChild<QTableWidget *>(QStringLiteral("fenetre_icones"));
        QVERIFY(grille && grille->isVisible());
        QModelIndex chat;
        for (int l = 0; l < grille->rowCount() && !chat.isValid(); ++l)
            for (int c = 0; c < grille->columnCount() && !chat.isValid(); ++c)
                if (grille->item(l, c) && !grille->item(l, c)->data(Qt::UserRole).toString().trimmed().isEmpty())
                    chat = grille->model()->index(l, c);
        QVERIFY(chat.isValid());
        QTest::mouseClick(grille->viewport(), Qt::LeftButton, {}, grille->visualRect(chat).center());
        QVERIFY(f->porteur->porte());
        QTest::mouseClick(f->Image5, Qt::LeftButton, {}, {6, 6});
        QVERIFY(!f->porteur->porte());
        QVERIFY(!grille->isVisible());
        QCOMPARE(etat().mot_cherche, QStringLiteral("CHAT"));
    }

    // The page print ends a line before a word whose caption, leading spaces
    // included, would pass the limit: a page so narrow that " arbre " passes
    // it after "l'" while "arbre " alone would not.
    void la_page_imprimee_mesure_le_mot_suivant_avec_ses_espaces()
    {
        f->ouvrir_livre(QStringLiteral("Le chat.bib"));
        const QStringList legendes = f->etiquette1->legendes();
        QCOMPARE(legendes.mid(0, 2), (QStringList{" l' ", " arbre "}));
        QTemporaryDir sortie;
        const QString pdf = sortie.filePath(QStringLiteral("page.pdf"));
        QFont police(QStringLiteral("DejaVu Sans"));
        police.setPointSizeF(14);
        auto imprimante = imprimante_pdf(pdf);
        const double par_twip = imprimante->resolution() / 1440.0;
        const QFontMetricsF m(police, imprimante.get());
        auto largeur = [&](const QString &t) { return m.horizontalAdvance(t) / par_twip; };
        const double x = 1 + largeur(QStringLiteral("l' "));
        const double limite = x + (largeur(QStringLiteral("arbre ")) + largeur(QStringLiteral(" arbre "))) / 2;
        imprimante->setPageMargins(QMarginsF(), QPageLayout::Point);
        QVERIFY(imprimante->setPageSize(QPageSize(QSizeF((limite + 4000) / 20, 500), QPageSize::Point, {},
                                                  QPageSize::ExactMatch)));
        const double limite_reelle = imprimante->pageRect(QPrinter::DevicePixel).width() / par_twip - 4000;
        QVERIFY(x + largeur(QStringLiteral("arbre ")) < limite_reelle);
        QVERIFY(x + largeur(QStringLiteral(" arbre ")) >= limite_reelle);
        f->choix_police = [police](QWidget *) { return std::optional<QFont>(police); };
        f->imprimante = [&imprimante](QWidget *) { return std::move(imprimante); };
        cliquer(f->Command3d5);
        const QStringList lignes = texte_pdf(pdf, false).split(u'\n');
        QCOMPARE(lignes.value(0).trimmed(), QStringLiteral("l'"));
        QVERIFY(lignes.value(1).startsWith(QStringLiteral("arbre")));
    }
};

QTEST_MAIN(TestEcranGravon)
#include "test_ecran_gravon.moc"
