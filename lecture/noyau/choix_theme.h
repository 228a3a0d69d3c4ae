#pragma once

#include "base/dico.h"
#include "base/themes.h"
#include "compte_theme.h"

#include <QDialog>

struct EtatSorbel;
class QFrame;
class QLabel;
class QTableWidget;
class bouton_image;

// The theme chooser: the marked words and the dictionary's first 41 themes in
// a column of pictures; a pick names the theme and counts its words that have
// a picture or a sound, and is the choice the chooser returns for the word
// dictation.
class choix_theme : public QDialog
{
    Q_OBJECT
public:
    explicit choix_theme(EtatSorbel &etat, QWidget *parent = nullptr);

    // What loading tells once the dialog is shown: a themes table that could
    // not be read, a dictionary missing.
    void signaler_erreurs();
    // A click on row `ligne` of the grid.
    void choisir(int ligne);
    // The last pick (none while nothing is picked, or for a theme without words).
    const ChoixTheme &choix() const { return choix_; }

private:
    QFrame *Panel3D3, *Panel3D4;   // behind the theme's name and its count
    QFrame *panel3d1;              // around the grid
    QLabel *nom_theme, *nic_tr;    // the theme picked, its count
    QLabel *Label2;                // "mot" or "mots" after the count
    QLabel *Label1;                // the instructions
    QTableWidget *liste_theme;     // the grid of themes
    bouton_image *Image2;          // the arrow that closes

    void remplir();
    void fermer();

    EtatSorbel &etat_;
    ChoixTheme choix_;
    BaseThemes themes_;
    Dictionnaire *dico_ = nullptr;  // the workshop's, shared with the dictation
    bool themes_lus_ = true;
};

// Opens the chooser over `page` and returns, once it is closed, the theme
// picked last (`theme_choisi` empty: none).
ChoixTheme ouvrir_choix_theme(EtatSorbel &etat, QWidget *page);
