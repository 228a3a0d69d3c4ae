#pragma once

#include "partie_saisie.h"

#include <QLineEdit>

class QLabel;

// The box in which the pupil types a hidden word, over the word's label. A
// space never reaches it; Enter is kept for the screen; any key brings its font
// back to the labels' size. Moving the mouse over the play area's picture gives
// it the focus while it shows.
class zone_saisie : public QLineEdit
{
    Q_OBJECT
public:
    zone_saisie(QWidget *aire, QWidget *image_aire, PartieSaisie &partie, const QColor &fond,
                 const QString &infobulle = {});

    // Where the run says the box stands, over the label it covers.
    void placer(const QLabel *etiquette, bool avec_focus);

signals:
    void entree();

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    QWidget *image_aire_;
    PartieSaisie &partie_;
};
