#pragma once

#include <QWidget>

class bouton_image;

// The borderless secondary windows (results, known words): 8955 x 6660 twips,
// light blue, a close arrow at the lower right whose click closes the window,
// placed at the display's centre moved 180 twips right and 50 up.
class fenetre_secondaire : public QWidget
{
    Q_OBJECT
public:
    explicit fenetre_secondaire(QWidget *parent = nullptr);

    bouton_image *fleche_fermer() const { return fleche_; }
    void centrer();

signals:
    void fermee();

protected:
    void showEvent(QShowEvent *e) override;
    void closeEvent(QCloseEvent *e) override;

private:
    bouton_image *fleche_;
};
