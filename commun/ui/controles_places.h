#pragma once

#include "ui/mesures.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>

#include <optional>

class QLabel;
class QPushButton;
class QWidget;

// How a label or a button of a screen looks beyond its text and its place.
// Whatever is left empty stays as the control inherits it from its parent.
struct Allure {
    const char *nom = nullptr;        // object name (see nommer)
    std::optional<QFont> police{};
    QColor couleur{};                 // text colour
    QColor fond{};                    // background filled behind the control
    std::optional<Qt::Alignment> alignement{};
    bool retour_ligne = false;        // a label's long text wraps
    bool bouton_par_defaut = true;    // false: Enter in a text box of a dialog never presses it
    bool legende_repliee = false;     // a button's caption too wide for it goes on several lines
    bool cadre = false;               // a label's plain box frame
    bool image_etiree = false;        // a picture label stretches its picture over its place
};

// A control laid out at a rectangle in twips, as the screens are drawn.
template <typename W>
W *placer(W *w, int gauche, int haut, int largeur, int hauteur)
{
    w->setGeometry(px_rect(gauche, haut, largeur, hauteur));
    return w;
}

// A label or a push button at `place` (pixels; px_rect for twips).
QLabel *nouvelle_etiquette(QWidget *parent, const QString &texte, const QRect &place, const Allure &allure = {});
// A label that shows a picture (none yet when `image` is null) at `place`.
QLabel *nouvelle_image(QWidget *parent, const QRect &place, const QPixmap &image = {}, const Allure &allure = {});
// The suite's drawing `dessin` shown over a place in twips.
QLabel *nouveau_dessin(QWidget *parent, const QString &dessin, int gauche, int haut, int largeur, int hauteur,
                       const Allure &allure = {});
QPushButton *nouveau_bouton(QWidget *parent, const QString &texte, const QRect &place, const Allure &allure = {});
