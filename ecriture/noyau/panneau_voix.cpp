/*
 * Builds the voice panel from seven hidden picture buttons and the Command1 toggle that shows and
 * hides them together. Voice and rate clicks go to choix_, which keeps the choice and calls back
 * montrer_couleurs to repaint the five voice and rate pictures. The sounding click flips
 * etat_.clic_sonore and colours image3 itself, and the volume picture opens the volume window with
 * the mixer search held in recherche_. Command1's tooltip is chosen on each hover from whether the
 * pictures are shown.
 */
#include "panneau_voix.h"

#include "ecran_gravon.h"
#include "etat_gravon.h"
#include "parole/parole.h"
#include "ui/bouton_image.h"
#include "ui/mesures.h"
#include "ui/messages.h"
#include "ui/noms_controles.h"
#include "ui/polices.h"

#include <QEvent>
#include <QPushButton>

namespace {

// The panel's grey, also given to choix_ and used for image3 while the sounding click is off.
constexpr quint32 gris_ecriture = 0x00C0C0C0;

// Only the Window role is set, so the colour shows only on widgets with autoFillBackground on, as
// the panel and every picture are.
void fond_colore(QWidget *w, quint32 bbggrr)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, couleur_vb(bbggrr));
    w->setPalette(p);
}

} // namespace

panneau_voix::panneau_voix(EtatGravon &etat, QWidget *parent, choix_son::actions actions)
    : QFrame(parent), etat_(etat), choix_(std::move(actions), gris_ecriture)
{
    nommer({{this, "Frame2"}});
    setGeometry(px_rect(2445, 45, 2200, 840));
    setAutoFillBackground(true);
    fond_colore(this, gris_ecriture);

    // Each picture starts hidden, so until Command1 is clicked the panel shows only that button;
    // the four numbers go to placer as left, top, width and height.
    auto image = [this](const QString &dessin, const QString &infobulle, int g, int h, int l, int ht) {
        auto *b = new bouton_image(this, dessin, infobulle, 0);
        b->placer(g, h, l, ht);
        b->setAutoFillBackground(true);
        b->hide();
        return b;
    };
    Picture2 = image(QStringLiteral("homme"), QStringLiteral("Robert"), 55, 180, 405, 550);
    Picture1 = image(QStringLiteral("femme"), QStringLiteral("Cathy"), 475, 180, 450, 550);
    Picture3 = image(QStringLiteral("lent"), QStringLiteral("vitesse de lecture lente"), 950, 180, 330, 200);
    Picture5 = image(QStringLiteral("moyen"), QStringLiteral("vitesse de lecture : moyenne"), 950, 360, 330, 200);
    Picture4 = image(QStringLiteral("rapide"), QStringLiteral("vitesse de lecture rapide"), 950, 540, 330, 200);
    image3 = image(QStringLiteral("clic_sonore"), QStringLiteral("clic sonorisé"), 1295, 180, 345, 550);
    Image9 = image(QStringLiteral("haut_parleur"), QStringLiteral("ajuster le volume du son"), 1650, 210, 525, 525);

    Command1 = new QPushButton(QStringLiteral("<"), this);
    Command1->setFont(police_sans_serif(8.25, true));
    Command1->setGeometry(px_rect(1960, 120, 210, 230));
    Command1->setToolTip(QStringLiteral("voir paramètres de la voix"));
    // Its click leaves the keys where the pupil writes: Enter still sends the word.
    Command1->setFocusPolicy(Qt::TabFocus);
    Command1->installEventFilter(this);

    connect(Command1, &QPushButton::clicked, this, &panneau_voix::basculer);
    connect(Picture1, &bouton_image::clique, this, [this] { choix_.changer_voix(bouton_son::femme); });
    connect(Picture2, &bouton_image::clique, this, [this] { choix_.changer_voix(bouton_son::homme); });
    connect(Picture3, &bouton_image::clique, this, [this] { choix_.changer_vitesse(vitesse_lente); });
    connect(Picture5, &bouton_image::clique, this, [this] { choix_.changer_vitesse(vitesse_moyenne); });
    connect(Picture4, &bouton_image::clique, this, [this] { choix_.changer_vitesse(vitesse_rapide); });
    connect(image3, &bouton_image::clique, this, &panneau_voix::basculer_clic_sonore);
    // recherche_ is read at click time, so a search set by regler_recherche_melangeur after
    // construction is the one used.
    connect(Image9, &bouton_image::clique, this, [this] { ouvrir_volume(this, recherche_); });

    nommer({{Picture1, "Picture1"}, {Picture2, "Picture2"}, {Picture3, "Picture3"}, {Picture4, "Picture4"},
            {Picture5, "Picture5"}, {image3, "image3"}, {Image9, "Image9"}, {Command1, "Command1"}});

    // The callback is set before the first paint so each later change in choix_ repaints the
    // pictures too.
    choix_.regler_montrer([this] { montrer_couleurs(); });
    montrer_couleurs();
}

QList<QWidget *> panneau_voix::controles() const
{
    return {image3, Picture1, Picture2, Picture3, Picture4, Picture5, Image9};
}

// Only one or two lit rates are passed on: if voyants_depart lights slow and medium,
// allumer_depart gets {lent, moyen}; with none or all three, the start state is left as it is.
void panneau_voix::allumer_vitesse_depart(int vitesse_defaut)
{
    const voyants_vitesse v = voyants_depart(vitesse_defaut);
    QList<bouton_son> allumes;
    if (v.lent)
        allumes << bouton_son::lent;
    if (v.moyen)
        allumes << bouton_son::moyen;
    if (v.rapide)
        allumes << bouton_son::rapide;
    switch (allumes.size()) {
    case 1: choix_.allumer_depart({allumes[0]}); break;
    case 2: choix_.allumer_depart({allumes[0], allumes[1]}); break;
    default: break;
    }
}

void panneau_voix::basculer()
{
    if (!etat_.parole_disponible()) {
        message_ok(window(), message_parole_desactivee);
        return;
    }
    // Each control flips its own visibility; all start hidden and always flip together, so they
    // stay in step.
    for (QWidget *w : controles())
        w->setVisible(!w->isVisible());
}

void panneau_voix::basculer_clic_sonore()
{
    etat_.clic_sonore = !etat_.clic_sonore;
    // The sounding click is not part of choix_, so its colour is set here directly; repaint draws
    // it at once.
    fond_colore(image3, etat_.clic_sonore ? jaune_choix : gris_ecriture);
    image3->repaint();
}

bool panneau_voix::eventFilter(QObject *objet, QEvent *e)
{
    // Picture1's visibility stands for the whole set, which basculer keeps in step; the event is
    // always passed on.
    if (objet == Command1 && (e->type() == QEvent::Enter || e->type() == QEvent::MouseMove || e->type() == QEvent::ToolTip))
        Command1->setToolTip(Picture1->isVisible() ? QStringLiteral("cacher paramètres")
                                                   : QStringLiteral("voir paramètres de la voix"));
    return QFrame::eventFilter(objet, e);
}

void panneau_voix::montrer_couleurs()
{
    // image3 and Image9 are left out: the first is coloured by basculer_clic_sonore, the second
    // never changes colour.
    const QList<QPair<bouton_son, bouton_image *>> boutons = {
        {bouton_son::femme, Picture1}, {bouton_son::homme, Picture2}, {bouton_son::lent, Picture3},
        {bouton_son::moyen, Picture5}, {bouton_son::rapide, Picture4}};
    for (const auto &[b, w] : boutons) {
        fond_colore(w, choix_.couleur(b));
        // A voice change then blocks while the channel reopens: show the choice first.
        w->repaint();
    }
}
