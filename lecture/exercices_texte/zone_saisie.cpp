/*
 * Places and filters the typing box from a PartieSaisie's state. placer reads the run's placement
 * and flags, key presses reset the font through the run, and an event filter on the play area's
 * picture gives the box the focus.
 */
#include "zone_saisie.h"

#include "ui/mesures.h"
#include "ui/polices.h"

#include <QKeyEvent>
#include <QLabel>

zone_saisie::zone_saisie(QWidget *aire, QWidget *image_aire, PartieSaisie &partie, const QColor &fond,
                           const QString &infobulle)
    : QLineEdit(aire), image_aire_(image_aire), partie_(partie)
{
    setGeometry(px_rect(0, 0, 1140, 645));
    setFrame(false);
    QPalette p = palette();
    p.setColor(QPalette::Base, fond);
    setPalette(p);
    setFont(police(police_comic, 18));
    setToolTip(infobulle);
    hide();
    // Mouse tracking lets the picture receive move events with no button held, and the filter
    // relies on them.
    image_aire_->setMouseTracking(true);
    image_aire_->installEventFilter(this);
}

void zone_saisie::placer(const QLabel *etiquette, bool avec_focus)
{
    // This runs before the visibility test, so a hidden box is emptied too.
    if (partie_.vider_saisie())
        clear();
    if (!partie_.saisie_visible() || !etiquette) {
        hide();
        return;
    }
    const PlacementSaisie s = partie_.saisie();
    setGeometry(QRect(etiquette->pos() - QPoint(0, px(s.decalage)),
                      QSize(etiquette->width(), etiquette->height() - px(s.raccourci))));
    setFont(police(police_comic, s.taille));
    show();
    raise();
    if (avec_focus)
        setFocus();
}

void zone_saisie::keyPressEvent(QKeyEvent *e)
{
    const bool est_entree = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    if (est_entree || !e->text().isEmpty()) {
        partie_.touche_pressee();
        setFont(police(police_comic, partie_.taille_etiquettes()));
    }
    if (est_entree) {
        // Returning here keeps Enter away from the QLineEdit's own handling.
        emit entree();
        return;
    }
    // A space still resets the font above, since its text is not empty, but it is never inserted.
    if (e->key() == Qt::Key_Space)
        return;
    QLineEdit::keyPressEvent(e);
}

bool zone_saisie::eventFilter(QObject *objet, QEvent *evenement)
{
    if (objet == image_aire_ && evenement->type() == QEvent::MouseMove && isVisible())
        setFocus();
    return QLineEdit::eventFilter(objet, evenement);
}
