#pragma once

#include "parole/choix_son.h"
#include "parole/parole.h"
#include "ui/volume.h"

#include <QFrame>

struct EtatGravon;
class QLabel;
class QPushButton;
class bouton_image;

// The writing workshop's voice panel `Frame2`: voices, rates, the sounding click
// and the volume, shown and hidden together by `Command1` (never with speech
// unavailable). Chosen pictures are yellow, the others grey.
class panneau_voix : public QFrame
{
    Q_OBJECT
public:
    panneau_voix(EtatGravon &etat, QWidget *parent, choix_son::actions actions = choix_son::actions_canal());

    // The rate pictures lit at start from the rate the kit reported.
    void allumer_vitesse_depart(int vitesse_defaut);
    void basculer();                 // Command1
    void basculer_clic_sonore();     // image3
    quint32 couleur(bouton_son b) const { return choix_.couleur(b); }
    void regler_recherche_melangeur(recherche_melangeur r) { recherche_ = std::move(r); }

protected:
    bool eventFilter(QObject *objet, QEvent *e) override;

private:
    void montrer_couleurs();
    QList<QWidget *> controles() const;

    bouton_image *Picture1, *Picture2;  // the woman's and the man's voice
    bouton_image *Picture3, *Picture5, *Picture4;  // slow, medium and fast
    bouton_image *image3;            // the sounding click
    bouton_image *Image9;            // the volume
    QPushButton *Command1;           // shows and hides the others

    EtatGravon &etat_;
    choix_son choix_;
    recherche_melangeur recherche_ = melangeur_installe;
};
