#pragma once

#include "parole/choix_son.h"
#include "volume.h"

#include <QWidget>

class bouton_image;

// The reading screen's voice panel: the voices (homme, femme), the rates (lent,
// moyen, rapide) and the loudspeaker that opens the volume control (Image5).
// Nothing is lit at start: the kit's saved rate holds until a button is clicked.
class panneau_son : public QWidget
{
    Q_OBJECT
public:
    explicit panneau_son(QWidget *parent = nullptr);

    void changer_voix(bouton_son voix);
    void changer_vitesse(int vitesse);
    void ouvrir_volume();

    const choix_son &choix() const { return choix_; }

    // Where the loudspeaker looks for a volume control.
    void regler_recherche_melangeur(recherche_melangeur r) { recherche_ = std::move(r); }

private:
    void montrer_couleurs();
    bouton_image *bouton(bouton_son b) const;

    choix_son choix_;
    recherche_melangeur recherche_ = melangeur_installe;
    bouton_image *homme, *femme, *lent, *moyen, *rapide, *Image5;
};
