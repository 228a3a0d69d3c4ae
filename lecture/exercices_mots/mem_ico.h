#pragma once

#include "noyau/texte_exercice.h"
#include "partie_memoire.h"
#include "ui/ecran_maximise.h"

#include <QElapsedTimer>
#include <QList>
#include <QTimer>

class QFrame;
class QLabel;
class bouton_image;

// The memory game against the computer: sixteen cards, the pupil's side and
// the computer's side with their scores, the exit arrow. The window only
// shows the game and hands it presses, releases, the exit and the clock.
class mem_ico : public ecran_maximise
{
    Q_OBJECT
public:
    // `fond2`: the reading screen's background picture (none: the suite's own).
    explicit mem_ico(const QPixmap &fond2, QWidget *parent = nullptr,
                     std::function<double()> hasard = tirage);

    const PartieMemoire &partie() const { return partie_; }

    // Shows a picture of the deck (0 .. 49), as the cards show it.
    static QPixmap dessin_carte(int dessin);

protected:
    bool eventFilter(QObject *objet, QEvent *e) override;

private:
    QList<QLabel *> Etiquette1;   // the cards, Etiquette1_0 …
    QList<QLabel *> Dessin4;      // their pictures, Dessin4_0 …
    QFrame *etiquette5, *etiquette3;   // the pupil's and the computer's panels
    QLabel *dessin2, *Dessin1;         // their pictures
    QLabel *scorjoueur, *sc_j_ombr, *scordi, *sc_ordi_ombr;   // the scores and their shadows
    bouton_image *Image6a;             // exit arrow

    void actualiser();
    void afficher();

    QElapsedTimer horloge_;
    PartieMemoire partie_;
    QTimer reveil_;
    bool fin_en_cours_ = false;
};

struct EtatSorbel;

// The exercise page's "mémory": a new game over the page, shown without
// waiting. It reads nothing of the state and records nothing.
void ouvrir_mem_ico(EtatSorbel &etat, const TexteExercice &texte, QWidget *page);
