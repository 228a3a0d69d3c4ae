/*
 * Runs the cloze screen where answers are typed. The text is laid out as labels, partie_ picks the
 * blanks and holds each label's role and verdict, and the zone_saisie box is placed over the blank
 * partie_ names as current. Enter in the box, or a click on a label, hands the box's text to
 * partie_, which may return a Jugement. montrer_jugement then repaints that label, shows the bonus
 * and score, and ends the game when the Jugement carries fin.
 */
#include "closureB.h"

#include "zone_saisie.h"
#include "exercices/apparence_etiquette.h"
#include "noyau/etat_sorbel.h"
#include "parole/parole.h"
#include "ui/noms_controles.h"
#include "ui/bouton_image.h"
#include "ui/etiquettes_mots.h"
#include "ui/mesures.h"
#include "ui/messages.h"
#include "ui/pointeur.h"
#include "ui/polices.h"

#include <QLabel>

namespace {

// Exact is green, Proche olive; Faux and any other value fall through to light red.
QColor couleur_verdict(Verdict v)
{
    switch (v) {
    case Verdict::Exact: return vert_juste;
    case Verdict::Proche: return olive_proche;
    case Verdict::Faux: break;
    }
    return rouge_clair;
}

} // namespace

closureB::closureB(EtatSorbel &etat, const TexteExercice &texte, QWidget *parent)
    : cadre_exercice(etat, 2, QPixmap(), parent), texte_(texte)
{
    etiquette1 = new etiquettes_mots(fond(), {Qt::black, false, {}, {}});

    saisie = new zone_saisie(fond(), image_aire(), partie_, QColor(0, 255, 0));

    score_closb = nouvelle_etiquette(fond(), QStringLiteral("0"), px_rect(9270, 315, 420, 525), allure_score());
    Image5 = new bouton_image(fond(), QStringLiteral("ecouter"), QStringLiteral("écouter le texte"), 50);
    Image5->placer(2220, 240, 480, 480);
    de->placer(8160, 3000, 480, 480);

    nommer({{etiquette1, "etiquette1"}, {saisie, "saisie"}, {score_closb, "score_closb"}, {Image5, "Image5"}});
    connect(etiquette1, &etiquettes_mots::cliquee, this, &closureB::cliquer_mot);
    connect(saisie, &zone_saisie::entree, this, &closureB::valider_saisie);
    connect(Image5, &bouton_image::clique, this, [this] { ecouter_texte(texte_.texte); });

    ouvrir_exercice(jaune_repondu);
}

void closureB::preparer_partie()
{
    disposer_etiquettes();
    choisir_trous();
}

closureB::~closureB() = default;

void closureB::disposer_etiquettes()
{
    const disposition &d = etiquette1->disposer(texte_.jetons, static_cast<int>(texte_.texte.size()), variante_closure());
    QStringList mots;
    // The expected words are built one per laid-out label, in label order, so index i means the
    // same label in partie_ and etiquette1.
    for (const etiquette_disposee &e : d.etiquettes) {
        // The word a blank expects is its token; a paragraph separator gives one label per character.
        const QString &jeton = texte_.jetons.at(e.jeton);
        // chopped(1) drops the caption's last character.
        mots.append(jeton.contains(QLatin1Char('#')) ? e.legende.chopped(1) : jeton);
    }
    // Captions, expected words and the chosen font size go to partie_ together before the blanks
    // are drawn.
    partie_.disposer(etiquette1->legendes(), mots, d.taille_police);
    for (int i = 0; i < etiquette1->nombre(); ++i)
        montrer_etat(i);
}

void closureB::choisir_trous()
{
    const TirageTrous tirage = partie_.choisir_trous();
    for (int k : tirage.trous) {
        montrer_etat(k);
        etiquette1->etiquette(k)->raise();
    }
    score_closb->setText(QStringLiteral("0"));
    if (tirage.interrompu)
        message_ok(this, QStringLiteral("Ce texte est un peu court pour cet exercice!"));
    // After the draw the box goes on the current blank with false; after each click or Enter it is
    // placed again with true.
    saisie->placer(etiquette1->etiquette(partie_.saisie().etiquette), false);
}

void closureB::montrer_etat(int i)
{
    QLabel *e = etiquette1->etiquette(i);
    switch (partie_.role(i)) {
    case PartieClosureB::Role::Mot: appliquer_apparence(e, {std::nullopt, Qt::black}); break;
    case PartieClosureB::Role::Trou: appliquer_apparence(e, {Qt::white, Qt::white, true}); break;
    case PartieClosureB::Role::Repondu:
        // An answered label with no verdict is painted as Faux.
        appliquer_apparence(e, {jaune_repondu, couleur_verdict(partie_.verdict(i).value_or(Verdict::Faux)), false, true});
        break;
    }
}

void closureB::montrer_jugement(const PartieClosureB::Jugement &j)
{
    montrer_etat(j.etiquette);
    montrer_bonus(j.bonus);
    score_closb->setText(QString::number(partie_.score_trous()));
    if (j.fin) {
        de->show();
        sound->show();
        message_fin(j.fin->texte, vitesse_normale);
    }
}

void closureB::cliquer_mot(int i)
{
    montrer_sablier();
    // The box's current text goes along with the clicked label; partie_ decides whether that gives
    // a judgment.
    const std::optional<PartieClosureB::Jugement> j = partie_.cliquer(i, saisie->text(), etat().eleve_courant);
    if (j)
        montrer_jugement(*j);
    // The dice can appear even when this click gave no judgment.
    if (partie_.de_visible())
        de->show();
    saisie->placer(etiquette1->etiquette(partie_.saisie().etiquette), true);
    pointeur_normal();
}

void closureB::valider_saisie()
{
    montrer_sablier();
    const std::optional<PartieClosureB::Jugement> j = partie_.valider(saisie->text(), etat().eleve_courant);
    if (j)
        montrer_jugement(*j);
    saisie->placer(etiquette1->etiquette(partie_.saisie().etiquette), true);
    pointeur_normal();
}

std::optional<int> closureB::note_partie() const
{
    return partie_.complete() ? partie_.note() : std::nullopt;
}

void ouvrir_closureB(EtatSorbel &etat, const TexteExercice &texte, QWidget *page)
{
    montrer_exercice(new closureB(etat, texte, page));
}
