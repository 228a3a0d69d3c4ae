#pragma once

#include <QLabel>
#include <QString>

// A label that paints one of the suite's drawings over its whole surface each
// time it is painted, unless it was given a picture. A full-screen background
// kept as a picture would hold megabytes for the border that shows around the
// play area, which is seldom repainted; the drawing takes a few milliseconds.
class etiquette_dessin : public QLabel
{
public:
    using QLabel::QLabel;

    // The drawing to paint (see dessins.h); empty for none.
    void peindre(const QString &nom);

protected:
    void paintEvent(QPaintEvent *e) override;

private:
    QString nom_;
};
