#pragma once

#include "exercices/cadre_exercice.h"
#include "partie_closure.h"
#include "noyau/texte_exercice.h"
#include "ui/porteur_mot.h"

#include <QList>
#include <QPixmap>

class QLabel;
class etiquette_mot;
class etiquettes_mots;

// Cloze with dragged words (slot 1): up to six words of the text are blanked
// out and offered as yellow answer labels; the pupil carries an answer onto a
// blank. Wrong drops are corrected aloud.
class closure : public cadre_exercice
{
    Q_OBJECT
public:
    closure(EtatSorbel &etat, const TexteExercice &texte, QWidget *parent = nullptr);
    ~closure() override;

    const PartieClosure &partie() const { return partie_; }
    PorteurMot &porteur() { return porteur_; }
    int taille_etiquettes() const { return taille_etiquettes_; }

    // The click on answer label r: stops speech and carries it.
    void choisir_reponse(int r);
    // Answer label r dropped on word label e.
    void deposer(int r, int e);
    void cliquer_mot(int i);

protected:
    std::optional<int> note_partie() const override;
    void preparer_partie() override;
    void closeEvent(QCloseEvent *e) override;

private:
    etiquettes_mots *etiquette1;      // the text's words
    QList<etiquette_mot *> reponse;   // the answers, reponse_0 …
    QLabel *score_closure;
    bouton_image *Image5;             // listen to the text

    void disposer_etiquettes();
    void choisir_trous();
    void montrer_etat(int i);

    TexteExercice texte_;
    PartieClosure partie_;
    PorteurMot porteur_;
    QPixmap main_;            // the drag icon
    int taille_etiquettes_ = 18;
};

// Opens the screen over `parent` on the current text, without waiting.
void ouvrir_closure(EtatSorbel &etat, const TexteExercice &texte, QWidget *page);
