#pragma once

#include "exercices/cadre_exercice.h"
#include "partie_recons.h"
#include "noyau/texte_exercice.h"

class QLabel;
class zone_saisie;
class etiquettes_mots;

// Rebuilding the text (slot 3): the longer words of the text are hidden behind
// underscores and typed again, one after the other. No button opens it.
class recons : public cadre_exercice
{
    Q_OBJECT
public:
    recons(EtatSorbel &etat, const TexteExercice &texte, QWidget *parent = nullptr);
    ~recons() override;

    const PartieRecons &partie() const { return partie_; }

    void cliquer_mot(int i);
    // Enter in the box.
    void valider_saisie();

protected:
    std::optional<int> note_partie() const override { return partie_.note_a_enregistrer(); }
    void preparer_partie() override;

private:
    etiquettes_mots *etiquette1;   // the text's words
    zone_saisie *saisie;           // the box over the hidden word being typed
    QLabel *score_recons;

    void placer_saisie(bool avec_focus);
    void montrer_jugement(const PartieSaisie::Jugement &j);

    TexteExercice texte_;
    PartieRecons partie_;
};

// Opens the screen over the exercise page on the current text, without waiting,
// as the other exercise screens are opened.
void ouvrir_recons(EtatSorbel &etat, const TexteExercice &texte, QWidget *page);
