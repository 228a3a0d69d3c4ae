#pragma once

#include <QLabel>
#include <QString>

// Red frame shown behind a pressed picture: a plain red rectangle of its own
// fixed size, placed 55 twips left of and above the picture's corner.
class cadre_rouge : public QWidget
{
public:
    // Size in twips; the reading screen's bar uses 1065 x 1140.
    cadre_rouge(QWidget *parent, int largeur_twips, int hauteur_twips);

    void montrer_derriere(const QWidget *image, const QPoint &coin_repos);
    void cacher() { hide(); }
};

// A picture that acts as a button (`enfoncer_bouton`): while any mouse button is
// down the picture moves right and down by its offset and the red frame, when it
// has one, stands behind it; on release both go back; the action runs on the click
// (a release over the picture). Tab reaches it, and Space or Enter press and
// release it as a click does; the focus it gets otherwise (its window
// activated) leaves the keys to the screen, unless it had them when its window
// last lost them. To the accessibility bus it is a button, named by its
// tooltip, pressed by the bus's press action.
class bouton_image : public QLabel
{
    Q_OBJECT
public:
    // `decalage_twips`: 0 (the frame alone), 30 or 50.
    bouton_image(QWidget *parent, const QString &dessin, const QString &infobulle = {}, int decalage_twips = 30);

    void placer(int gauche, int haut, int largeur, int hauteur);  // twips
    void changer_dessin(const QString &dessin);
    // While pressed the picture jumps by this much (twips) instead of its offset.
    void regler_saut(int dx, int dy) { saut_ = {dx, dy}; }
    const QString &nom_dessin() const { return dessin_; }
    // Reached by Tab: Space and Enter are its own.
    bool pris_au_clavier() const { return hasFocus() && clavier_; }
    // Takes the keys as Tab brings them, now or when its window is next active.
    void prendre_clavier();
    // Pressed and released as a click does.
    void cliquer();
    // What a screen reader calls it: its accessible name, its tooltip, or what
    // its picture shows.
    QString nom_accessible() const;

    // With `garder_apres_relache`, the frame stays after release: the screen hides it
    // once the action has shown what it opens.
    void regler_cadre(cadre_rouge *cadre, bool garder_apres_relache = false);
    cadre_rouge *cadre() const { return cadre_; }
    int decalage() const { return decalage_; }

signals:
    void appuye();
    void relache();
    void clique();

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;

private:
    void redessiner();

    QString dessin_;
    int decalage_;
    QPoint saut_;
    QPoint repos_;
    bool enfonce_ = false;
    cadre_rouge *cadre_ = nullptr;
    bool garder_cadre_ = false;
    bool clavier_ = false;
    // Had the keys when its window lost them: they come back with the window.
    bool clavier_au_retour_ = false;
};
