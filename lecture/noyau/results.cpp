/*
 * Builds the results window in code at twip positions, one row of five labels per results slot,
 * reads the pupils table in the constructor and fills the rows with afficher. The print button
 * records the window as a QPicture and plays it on the default printer; the other button opens the
 * current pupil's known words. ouvrir_resultats builds the page, warns about a read failure, then
 * shows it modally.
 */
#include "results.h"

#include "ui/impression_texte.h"

#include "outils_classe.h"
#include "ui/modal.h"
#include "etat_sorbel.h"
#include "liste_mots_connus.h"
#include "base/eleves.h"
#include "ui/bouton_image.h"
#include "ui/controles_places.h"
#include "ui/mesures.h"
#include "ui/noms_controles.h"
#include "ui/messages.h"
#include "ui/polices.h"

#include <QLabel>
#include <QPainter>
#include <QPicture>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>

namespace {

// The background imprimer puts back after printing on white.
const QColor bleu_clair(231, 255, 255);

constexpr Qt::Alignment en_haut = Qt::AlignLeft | Qt::AlignTop;

void encadrer(QLabel *l)
{
    l->setFrameShape(QFrame::Box);
    l->setLineWidth(1);
}

} // namespace

results::results(EtatSorbel &etat, resultats_de qui, QWidget *parent)
    : fenetre_secondaire(parent), etat_(etat), qui_(qui)
{
    // Left empty here; afficher gives it the pupil's name.
    Label1 = nouvelle_etiquette(this, QString(), px_rect(90, 30, 3165, 375),
                                {.police = police(police_comic, 14.25), .couleur = QColor(0, 0, 255), .alignement = en_haut});
    nom_grp = nouvelle_etiquette(this, QString(), px_rect(90, 435, 2025, 375),
                                 {.police = police(police_comic, 14.25), .couleur = QColor(0, 192, 0), .alignement = en_haut});
    const QFont sans_serif = police_sans_serif(8.25);
    Label16 = nouvelle_etiquette(this, QStringLiteral("Résultats /10"), px_rect(6000, 135, 1300, 330),
                                 {.police = sans_serif, .alignement = en_haut});
    Label17 = nouvelle_etiquette(this, QStringLiteral("fréquence d'utilisation"), px_rect(7470, 90, 1185, 420),
                                 {.police = sans_serif, .alignement = en_haut, .retour_ligne = true});

    const QFont arial = police(police_arial, 9.75);
    const QFont gros = police_sans_serif(18, true);
    for (int r = 0; r < nb_lignes_resultats; ++r) {
        // Rows stand 540 twips apart from 540: row 0 at 540, row 6 at 3780, above the known-words
        // button at 4395.
        const int haut = 540 * (r + 1);
        // Slot r + 1's caption; empty when no exercise records into that slot.
        legendes[r] = nouvelle_etiquette(this, legende_du_slot(etat_.exercices, r + 1),
                                         px_rect(r == 1 ? 350 : 360, haut, 3705, 480),
                                         {.police = arial, .alignement = Qt::AlignRight | Qt::AlignTop});
        cadres[r] = nouvelle_etiquette(this, QString(), px_rect(4230, haut, 2145, 465), {.police = gros, .alignement = en_haut});
        encadrer(cadres[r]);
        // The bar starts at the frame's corner with zero width and hidden; afficher sizes and
        // shows it.
        barres[r] = nouvelle_etiquette(this, QString(), px_rect(4230, haut, 0, 465), {.police = gros, .alignement = en_haut});
        barres[r]->setAutoFillBackground(true);
        barres[r]->hide();
        notes[r] = nouvelle_etiquette(this, QStringLiteral("0"), px_rect(6660, haut, 600, 480),
                                      {.police = arial, .alignement = Qt::AlignHCenter | Qt::AlignTop});
        encadrer(notes[r]);
        frequences[r] = nouvelle_etiquette(this, QString(), px_rect(7560, haut, 600, 480),
                                           {.police = arial, .alignement = Qt::AlignHCenter | Qt::AlignTop});
        encadrer(frequences[r]);
        // Row r's labels are named from fixed bases: row 2 gives Label27, Label41, Label34,
        // Label20 and Label11.
        const auto nom = [r](QLabel *l, int premier) { l->setObjectName(QStringLiteral("Label%1").arg(premier + r)); };
        nom(legendes[r], 25);
        nom(cadres[r], 39);
        nom(barres[r], 32);
        nom(notes[r], 18);
        nom(frequences[r], 9);
    }

    const Allure allure_boutons{.police = police_sans_serif(8.25, true), .bouton_par_defaut = false};
    Command1 = nouveau_bouton(this, QStringLiteral("liste des mots que l'élève écrit sans erreur"),
                              px_rect(4230, 4395, 3930, 510), allure_boutons);
    Command2 = nouveau_bouton(this, QStringLiteral("Imprimer"), px_rect(270, 5760, 1275, 375), allure_boutons);
    nommer({{Label1, "Label1"}, {nom_grp, "nom_grp"}, {Label16, "Label16"}, {Label17, "Label17"},
            {Command1, "Command1"}, {Command2, "Command2"}});
    connect(Command1, &QPushButton::clicked, this, &results::mots_connus);
    connect(Command2, &QPushButton::clicked, this, &results::imprimer_sur_imprimante_par_defaut);
    fleche_fermer()->placer(7875, 5235, 480, 480);

    // Read afresh at every opening: what the table holds now.
    const bool groupe = qui_ == resultats_de::groupe;
    // When the base does not open, lus keeps its default page and only the error is set, so
    // afficher still runs on those defaults.
    BaseEleves base;
    resultats_lus lus;
    if (base.ouvrir(etat_.dossier_appli))
        lus = lire_resultats(base, groupe, etat_.groupe_courant, etat_.eleve_courant);
    else
        lus.erreur = base.erreur();
    erreur_ = lus.erreur;
    afficher(lus, groupe);
}

void results::afficher(const resultats_lus &lus, bool groupe)
{
    // The pupil's bars are green, the group's blue.
    const QColor couleur_barre = groupe ? QColor(0, 0, 255) : QColor(0, 255, 0);
    // One width serves every row, since all frames are made 2145 twips wide.
    const int largeur_cadre = cadres[0]->width();
    for (int r = 0; r < nb_lignes_resultats; ++r) {
        const ligne_resultat &l = lus.page.lignes[r];
        frequences[r]->setText(QString::number(lus.page.frequences[r]));
        // A row without a bar keeps its note "0" and its hidden bar; its run count is still shown.
        if (!l.barre)
            continue;
        notes[r]->setText(QString::number(l.moyenne));
        QPalette p = barres[r]->palette();
        p.setColor(QPalette::Window, couleur_barre);
        barres[r]->setPalette(p);
        barres[r]->setText(QString(l.blancs, QLatin1Char(' ')));
        // 20 blanks fill the frame: the bar's width follows its blanks.
        barres[r]->resize(largeur_cadre * l.blancs / blancs_cadre, cadres[r]->height());
        // No blanks: the bar stays hidden rather than showing as an empty label.
        barres[r]->setVisible(l.blancs > 0);
    }
    // Falls back to the state's pupil name when the table gives none.
    Label1->setText(lus.nom_eleve.isEmpty() ? etat_.eleve_courant : lus.nom_eleve);
    // A group page hides the run counts, their heading and the pupil's name.
    if (groupe) {
        for (QLabel *f : frequences)
            f->hide();
        Label17->hide();
        Label1->hide();
    }
    nom_grp->setText(etat_.groupe_courant);
}

void results::changer_fond(const QColor &couleur)
{
    QPalette p = palette();
    p.setColor(QPalette::Window, couleur);
    setPalette(p);
}

void results::imprimer(QPrinter &imprimante)
{
    // Hidden before rendering so they are not in the picture; shown again once printing ends.
    fleche_fermer()->hide();
    Command2->hide();
    changer_fond(Qt::white);

    // Recorded as drawing commands, not pixels: Qt would send a printer a bitmap,
    // blurred once scaled to the paper and without text.
    QPicture image;
    QPainter enregistreur(&image);
    // DrawWindowBackground records the white background along with the child labels.
    render(&enregistreur, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    enregistreur.end();

    // Played back at the resolution it was recorded at, else its fonts grow with the dots.
    imprimante.setResolution(image.logicalDpiY());
    QPainter peintre(&imprimante);
    // Maps the window's width onto the page's: a 600-pixel window on a 4800-dot viewport scales by
    // 8.
    const double echelle = double(peintre.viewport().width()) / width();
    peintre.scale(echelle, echelle);
    peintre.drawPicture(0, 0, image);
    peintre.end();

    fleche_fermer()->show();
    Command2->show();
    changer_fond(bleu_clair);
}

void results::imprimer_sur_imprimante_par_defaut()
{
    // Nothing is printed when imprimante_pour yields no printer.
    if (const std::unique_ptr<QPrinter> imprimante = imprimante_pour(this))
        imprimer(*imprimante);
}

void results::mots_connus()
{
    // The known-words list belongs to one pupil, so it needs one chosen.
    if (!etat_.eleve_choisi()) {
        message_ok(this, QStringLiteral("il faut sélectionner un élève!"));
        return;
    }
    ouvrir_liste_mots_connus(etat_, this);
}

void ouvrir_resultats(EtatSorbel &etat, resultats_de qui, QWidget *parent)
{
    // The page reads its data on construction, so the warning shows before the page does.
    results page(etat, qui, parent);
    if (!page.erreur_lecture().isEmpty())
        message_ok(parent, page.erreur_lecture(), icone_message::avertissement);
    montrer_modal(page);
}
