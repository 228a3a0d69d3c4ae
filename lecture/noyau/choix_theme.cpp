/*
 * A modal theme picker shown over the reading page. Its grid's row 0 is the marked-words entry and
 * the next rows are themes read from the themes table, each a picture beside a name. A click, or
 * Enter, on a row asks the shared dictionary for that theme's word count and turns it into a
 * ChoixTheme, which the labels show. The arrow, Enter's validation and every other way out go
 * through fermer, which accepts the dialog. ouvrir_choix_theme shows the dialog, reports load
 * errors over it, runs it and returns the last pick.
 */
#include "choix_theme.h"

#include "base/dico.h"
#include "base/themes.h"
#include "noyau/compte_theme.h"
#include "noyau/etat_sorbel.h"
#include "texte/fichier_indisponible.h"
#include "ui/sortie.h"
#include "ui/liste_sans_choix.h"
#include "ui/bouton_image.h"
#include "ui/controles_places.h"
#include "ui/dessins.h"
#include "ui/mesures.h"
#include "ui/messages.h"
#include "ui/modal.h"
#include "ui/noms_controles.h"
#include "ui/pointeur.h"
#include "ui/polices.h"
#include "ui/ordre_tabulation.h"

#include <QFrame>
#include <QHeaderView>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace {

const QColor vert_clair(128, 255, 128);
const QColor bleu(0, 0, 255);
const int largeur_noms = 1500;   // twips added to the grid for the themes' names

// An invalid fond leaves the panel unfilled, so the dialog's own ground shows through, as around
// the grid.
QFrame *panneau(QWidget *parent, int gauche, int haut, int largeur, int hauteur, const QColor &fond)
{
    auto *p = new QFrame(parent);
    p->setGeometry(px_rect(gauche, haut, largeur, hauteur));
    p->setFrameStyle(QFrame::Panel | QFrame::Raised);
    if (fond.isValid()) {
        p->setAutoFillBackground(true);
        QPalette pal = p->palette();
        pal.setColor(QPalette::Window, fond);
        p->setPalette(pal);
    }
    return p;
}

// Empty or undecodable bytes give a null icon, so that row shows its name without a picture.
QIcon icone_depuis(const QByteArray &octets)
{
    QPixmap image;
    if (octets.isEmpty() || !image.loadFromData(octets))
        return {};
    return QIcon(image);
}

// A cell of the grid shows the theme's name beside its picture, without the
// slashes it is stored with; the cell's text stays the stored theme.
class cellule_theme : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Only a name both starting and ending with a slash loses them: "/a/" shows "a", while "/"
    // stays as it is.
    QString displayText(const QVariant &valeur, const QLocale &) const override
    {
        QString nom = valeur.toString();
        if (nom.size() > 1 && nom.startsWith(QLatin1Char('/')) && nom.endsWith(QLatin1Char('/')))
            nom = nom.mid(1, nom.size() - 2);
        return nom;
    }
};

} // namespace

choix_theme::choix_theme(EtatSorbel &etat, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint),
      etat_(etat)
{
    tabulation_en_lecture(*this);
    // Wider than the pictures alone, so that every name reads beside its picture.
    setFixedSize(px_taille(4335 + largeur_noms, 4620));
    setAutoFillBackground(true);
    QPalette fond = palette();
    fond.setColor(QPalette::Window, QColor(255, 255, 128));
    setPalette(fond);

    Panel3D3 = panneau(this, 270, 270, 2715, 615, vert_clair);
    Allure texte_bleu;
    texte_bleu.police = police(police_comic, 13.5);
    texte_bleu.couleur = bleu;
    texte_bleu.alignement = Qt::AlignCenter;
    nom_theme = nouvelle_etiquette(Panel3D3, QStringLiteral("?"), px_rect(75, 75, 2535, 465), texte_bleu);
    Panel3D4 = panneau(this, 270, 1080, 570, 570, vert_clair);
    texte_bleu.police = police(police_comic, 12);
    nic_tr = nouvelle_etiquette(Panel3D4, QStringLiteral("0"), px_rect(45, 75, 465, 420), texte_bleu);
    texte_bleu.alignement.reset();
    Label2 = nouvelle_etiquette(this, QString(), px_rect(1020, 1140, 1830, 465), texte_bleu);
    Allure consigne;
    consigne.police = police(police_comic, 12);
    consigne.alignement = Qt::AlignLeft | Qt::AlignTop;
    consigne.retour_ligne = true;
    Label1 = nouvelle_etiquette(this, QStringLiteral("Choisis un thème puis clique sur la flêche !"),
                                px_rect(270, 3240, 2535, 1275), consigne);

    panel3d1 = panneau(this, 3000, 180, 1155 + largeur_noms, 2985, QColor());
    // One row more than nb_themes_montres: 42 rows, the marked words first, then at most 41
    // themes. Rows left without a theme hold no item.
    liste_theme = new QTableWidget(nb_themes_montres + 1, 1, panel3d1);
    liste_theme->setGeometry(px_rect(60, 60, 1005 + largeur_noms, 2865));
    liste_theme->horizontalHeader()->hide();
    liste_theme->verticalHeader()->hide();
    liste_theme->setEditTriggers(QAbstractItemView::NoEditTriggers);
    liste_theme->setSelectionMode(QAbstractItemView::SingleSelection);
    liste_theme->setIconSize(px_taille(480, 480));
    liste_theme->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    liste_theme->horizontalHeader()->setStretchLastSection(true);
    liste_theme->setItemDelegate(new cellule_theme(liste_theme));
    liste_theme->setFont(police(police_comic, 9));
    liste_theme->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // A fixed row height, slightly taller than the 480-twip pictures, keeps every row the same
    // size.
    liste_theme->verticalHeader()->setDefaultSectionSize(px(555));
    // White names need a dark ground.
    QPalette grille = liste_theme->palette();
    grille.setColor(QPalette::Base, QColor(0, 0, 128));
    grille.setColor(QPalette::Text, Qt::white);
    liste_theme->setPalette(grille);

    Image2 = new bouton_image(this, QStringLiteral("fleche_retour"), QString(), 50);
    Image2->placer(3405, 3870, 480, 480);

    nommer({{Panel3D3, "Panel3D3"}, {nom_theme, "nom_theme"}, {Panel3D4, "Panel3D4"}, {nic_tr, "nic_tr"},
            {Label2, "Label2"}, {Label1, "Label1"}, {panel3d1, "panel3d1"}, {liste_theme, "liste_theme"},
            {Image2, "Image2"}});
    // A click chooses a theme; Enter chooses the highlighted one and goes back as the arrow does.
    choisir_au_clic_ou_entree(liste_theme, [this](int ligne) { choisir(ligne); });
    // Enter both picks the row and leaves, so the pick is made before fermer runs.
    valider_par_entree(liste_theme, [this](int ligne) {
        choisir(ligne);
        sortir(*this);
    });
    connect(Image2, &bouton_image::clique, this, [this] { sortir(*this); });
    // Every way out, the arrow and Enter included, runs fermer.
    donner_sortie(*this, [this] { fermer(); });

    themes_.ouvrir(etat_.dossier_appli);
    // The dictionary comes from the workshop's shared state and is set before any row can be
    // clicked, since choisir reads it.
    dico_ = &etat_.dico->ouvrir(etat_.dossier_appli);
    centrer_sur_ecran(*this);
    remplir();
}

// Row 0 is filled even when the themes table cannot be read. The failure is only recorded here and
// reported later by signaler_erreurs, once the dialog is visible.
void choix_theme::remplir()
{
    auto cellule = [this](int ligne, const QIcon &icone, const QString &texte) {
        auto *item = new QTableWidgetItem(icone, texte);
        item->setForeground(Qt::white);
        liste_theme->setItem(ligne, 0, item);
    };
    // The row's text is theme_mots_marques itself, so choisir passes it to the dictionary like any
    // other theme.
    cellule(0, QIcon(dessin(QStringLiteral("classe/mots_marques"), px_taille(480, 480))), theme_mots_marques);
    const std::optional<QList<Theme>> themes = themes_.lire(nb_themes_montres);
    themes_lus_ = themes.has_value();
    if (!themes)
        return;
    for (int i = 0; i < themes->size(); ++i)
        cellule(i + 1, icone_depuis(themes->at(i).icone), themes->at(i).theme);
}

// The two checks are independent: a run can show both messages, one after the other.
void choix_theme::signaler_erreurs()
{
    if (!themes_lus_)
        message_ok(this, message_erreur_themes);
    if (!dico_->ouvert())
        message_ok(this, message_fichier_indisponible(nom_base_dico),
                   icone_message::avertissement);
}

// A row with no item or an empty text leaves the previous pick and labels untouched.
void choix_theme::choisir(int ligne)
{
    const QTableWidgetItem *item = liste_theme->item(ligne, 0);
    if (!item || item->text().isEmpty())
        return;   // a row without a theme is no choice
    montrer_sablier();
    const QString theme = item->text();
    // A theme the dictionary gives no count for is taken as 0 words, which makes the pick no
    // choice.
    choix_ = choisir_theme(theme, dico_->nb_mots_theme(theme).value_or(0));
    nom_theme->setText(choix_.nom_theme);
    nic_tr->setText(choix_.nic_tr);
    // The count is painted at once rather than at the next event-loop pass, while the hourglass is
    // still up.
    nic_tr->repaint();
    Label2->setText(choix_.mot_ou_mots);
    pointeur_normal();
}

void choix_theme::fermer()
{
    montrer_sablier();
    // accept() ends the exec() that ouvrir_choix_theme is waiting on.
    accept();
    // The page under the dialog is repainted where the dialog stood.
    if (parentWidget())
        parentWidget()->update();
    pointeur_normal();
}

// The order matters: show first, so that the error messages stand over a visible dialog, then
// exec. The pick is copied out before the stack dialog is destroyed.
ChoixTheme ouvrir_choix_theme(EtatSorbel &etat, QWidget *page)
{
    choix_theme dialogue(etat, page);
    dialogue.show();
    dialogue.signaler_erreurs();
    dialogue.exec();
    return dialogue.choix();
}
