/*
 * Builds a fixed-size, borderless, light-blue dialog with a close arrow. It recentres the dialog
 * on its screen at every show and emits fermee after each close event.
 */
#include "fenetre_secondaire.h"

#include "bouton_image.h"
#include "mesures.h"
#include "sortie.h"
#include "ordre_tabulation.h"

#include <QGuiApplication>
#include <QScreen>

fenetre_secondaire::fenetre_secondaire(QWidget *parent)
    : QWidget(parent, Qt::Dialog | Qt::FramelessWindowHint)
{
    tabulation_en_lecture(*this);
    setFixedSize(px_taille(8955, 6660));
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(231, 255, 255));
    setPalette(p);

    fleche_ = new bouton_image(this, QStringLiteral("fleche_retour"), {}, 50);
    fleche_->setObjectName(QStringLiteral("Image2"));
    // The arrow is 480 twips square and sits 150 twips in from the right and bottom edges, so its
    // left is 8325 and its top is 6030.
    fleche_->placer(8955 - 480 - 150, 6660 - 480 - 150, 480, 480);
    connect(fleche_, &bouton_image::clique, this, &QWidget::close);
    donner_sortie(*this, [this] { close(); });
}

void fenetre_secondaire::centrer()
{
    // A window not yet placed may have no screen, so the primary screen is used instead; with no
    // screen at all, the window stays where it is.
    QScreen *ecran = screen() ? screen() : QGuiApplication::primaryScreen();
    if (!ecran)
        return;
    const QRect r = ecran->geometry();
    move(r.x() + (r.width() - width()) / 2 + px(180), r.y() + (r.height() - height()) / 2 - px(50));
}

void fenetre_secondaire::showEvent(QShowEvent *e)
{
    centrer();
    QWidget::showEvent(e);
}

void fenetre_secondaire::closeEvent(QCloseEvent *e)
{
    QWidget::closeEvent(e);
    emit fermee();
}
