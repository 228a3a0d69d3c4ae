#pragma once

#include "exercices/cadre_exercice.h"
#include "partie_closureB.h"
#include "noyau/texte_exercice.h"

class QLabel;
class zone_saisie;
class etiquettes_mots;

// Cloze with typed words (slot 2): up to six words of the text are blanked out;
// the pupil types each one in a box that stands over the blank.
class closureB : public cadre_exercice
{
    Q_OBJECT
public:
    closureB(EtatSorbel &etat, const TexteExercice &texte, QWidget *parent = nullptr);
    ~closureB() override;

    const PartieClosureB &partie() const { return partie_; }

    void cliquer_mot(int i);
    // Enter in the box.
    void valider_saisie();

protected:
    std::optional<int> note_partie() const override;
    void preparer_partie() override;

private:
    etiquettes_mots *etiquette1;   // the text's words
    zone_saisie *saisie;           // the box over the blank being typed
    QLabel *score_closb;
    bouton_image *Image5;          // listen to the text

    void disposer_etiquettes();
    void choisir_trous();
    void montrer_etat(int i);
    void montrer_jugement(const PartieClosureB::Jugement &j);

    TexteExercice texte_;
    PartieClosureB partie_;
};

// Opens the screen over `parent` on the current text, without waiting.
void ouvrir_closureB(EtatSorbel &etat, const TexteExercice &texte, QWidget *page);
