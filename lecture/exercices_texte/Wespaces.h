#pragma once

#include "exercices/cadre_exercice.h"
#include "partie_sans_espaces.h"
#include "noyau/texte_exercice.h"

class QLabel;
class zone_texte;
class QTimer;

// Sentence without spaces (slot 4): each sentence of the text is shown without
// its blanks and commas; the pupil puts the blanks back and asks for the
// correction, which records a mark every time.
class Wespaces : public cadre_exercice
{
    Q_OBJECT
public:
    Wespaces(EtatSorbel &etat, const TexteExercice &texte, QWidget *parent = nullptr);
    ~Wespaces() override;

    const PartieSansEspaces &partie() const { return partie_; }
    const TexteACouper &texte_coupe() const { return coupe_; }
    const std::optional<Correction> &derniere_correction() const { return derniere_; }

    void corriger_phrase();

protected:
    std::optional<int> note_partie() const override { return std::nullopt; }
    void preparer_partie() override;
    void nouvelle_partie() override;
    bool eventFilter(QObject *objet, QEvent *evenement) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    zone_texte *Texte1;            // the sentence the pupil cuts
    QLabel *dessin_correction;    // the two rows of the correction, in front after it
    bouton_image *correction;
    QLabel *Etiquette2, *affscore, *Etiquette3, *totscore;   // "tu as trouvé" F "mot(s) sur" M
    QTimer *Minuterie1;           // gives the text the focus once, after opening

    bool touche(QKeyEvent *e);
    void montrer_texte();
    void montrer_score(bool visible);
    void dessiner(const Correction &c);

    PartieSansEspaces partie_;
    TexteACouper coupe_;
    std::optional<Correction> derniere_;
    bool double_clic_ = false;   // the release to come ends a double click
};

// Opens the screen over the exercise page on the current text, without waiting.
void ouvrir_Wespaces(EtatSorbel &etat, const TexteExercice &texte, QWidget *page);
