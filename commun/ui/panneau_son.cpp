/*
 * Builds the voice panel from picture buttons placed in twips. Clicks on the voice and rate
 * buttons go to choix_, and the loudspeaker opens the volume control using recherche_. choix_
 * calls montrer_couleurs back whenever the choice changes, which repaints the five voice and rate
 * buttons in the colours choix_ gives them; the loudspeaker is not coloured.
 */
#include "panneau_son.h"

#include "parole/parole.h"
#include "bouton_image.h"
#include "mesures.h"

namespace {

// Creates a named button placed in twips and fills its background, so the palette colour set by
// montrer_couleurs shows.
bouton_image *creer(QWidget *parent, const char *nom, const QString &dessin, const QString &infobulle,
                    int gauche, int haut, int largeur, int hauteur)
{
    auto *b = new bouton_image(parent, dessin, infobulle, 0);
    b->setObjectName(QLatin1String(nom));
    b->placer(gauche, haut, largeur, hauteur);
    b->setAutoFillBackground(true);
    return b;
}

} // namespace

panneau_son::panneau_son(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("panneau_son"));
    // Twips: 2400 × 780 becomes 160 × 52 pixels.
    setFixedSize(px_taille(2400, 780));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);

    homme = creer(this, "homme", QStringLiteral("homme"), QStringLiteral("voix masculine"), 105, 195, 500, 585);
    femme = creer(this, "femme", QStringLiteral("femme"), QStringLiteral("voix féminine"), 630, 195, 500, 585);
    lent = creer(this, "lent", QStringLiteral("lent"), QStringLiteral("débit lent"), 1150, 195, 500, 190);
    moyen = creer(this, "moyen", QStringLiteral("moyen"), QStringLiteral("débit moyen"), 1150, 390, 500, 190);
    rapide = creer(this, "rapide", QStringLiteral("rapide"), QStringLiteral("débit rapide"), 1150, 585, 500, 190);
    // Has no tooltip and is left out of montrer_couleurs.
    Image5 = new bouton_image(this, QStringLiteral("haut_parleur"), {}, 0);
    Image5->setObjectName(QStringLiteral("Image5"));
    Image5->placer(1695, 195, 525, 525);

    connect(homme, &bouton_image::clique, this, [this] { changer_voix(bouton_son::homme); });
    connect(femme, &bouton_image::clique, this, [this] { changer_voix(bouton_son::femme); });
    connect(lent, &bouton_image::clique, this, [this] { changer_vitesse(vitesse_lente); });
    connect(moyen, &bouton_image::clique, this, [this] { changer_vitesse(vitesse_moyenne); });
    connect(rapide, &bouton_image::clique, this, [this] { changer_vitesse(vitesse_rapide); });
    connect(Image5, &bouton_image::clique, this, &panneau_son::ouvrir_volume);

    // Registered before the first call, so later changes repaint the buttons; the direct call
    // paints the colours the buttons start with.
    choix_.regler_montrer([this] { montrer_couleurs(); });
    montrer_couleurs();
}

void panneau_son::changer_voix(bouton_son voix)
{
    choix_.changer_voix(voix);
}

void panneau_son::changer_vitesse(int vitesse)
{
    choix_.changer_vitesse(vitesse);
}

// The scope operator calls the free function, which the member of the same name would otherwise
// hide.
void panneau_son::ouvrir_volume()
{
    ::ouvrir_volume(this, recherche_);
}

bouton_image *panneau_son::bouton(bouton_son b) const
{
    switch (b) {
    case bouton_son::homme: return homme;
    case bouton_son::femme: return femme;
    case bouton_son::lent: return lent;
    case bouton_son::moyen: return moyen;
    case bouton_son::rapide: return rapide;
    }
    // Reached only for a value outside the five enumerators.
    return nullptr;
}

void panneau_son::montrer_couleurs()
{
    for (bouton_son b : {bouton_son::homme, bouton_son::femme, bouton_son::lent, bouton_son::moyen,
                         bouton_son::rapide}) {
        bouton_image *w = bouton(b);
        QPalette p = w->palette();
        // choix_ gives each colour in the &H00BBGGRR layout, which couleur_vb converts.
        p.setColor(QPalette::Window, couleur_vb(choix_.couleur(b)));
        w->setPalette(p);
        // A voice change then blocks while the channel reopens: show the choice first.
        w->repaint();
    }
}
