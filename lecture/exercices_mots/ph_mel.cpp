#include "ph_mel.h"

#include "elements_rangement.h"
#include "noyau/module1.h"
#include "parole/parole.h"
#include "ui/bouton_image.h"
#include "ui/etiquettes_mots.h"
#include "ui/mesures.h"
#include "ui/pointeur.h"

#include <QLabel>

namespace {

// The sentence to try next survives the screen for the whole program run.
int num_phrase_du_programme = 0;

} // namespace

ph_mel::ph_mel(const TexteExercice &texte, int &num_phrase, QWidget *parent)
    : ecran_rangement(3, rangement_phrase,
                      {Qt::white, true, QStringLiteral("clique pour prendre le mot"), couleur_vb(0x0000FFFF),
                       QStringLiteral("clique pour déposer le mot")},
                      parent),
      texte_(texte), num_phrase_(num_phrase)
{
    Image5 = new bouton_image(fond(), QStringLiteral("ecouter"), QStringLiteral("écouter la phrase"), 30);
    Image5->placer(2445, 225, 480, 480);
    connect(Image5, &bouton_image::clique, this, [this] { ecouter_texte(phrase_courante_); });

    ouvrir_cadre(couleur_vb(0x00FFFFE7));
    if (!choisir_phrase_suivante())
        return;
    trouver_fiche_eleve();
    afficher_voyants();
}

bool ph_mel::choisir_phrase_suivante()
{
    const auto choix = choisir_phrase(decouper_phrases(texte_.texte, regles_phrase_melangee()), num_phrase_);
    aucune_phrase_ = !choix;
    if (!choix)
        return false;
    phrase_courante_ = choix->phrase;
    partie_modifiable().commencer(choix->elements);
    montrer_elements();
    return true;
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
    arreter_parole();
    Module1::mot_courant = partie().legendes_etiquettes().at(i);
    dire(Module1::mot_courant);
    porter(i);
}

void ph_mel::fin_de_partie()
{
    de->show();
    montrer_sablier();
    sound->show();
    message_fin(message_fin_phrase(Module1::eleve_courant, partie().nb_erreurs()), vitesse_moyenne);
    pointeur_normal();
}

void ph_mel::nouvelle_partie()
{
    cacher_bonus();
    if (!choisir_phrase_suivante())
        close();
}

void ouvrir_ph_mel(QWidget *parent)
{
    auto *ecran = new ph_mel(texte_exercice_courant(), num_phrase_du_programme, parent);
    ecran->setAttribute(Qt::WA_DeleteOnClose);
    if (ecran->aucune_phrase()) {
        ecran->close();
        return;
    }
    ecran->afficher_maximise();
}
