#pragma once

// Which lines of the pupil's text its panel shows. The text may hold more
// lines than the panel: the view then moves by whole lines, so the first line
// shown always stands where the text's first line stands. No widget here.
class vue_texte_eleve
{
public:
    // The text now has `lignes` lines, `visibles` of which the panel shows
    // whole; the first line shown stays, within bounds.
    void disposer(int lignes, int visibles);
    // The view moves the least that shows `ligne`.
    void montrer(int ligne);
    // The first line shown becomes `premiere`, within bounds.
    void aller_a(int premiere);

    int premiere() const { return premiere_; }
    int premiere_max() const { return lignes_ > visibles_ ? lignes_ - visibles_ : 0; }
    int visibles() const { return visibles_; }

private:
    int lignes_ = 1;
    int visibles_ = 1;
    int premiere_ = 0;
};

// The lines a panel `hauteur` high shows whole, the first at `haut` and one
// every `interligne`, each `hauteur_ligne` high (twips); one at least.
int lignes_visibles(int hauteur, int haut, int interligne, int hauteur_ligne);
