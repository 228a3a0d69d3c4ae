/*
 * Screen of the text-rebuilding exercise. It lays the text's words out as labels, hands their
 * captions to a PartieRecons and covers the current hidden word with a zone_saisie. Clicks on
 * labels and Enter in the box go to the run. The judgement it returns is shown on the label, the
 * bonus figure and the score, and then the box moves to where the run places it.
 */
#include "recons.h"

#include "exercices/apparence_etiquette.h"
#include "zone_saisie.h"
#include "noyau/etat_sorbel.h"
#include "parole/parole.h"
#include "ui/noms_controles.h"
#include "ui/etiquettes_mots.h"
#include "ui/mesures.h"
#include "ui/pointeur.h"
#include "ui/polices.h"

#include <QLabel>

recons::recons(EtatSorbel &etat, const TexteExercice &texte, QWidget *parent)
    : cadre_exercice(etat, 3, QPixmap(), parent), texte_(texte)
{
    redimensionner_aire(9805, 7000);
    etiquette1 = new etiquettes_mots(fond(), {Qt::black, false, {}, {}});

    // The box holds partie_ by reference and reads its placement and emptying flag from it.
    saisie = new zone_saisie(fond(), image_aire(), partie_, QColor(255, 255, 0),
                              QStringLiteral("saisie au clavier puis Entrée"));

    score_recons = nouvelle_etiquette(fond(), QStringLiteral("0"), px_rect(8760, 900, 465, 435), allure_score_encadre());

    nommer({{etiquette1, "etiquette1"}, {saisie, "saisie"}, {score_recons, "score_recons"}});
    connect(etiquette1, &etiquettes_mots::cliquee, this, &recons::cliquer_mot);
    connect(saisie, &zone_saisie::entree, this, &recons::valider_saisie);

    ouvrir_exercice(QColor(255, 231, 41));
}

recons::~recons() = default;

void recons::preparer_partie()
{
    const disposition &d = etiquette1->disposer(texte_.jetons, int(texte_.texte.size()), variante_recons());
    partie_.disposer(etiquette1->legendes(), d.taille_police);
    partie_.cacher_mots();
    // Only the labels the run made into hidden words get the underscores; the others keep their
    // text.
    for (int i = 0; i < partie_.nb_etiquettes(); ++i) {
        if (partie_.role(i) == PartieSaisie::Role::Trou)
            etiquette1->etiquette(i)->setText(soulignes_recons);  // the label keeps the word's width
    }
    placer_saisie(false);
}

void recons::placer_saisie(bool avec_focus)
{
    saisie->placer(etiquette1->etiquette(partie_.saisie().etiquette), avec_focus);
}

void recons::montrer_jugement(const PartieSaisie::Jugement &j)
{
    etiquette_mot *e = etiquette1->etiquette(j.etiquette);
    e->setText(partie_.legende(j.etiquette));
    // Proche and Faux both show in light red; only an exact answer turns green.
    e->changer_couleur(j.verdict == Verdict::Exact ? vert_juste : rouge_clair);
    montrer_bonus(j.bonus);
    score_recons->setText(QString::number(partie_.score_trous()));
    if (j.fin) {
        // Waited for; the rate stays at 85 afterwards.
        dire_correction(j.fin->texte);
        regler_vitesse(vitesse_apres_recons);
    }
}

void recons::cliquer_mot(int i)
{
    // Clicks on words that are not still hidden do nothing, so an answered word keeps its colour.
    if (partie_.role(i) != PartieSaisie::Role::Trou)
        return;
    montrer_sablier();
    const std::optional<PartieSaisie::Jugement> j = partie_.cliquer(i, saisie->text(), etat().eleve_courant);
    if (j)
        montrer_jugement(*j);
    placer_saisie(true);
    pointeur_normal();
}

void recons::valider_saisie()
{
    montrer_sablier();
    const std::optional<PartieSaisie::Jugement> j = partie_.valider(saisie->text(), etat().eleve_courant);
    if (j)
        montrer_jugement(*j);
    placer_saisie(true);
    pointeur_normal();
}

void ouvrir_recons(EtatSorbel &etat, const TexteExercice &texte, QWidget *page)
{
    montrer_exercice(new recons(etat, texte, page));
}
