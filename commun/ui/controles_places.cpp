/*
 * Builds labels, picture labels and push buttons already placed on their parent and styled from an
 * Allure. Each builder creates the widget, and habiller then applies the settings both kinds
 * share; the label and button builders add their own afterwards. nouvelle_image and nouveau_dessin
 * go through nouvelle_etiquette, and nouveau_dessin turns twips into pixels and renders the named
 * drawing at that size.
 */
#include "controles_places.h"

#include "dessins.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>

namespace {

// Only the Allure fields that are set change the widget. A valid background fills both the Window
// and Button roles and turns on auto fill, so the colour is painted behind the control.
void habiller(QWidget *w, const QRect &place, const Allure &a, QPalette::ColorRole role_texte)
{
    w->setGeometry(place);
    if (a.nom)
        w->setObjectName(QString::fromLatin1(a.nom));
    if (a.police)
        w->setFont(*a.police);
    if (a.couleur.isValid() || a.fond.isValid()) {
        QPalette p = w->palette();
        if (a.couleur.isValid())
            p.setColor(role_texte, a.couleur);
        if (a.fond.isValid()) {
            p.setColor(QPalette::Window, a.fond);
            p.setColor(QPalette::Button, a.fond);
            w->setAutoFillBackground(true);
        }
        w->setPalette(p);
    }
}

// Broken between words where a line would be wider than `largeur`.
QString texte_replie(const QString &texte, const QFontMetrics &mesure, int largeur)
{
    // Example: for "aa bb cc", where "aa bb" fits but "aa bb cc" does not, the result is "aa
    // bb\ncc". The first word of a line is always taken, so a word wider than largeur stands alone
    // and is never split.
    QString resultat, ligne;
    for (const QString &mot : texte.split(u' ')) {
        const QString essai = ligne.isEmpty() ? mot : ligne + u' ' + mot;
        if (!ligne.isEmpty() && mesure.horizontalAdvance(essai) > largeur) {
            resultat += ligne + u'\n';
            ligne = mot;
        } else {
            ligne = essai;
        }
    }
    return resultat + ligne;
}

} // namespace

QLabel *nouvelle_etiquette(QWidget *parent, const QString &texte, const QRect &place, const Allure &allure)
{
    auto *l = new QLabel(texte, parent);
    habiller(l, place, allure, QPalette::WindowText);
    if (allure.alignement)
        l->setAlignment(*allure.alignement);
    l->setWordWrap(allure.retour_ligne);
    if (allure.cadre)
        l->setFrameStyle(QFrame::Box | QFrame::Plain);
    l->setScaledContents(allure.image_etiree);
    return l;
}

QLabel *nouvelle_image(QWidget *parent, const QRect &place, const QPixmap &image, const Allure &allure)
{
    QLabel *l = nouvelle_etiquette(parent, QString(), place, allure);
    if (!image.isNull())
        l->setPixmap(image);
    return l;
}

QLabel *nouveau_dessin(QWidget *parent, const QString &dessin, int gauche, int haut, int largeur, int hauteur,
                       const Allure &allure)
{
    return nouvelle_image(parent, px_rect(gauche, haut, largeur, hauteur), dessin_twips(dessin, largeur, hauteur),
                          allure);
}

QPushButton *nouveau_bouton(QWidget *parent, const QString &texte, const QRect &place, const Allure &allure)
{
    auto *b = new QPushButton(texte, parent);
    habiller(b, place, allure, QPalette::ButtonText);
    if (!allure.bouton_par_defaut)
        b->setAutoDefault(false);
    if (allure.legende_repliee)
        b->setText(texte_replie(texte, b->fontMetrics(), b->width() - 8));
    return b;
}
