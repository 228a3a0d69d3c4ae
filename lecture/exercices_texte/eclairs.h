#pragma once

#include "exercices/cadre_exercice.h"
#include "partie_eclairs.h"
#include "noyau/texte_exercice.h"

#include <functional>

class QLabel;
class etiquette_mot;

// Flash words (slot 5): a word of the text is shown for a moment, then the
// pupil clicks it among up to ten words. Silent; recorded when the pupil leaves.
class eclairs : public cadre_exercice
{
    Q_OBJECT
public:
    eclairs(EtatSorbel &etat, const TexteExercice &texte, QWidget *parent = nullptr);
    ~eclairs() override;

    // How the flash holds the word: a wait that keeps clicks for afterwards.
    std::function<void(int millisecondes)> attendre;

    const PartieEclairs &partie() const { return partie_; }

    // `par_etiquette`: asked with the flash label (an answer may follow) or the Space bar.
    void flasher_mot(bool par_etiquette);
    void repondre(int i);

protected:
    std::optional<int> note_partie() const override { return partie_.note(); }
    void preparer_partie() override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    QList<etiquette_mot *> Etiquette1;   // the words to click, Etiquette1_0 …
    etiquette_mot *flash;        // where the word flashes
    etiquette_mot *Label1;       // the yellow box behind the flash
    QLabel *Image1bas, *Image2haut;   // the flash waiting, the flash shown
    QLabel *Image3, *Image4;     // wrong, right
    QLabel *flashscore;
    PartieEclairs partie_;
};

void ouvrir_eclairs(EtatSorbel &etat, const TexteExercice &texte, QWidget *page);
