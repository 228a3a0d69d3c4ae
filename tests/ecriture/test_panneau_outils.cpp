// The tools panel and the lists editor in a small host: a writing zone in a
// lower bar, a word carrier, a target standing for the pupil's text, and a
// voice that records what it is asked to say.

#include "application_essai.h"
#include "mot_de_passe_essai.h"
#include "controles_essai.h"
#include "fichier_essai.h"
#include "outils/edit_listes.h"
#include "outils/panneau_outils.h"

#include "appli_demo.h"
#include "dico_essai.h"
#include "dossier_protege.h"
#include "repondeur.h"

#include "appli/etat_appli.h"
#include "base/dico.h"
#include "base/image_enregistrement.h"
#include "base/themes.h"
#include "motdepasse/code_maitre.h"
#include "ui/mesures.h"
#include "ui/porteur_mot.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {

// Eight by eight pixels of one colour, encoded as PNG bytes; a word given these bytes has a
// picture that decodes, unlike the "abîmé" bytes in grille_d_images.
QByteArray png(QColor couleur = Qt::blue)
{
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(couleur);
    return octets_png(image);
}

// Creates the themes base, then opens it and adds one row per name, each with a green picture. It
// gives false as soon as a step fails, and the rows are only added once the base has opened.
bool creer_themes(const QString &dossier, const QStringList &themes)
{
    if (!creer_base(dossier + u'/' + nom_base_themes, SorteBase::themes))
        return false;
    QList<Theme> lignes;
    for (const QString &t : themes)
        lignes << Theme{t, png(Qt::green)};
    BaseThemes base;
    return base.ouvrir(dossier) && base.ajouter(lignes);
}

// The bytes go to the file as given, with no text-mode conversion, so the "\r\n" line ends and the
// single byte \xE9 in init reach the disk unchanged; WriteOnly empties any earlier content.
void ecrire_fichier(const QString &chemin, const QByteArray &octets)
{
    QFile f(chemin);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(octets);
}

// Voice double: `sonore` is what the panel reads as the sounding click, and each text the panel
// asks it to say is appended to `dits` in order, so a test compares exactly what was spoken.
struct parole_essai : parole_outils {
    bool sonore = false;
    QStringList dits;
    bool clic_sonore() const override { return sonore; }
    void dire(const QString &texte) override { dits << texte; }
};

// What a writing workshop gives the panel, and the routing of its drops.
class hote : public QWidget
{
public:
    // The order matters: the folder and password are set first, then the writing zone and drop
    // target exist, and the dictionary and themes base are opened, all before the panel is built
    // from them. Opening results are stored instead of checked, so sans_bases can build a host
    // with no bases at all.
    explicit hote(const QString &dossier)
    {
        // Kept with a trailing '/', the same form the editor tests pass to edit_listes.
        etat.dossier_appli = dossier + u'/';
        // "maitre" is the password editeur_derriere_le_mot_de_passe types to reach the lists
        // editor; "faux" is refused with "Incorrect!".
        poser_mot_de_passe(etat, QStringLiteral("maitre"));
        resize(1100, 700);
        barre = new QWidget(this);
        barre->setGeometry(0, 560, 460, 60);
        ecrire = new QLineEdit(barre);
        ecrire->setGeometry(5, 5, 170, 25);
        texte_eleve = new QLabel(QStringLiteral("texte de l'élève"), this);
        texte_eleve->setGeometry(0, 0, 440, 500);
        // Opened before the panel because the panel is given this dictionary.
        dico_ouvert = dico.ouvrir(etat.dossier_appli);
        BaseThemes themes;
        themes_ouverts = themes.ouvrir(etat.dossier_appli);
        // The panel gets the host's state, dictionary, writing zone, carrier and recording voice,
        // so tests can read each of them back from the host.
        panneau = new panneau_outils(etat, dico, *ecrire, porteur, parole, this);
        panneau->move(460, 0);
        // The themes base is a local of the constructor, used only to fill the panel's grids at
        // start.
        panneau->preparer_depart(themes);
        // Routes each drop: the carried text comes from its source, a drop on the themes grid goes
        // back to the panel, a drop on the pupil's label is stored in `recu`, and any other target
        // is ignored.
        QObject::connect(&porteur, &PorteurMot::depose, this, [this](QWidget *source, QWidget *cible) {
            const QString texte = mot_porte(source);
            if (panneau->est_grille_themes(cible))
                panneau->deposer_sur_themes(texte);
            else if (cible == texte_eleve)
                recu = texte;
        });
        // One entry a pick: true for a word taken from a list (clic_sur_un_mot_de_la_liste expects
        // {true}), false for a picture (prendre_une_image expects {false}).
        QObject::connect(panneau, &panneau_outils::mot_pris, this, [this](bool liste) { pris << liste; });
        // Shown and exposed before any test, so that visibility, geometry and click checks act on
        // a mapped window.
        show();
        (void)QTest::qWaitForWindowExposed(this);
    }

    // The panel's controls most tests read.
    QTableWidget *themes() const { return controle<QTableWidget>(panneau, "liste_theme"); }
    QTableWidget *images() const { return controle<QTableWidget>(panneau, "fenetre_icones"); }
    QListWidget *liste(const char *nom = "List1") const { return controle<QListWidget>(panneau, nom); }
    QString th() const { return controle<QLabel>(panneau, "th")->text(); }
    // true names the pictures option, false the words option.
    QRadioButton *option(bool images) const
    {
        return controle<QRadioButton>(panneau, images ? "Option3d1" : "Option3d2");
    }
    // The search buttons sit in the lower bar, not in the panel.
    QPushButton *bouton(const char *nom) const { return controle<QPushButton>(barre, nom); }

    QStringList items(const char *nom = "List1") const { return elements(liste(nom)); }
    // A missing item reads as an empty text, so nb_images and the dead-row checks can probe any
    // cell.
    QString texte_cellule(QTableWidget *g, int l, int c) const
    {
        return g->item(l, c) ? g->item(l, c)->data(Qt::UserRole).toString() : QString();
    }
    // Counts every cell of the picture grid that holds a text. For "animaux" it is 2: chat and
    // chaton have pictures, Lion has none.
    int nb_images() const
    {
        int n = 0;
        for (int l = 0; l < images()->rowCount(); ++l)
            for (int c = 0; c < images()->columnCount(); ++c)
                n += texte_cellule(images(), l, c).isEmpty() ? 0 : 1;
        return n;
    }
    // The binoculars must come first: the three search buttons stay hidden until they are pressed
    // (see demarrage and zone_vide_et_boutons_caches).
    void chercher(const QString &zone, const char *bouton_nom)
    {
        ecrire->setText(zone);
        cliquer_coin(this, "jumelle");
        cliquer_coin(barre, bouton_nom);
    }

    EtatAppli etat;
    Dictionnaire dico;
    // Results of opening the two bases, checked by sans_bases and donnees_de_demonstration.
    bool dico_ouvert = false, themes_ouverts = false;
    PorteurMot porteur;
    parole_essai parole;
    QWidget *barre;
    QLineEdit *ecrire;
    QLabel *texte_eleve;
    panneau_outils *panneau;
    // The text of the last drop on the pupil's label.
    QString recu;
    QList<bool> pris;
};

QStringList noms_themes(int n)
{
    // "/mer/" and "/merveilles/" share the letters "mer", which theme_avec_ou_sans_barres relies
    // on.
    QStringList t{QStringLiteral("/animaux/"), QStringLiteral("/mer/"), QStringLiteral("/merveilles/"),
                  QStringLiteral("/vide/"), QStringLiteral("/ferme/")};
    for (int i = int(t.size()); i < n; ++i)
        t << QStringLiteral("/theme%1/").arg(i);
    return t.mid(0, n);
}

// The second field is the article the writing zone receives when the word is taken. The third
// holds one or more slashed themes, and chat belongs to both /animaux/ and /ferme/. Only chat,
// chaton, oursin and requin carry a picture, so "animaux" shows two pictures and "/vide/" shows
// none. The words are chosen so that each letter search in recherches_par_lettres has a known
// result.
QList<MotDico> mots_essai()
{
    return {
        {"chat", "le", "/animaux//ferme/", {}, {}, png()},
        {"chaton", "le", "/animaux/", {}, {}, png()},
        {"Lion", "le", "/animaux/"},
        {"château", "le", "/maison/"},
        {"chut", "", "/bruits/"},
        {"aujourd'hui", "", "/temps/"},
        {"il l'a", "", ""},
        {"oursin", "l'", "/merveilles/", {}, {}, png()},
        {"requin", "le", "/mer/", {}, {}, png()},
        {"table", "la", "/vide/"},
    };
}

} // namespace

class TestPanneauOutils : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> temporaire;
    QString dossier() const { return temporaire->path(); }
    QString chemin(const QString &nom) const { return QDir(dossier()).filePath(nom); }
    std::unique_ptr<hote> ouvrir() { return std::make_unique<hote>(dossier()); }

private slots:
    // Runs before each test: a new temporary folder replaces the last one, so every test starts
    // from the same files. outils.txt has an empty line after "  verbes" and two closing empty
    // lines. liste2.txt mixes leading and trailing spaces, a comma and a Latin-1 é. liste3.txt is
    // empty, and liste4.txt, which the fourth heading would need, is never written.
    void init()
    {
        temporaire = std::make_unique<QTemporaryDir>();
        QVERIFY(creer_dico(dossier(), mots_essai()));
        QVERIFY(creer_themes(dossier(), noms_themes(45)));
        ecrire_fichier(chemin("outils.txt"), "  verbes\r\n\r\nnoms\r\nvides\r\nabsents\r\n\r\n\r\n");
        ecrire_fichier(chemin("liste1.txt"), "courir\r\n");
        ecrire_fichier(chemin("liste2.txt"), "  Chat\r\nchat, chien\r\nlicorne  \r\n\xE9l\xE9phant\r\n");
        ecrire_fichier(chemin("liste3.txt"), "");
    }

    // Both bases are removed before the host opens them. The heading "ch---" left by the search
    // stays through a click on the empty themes grid and a themes drop, since neither finds
    // anything.
    void sans_bases()
    {
        QFile::remove(chemin(nom_base_dico));
        QFile::remove(chemin(nom_base_themes));
        auto h = ouvrir();
        QVERIFY(!h->dico_ouvert && !h->themes_ouverts);
        QVERIFY(h->items().isEmpty());
        h->chercher(QStringLiteral("ch"), "commence_par");
        QVERIFY(h->items().isEmpty());
        cliquer_cellule(h->themes(), 1, 1);
        h->panneau->deposer_sur_themes(QStringLiteral("chat"));
        QCOMPARE(h->th(), QStringLiteral("ch---"));
    }

    // The themes grid keeps row 0 apart and puts one theme a row from row 1, each caption indented
    // by eight spaces, so the 42nd theme, /theme41/, sits on row 42 and the last three themes get
    // no row. The headings list drops the empty line of outils.txt and shows each heading behind
    // one space.
    void demarrage()
    {
        auto h = ouvrir();
        QCOMPARE(h->th(), QStringLiteral("animaux"));
        QCOMPARE(h->items(), (QStringList{" chat ", " chaton ", " Lion "}));
        QVERIFY(h->option(false)->isChecked());
        QVERIFY(!h->images()->isVisible());
        // 45 themes: the first 42, one a row.
        QCOMPARE(h->themes()->rowCount(), 43);
        QCOMPARE(h->texte_cellule(h->themes(), 1, 1), QStringLiteral("        /animaux/"));
        QCOMPARE(h->texte_cellule(h->themes(), 42, 1), QStringLiteral("        /theme41/"));
        QCOMPARE(h->liste("List2")->count(), 42);
        QCOMPARE(h->liste("List2")->item(1)->text(), QStringLiteral("  mer"));
        QCOMPARE(h->items("Liste_outils"), (QStringList{" verbes", " noms", " vides", " absents"}));
        for (const char *b : {"commence_par", "contient", "termine_par"})
            QVERIFY(!h->bouton(b)->isVisible());
    }

    // With 10 themes, rows past the tenth hold no item; clicks on such a row and on row 0 leave
    // the heading and the three "animaux" words unchanged.
    void peu_de_themes_laissent_des_lignes_mortes()
    {
        QFile::remove(chemin(nom_base_themes));
        QVERIFY(creer_themes(dossier(), noms_themes(10)));
        auto h = ouvrir();
        QVERIFY(h->texte_cellule(h->themes(), 11, 1).isEmpty());
        cliquer_cellule(h->themes(), 11, 1);
        cliquer_cellule(h->themes(), 0, 0);
        QCOMPARE(h->th(), QStringLiteral("animaux"));
        QCOMPARE(h->items().size(), 3);
    }

    // A grid cell selects one exact theme, so /mer/ gives only requin. Choosing the name "  mer"
    // from List2 then takes every theme whose name holds "mer", adding oursin from /merveilles/,
    // and the heading loses its two leading spaces.
    void theme_avec_ou_sans_barres()
    {
        auto h = ouvrir();
        cliquer_cellule(h->themes(), 2, 1);  // /mer/
        QCOMPARE(h->th(), QStringLiteral("  mer"));
        QCOMPARE(h->items(), (QStringList{" requin "}));
        QTest::mouseClick(controle<QLabel>(h->panneau, "th"), Qt::LeftButton);
        QVERIFY(h->liste("List2")->isVisible());
        // It stays over the panel whatever else is used, until a name is chosen.
        cliquer_coin(h.get(), "image11");
        cliquer_coin(h->panneau, "Option3d1");
        QVERIFY(h->liste("List2")->isVisible());
        cliquer_coin(h.get(), "outils");
        QVERIFY(h->liste("List2")->isVisible());
        cliquer_coin(h.get(), "image11");
        // Set directly, so that the name chosen next lists words and not pictures.
        h->option(false)->setChecked(true);
        cliquer_element(h->liste("List2"), 1);  // "  mer": every theme holding the name
        QVERIFY(!h->liste("List2")->isVisible());
        QCOMPARE(h->th(), QStringLiteral("mer"));
        QCOMPARE(h->items(), (QStringList{" oursin ", " requin "}));
    }

    // With the sounding click on, picking /vide/ while pictures show falls back to the words
    // option, since table has no picture, and speaks the heading "  vide".
    void images_et_mots_d_un_theme()
    {
        auto h = ouvrir();
        h->parole.sonore = true;
        cliquer_coin(h->panneau, "Option3d1");
        QVERIFY(h->images()->isVisible());  // "animaux" as pictures
        QCOMPARE(h->nb_images(), 2);
        cliquer_cellule(h->themes(), 4, 1);  // /vide/: no pictured word
        QVERIFY(h->option(false)->isChecked());
        QVERIFY(!h->images()->isVisible());
        QCOMPARE(h->items(), (QStringList{" table "}));
        QCOMPARE(h->parole.dits, (QStringList{"  vide"}));
        cliquer_cellule(h->themes(), 5, 1);  // /ferme/, as words now
        QCOMPARE(h->items(), (QStringList{" chat "}));
    }

    // The keyboard moves the current cell from /animaux/ to /mer/: the heading follows, but the
    // list keeps the three words of "animaux".
    void le_clavier_ne_change_que_th()
    {
        auto h = ouvrir();
        h->themes()->setFocus();
        h->themes()->setCurrentCell(1, 1);
        QTest::keyClick(h->themes(), Qt::Key_Down);
        QCOMPARE(h->th(), QStringLiteral("  mer"));
        QCOMPARE(h->items().size(), 3);
    }

    // Fixture: 151 pictured words in /grand/, 17 shared by /dixsept/ and /dixhuit/ plus one only
    // in /dixhuit/, and /trois/ with one word whose picture bytes do not decode.
    void grille_d_images()
    {
        QFile::remove(chemin(nom_base_dico));
        QList<MotDico> mots;
        for (int i = 0; i < 151; ++i)
            mots << MotDico{QStringLiteral("grand%1").arg(i), "le", "/grand/", {}, {}, png()};
        for (int i = 0; i < 18; ++i)
            mots << MotDico{QStringLiteral("dixsept%1").arg(i), "le", i < 17 ? "/dixsept//dixhuit/" : "/dixhuit/",
                             {}, {}, png()};
        mots << MotDico{"un", "", "/trois/", {}, {}, png()} << MotDico{"deux", "", "/trois/", {}, {}, "abîmé"}
             << MotDico{"trois", "", "/trois/", {}, {}, png()};
        QVERIFY(creer_dico(dossier(), mots));
        auto h = ouvrir();
        h->option(true)->setChecked(true);

        h->panneau->remplir_icones_theme(QStringLiteral("/trois/"));
        // Row 0 is kept apart as in the themes grid; the three words of /trois/ fill row 1 in
        // columns 1 to 3, and an empty row 2 follows.
        QCOMPARE(h->images()->rowCount(), 3);  // an empty row under the full one
        QCOMPARE(h->images()->rowHeight(2), px(555));
        QCOMPARE(h->images()->rowHeight(0), px(200));
        QCOMPARE(h->texte_cellule(h->images(), 1, 2), QString(16, u' ') + QStringLiteral("deux "));
        // A picture that does not decode leaves its cell without one.
        QVERIFY(h->images()->item(1, 2)->data(Qt::DecorationRole).isNull());
        QVERIFY(!h->images()->item(1, 1)->data(Qt::DecorationRole).isNull());

        h->panneau->remplir_icones_theme(QStringLiteral("/dixsept/"));
        QCOMPARE(h->nb_images(), 17);
        // The scroll bar shows at 18 pictures, and once on it stays on for a smaller theme.
        QCOMPARE(h->images()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        h->panneau->remplir_icones_theme(QStringLiteral("/dixhuit/"));
        QCOMPARE(h->images()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        h->panneau->remplir_icones_theme(QStringLiteral("/dixsept/"));
        QCOMPARE(h->images()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);  // kept

        // At most 150 pictures: 151 words give 50 full rows of three under row 0, the last cell
        // holding grand149.
        h->panneau->remplir_icones_theme(QStringLiteral("/grand/"));
        QCOMPARE(h->nb_images(), 150);
        QCOMPARE(h->images()->rowCount(), 51);
        QCOMPARE(h->texte_cellule(h->images(), 50, 3), QString(16, u' ') + QStringLiteral("grand149 "));
    }

    // Taking a picture puts the spaced word in the writing zone, carries it from the picture grid,
    // records a non-list pick, speaks the bare word, and turns the cursor into the cell's picture.
    void prendre_une_image()
    {
        auto h = ouvrir();
        h->parole.sonore = true;
        cliquer_coin(h->panneau, "Option3d1");
        cliquer_cellule(h->images(), 1, 1);
        QCOMPARE(h->ecrire->text(), QStringLiteral(" chat "));
        QVERIFY(h->porteur.porte());
        QCOMPARE(h->porteur.source(), h->images());
        QCOMPARE(h->pris, (QList<bool>{false}));
        QCOMPARE(h->parole.dits, (QStringList{"chat"}));
        QVERIFY(!QApplication::overrideCursor()->pixmap().isNull());  // the cell's picture
        QTest::mouseClick(h->texte_eleve, Qt::LeftButton, {}, {4, 4});
        // The drop carries the cell's own text, sixteen spaces then "chat ", not the zone's " chat
        // ".
        QCOMPARE(h->recu, QString(16, u' ') + QStringLiteral("chat "));
        // An empty cell takes nothing.
        cliquer_cellule(h->images(), 1, 3);
        QVERIFY(!h->porteur.porte());
    }

    // The writing zone follows the pupil's choice in the picture grid only:
    // the grid hidden while it holds the keyboard (by a drop on the page
    // search, "mots", a search or the lists) leaves the zone's word as it was.
    void cacher_la_grille_laisse_le_mot_de_la_zone()
    {
        // The window is made active so the grid can take the keyboard focus checked on each round.
        auto h = ouvrir();
        h->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(h.get()));
        const std::function<void(hote &)> cacher[] = {
            [](hote &h) { h.panneau->cacher_images(); },
            [](hote &h) { cliquer_coin(h.panneau, "Option3d2"); },
            [](hote &h) { cliquer_coin(h.barre, "jumelle"); cliquer_coin(h.barre, "termine_par"); },
            [](hote &h) { cliquer_coin(&h, "outils"); },
        };
        // Each round starts from the themes view with pictures shown and chat taken. The carrier
        // is cancelled before hiding, so the hiding click is not read as a drop, and the zone must
        // still read " chat ".
        for (const auto &c : cacher) {
            cliquer_coin(h.get(), "image11");
            cliquer_coin(h->panneau, "Option3d1");
            QVERIFY(h->images()->isVisible());
            cliquer_cellule(h->images(), 1, 1);  // chat, chaton at its right
            QVERIFY(h->images()->hasFocus());
            QCOMPARE(h->ecrire->text(), QStringLiteral(" chat "));
            h->porteur.annuler();
            c(*h);
            QVERIFY(!h->images()->isVisible());
            QCOMPARE(h->ecrire->text(), QStringLiteral(" chat "));
        }
    }

    // While a word is carried, a click on the themes grid is a drop: the heading shows chat's
    // first theme, not the /merveilles/ cell clicked, and the pictures option stays on.
    void deposer_sur_les_themes()
    {
        auto h = ouvrir();
        cliquer_coin(h->panneau, "Option3d1");  // the drop follows the option
        cliquer_cellule(h->images(), 1, 1);  // chat, of /animaux//ferme/
        cliquer_cellule(h->themes(), 3, 1);
        QCOMPARE(h->th(), QStringLiteral("  animaux"));
        QVERIFY(h->images()->isVisible());
        QCOMPARE(h->nb_images(), 2);

        repondeur r;
        // aujourd'hui has no picture, so its theme is shown as words.
        h->panneau->deposer_sur_themes(QStringLiteral(" aujourd'hui "));
        QCOMPARE(h->th(), QStringLiteral("  temps"));
        QCOMPARE(h->items(), (QStringList{" aujourd'hui "}));  // no picture: the words
        // "licorne" is missing from the dictionary, "[a" matches nothing, and "il l'a" has no
        // theme; none of them moves the heading.
        h->panneau->deposer_sur_themes(QStringLiteral("licorne"));
        h->panneau->deposer_sur_themes(QStringLiteral("[a"));
        h->panneau->deposer_sur_themes(QStringLiteral("il l'a"));  // no theme
        QCOMPARE(h->th(), QStringLiteral("  temps"));
        // Two apostrophes bring one "Mot incorrect!" message; the check after it makes sure no
        // second message came.
        h->panneau->deposer_sur_themes(QStringLiteral("l'a'b"));
        QTRY_COMPARE(r.messages, (QStringList{"Mot incorrect!"}));
        QVERIFY(r.messages.size() == 1);
    }

    // The button captions are built from the zone: for " chat " each shows " cha" with dashes
    // where other letters may stand, and that caption becomes the heading once its search runs.
    void recherches_par_lettres()
    {
        auto h = ouvrir();
        h->ecrire->setText(QStringLiteral(" chat "));
        cliquer_coin(h.get(), "jumelle");
        QVERIFY(h->bouton("commence_par")->isVisible());
        QCOMPARE(h->bouton("commence_par")->text(), QStringLiteral(" cha---"));
        QCOMPARE(h->bouton("contient")->text(), QStringLiteral("-- cha--"));
        QCOMPARE(h->bouton("termine_par")->text(), QStringLiteral("--- cha"));
        cliquer_coin(h->barre, "commence_par");
        QCOMPARE(h->items(), (QStringList{" chat ", " chaton "}));
        QCOMPARE(h->th(), QStringLiteral(" cha---"));
        QVERIFY(!h->bouton("commence_par")->isVisible());

        struct Cas {
            QString zone;
            const char *bouton;
            QStringList trouves;
        } cas[] = {
            {"ch", "commence_par", {" chat ", " chaton ", " château ", " chut "}},
            {"ou", "contient", {" aujourd'hui ", " oursin "}},
            {"l'a", "termine_par", {" il l'a "}},
            {"aujourd'", "commence_par", {" aujourd'hui "}},
            {"ch?t", "termine_par", {" chat ", " chut "}},
            {"[a", "contient", {}},
        };
        // "ch?t" ending a word finds chat and chut, so "?" stands for one letter; "[a" finds
        // nothing, and the apostrophes in "aujourd'" and "l'a" are searched as letters.
        for (const Cas &c : cas) {
            h->chercher(c.zone, c.bouton);
            QVERIFY2(h->items() == c.trouves, qPrintable(c.zone + u':' + h->items().join(u'|')));
            QCOMPARE(h->th(), h->bouton(c.bouton)->text());
        }
        // "images" after a search shows nothing.
        cliquer_coin(h->panneau, "Option3d1");
        QCOMPARE(h->nb_images(), 0);
        QVERIFY(h->items().isEmpty());
    }

    // An empty zone leaves the search buttons hidden.
    void zone_vide_et_boutons_caches()
    {
        auto h = ouvrir();
        h->ecrire->clear();
        cliquer_coin(h.get(), "jumelle");
        QVERIFY(!h->bouton("contient")->isVisible());
        h->ecrire->setText(QStringLiteral("ou"));
        cliquer_coin(h.get(), "jumelle");
        QVERIFY(h->bouton("contient")->isVisible());
        // A move over a control of the panel leaves them; over its own surface hides them.
        QTest::mouseMove(h->liste(), QPoint(10, 10));
        QVERIFY(h->bouton("contient")->isVisible());
        // Sent straight to the panel at a point of its own surface, where no child control would
        // take the move.
        QMouseEvent surface(QEvent::MouseMove, QPointF(px(3550), px(60)), h->panneau->mapToGlobal(QPointF(px(3550), px(60))),
                            Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(h->panneau, &surface);
        QVERIFY(!h->bouton("contient")->isVisible());
        // Cleared between the binoculars and the search: nothing happens.
        cliquer_coin(h.get(), "jumelle");
        const QStringList avant = h->items();
        h->ecrire->clear();
        cliquer_coin(h->barre, "contient");
        QCOMPARE(h->items(), avant);
    }

    // After the warning the search still runs, and the heading shows "l'a'" between the dashes of
    // "contient".
    void deux_apostrophes_previennent_puis_cherchent()
    {
        auto h = ouvrir();
        repondeur r;
        h->chercher(QStringLiteral("l'a'"), "contient");
        QTRY_COMPARE(r.messages, (QStringList{"Mot incorrect!"}));
        QCOMPARE(h->th(), QStringLiteral("---l'a'---"));
    }

    // A list word puts its article, "le", in the zone and carries the word as the list shows it.
    // With the sounding click off nothing is spoken.
    void clic_sur_un_mot_de_la_liste()
    {
        auto h = ouvrir();
        cliquer_element(h->liste("List1"), 2);  // " Lion "
        QVERIFY(h->porteur.porte());
        QCOMPARE(h->ecrire->text(), QStringLiteral("le"));
        QCOMPARE(h->pris, (QList<bool>{true}));
        QVERIFY(h->parole.dits.isEmpty());
        QTest::mouseClick(h->texte_eleve, Qt::LeftButton, {}, {4, 4});
        QCOMPARE(h->recu, QStringLiteral(" Lion "));
        QCOMPARE(h->ecrire->text(), QStringLiteral("le"));  // left by the drop

        // A personal list's word missing from the dictionary: carried, zone empty.
        h->parole.sonore = true;
        // Heading 1 opens liste2.txt; its words are carried as their lines stand, spaces included.
        cliquer_coin(h.get(), "outils");
        cliquer_element(h->liste("Liste_outils"), 1);
        cliquer_element(h->liste("List1"), 2);  // " licorne  "
        QVERIFY(h->porteur.porte());
        QVERIFY(h->ecrire->text().isEmpty());
        QCOMPARE(h->parole.dits.last(), QStringLiteral(" licorne  "));
        // The first click drops the carried " licorne  " on the list, which does nothing; the
        // second takes " Chat", which finds "chat" in the dictionary and brings its article.
        cliquer_element(h->liste("List1"), 0);  // the dropping click lands on the list: nothing
        cliquer_element(h->liste("List1"), 0);  // " Chat": "chat" in the dictionary
        QCOMPARE(h->ecrire->text(), QStringLiteral("le"));
        QCOMPARE(h->parole.dits.last(), QStringLiteral(" Chat"));
    }

    // The lists view hides the themes grid and the pictures option, widens the word list leftward
    // and clears the heading.
    void listes_personnelles()
    {
        auto h = ouvrir();
        cliquer_coin(h.get(), "outils");
        QVERIFY(h->liste("Liste_outils")->isVisible());
        QVERIFY(!h->themes()->isVisible());
        QVERIFY(!h->option(true)->isVisible());
        QCOMPARE(h->liste()->geometry(), px_rect(1820, 108, 1672, 3850));
        QVERIFY(h->th().isEmpty());

        // Headings map to liste1, liste2… in the order of the non-empty lines, so " noms" opens
        // liste2.txt, and the heading reads "->" then the heading with its space.
        cliquer_element(h->liste("Liste_outils"), 1);  // " noms": heading 2 despite the empty line
        QCOMPARE(h->items(), (QStringList{" Chat", " chat, chien", " licorne  ", " éléphant"}));
        QCOMPARE(h->th(), QStringLiteral("->  noms"));

        repondeur r;
        // An empty file empties the list with no message; a missing file warns with its name under
        // the title "!".
        cliquer_element(h->liste("Liste_outils"), 2);  // empty file: no message
        QVERIFY(h->items().isEmpty());
        cliquer_element(h->liste("Liste_outils"), 3);  // "liste4.txt" missing
        QTRY_COMPARE(r.messages, (QStringList{"Le fichier <liste4.txt> n'est pas disponible, ou est vide!"}));
        QCOMPARE(r.titres_messages, (QStringList{"!"}));
        QVERIFY(h->items().isEmpty());

        // Back on the themes, the list returns to its narrower place and the heading to the
        // current theme.
        cliquer_coin(h.get(), "image11");
        QVERIFY(!h->liste("Liste_outils")->isVisible());
        QVERIFY(h->themes()->isVisible());
        QCOMPARE(h->liste()->geometry(), px_rect(1275, 108, 2200, 3850));
        QCOMPARE(h->th(), QStringLiteral("animaux"));
    }

    // A wrong password only brings "Incorrect!"; the editor never opens, so the single queued
    // action is the password.
    void editeur_derriere_le_mot_de_passe()
    {
        auto h = ouvrir();
        {
            repondeur r;
            r.actions.push_back(repondeur::mot_de_passe(QStringLiteral("faux")));
            QTest::mouseClick(controle(h.get(), "outils"), Qt::RightButton, {}, {4, 4});
            QCOMPARE(r.messages, (QStringList{"Incorrect!"}));
        }
        repondeur r;
        r.actions.push_back(repondeur::mot_de_passe(QStringLiteral("maitre")));
        r.actions.push_back([](QWidget *w) {
            auto *e = qobject_cast<edit_listes *>(w);
            QVERIFY(e);
            auto *nom_outil = controle<QLineEdit>(e, "nom_outil");
            QTest::mouseClick(nom_outil, Qt::LeftButton);
            QTest::keyClicks(nom_outil, QStringLiteral("fleurs"));
            QTest::mouseClick(controle<QPushButton>(e, "ajout_outils"), Qt::LeftButton);
            auto *intitules = controle<QListWidget>(e, "Liste_outils");
            // Item 4 is the new heading "fleurs", after the four of outils.txt, and its word file
            // is liste5.txt.
            QTest::mouseClick(intitules->viewport(), Qt::LeftButton, {},
                              intitules->visualItemRect(intitules->item(4)).center());
            auto *mot = controle<QLineEdit>(e, "mot");
            for (const QString &m : {QStringLiteral("rose"), QStringLiteral("tulipe")}) {
                QTest::keyClicks(mot, m);
                QTest::keyClick(mot, Qt::Key_Return);
            }
            QTest::mouseClick(controle<QPushButton>(e, "Command1"), Qt::LeftButton);
        });
        QTest::mouseClick(controle(h.get(), "outils"), Qt::RightButton, {}, {4, 4});
        QCOMPARE(r.titres_fenetres, (QStringList{"motpasse", "edit_listes"}));
        QVERIFY(r.messages.isEmpty());
        // Saving drops the empty line after "  verbes", keeps its leading spaces, and appends the
        // new heading before the two closing empty lines.
        QCOMPARE(h->items("Liste_outils").last(), QStringLiteral(" fleurs"));
        QCOMPARE(contenu_fichier(chemin("liste5.txt")), QByteArray("rose\r\ntulipe\r\n\r\n"));
        QCOMPARE(contenu_fichier(chemin("outils.txt")),
                 QByteArray("  verbes\r\nnoms\r\nvides\r\nabsents\r\nfleurs\r\n\r\n\r\n"));
    }

    // Until a heading is chosen, the word field and every button checked here are disabled.
    void editeur_mots_inactifs_avant_un_intitule()
    {
        edit_listes e(dossier() + u'/');
        e.show();
        auto *mot = controle<QLineEdit>(&e, "mot");
        QVERIFY(!mot->isEnabled());
        for (const char *b : {"modifier", "supprimer", "ajouter", "Command2", "mod_outils", "sup_outils", "ajout_outils"})
            QVERIFY2(!controle<QPushButton>(&e, b)->isEnabled(), b);
        auto *intitules = controle<QListWidget>(&e, "Liste_outils");
        QCOMPARE(intitules->item(0)->text(), QStringLiteral("  verbes"));  // as its line stands
        QTest::mouseClick(intitules->viewport(), Qt::LeftButton, {}, intitules->visualItemRect(intitules->item(1)).center());
        QVERIFY(mot->isEnabled());
        QVERIFY(controle<QPushButton>(&e, "Command2")->isEnabled());
        QVERIFY(controle<QPushButton>(&e, "mod_outils")->isEnabled());
        // Deleting a heading is only offered for the last one.
        QVERIFY(!controle<QPushButton>(&e, "sup_outils")->isEnabled());  // not the last
        QCOMPARE(controle<QLabel>(&e, "nom_liste")->text(), QStringLiteral("liste2.txt"));
        QCOMPARE(controle<QLineEdit>(&e, "nom_outil")->text(), QStringLiteral("noms"));
        auto *mots = controle<QListWidget>(&e, "liste_mots");
        // The editor shows the line "  Chat" with one more space before and one after.
        QCOMPARE(mots->item(0)->text(), QStringLiteral("   Chat "));
        // "vider liste", then "modifier" with no word selected does nothing.
        repondeur r;
        QTest::mouseClick(controle<QPushButton>(&e, "Command2"), Qt::LeftButton);
        QCOMPARE(r.messages, (QStringList{"Êtes-vous sûr? "}));
        QCOMPARE(mots->count(), 0);
        mot->setText(QStringLiteral("rien"));
        QTest::mouseClick(controle<QPushButton>(&e, "modifier"), Qt::LeftButton);
        QCOMPARE(mots->count(), 0);
        mot->clear();
        // Accepting writes the emptied list as a single empty line.
        e.done(QDialog::Accepted);
        QCOMPARE(contenu_fichier(chemin("liste2.txt")), QByteArray("\r\n"));
    }

    void donnees_de_demonstration()
    {
        // A new folder replaces the one init filled, so only the demo copy is present.
        temporaire = std::make_unique<QTemporaryDir>();  // without the small fixture
        copier_dossier(QStringLiteral(DOSSIER_APPLI_DEMO), dossier());
        auto h = ouvrir();
        QVERIFY(h->dico_ouvert && h->themes_ouverts);
        QCOMPARE(h->th(), QStringLiteral("animaux"));
        QVERIFY(h->items().contains(QStringLiteral(" chat ")));
        cliquer_coin(h->panneau, "Option3d1");
        QVERIFY(h->nb_images() >= 10);
        QVERIFY(!h->images()->item(1, 1)->data(Qt::DecorationRole).isNull());
        // Dropping "presqu'île" on the themes grid goes to its theme, and the apostrophe and
        // accent are accepted.
        h->panneau->deposer_sur_themes(QStringLiteral("presqu'île"));
        QCOMPARE(h->th(), QStringLiteral("  mer"));
        cliquer_coin(h->panneau, "Option3d2");
        QVERIFY(h->items().contains(QStringLiteral(" presqu'île ")));
        cliquer_coin(h.get(), "outils");
        QVERIFY(h->liste("Liste_outils")->count() >= 3);
        cliquer_element(h->liste("Liste_outils"), 0);
        QVERIFY(h->items().contains(QStringLiteral(" aujourd'hui")));
    }

    // A word is selected before the folder is made read-only. When the platform cannot do that
    // here, the test is skipped.
    void editeur_dossier_protege()
    {
        const QByteArray avant = contenu_fichier(chemin("liste2.txt"));
        edit_listes e(dossier() + u'/');
        e.show();
        auto *intitules = controle<QListWidget>(&e, "Liste_outils");
        QTest::mouseClick(intitules->viewport(), Qt::LeftButton, {}, intitules->visualItemRect(intitules->item(1)).center());
        auto *mots = controle<QListWidget>(&e, "liste_mots");
        QTest::mouseClick(mots->viewport(), Qt::LeftButton, {}, mots->visualItemRect(mots->item(0)).center());
        dossier_protege protege(dossier());
        if (!protege.actif())
            QSKIP("the folder cannot be made read-only here");
        repondeur r;
        // Accepting saves liste2.txt. The write is refused with the system's reason, and the old
        // content stays.
        e.done(QDialog::Accepted);
        QCOMPARE(r.messages, (QStringList{"erreur à l'enregistrement\nLe fichier « liste2.txt » n'a pas pu être "
                                          "enregistré (l'accès est refusé) : l'ancien est resté tel quel."}));
        QCOMPARE(contenu_fichier(chemin("liste2.txt")), avant);
    }

    // A heading and a word that a list file cannot hold: each write is refused
    // with its message and its file kept as it was, never a "?" in their place.
    void editeur_refuse_un_caractere_que_le_fichier_ne_garde_pas()
    {
        const QByteArray intitules = contenu_fichier(chemin("outils.txt"));
        const QByteArray mots = contenu_fichier(chemin("liste2.txt"));
        edit_listes e(dossier() + u'/');
        e.show();
        auto *nom_outil = controle<QLineEdit>(&e, "nom_outil");
        QTest::mouseClick(nom_outil, Qt::LeftButton);
        nom_outil->setText(QStringLiteral("ŝipoj"));
        QTest::mouseClick(controle<QPushButton>(&e, "ajout_outils"), Qt::LeftButton);
        auto *liste_intitules = controle<QListWidget>(&e, "Liste_outils");
        QTest::mouseClick(liste_intitules->viewport(), Qt::LeftButton, {},
                          liste_intitules->visualItemRect(liste_intitules->item(1)).center());
        auto *mot = controle<QLineEdit>(&e, "mot");
        mot->setText(QStringLiteral("ĉapeau"));
        QTest::keyClick(mot, Qt::Key_Return);
        // The four lines of liste2.txt plus "ĉapeau".
        QCOMPARE(controle<QListWidget>(&e, "liste_mots")->count(), 5);
        repondeur r;
        // Both files fail in one save, each with its own message naming the character, and each
        // keeps its bytes.
        QTest::mouseClick(controle<QPushButton>(&e, "Command1"), Qt::LeftButton);
        QCOMPARE(r.messages,
                 (QStringList{"erreur à l'enregistrement\nLe fichier « outils.txt » n'a pas pu être enregistré "
                              "(le caractère « ŝ » ne peut pas s'y écrire) : l'ancien est resté tel quel.",
                              "erreur à l'enregistrement\nLe fichier « liste2.txt » n'a pas pu être enregistré "
                              "(le caractère « ĉ » ne peut pas s'y écrire) : l'ancien est resté tel quel."}));
        QCOMPARE(contenu_fichier(chemin("outils.txt")), intitules);
        QCOMPARE(contenu_fichier(chemin("liste2.txt")), mots);
    }
};

QUOBREL_TEST_ECRAN(TestPanneauOutils)
#include "test_panneau_outils.moc"
