#include "ecran_maximise.h"

#include "dessins.h"
#include "mesures.h"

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
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    m_fond2 = new etiquette_dessin(this);
    m_fond2->setObjectName(QStringLiteral("fond2"));

    m_fond = new QWidget(this);
    m_fond->setObjectName(QStringLiteral("fond"));
    m_fond->setAutoFillBackground(true);
    QPalette p = m_fond->palette();
    p.setColor(QPalette::Window, Qt::white);
    m_fond->setPalette(p);
    m_fond->resize(px_taille(largeur_aire_twips, hauteur_aire_twips));

    m_image_aire = new QLabel(m_fond);
    m_image_aire->setObjectName(QStringLiteral("Image2"));
    m_image_aire->setGeometry(m_fond->rect());
    m_image_aire->hide();
}

QString ecran_maximise::dessin_fond_pour(int largeur_ecran_px)
{
    return twips(largeur_ecran_px) > 12000 ? QStringLiteral("fond_1024") : QStringLiteral("fond_800");
}

void ecran_maximise::changer_image_fond2(const QPixmap &image)
{
    m_fond2_donne = image;
    m_fond2->clear();
    placer_fonds();
}

void ecran_maximise::changer_image_aire(const QString &dessin)
{
    m_dessin_aire = dessin;
    m_image_aire->setVisible(!dessin.isEmpty());
    placer_fonds();
}

void ecran_maximise::redimensionner_aire(int largeur_twips, int hauteur_twips)
{
    m_fond->resize(px_taille(largeur_twips, hauteur_twips));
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
    if (!m_fond2_donne.isNull())
        return m_fond2->pixmap();
    // Made for the screen that asks: this one paints from the drawing.
    return dessin_a_part(dessin_fond_pour(width()), size());
}

void ecran_maximise::placer_fonds()
{
    m_fond2->setGeometry(rect());
    if (m_fond2_donne.isNull()) {
        m_fond2->peindre(dessin_fond_pour(width()));
    } else if (!size().isEmpty() && taille_logique(m_fond2->pixmap()) != size()) {
        // Brought to the screen's size once, not stretched by the label at each paint.
        m_fond2->setPixmap(taille_logique(m_fond2_donne) == size()
                               ? m_fond2_donne
                               : m_fond2_donne.scaled(size() * m_fond2_donne.devicePixelRatio(),
                                                      Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    m_fond2->lower();

    m_fond->move((width() - m_fond->width()) / 2, (height() - m_fond->height()) / 2);
    m_image_aire->setGeometry(m_fond->rect());
    // The area's drawing lies under the words, repainted at every page: kept as
    // a picture of its exact size.
    if (m_dessin_aire.isEmpty())
        m_image_aire->clear();
    else if (taille_logique(m_image_aire->pixmap()) != m_fond->size())
        m_image_aire->setPixmap(dessin(m_dessin_aire, m_fond->size()));
    m_image_aire->lower();
}
