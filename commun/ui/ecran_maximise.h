#pragma once

#include "etiquette_dessin.h"

#include <QLabel>
#include <QPixmap>
#include <QWidget>

// A screen maximised over the whole display, without a title bar: the background
// picture `fond2` stretched over it (the large picture on displays wider than
// 12000 twips) and the play area `fond` centred on it. Made over a parent, it
// is modal to it and stays above it, under a window manager too.
class ecran_maximise : public QWidget
{
    Q_OBJECT
public:
    explicit ecran_maximise(QWidget *parent = nullptr, int largeur_aire_twips = 9825, int hauteur_aire_twips = 7020);

    QLabel *fond2() const { return fond2_; }
    QWidget *fond() const { return fond_; }
    QLabel *image_aire() const { return image_aire_; }  // the play area's picture

    // The background as shown, as a picture: the exercise screens copy it.
    QPixmap image_fond2() const;
    void changer_image_fond2(const QPixmap &image);  // instead of the suite's own
    void changer_image_aire(const QString &dessin);  // the play area's picture, or none
    void redimensionner_aire(int largeur_twips, int hauteur_twips);

    // Covers the display and places the backgrounds (the screens' "maximised").
    void afficher_maximise();

    // The suite's background for a display of that width.
    static QString dessin_fond_pour(int largeur_ecran_px);

protected:
    void resizeEvent(QResizeEvent *e) override;

private:
    void placer_fonds();

    etiquette_dessin *fond2_;
    QWidget *fond_;
    QLabel *image_aire_;
    QString dessin_aire_;
    QPixmap fond2_donne_;
};
