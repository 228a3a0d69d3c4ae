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
    quint32 couleur(bouton_son b) const { return m_choix.couleur(b); }
    void regler_recherche_melangeur(recherche_melangeur r) { m_recherche = std::move(r); }

    bouton_image *Picture1, *Picture2, *Picture3, *Picture4, *Picture5, *image3, *Image9;
    QPushButton *Command1;

protected:
    bool eventFilter(QObject *objet, QEvent *e) override;

private:
    void montrer_couleurs();
    QList<QWidget *> controles() const;

    EtatGravon &m_etat;
    choix_son m_choix;
    recherche_melangeur m_recherche = melangeur_installe;
};
