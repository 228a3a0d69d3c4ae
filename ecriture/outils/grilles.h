#pragma once

// The two picture grids of the tools panel, in twips. Row 0 and column 0 are
// empty spacers framing each grid.

inline constexpr int nb_themes_max = 42;   // themes shown, one a row
inline constexpr int nb_images_max = 150;  // pictures shown, three a row

inline constexpr int hauteur_ligne_0 = 200;
inline constexpr int largeur_colonne_0 = 200;
inline constexpr int hauteur_ligne_grille = 555;

// Themes grid: one theme a row in column 1, rows 1 to 42.
inline constexpr int nb_lignes_themes = 43;
inline constexpr int nb_colonnes_themes = 2;
inline constexpr int largeur_colonne_theme = 530;

// Picture grid: three pictures a row, rows 1 to 50.
inline constexpr int nb_lignes_images = 51;
inline constexpr int nb_colonnes_images = 4;
inline constexpr int largeur_colonne_image = 555;
inline constexpr int images_par_ligne = 3;

struct CelluleGrille {
    int ligne, colonne;
    bool operator==(const CelluleGrille &) const = default;
};

// Where the i-th picture (from 0) goes: left to right, then top to bottom.
constexpr CelluleGrille cellule_image(int i)
{
    return {1 + i / images_par_ligne, 1 + i % images_par_ligne};
}

struct DispositionImages {
    int nb_lignes;    // rows of the grid, row 0 included
    bool defilement;  // the grid needs a vertical scroll bar
};

// The grid after `n` pictures (1 to 150): a row is opened after each full row,
// so a full row is followed by an empty one, except after the 150th picture;
// from the 18th picture on the rows no longer fit.
constexpr DispositionImages disposer_images(int n)
{
    const int derniere = n >= nb_images_max ? nb_images_max / images_par_ligne : 1 + n / images_par_ligne;
    return {derniere + 1, derniere > 6};
}
