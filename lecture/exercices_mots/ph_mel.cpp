/*
 * Runs the scrambled-sentence screen on top of ecran_rangement with the phrase rules. It chooses a
 * sentence from the text starting at the caller's num_phrase, starts the run with that sentence's
 * elements, and adds a button that reads the sentence aloud. It handles word clicks and the end of
 * a run, and ouvrir_ph_mel() opens the screen only when a sentence was found.
 */
#include "ph_mel.h"

#include "elements_rangement.h"
#include "noyau/etat_sorbel.h"
#include "parole/parole.h"
#include "ui/bouton_image.h"
#include "ui/mesures.h"
#include "ui/noms_controles.h"
#include "ui/pointeur.h"

ph_mel::ph_mel(EtatSorbel &etat, const TexteExercice &texte, int &num_phrase, QWidget *parent)
    : ecran_rangement(etat, 3, rangement_phrase,
                      {Qt::white, true, QStringLiteral("clique pour prendre le mot"), couleur_vb(0x0000FFFF),
                       QStringLiteral("clique pour déposer le mot")},
                      parent),
      texte_(texte),
      num_phrase_(num_phrase)
{
    Image5 = new bouton_image(fond(), QStringLiteral("ecouter"), QStringLiteral("écouter la phrase"), 30);
    Image5->placer(2445, 225, 480, 480);
    nommer({{Image5, "Image5"}});
    // The button reads phrase_courante_ at click time, so it always says the sentence now in play.
    connect(Image5, &bouton_image::clique, this, [this] { ecouter_texte(phrase_courante_); });

    reglages_cadre r;
    r.nom_centre = true;
    r.figures_creees = QRect(1395, 5500, 600, 1300);
    regler_cadre(r);
    ouvrir_exercice(couleur_vb(0x00FFFFE7));
}

void ph_mel::preparer_partie()
{
    // The sentence after the last one offered, even from an earlier visit.
    const auto choix = choisir_phrase(decouper_phrases(texte_.texte, regles_phrase_melangee()), num_phrase_);
    // When no sentence is chosen, the earlier sentence and run are left as they were, and the flag
    // alone reports it.
    aucune_phrase_ = !choix;
    if (!choix)
        return;
    phrase_courante_ = choix->phrase;
    partie_modifiable().commencer(choix->elements);
    montrer_elements();
}

void ph_mel::nouvelle_partie()
{
    cacher_bonus();
    preparer_partie();
    // A new game that finds no sentence closes the screen instead of showing an empty one.
    if (aucune_phrase_)
        close();
}

rangee ph_mel::disposer_etiquettes(const QStringList &legendes) const
{
    return disposer_etiquettes_phrase(legendes, mesure_etiquette());
}

rangee ph_mel::disposer_cases(const QStringList &legendes) const
{
    return disposer_cases_phrase(legendes, mesure_case());
}

rangee ph_mel::replacer_cases(const QStringList &legendes, double taille) const
{
    return replacer_cases_phrase(legendes, taille, mesure_case());
}

void ph_mel::clic_etiquette(int i)
{
    if (!partie().etiquette_visible(i))
        return;
    // A hidden label neither speaks nor is carried; a visible one is said first, then picked up.
    dire_mot(partie().legendes_etiquettes().at(i));
    porter(i);
}

void ph_mel::fin_de_partie()
{
    de->show();
    montrer_sablier();
    sound->show();
    message_fin(message_fin_phrase(etat().eleve_courant, partie().nb_erreurs()), vitesse_moyenne);
    pointeur_normal();
}

void ouvrir_ph_mel(EtatSorbel &etat, const TexteExercice &texte, int &num_phrase, QWidget *page)
{
    auto *ecran = new ph_mel(etat, texte, num_phrase, page);
    // aucune_phrase() is read right after construction, and a screen with no sentence is deleted
    // without ever being shown.
    if (ecran->aucune_phrase()) {
        delete ecran;
        return;
    }
    montrer_exercice(ecran);
}
