#include "ecran_maximise.h"

#include "controles_places.h"
#include "dessins.h"
#include "indications_fenetre.h"
#include "mesures.h"
#include "ordre_tabulation.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

// The size a picture covers on screen.
QSize taille_logique(const QPixmap &image)
{
    return image.isNull() ? QSize() : (image.deviceIndependentSize().toSize());
}

} // namespace

ecran_maximise::ecran_maximise(QWidget *parent, int largeur_aire_twips, int hauteur_aire_twips)
    : QWidget(parent, (parent ? Qt::Dialog : Qt::Window) | Qt::FramelessWindowHint)
{
    tabulation_en_lecture(*this);
    // Shown over another screen: kept above it by the window manager (transient
    // for it), which takes no click nor key while this one is open.
    if (parent)
        setWindowModality(Qt::WindowModal);
    // The screens have no minimise: a window manager offers none either.
    sans_reduction(*this);
    fond2_ = new etiquette_dessin(this);
    fond2_->setObjectName(QStringLiteral("fond2"));

    fond_ = new QWidget(this);
    fond_->setObjectName(QStringLiteral("fond"));
    fond_->setAutoFillBackground(true);
    QPalette p = fond_->palette();
    p.setColor(QPalette::Window, Qt::white);
    fond_->setPalette(p);
    fond_->resize(px_taille(largeur_aire_twips, hauteur_aire_twips));

    image_aire_ = nouvelle_image(fond_, fond_->rect(), {}, {.nom = "Image2"});
    image_aire_->hide();
}

QString ecran_maximise::dessin_fond_pour(int largeur_ecran_px)
{
    return twips(largeur_ecran_px) > 12000 ? QStringLiteral("fond_1024") : QStringLiteral("fond_800");
}

void ecran_maximise::changer_image_fond2(const QPixmap &image)
{
    fond2_donne_ = image;
    fond2_->clear();
    placer_fonds();
}

void ecran_maximise::changer_image_aire(const QString &dessin)
{
    dessin_aire_ = dessin;
    image_aire_->setVisible(!dessin.isEmpty());
    placer_fonds();
}

void ecran_maximise::redimensionner_aire(int largeur_twips, int hauteur_twips)
{
    fond_->resize(px_taille(largeur_twips, hauteur_twips));
    placer_fonds();
}

void ecran_maximise::afficher_maximise()
{
    QScreen *ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (ecran)
        setGeometry(ecran->geometry());
    placer_fonds();
    showMaximized();
    if (ecran)
        setGeometry(ecran->geometry());  // no window manager: maximised means this
}

void ecran_maximise::resizeEvent(QResizeEvent *e)
{
    QWidget::resizeEvent(e);
    placer_fonds();
}

QPixmap ecran_maximise::image_fond2() const
{
    if (!fond2_donne_.isNull())
        return fond2_->pixmap();
    // Made for the screen that asks: this one paints from the drawing.
    return dessin_a_part(dessin_fond_pour(width()), size());
}

void ecran_maximise::placer_fonds()
{
    fond2_->setGeometry(rect());
    if (fond2_donne_.isNull()) {
        fond2_->peindre(dessin_fond_pour(width()));
    } else if (!size().isEmpty() && taille_logique(fond2_->pixmap()) != size()) {
        // Brought to the screen's size once, not stretched by the label at each paint.
        fond2_->setPixmap(taille_logique(fond2_donne_) == size()
                               ? fond2_donne_
                               : fond2_donne_.scaled(size() * fond2_donne_.devicePixelRatio(),
                                                      Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    fond2_->lower();

    fond_->move((width() - fond_->width()) / 2, (height() - fond_->height()) / 2);
    image_aire_->setGeometry(fond_->rect());
    // The area's drawing lies under the words, repainted at every page: kept as
    // a picture of its exact size.
    if (dessin_aire_.isEmpty())
        image_aire_->clear();
    else if (taille_logique(image_aire_->pixmap()) != fond_->size())
        image_aire_->setPixmap(dessin(dessin_aire_, fond_->size()));
    image_aire_->lower();
}
