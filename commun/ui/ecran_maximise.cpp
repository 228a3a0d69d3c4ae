#include "ecran_maximise.h"

#include "dessins.h"
#include "mesures.h"

#include <QGuiApplication>
#include <QScreen>

ecran_maximise::ecran_maximise(QWidget *parent, int largeur_aire_twips, int hauteur_aire_twips)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    m_fond2 = new QLabel(this);
    m_fond2->setObjectName(QStringLiteral("fond2"));
    m_fond2->setScaledContents(true);

    m_fond = new QWidget(this);
    m_fond->setObjectName(QStringLiteral("fond"));
    m_fond->setAutoFillBackground(true);
    QPalette p = m_fond->palette();
    p.setColor(QPalette::Window, Qt::white);
    m_fond->setPalette(p);
    m_fond->resize(px_taille(largeur_aire_twips, hauteur_aire_twips));

    m_image_aire = new QLabel(m_fond);
    m_image_aire->setObjectName(QStringLiteral("Image2"));
    m_image_aire->setScaledContents(true);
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

void ecran_maximise::placer_fonds()
{
    m_fond2->setGeometry(rect());
    if (!m_fond2_donne.isNull())
        m_fond2->setPixmap(m_fond2_donne);
    else if (!size().isEmpty() && (m_fond2->pixmap().size() != size()))
        m_fond2->setPixmap(dessin(dessin_fond_pour(width()), size()));
    m_fond2->lower();

    m_fond->move((width() - m_fond->width()) / 2, (height() - m_fond->height()) / 2);
    m_image_aire->setGeometry(m_fond->rect());
    if (!m_dessin_aire.isEmpty() && m_image_aire->pixmap().size() != m_fond->size())
        m_image_aire->setPixmap(dessin(m_dessin_aire, m_fond->size()));
    m_image_aire->lower();
}
