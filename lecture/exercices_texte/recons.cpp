#include "recons.h"

#include "apparence_etiquette.h"
#include "noyau/module1.h"
#include "parole/parole.h"
#include "ui/etiquettes_mots.h"
#include "ui/mesures.h"
#include "ui/pointeur.h"
#include "ui/polices.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

recons::recons(const TexteExercice &texte, QWidget *parent)
    : cadre_exercice(3, QPixmap(), parent), texte_(texte)
{
    redimensionner_aire(9805, 7000);
    etiquette1 = new etiquettes_mots(fond(), {Qt::black, false, {}, {}});

    saisie = new QLineEdit(fond());
    saisie->setGeometry(px_rect(0, 0, 1140, 645));
    saisie->setFrame(false);
    QPalette p = saisie->palette();
    p.setColor(QPalette::Base, QColor(255, 255, 0));
    saisie->setPalette(p);
    saisie->setFont(police(police_comic, 18));
    saisie->setToolTip(QStringLiteral("saisie au clavier puis Entrée"));
    saisie->hide();
    saisie->installEventFilter(this);

    score_recons = new QLabel(QStringLiteral("0"), fond());
    score_recons->setGeometry(px_rect(8760, 900, 465, 435));
    score_recons->setFrameStyle(QFrame::Box | QFrame::Plain);
    score_recons->setAlignment(Qt::AlignCenter);
    score_recons->setFont(police(police_comic, 9.75));

    // Moving over the text's background gives the box the focus.
    image_aire()->setMouseTracking(true);
    image_aire()->installEventFilter(this);
    connect(etiquette1, &etiquettes_mots::relachee, this, &recons::cliquer_mot);

    ouvrir_cadre(QColor(255, 231, 41));
    disposer_etiquettes();
    partie_.cacher_mots();
    for (int i = 0; i < partie_.nb_etiquettes(); ++i) {
        if (partie_.role(i) == PartieSaisie::Role::Trou)
            etiquette1->etiquette(i)->setText(soulignes_recons);  // the label keeps the word's width
    }
    placer_saisie(false);
    trouver_fiche_eleve();
    afficher_voyants();
}

recons::~recons() = default;

void recons::disposer_etiquettes()
{
    const disposition &d = etiquette1->disposer(texte_.jetons, int(texte_.texte.size()), variante_recons());
    partie_.disposer(etiquette1->legendes(), int(texte_.jetons.size()), d.taille_police);
}

void recons::placer_saisie(bool avec_focus)
{
    if (partie_.vider_saisie())
        saisie->clear();
    if (!partie_.saisie_visible()) {
        saisie->hide();
        return;
    }
    const PlacementSaisie s = partie_.saisie();
    const QLabel *e = etiquette1->etiquette(s.etiquette);
    saisie->setGeometry(QRect(e->pos() - QPoint(0, px(s.decalage)), QSize(e->width(), e->height() - px(s.raccourci))));
    saisie->setFont(police(police_comic, s.taille));
    saisie->show();
    saisie->raise();
    if (avec_focus)
        saisie->setFocus();
}

void recons::montrer_jugement(const PartieSaisie::Jugement &j)
{
    etiquette_mot *e = etiquette1->etiquette(j.etiquette);
    e->setText(partie_.legende(j.etiquette));
    e->changer_couleur(j.verdict == Verdict::Exact ? vert_juste : rouge_clair);
    montrer_bonus(j.bonus);
    score_recons->setText(QString::number(partie_.score_trous()));
    if (j.fin) {
        // Waited for; the rate stays at 85 afterwards.
        dire_correction(j.fin->texte);
        regler_vitesse(vitesse_apres_recons);
    }
}

void recons::cliquer_mot(int i)
{
    if (partie_.role(i) != PartieSaisie::Role::Trou)
        return;
    montrer_sablier();
    const std::optional<PartieSaisie::Jugement> j = partie_.cliquer(i, saisie->text(), Module1::eleve_courant);
    if (j)
        montrer_jugement(*j);
    placer_saisie(true);
    pointeur_normal();
}

void recons::valider_saisie()
{
    montrer_sablier();
    const std::optional<PartieSaisie::Jugement> j = partie_.valider(saisie->text(), Module1::eleve_courant);
    if (j)
        montrer_jugement(*j);
    placer_saisie(true);
    pointeur_normal();
}

bool recons::eventFilter(QObject *objet, QEvent *evenement)
{
    if (objet == saisie && evenement->type() == QEvent::KeyPress) {
        auto *touche = static_cast<QKeyEvent *>(evenement);
        const bool entree = touche->key() == Qt::Key_Return || touche->key() == Qt::Key_Enter;
        if (entree || !touche->text().isEmpty()) {
            partie_.touche_pressee();
            saisie->setFont(police(police_comic, partie_.taille_etiquettes()));
        }
        if (entree) {
            valider_saisie();
            return true;
        }
        if (touche->key() == Qt::Key_Space)
            return true;
    } else if (objet == image_aire() && evenement->type() == QEvent::MouseMove) {
        if (saisie->isVisible())
            saisie->setFocus();
    }
    return cadre_exercice::eventFilter(objet, evenement);
}

void ouvrir_recons(QWidget *parent)
{
    auto *ecran = new recons(texte_exercice_courant(), parent);
    ecran->setAttribute(Qt::WA_DeleteOnClose);
    ecran->afficher_maximise();
}
