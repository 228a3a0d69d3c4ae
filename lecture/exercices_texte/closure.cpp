/*
 * Runs the cloze screen where answers are dragged. The constructor builds the text's word labels
 * and one answer label for each possible blank. A click on an answer starts a drag with porteur_,
 * and a drop on a word label calls deposer. preparer_partie lays out the text, has partie_ pick
 * the blanks and fills answer k with partie_'s answer k. partie_ holds each label's state and
 * judges drops; this class repaints, speaks, flags the end and reports a mark only once partie_ is
 * complete.
 */
#include "closure.h"

#include "exercices/apparence_etiquette.h"
#include "noyau/etat_sorbel.h"
#include "parole/parole.h"
#include "ui/noms_controles.h"
#include "ui/bouton_image.h"
#include "ui/dessins.h"
#include "ui/etiquettes_mots.h"
#include "ui/mesures.h"
#include "ui/messages.h"
#include "appli/attente.h"
#include "ui/pointeur.h"
#include "ui/polices.h"

#include <QCloseEvent>
#include <QLabel>

namespace {

// One top edge in twips for each answer label stacked at x 7000; the constructor reads it for k
// from 0 to nb_trous_max.
constexpr int hauts_reponses[] = {870, 1560, 2265, 2970, 3660, 4350, 5040};
// An answer wider than 2520 twips drops to size 13, but only when the text's own size is larger
// than 13.
constexpr int largeur_reponse_max = 2520;
constexpr int taille_reponse_longue = 13;

void colorer_reponse(etiquette_mot *r, const QColor &fond)
{
    appliquer_apparence(r, {fond, Qt::black, true, false});
}

} // namespace

closure::closure(EtatSorbel &etat, const TexteExercice &texte, QWidget *parent)
    : cadre_exercice(etat, 1, QPixmap(), parent), texte_(texte)
{
    etiquette1 = new etiquettes_mots(fond(), {Qt::black, false, QStringLiteral("clique pour écouter"), {}});
    for (int k = 0; k < nb_trous_max + 1; ++k) {
        auto *r = new etiquette_mot(fond());
        r->setToolTip(QStringLiteral("clic pour écouter"));
        r->move(px(7000, hauts_reponses[k]));
        colorer_reponse(r, jaune_reponse);
        // Pressing the label turns it light red and releasing turns it yellow again, so the pupil
        // sees which answer is held.
        connect(r, &etiquette_mot::appuyee, this, [r] { colorer_reponse(r, rouge_clair); });
        connect(r, &etiquette_mot::relachee, this, [r] { colorer_reponse(r, jaune_reponse); });
        // k is the label's index both in reponse and in partie_.reponses().
        connect(r, &etiquette_mot::cliquee, this, [this, k] { choisir_reponse(k); });
        r->setObjectName(QStringLiteral("reponse_%1").arg(k));
        reponse.append(r);
    }
    score_closure = nouvelle_etiquette(fond(), QStringLiteral("0"), px_rect(9240, 300, 420, 525), allure_score());
    Image5 = new bouton_image(fond(), QStringLiteral("ecouter"), QStringLiteral("écouter le texte"), 50);
    Image5->placer(2250, 240, 480, 480);
    main_ = dessin(QStringLiteral("exo_main"), QSize(32, 32));

    nommer({{etiquette1, "etiquette1"}, {score_closure, "score_closure"}, {Image5, "Image5"}});
    connect(etiquette1, &etiquettes_mots::cliquee, this, &closure::cliquer_mot);
    connect(Image5, &bouton_image::clique, this, [this] { ecouter_texte(texte_.texte); });
    // The source's index in reponse gives r, and the word label matching the target gives e. A
    // drop on anything else calls nothing.
    connect(&porteur_, &PorteurMot::depose, this, [this](QWidget *source, QWidget *cible) {
        const int r = static_cast<int>(reponse.indexOf(source));
        for (int e = 0; e < etiquette1->nombre(); ++e) {
            if (etiquette1->etiquette(e) == cible) {
                deposer(r, e);
                return;
            }
        }
    });

    ouvrir_exercice(jaune_repondu);
}

void closure::preparer_partie()
{
    disposer_etiquettes();
    choisir_trous();
}

closure::~closure() = default;

void closure::disposer_etiquettes()
{
    const disposition &d = etiquette1->disposer(texte_.jetons, static_cast<int>(texte_.texte.size()), variante_closure());
    // The size chosen by the layout is kept so the answers are written in the same size as the
    // text.
    taille_etiquettes_ = d.taille_police;
    partie_.disposer(etiquette1->legendes());
    for (int i = 0; i < etiquette1->nombre(); ++i)
        montrer_etat(i);
}

void closure::choisir_trous()
{
    // Every answer is hidden, re-enabled and yellow before the draw, so none is left over from the
    // last game.
    for (etiquette_mot *r : reponse) {
        r->hide();
        r->setEnabled(true);
        colorer_reponse(r, jaune_reponse);
    }
    const TirageTrous tirage = partie_.choisir_trous();
    // The k-th blank is answered by label k, which holds partie_'s k-th answer.
    for (int k = 0; k < tirage.trous.size(); ++k) {
        const int e = tirage.trous.at(k);
        montrer_etat(e);
        // Raised so the blanked label is drawn above its neighbours.
        etiquette1->etiquette(e)->raise();
        etiquette_mot *r = reponse.at(k);
        r->setText(partie_.reponses().at(k).legende);
        r->setFont(etiquette1->police_taille(taille_etiquettes_));
        r->adjustSize();
        // For example, with a text in size 18 an answer 3000 twips wide is measured again at size
        // 13.
        if (r->width() > px(largeur_reponse_max) && taille_etiquettes_ > taille_reponse_longue) {
            r->setFont(etiquette1->police_taille(taille_reponse_longue));
            r->adjustSize();
        }
        r->show();
    }
    score_closure->setText(QStringLiteral("0"));
    // An interrupted draw keeps the blanks it did pick; the message only tells the pupil.
    if (tirage.interrompu)
        message_ok(this, QStringLiteral("Ce texte ne permet pas de faire cet exercice!"));
}

void closure::montrer_etat(int i)
{
    QLabel *e = etiquette1->etiquette(i);
    switch (partie_.etat(i)) {
    case PartieClosure::Etat::Mot: appliquer_apparence(e, {std::nullopt, Qt::black}); break;
    case PartieClosure::Etat::Trou: appliquer_apparence(e, {Qt::white, Qt::white, true}); break;
    case PartieClosure::Etat::Trouve: appliquer_apparence(e, {std::nullopt, vert_juste}); break;
    case PartieClosure::Etat::Revele: appliquer_apparence(e, {jaune_repondu, rouge_clair}); break;
    }
}

void closure::choisir_reponse(int r)
{
    arreter_parole();
    porteur_.porter(reponse.at(r), main_);
}

void closure::cliquer_mot(int i)
{
    // A click on a blank speaks the word it hides; a click on any other word is silent.
    if (partie_.est_trou(i))
        dire_mot(partie_.legende(i));
}

void closure::deposer(int r, int e)
{
    // A drop on a word that is not a blank is ignored and records nothing.
    if (!partie_.est_trou(e))
        return;
    montrer_sablier();
    const PartieClosure::Depot d = partie_.deposer(r, e, etat().eleve_courant);
    QLabel *etiquette = etiquette1->etiquette(e);
    if (d.genre == PartieClosure::Depot::Juste) {
        montrer_etat(e);
        dire(d.felicitation);
        reponse.at(r)->hide();
        score_closure->setText(QString::number(partie_.score_trous()));
        montrer_bonus(d.bonus);
    } else if (d.genre == PartieClosure::Depot::Faux) {
        // Correction steps run in order: a Dire step is spoken, and any other step shows the word
        // in green on white for 2 s. repaint forces each look onto the screen around the wait.
        for (const EtapeCorrection &etape : d.correction) {
            if (etape.genre == EtapeCorrection::Dire) {
                dire_correction(etape.texte);
            } else {
                appliquer_apparence(etiquette, {Qt::white, vert_juste, true});
                etiquette->repaint();
                attendre_ms(2000);
                montrer_etat(e);
                etiquette->repaint();
            }
        }
        montrer_etat(e);
        // A negative index means no answer is taken out of play; otherwise that answer turns white
        // and cannot be clicked again.
        if (d.reponse_desactivee >= 0) {
            etiquette_mot *desactivee = reponse.at(d.reponse_desactivee);
            desactivee->setEnabled(false);
            colorer_reponse(desactivee, Qt::white);
        }
    }
    if (d.fin) {
        de->show();
        if (d.fin->avec_sound)
            sound->show();
        message_fin(d.fin->texte, vitesse_normale);
    }
    pointeur_normal();
}

std::optional<int> closure::note_partie() const
{
    return partie_.complete() ? partie_.note() : std::nullopt;
}

void closure::closeEvent(QCloseEvent *e)
{
    // A drag still in progress is cancelled before the screen closes.
    porteur_.annuler();
    cadre_exercice::closeEvent(e);
}

void ouvrir_closure(EtatSorbel &etat, const TexteExercice &texte, QWidget *page)
{
    montrer_exercice(new closure(etat, texte, page));
}
