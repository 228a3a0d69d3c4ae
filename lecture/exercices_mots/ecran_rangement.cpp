/*
 * Builds and drives the screen shared by the scrambled sentence and the syllables exercise. Labels
 * in etiquette1 are carried by porteur_ and dropped on slots in triee, and each drop goes to
 * PartieRangement, whose verdict decides what changes on screen. Positions come from the derived
 * screens' disposer_* and replacer_cases, fed with widths measured on two hidden model labels.
 * montrer_elements must run once a run has started and before any drop, since deposer relies on
 * the widgets it creates and on taille_cases_. Widgets are created once and reused: a shorter run
 * only hides the extra ones.
 */
#include "ecran_rangement.h"

#include "exercices/apparence_etiquette.h"
#include "noyau/etat_sorbel.h"
#include "parole/parole.h"
#include "ui/bouton_image.h"
#include "ui/dessins.h"
#include "ui/etiquettes_mots.h"
#include "ui/mesures.h"
#include "ui/pointeur.h"
#include "ui/polices.h"

#include <QCloseEvent>
#include <QLabel>

namespace {

// A hidden label with no margin or indent, used only to measure captions. The slot model always
// has a frame and the label model has one only when the style asks for it, so measured widths
// match the widgets that are shown.
QLabel *modele(QWidget *parent, bool bordure)
{
    Allure a;
    a.cadre = bordure;
    QLabel *l = nouvelle_etiquette(parent, QString(), QRect(), a);
    l->setTextFormat(Qt::PlainText);
    l->setMargin(0);
    l->setIndent(0);
    l->hide();
    return l;
}

// Sets the font and text, lets adjustSize fit the label, and converts its pixel width to twips;
// the model keeps the last font and text it was given.
int largeur_twips(QLabel *l, const QString &legende, double taille)
{
    l->setFont(police(police_comic, taille));
    l->setText(legende);
    l->adjustSize();
    return twips(l->width());
}

} // namespace

// The drop handler maps the two widgets back to indexes; a source that is not a label or a target
// that is not a slot gives -1 from indexOf, and that drop is ignored.
ecran_rangement::ecran_rangement(EtatSorbel &etat, SlotExercice num_exo, const regles_rangement &regles,
                                 const style_rangement &style, QWidget *parent)
    : cadre_exercice(etat, num_exo, QPixmap(), parent), style_(style), partie_(regles)
{
    Q_INIT_RESOURCE(dessins_mots);
    de->placer(8280, 3120, 480, 480);
    Image6->placer(8505, 5340, 480, 480);
    Allure score = allure_score();
    score.nom = "score_phmel";
    score_phmel = ::nouvelle_etiquette(fond(), QStringLiteral("0"), px_rect(9255, 315, 405, 420), score);
    main_ = dessin(QStringLiteral("exo_main"), QSize(32, 32));
    modele_etiquette_ = modele(fond(), style.bordure_etiquette);
    modele_case_ = modele(fond(), true);

    connect(&porteur_, &PorteurMot::depose, this, [this](QWidget *source, QWidget *cible) {
        const int e = int(etiquette1.indexOf(qobject_cast<etiquette_mot *>(source)));
        const int c = int(triee.indexOf(qobject_cast<etiquette_mot *>(cible)));
        if (e >= 0 && c >= 0)
            deposer(e, c);
    });
}

// The index captured is the list's current size, so the widget must be appended to its list right
// after creation, as montrer_elements does. Slots pass a press to appui_case and labels pass a
// release to clic_etiquette; with fond_appui set, a label shows that colour while pressed and its
// resting look again on release.
etiquette_mot *ecran_rangement::nouvelle_etiquette(bool est_case)
{
    auto *l = new etiquette_mot(fond());
    if (est_case) {
        l->setToolTip(style_.infobulle_case);
        const int i = int(triee.size());
        connect(l, &etiquette_mot::appuyee, this, [this, i] { appui_case(i); });
    } else {
        l->setToolTip(style_.infobulle_etiquette);
        const int i = int(etiquette1.size());
        const ApparenceEtiquette repos{style_.fond_etiquette, Qt::black, style_.bordure_etiquette};
        if (style_.fond_appui) {
            connect(l, &etiquette_mot::appuyee, this, [this, l] {
                appliquer_apparence(l, {style_.fond_appui, Qt::black, style_.bordure_etiquette});
            });
            connect(l, &etiquette_mot::relachee, this, [l, repos] { appliquer_apparence(l, repos); });
        }
        // Connected after the restoring slot, so Qt runs the look reset before clic_etiquette.
        connect(l, &etiquette_mot::relachee, this, [this, i] { clic_etiquette(i); });
        appliquer_apparence(l, repos);
    }
    return l;
}

mesure_rangement ecran_rangement::mesure_etiquette() const
{
    // The lambda keeps this, so the measure is only usable while the screen exists.
    return [this](const QString &legende, double taille) { return largeur_twips(modele_etiquette_, legende, taille); };
}

mesure_rangement ecran_rangement::mesure_case() const
{
    return [this](const QString &legende, double taille) { return largeur_twips(modele_case_, legende, taille); };
}

void ecran_rangement::placer(const QList<etiquette_mot *> &labels, const rangee &r, int nombre)
{
    // Only the first `nombre` widgets are placed; labels and r.positions must hold at least that
    // many.
    for (int i = 0; i < nombre; ++i) {
        etiquette_mot *l = labels.at(i);
        l->setFont(police(police_comic, r.taille));
        l->adjustSize();
        l->move(px(r.positions.at(i).x(), r.positions.at(i).y()));
    }
}

void ecran_rangement::montrer_case(int i)
{
    etiquette_mot *c = triee.at(i);
    c->setText(partie_.legendes_cases().at(i));
    // An empty slot gets the slot background and a border; any other shows its caption plainly,
    // with no background and no border.
    if (partie_.case_vide(i))
        appliquer_apparence(c, {style_.fond_case, Qt::black, true});
    else
        appliquer_apparence(c, {std::nullopt, Qt::black, false});
}

rangee ecran_rangement::montrer_elements()
{
    // Any carry in progress is dropped first, so nothing from the previous run lands on the new
    // slots.
    porteur_.annuler();
    const int n = partie_.nb_elements();
    while (etiquette1.size() < n) {
        etiquette1.append(nouvelle_etiquette(false));
        etiquette1.last()->setObjectName(QStringLiteral("etiquette1_%1").arg(etiquette1.size() - 1));
    }
    while (triee.size() < n) {
        triee.append(nouvelle_etiquette(true));
        triee.last()->setObjectName(QStringLiteral("triee_%1").arg(triee.size() - 1));
    }
    // Both lists are grown to the same n on every call, so they keep equal lengths and triee.at(i)
    // exists wherever etiquette1.at(i) does.
    for (int i = n; i < etiquette1.size(); ++i) {
        etiquette1.at(i)->hide();
        triee.at(i)->hide();
    }

    const QStringList &legendes = partie_.legendes_etiquettes();
    for (int i = 0; i < n; ++i)
        etiquette1.at(i)->setText(legendes.at(i));
    const rangee r = disposer_etiquettes(legendes);
    taille_etiquettes_ = r.taille;
    placer(etiquette1, r, n);
    for (int i = 0; i < n; ++i) {
        etiquette1.at(i)->setVisible(partie_.etiquette_visible(i));
        etiquette1.at(i)->raise();
    }

    // Every slot is measured and placed empty; the marks show in theirs after.
    const QString &vide = partie_.regles().case_vide;
    for (int i = 0; i < n; ++i) {
        triee.at(i)->setText(vide);
        appliquer_apparence(triee.at(i), {style_.fond_case, Qt::black, true});
    }
    // Measuring all slots with the empty caption gives one size for the run; taille_cases_ keeps
    // it so replacer_cases in deposer places the slots at that same size.
    const rangee cases = disposer_cases(QStringList(n, vide));
    taille_cases_ = cases.taille;
    placer(triee, cases, n);
    for (int i = 0; i < n; ++i) {
        montrer_case(i);
        // Refitted after montrer_case, since a slot now holding a mark can be narrower or wider
        // than the empty caption it was placed with.
        triee.at(i)->adjustSize();
        triee.at(i)->show();
        triee.at(i)->raise();
    }
    score_phmel->setText(QStringLiteral("0"));
    return cases;
}

void ecran_rangement::porter(int etiquette)
{
    porteur_.porter(etiquette1.at(etiquette), main_);
}

void ecran_rangement::deposer(int etiquette, int case_)
{
    // Juste fills the slot, hides the label and shows bonus figure d.figure - 1; Faux shows the
    // hourglass and speaks the correction; any other verdict changes only the score and the
    // layout.
    const PartieRangement::Depot d = partie_.deposer(etiquette, case_);
    if (d.genre == PartieRangement::Depot::Juste) {
        montrer_case(case_);
        etiquette1.at(etiquette)->hide();
        montrer_bonus(d.figure - 1);
    } else if (d.genre == PartieRangement::Depot::Faux) {
        montrer_sablier();
        dire_correction(d.correction);
        pointeur_normal();
    }
    score_phmel->setText(QString::number(partie_.score()));
    // Placed again after every drop: a mark never starts a line.
    const rangee r = replacer_cases(partie_.legendes_cases(), taille_cases_);
    for (int i = 0; i < partie_.nb_elements(); ++i) {
        etiquette_mot *c = triee.at(i);
        // Hidden while it is refitted and moved, then shown at its new place.
        c->hide();
        c->adjustSize();
        c->move(px(r.positions.at(i).x(), r.positions.at(i).y()));
        c->show();
    }
    // Reached only after the slots are placed again, so the end of the run sees the final layout.
    if (d.fin)
        fin_de_partie();
}

void ecran_rangement::closeEvent(QCloseEvent *e)
{
    // The carry is cancelled before the frame closes, so no drop reaches a closing screen.
    porteur_.annuler();
    cadre_exercice::closeEvent(e);
}
