/*
 * Drives the pupil's text panel from a QObject parented to the host's panel, using the host's
 * widgets named in hote_texte_eleve. The text itself lives in texte_. Every change goes through
 * one of its methods, then disposer_texte_eleve rebuilds the layout and shows the labels through
 * vue_ and the scroll bar. Keys and clicks arrive through the event filter on the writing zone,
 * the panel, the toggle and the trash. The host calls deposer with the carrier's source and
 * target, and eclairer follows the carrier's entre and quitte signals. Listening hands lighting,
 * speech and waiting to ecouter_texte_eleve as callbacks.
 */
#include "panneau_texte_eleve.h"

#include "ecoute_texte_eleve.h"

#include "parole/parole.h"
#include "ui/bouton_image.h"
#include "ui/controles_places.h"
#include "ui/dessins.h"
#include "ui/etiquettes_mots.h"
#include "ui/mesures.h"
#include "ui/messages.h"
#include "ui/noms_controles.h"
#include "ui/pointeur.h"
#include "ui/porteur_mot.h"

#include <QEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

const QColor jaune(255, 255, 0);
const QColor blanc(255, 255, 255);
const QColor gris(192, 192, 192);

void peindre_fond(QWidget *w, const QColor &c, QPalette::ColorRole role = QPalette::Window)
{
    QPalette p = w->palette();
    // Returns early when the colour and the auto-fill are already set. Repeated highlights
    // therefore do not replace the palette each time.
    if (p.color(role) == c && w->autoFillBackground())
        return;
    p.setColor(role, c);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// Lines start 2 twips in and the next caption is measured with its spaces.
constexpr variante_impression impression_texte_eleve{2, true};

} // namespace

panneau_texte_eleve::panneau_texte_eleve(const hote_texte_eleve &hote)
    : QObject(&hote.Panel3D2), hote_(hote)
{
    Q_INIT_RESOURCE(dessins_texte_eleve);
    QWidget &panneau = hote_.Panel3D2;
    panneau.setToolTip(QStringLiteral("clique pour déposer un mot pris"));
    peindre_fond(&panneau, QColor(192, 255, 192));
    panneau.setMouseTracking(true);
    panneau.installEventFilter(this);

    etiquettes_mots::apparence apparence;
    apparence.ombres = false;
    apparence.infobulle = QStringLiteral("clique pour prendre le mot");
    etiquette2 = new etiquettes_mots(&panneau, apparence);
    connect(etiquette2, &etiquettes_mots::cliquee, this, &panneau_texte_eleve::clic_mot);

    Allure bascule;
    bascule.fond = gris;
    bascule.cadre = true;
    // The toggle for word-by-word reading. A grey square in the panel's lower right that turns
    // yellow when on.
    Picture6 = nouvelle_etiquette(&panneau, QString(), px_rect(6765 - 195, 3540 - 210, 165, 180), bascule);
    Picture6->setToolTip(QStringLiteral("active la lecture mot à mot"));
    Picture6->installEventFilter(this);

    QWidget &barre = hote_.barre_b;
    Panel3D7 = new QFrame(&barre);
    Panel3D7->setFrameShape(QFrame::Panel);
    Panel3D7->setFrameShadow(QFrame::Raised);
    Panel3D7->setGeometry(px_rect(45, 45, 660, 720));
    peindre_fond(Panel3D7, gris);
    Image2 = nouveau_dessin(Panel3D7, QStringLiteral("corbeille"), 60, 60, 540, 600);
    Image2->setToolTip(QStringLiteral("effacer le mot déposé"));
    Image2->installEventFilter(this);

    Command3d6 = new bouton_image(&barre, QStringLiteral("imprimer"), QStringLiteral("imprimer le texte en cours d'écriture"));
    Command3d6->placer(5530, 30, 550, 745);
    connect(Command3d6, &bouton_image::clique, this, &panneau_texte_eleve::imprimer);
    Command3d8 = new bouton_image(&barre, QStringLiteral("ecouter"),
                                  QStringLiteral("écouter le texte ci-dessus ou le mot de la zone d'écriture"));
    Command3d8->placer(6150, 30, 550, 745);
    connect(Command3d8, &bouton_image::clique, this, &panneau_texte_eleve::ecouter);

    // Beside the text's right limit, above the toggle.
    defilement = new QScrollBar(Qt::Vertical, &panneau);
    defilement->setGeometry(px_rect(6570, 45, 180, 3240));
    defilement->setSingleStep(1);
    defilement->hide();
    // placer_vue sets the value with signals blocked, and an equal value returns at once, so only
    // a user move of the bar scrolls the labels.
    connect(defilement, &QScrollBar::valueChanged, this, [this](int premiere) {
        if (premiere == vue_.premiere())
            return;
        vue_.aller_a(premiere);
        placer_vue();
    });

    hote_.ecrire.installEventFilter(this);
    connect(&hote_.porteur, &PorteurMot::entre, this, [this](QWidget *c) { eclairer(c, true); });
    connect(&hote_.porteur, &PorteurMot::quitte, this, [this](QWidget *c) { eclairer(c, false); });

    nommer({{this, "texte_de_l_eleve"}, {etiquette2, "etiquette2"}, {Picture6, "Picture6"}, {Panel3D7, "Panel3D7"},
            {Image2, "Image2"}, {Command3d6, "Command3d6"}, {Command3d8, "Command3d8"}, {defilement, "defilement"}});
    // Lays out the empty text at once, so the panel starts with its labels placed.
    disposer_texte_eleve();
}

void panneau_texte_eleve::disposer_texte_eleve(int a_montrer)
{
    // The labels are repainted white after every layout. This removes any yellow left from a
    // carrying or a reading.
    disposition_ = ::disposer_texte_eleve(texte_.legendes(), etiquette2->mesure());
    etiquette2->montrer(disposition_);
    for (int i = 0; i < etiquette2->nombre(); ++i)
        peindre_fond(etiquette2->etiquette(i), blanc);
    // The layout is measured from the first label, element 0, so the layout is expected to hold at
    // least one label.
    const int haut = disposition_.etiquettes.constFirst().haut;
    const int hauteur_ligne = twips(QFontMetrics(etiquette2->police_taille(disposition_.taille_police)).height());
    // The number of lines is the last element's line plus one. The visible count comes from the
    // panel's height in twips, the first label's top, the line spacing and the font's height.
    vue_.disposer(ligne_de(int(disposition_.etiquettes.size()) - 1) + 1,
                  lignes_visibles(twips(hote_.Panel3D2.height()), haut, disposition_.interligne, hauteur_ligne));
    // Only a value of 0 or more scrolls the view to that element's line.
    if (a_montrer >= 0)
        vue_.montrer(ligne_de(a_montrer));
    placer_vue();
}

int panneau_texte_eleve::ligne_de(int element) const
{
    const int haut = disposition_.etiquettes.at(element).haut - disposition_.etiquettes.constFirst().haut;
    return haut / disposition_.interligne;
}

void panneau_texte_eleve::placer_vue()
{
    // Every label moves up by the lines scrolled past. Labels on lines above the first shown are
    // hidden, and the panel clips those below.
    const int decalage = vue_.premiere() * disposition_.interligne;
    for (int i = 0; i < etiquette2->nombre(); ++i) {
        const etiquette_disposee &e = disposition_.etiquettes.at(i);
        QLabel *l = etiquette2->etiquette(i);
        l->move(px(e.gauche, e.haut - decalage));
        l->setVisible(ligne_de(i) >= vue_.premiere());
    }
    // Signals are blocked while the range and value change, so the bar's valueChanged handler is
    // not run back.
    const QSignalBlocker bloque(defilement);
    defilement->setRange(0, vue_.premiere_max());
    defilement->setPageStep(vue_.visibles());
    defilement->setValue(vue_.premiere());
    defilement->setVisible(vue_.premiere_max() > 0);
    defilement->raise();
}

void panneau_texte_eleve::montrer_element(int i)
{
    const int avant = vue_.premiere();
    vue_.montrer(ligne_de(i));
    // The panel is placed and repainted only when the first visible line actually changed.
    if (vue_.premiere() == avant)
        return;
    placer_vue();
    // Speech waits without painting: the panel is drawn at once.
    hote_.Panel3D2.repaint();
}

void panneau_texte_eleve::vider()
{
    texte_.vider();
    disposer_texte_eleve();
}

int panneau_texte_eleve::element_de(const QWidget *w) const
{
    for (int i = 0; i < etiquette2->nombre(); ++i)
        if (etiquette2->etiquette(i) == w)
            return i;
    // -1 when `w` is not one of the labels. deposer and eclairer use this to tell other targets
    // apart.
    return -1;
}

void panneau_texte_eleve::refus_trop()
{
    message_ok(&hote_.Panel3D2, message_trop_d_etiquettes);
}

bool panneau_texte_eleve::eventFilter(QObject *objet, QEvent *e)
{
    const bool gauche_relache = e->type() == QEvent::MouseButtonRelease
                                && static_cast<QMouseEvent *>(e)->button() == Qt::LeftButton;
    if (objet == &hote_.ecrire) {
        if (e->type() == QEvent::KeyPress) {
            auto *k = static_cast<QKeyEvent *>(e);
            // These keys never reach the line edit. A space cannot be typed into the zone, and
            // Return or Enter submits the zone's text.
            if (k->key() == Qt::Key_Space || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                touche_zone(k);
                return true;
            }
        } else if (gauche_relache && hote_.ecrire.rect().contains(static_cast<QMouseEvent *>(e)->position().toPoint())) {
            clic_zone();
        }
    } else if (objet == &hote_.Panel3D2) {
        if (e->type() == QEvent::MouseMove)
            emit panneau_survole();
        if (e->type() == QEvent::Wheel) {
            // A notch is a line; a finer wheel moves a line all the same.
            const int cran = static_cast<QWheelEvent *>(e)->angleDelta().y();
            // A delta of 240 moves 2 lines, and 60 gives 0 lines, so its sign makes it 1. A
            // positive delta lowers the first line, which scrolls toward the top.
            const int lignes = cran / 120 != 0 ? cran / 120 : (cran > 0) - (cran < 0);
            vue_.aller_a(vue_.premiere() - lignes);
            placer_vue();
            return true;
        }
    } else if (objet == Picture6) {
        if (gauche_relache)
            basculer_mot_a_mot();
    } else if (objet == Image2) {
        if (e->type() == QEvent::MouseButtonDblClick) {
            double_clic_corbeille();
            return true;
        }
    }
    return QObject::eventFilter(objet, e);
}

void panneau_texte_eleve::touche_zone(QKeyEvent *k)
{
    // Space is swallowed by the filter and does nothing here.
    if (k->key() == Qt::Key_Space)
        return;
    switch (texte_.entree(hote_.ecrire.text())) {
    case texte_eleve::issue::rien:
        return;
    case texte_eleve::issue::trop:
        refus_trop();
        return;
    case texte_eleve::issue::fait:
        // After an accepted entry the view moves to the last pupil label, and the zone is emptied
        // only then.
        disposer_texte_eleve(texte_.nb_etiquettes_eleve());
        hote_.ecrire.clear();
        return;
    }
}

void panneau_texte_eleve::clic_zone()
{
    // The signal goes out even when the zone holds nothing to carry.
    emit zone_cliquee();
    const QString porte = texte_.prise_zone(hote_.ecrire.text());
    if (porte.isEmpty())
        return;
    hote_.ecrire.setText(porte);
    hote_.porteur.porter(&hote_.ecrire, hote_.curseur_porte);
}

void panneau_texte_eleve::clic_mot(int k)
{
    // Labels past nb_etiquettes_eleve() are not taken.
    if (k > texte_.nb_etiquettes_eleve())
        return;
    texte_.prise_mot(k);
    // The label keeps no caption of its own once the text has moved on: the
    // carrier takes it as source, the word travels as legende_reprise.
    hote_.porteur.porter(etiquette2->etiquette(k), hote_.curseur_porte);
    // The text changed with prise_mot, so the labels are laid out again after the carrying has
    // started from the old label.
    disposer_texte_eleve();
}

bool panneau_texte_eleve::est_element(const QWidget *w) const
{
    // The walk stops at the first missing label or at nb_elements_max.
    for (int i = 0; i < nb_elements_max && etiquette2->etiquette(i); ++i)
        if (w == etiquette2->etiquette(i))
            return true;
    return false;
}

QString panneau_texte_eleve::mot_porte_par(const QWidget *source) const
{
    // A word taken from the text travels as its saved caption, but only while its source is still
    // one of the labels.
    if (texte_.mot_repris() && est_element(source))
        return texte_.legende_reprise();
    return mot_porte(source);
}

bool panneau_texte_eleve::deposer(QWidget *source, QWidget *cible)
{
    if (!cible)
        return false;
    const bool cible_zone = cible == &hote_.ecrire;
    // The scroll bar lies on the panel, outside every word.
    const bool cible_panneau = cible == &hote_.Panel3D2 || cible == defilement;
    const int k = element_de(cible);
    const bool cible_corbeille = cible == Image2;
    // A drop on anything but the zone, the panel, its scroll bar, a label or the trash is refused
    // with false, so the host can look elsewhere.
    if (!cible_zone && !cible_panneau && k < 0 && !cible_corbeille)
        return false;

    // Only a word taken out of the text travels as its saved caption; a carrying
    // started anywhere else has ended that.
    if (!est_element(source) && texte_.mot_repris())
        texte_.prise_ailleurs();
    // Read only after prise_ailleurs, so a word taken from the text has already been ended if the
    // carrying started elsewhere.
    const QString porte = mot_porte(source);

    // The trash takes any word and only undoes its highlight. It empties the zone only when the
    // word came from the zone.
    if (cible_corbeille) {
        peindre_fond(Panel3D7, gris);
        if (source == &hote_.ecrire)
            hote_.ecrire.clear();
        return true;
    }
    if (cible_zone) {
        peindre_fond(&hote_.ecrire, blanc, QPalette::Base);
        hote_.ecrire.setText(texte_.depot_zone(porte));
        hote_.ecrire.setFocus();
        // The cursor goes to the zone's text length, capped at longueur_mot_zone.
        hote_.ecrire.setCursorPosition(std::min(longueur_mot_zone, int(hote_.ecrire.text().size())));
        return true;
    }
    if (k >= 0)
        peindre_fond(etiquette2->etiquette(k), blanc);
    // A drop on the panel or scroll bar goes through depot_panneau, and a drop on label k through
    // depot_mot. A refusal as too many labels shows the message and still counts as handled.
    const texte_eleve::depot d = cible_panneau ? texte_.depot_panneau(porte) : texte_.depot_mot(k, porte);
    if (d.resultat == texte_eleve::issue::trop) {
        refus_trop();
        return true;
    }
    if (d.vider_zone)
        hote_.ecrire.clear();
    // The view follows the drop: to the last pupil label after a panel drop, or to label k.
    disposer_texte_eleve(cible_panneau ? texte_.nb_etiquettes_eleve() : k);
    return true;
}

void panneau_texte_eleve::eclairer(QWidget *cible, bool dessus)
{
    if (!cible)
        return;
    // The zone is lit on its Base role, the trash through its grey frame, and labels on Window.
    // Other widgets are left as they are.
    if (cible == &hote_.ecrire)
        peindre_fond(cible, dessus ? jaune : blanc, QPalette::Base);
    else if (cible == Image2)
        peindre_fond(Panel3D7, dessus ? jaune : gris);
    else if (element_de(cible) >= 0)
        peindre_fond(cible, dessus ? jaune : blanc);
}

void panneau_texte_eleve::double_clic_corbeille()
{
    // The question is asked only when the text says it can be emptied. Emptying needs a "yes", and
    // "no" is the default.
    if (!texte_.demande_vider())
        return;
    if (message_oui_non(&hote_.Panel3D2, question_vider_texte, icone_message::avertissement, reponse_defaut::non))
        vider();
}

void panneau_texte_eleve::basculer_mot_a_mot()
{
    lecture_mot_a_mot_ = !lecture_mot_a_mot_;
    peindre_fond(Picture6, lecture_mot_a_mot_ ? jaune : gris);
    Picture6->setToolTip(lecture_mot_a_mot_ ? QStringLiteral("désactive la lecture mot à mot")
                                            : QStringLiteral("active la lecture mot à mot"));
}

void panneau_texte_eleve::ecouter()
{
    if (hote_.parole_absente()) {
        message_ok(&hote_.Panel3D2, message_parole_desactivee);
        return;
    }
    // The button stays disabled for the whole reading, including word-by-word waits, and is
    // enabled again when ecouter_texte_eleve returns.
    Command3d8->setEnabled(false);
    // The hourglass shows only when the whole text is said in one go. Word-by-word reading lights
    // each label instead, and a word from the zone is said without it.
    const bool d_un_trait = hote_.ecrire.text().isEmpty() && !lecture_mot_a_mot_;
    gestes_ecoute gestes;
    gestes.allumer = [this](int i) {
        // The view scrolls to the element before it is lit. repaint draws at once because speech
        // waits without painting.
        montrer_element(i);
        peindre_fond(etiquette2->etiquette(i), jaune);
        etiquette2->etiquette(i)->repaint();
    };
    gestes.eteindre = [this](int i) {
        peindre_fond(etiquette2->etiquette(i), blanc);
        etiquette2->etiquette(i)->repaint();
    };
    gestes.dire = [d_un_trait](const QString &t) {
        if (d_un_trait)
            montrer_sablier();
        dire(t);
        if (d_un_trait)
            pointeur_normal();
    };
    gestes.attendre_fin = [] { attendre_fin_parole(); };
    ecouter_texte_eleve(texte_.legendes(), hote_.ecrire.text(), lecture_mot_a_mot_, gestes);
    Command3d8->setEnabled(true);
}

void panneau_texte_eleve::imprimer()
{
    // With at most one label nothing is printed.
    if (texte_.nb_etiquettes_eleve() <= 1)
        return;
    imprimer_legendes_ecran(hote_.Panel3D2.window(), texte_.legendes(), hote_.police, hote_.imprimante,
                            impression_texte_eleve);
}
