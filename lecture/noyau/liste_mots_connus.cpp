/*
 * Builds the known-words window for the pupil named in EtatSorbel: a title, the list filled from
 * the pupil's file through lire_mots_connus, a count, two radio buttons for the view and a print
 * button. The constructor places every widget in twips through px_rect, wires the buttons, then
 * reads the detailed view. Printing asks disposer_impression to lay the shown entries out in cells
 * and draws each entry at its cell on the page it names. ouvrir_liste_mots_connus shows the window
 * modally from the stack.
 */
#include "liste_mots_connus.h"

#include "etat_sorbel.h"
#include "mots_connus.h"
#include "vues_mots_connus.h"
#include "ui/impression_texte.h"
#include "ui/modal.h"
#include "ui/bouton_image.h"
#include "ui/controles_places.h"
#include "ui/mesures.h"
#include "ui/noms_controles.h"
#include "ui/messages.h"
#include "ui/pointeur.h"
#include "ui/polices.h"

#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>

namespace {

// Comic font at the given point size, top-left unless told otherwise.
Allure comic(double points, Qt::Alignment alignement = Qt::AlignLeft | Qt::AlignTop)
{
    return {.police = police(police_comic, points), .alignement = alignement};
}

} // namespace

liste_mots_connus::liste_mots_connus(const EtatSorbel &etat, QWidget *parent)
    : fenetre_secondaire(parent), etat_(etat)
{
    // Right-aligned so the name ends beside Label3: Label2 spans 390 to 3825 twips and Label3
    // starts at 3855.
    Label2 = nouvelle_etiquette(this, QString(), px_rect(390, 45, 3435, 465), comic(9.75, Qt::AlignRight | Qt::AlignTop));
    Label3 = nouvelle_etiquette(this, QStringLiteral(", a écrit les mots suivants sans erreur :"),
                                px_rect(3855, 45, 3915, 465), comic(9.75));
    mots_connus = new QListWidget(this);
    mots_connus->setGeometry(px_rect(405, 675, 3420, 4740));
    mots_connus->setFont(police(police_comic, 14.25));
    Label1 = nouvelle_etiquette(this, QStringLiteral("0"), px_rect(405, 5790, 3420, 450),
                                comic(12, Qt::AlignHCenter | Qt::AlignTop));

    Frame1 = new QFrame(this);
    Frame1->setGeometry(px_rect(5175, 615, 2310, 1425));
    Option1 = new QRadioButton(QStringLiteral("liste simplifiée"), Frame1);
    Option1->setGeometry(px_rect(240, 315, 1740, 285));
    Option2 = new QRadioButton(QStringLiteral("liste détaillée"), Frame1);
    Option2->setGeometry(px_rect(240, 810, 1500, 360));
    // Checked to match the detailed read done at the end of the constructor.
    Option2->setChecked(true);

    Shape7 = new cadre_rouge(this, 1065, 1140);
    picture4 = new bouton_image(this, QStringLiteral("imprimer"), QStringLiteral("imprimer les mots"), 0);
    picture4->placer(5595, 4920, 945, 1020);
    picture4->regler_cadre(Shape7);
    fleche_fermer()->placer(7890, 5235, 480, 480);

    nommer({{Label2, "Label2"}, {Label3, "Label3"}, {mots_connus, "mots_connus"}, {Label1, "Label1"},
            {Frame1, "Frame1"}, {Option1, "Option1"}, {Option2, "Option2"}, {Shape7, "Shape7"}, {picture4, "picture4"}});

    // The simplified view does not call compter, so Label1 keeps the count of the last detailed
    // read.
    connect(Option1, &QRadioButton::clicked, this, [this] { lire_mots(true); });
    connect(Option2, &QRadioButton::clicked, this, [this] {
        lire_mots(false);
        compter();
    });
    connect(picture4, &bouton_image::clique, this, &liste_mots_connus::imprimer_sur_imprimante_par_defaut);

    // Set once from the current pupil and group; later changes to the state are not shown.
    Label2->setText(titre_mots_connus(etat_.eleve_courant, etat_.groupe_courant));
    lire_mots(false);
    compter();
}

void liste_mots_connus::lire_mots(bool simplifiee)
{
    mots_connus->clear();
    const LectureMotsConnus lecture =
        ::lire_mots_connus(etat_.dossier_appli, etat_.groupe_courant, etat_.eleve_courant);
    // Entries are added even when the read failed; the message then follows.
    mots_connus->addItems(simplifiee ? vue_simplifiee(lecture.entrees) : vue_detaillee(lecture.entrees));
    if (!lecture.lue)
        message_ok(this, message_lecture_mots_connus(lecture.erreur, etat_.groupe_courant, etat_.eleve_courant));
}

void liste_mots_connus::compter()
{
    Label1->setText(texte_nombre_mots(mots_connus->count()));
    // Forces the new count to paint at once rather than on the next event-loop pass.
    Label1->repaint();
}

QStringList liste_mots_connus::entrees_affichees() const
{
    // The entries in displayed order, in whichever view is showing.
    QStringList entrees;
    for (int i = 0; i < mots_connus->count(); ++i)
        entrees.append(mots_connus->item(i)->text());
    return entrees;
}

bool liste_mots_connus::imprimer(QPrinter &imprimante)
{
    QPainter peintre;
    // A printer that cannot be painted on gives false before anything is drawn.
    if (!peintre.begin(&imprimante))
        return false;
    const QRectF page = imprimante.pageLayout().paintRectPixels(imprimante.resolution());
    // 1440 twips per inch: at 600 dpi a twip is 600/1440 ≈ 0.417 pixels, so a 1440-twip cell would
    // be 600 pixels.
    const double pixels_par_twip = imprimante.resolution() / 1440.0;
    const double largeur_cellule = largeur_cellule_twips * pixels_par_twip;
    const double hauteur_cellule = hauteur_cellule_twips * pixels_par_twip;
    QFont f(police_arial);
    f.setPointSizeF(12);
    peintre.setFont(f);
    // drawText places text by its baseline; adding the ascent keeps each line inside its cell
    // instead of above it.
    const double montee = peintre.fontMetrics().ascent();
    int page_courante = 0;
    // Columns and rows per page are passed as page size divided by cell size, possibly fractional.
    for (const TexteImprime &t : disposer_impression(etat_.eleve_courant, etat_.groupe_courant,
                                                     entrees_affichees(), page.width() / largeur_cellule,
                                                     page.height() / hauteur_cellule)) {
        // Pages are opened in turn until the entry's page is reached; an entry for an earlier page
        // would be drawn on the current one.
        for (; page_courante < t.page; ++page_courante)
            imprimante.newPage();
        peintre.drawText(QPointF(t.colonne * largeur_cellule, t.ligne * hauteur_cellule + montee), t.texte);
    }
    // The result of end counts too, so a job that cannot be finished is reported as not printed.
    return peintre.end();
}

void liste_mots_connus::imprimer_sur_imprimante_par_defaut()
{
    // Hourglass during printing, restored before any message so the dialog shows a normal pointer.
    montrer_sablier();
    bool imprime = false;
    if (imprimante_disponible()) {
        QPrinter imprimante(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
        imprime = imprimer(imprimante);
    }
    pointeur_normal();
    // No printer and a failed print give the same message.
    if (!imprime)
        message_ok(this, message_erreur_imprimante());
}

void ouvrir_liste_mots_connus(const EtatSorbel &etat, QWidget *parent)
{
    // Lives on the stack; montrer_modal returns once it closes, and the window is destroyed here.
    liste_mots_connus fenetre(etat, parent);
    montrer_modal(fenetre);
}
