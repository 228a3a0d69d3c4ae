#pragma once

#include "dictionnaire_outils.h"

#include "base/themes.h"

#include <QFrame>
#include <QPixmap>

struct EtatAppli;
class PorteurMot;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTableWidget;
class bouton_image;

// What the tools panel asks of the program that holds it to speak a word.
class parole_outils
{
public:
    virtual ~parole_outils() = default;
    // The sounding click is on: clicks on themes, pictures and words speak them.
    virtual bool clic_sonore() const = 0;
    virtual void dire(const QString &texte) = 0;
};

// The word tools beside the pupil's text (`SSPanel1`): the picture dictionary
// by themes (themes grid, picture grid or word list), the searches by letters of
// the writing zone, and the teacher's personal word lists with their editor.
// Words are taken by a click and carried with the host's carrier; a source of
// this panel sets what it carries as its "mot_porte" property (see mot_porte()),
// and the host hands the drops on the themes grid to deposer_sur_themes().
class panneau_outils : public QFrame
{
    Q_OBJECT
public:
    // The binoculars and the three search buttons are placed in the writing
    // zone's parent (the lower bar). `dico` is the host's dictionary, opened
    // or not (the host reports a failure); the panel only reads it.
    // Empty until the host runs the start-up steps below.
    panneau_outils(EtatAppli &etat, Dictionnaire &dico, QLineEdit &ecrire, PorteurMot &porteur,
                   parole_outils &parole, QWidget *parent = nullptr);
    ~panneau_outils() override;

    // Start-up steps, in this order, each at its place in the host's load:
    // the themes grid, the first theme's words, the headings with "mots"
    // selected, then the dictionary on "animaux" (dictionnaire_de_mots()).
    void remplir_themes(BaseThemes &themes);
    void premier_theme();
    void intitules_au_depart();
    // The four steps at once, for a host with nothing to do between them.
    void preparer_depart(BaseThemes &themes);

    // `cible`, under the pointer at a drop, is the themes grid or within it.
    bool est_grille_themes(const QWidget *cible) const;
    // A word dropped on the themes grid (untrimmed): its first theme is shown.
    void deposer_sur_themes(const QString &mot);
    // A mouse move over the pupil's text hides the search buttons too.
    void cacher_recherches();
    // A drop on the page search hides the picture grid before searching; every
    // hiding of the grid goes through here and leaves the writing zone's word.
    void cacher_images();

    // The fills, as the start-up and the handlers run them.
    void remplir_icones_theme(const QString &theme);
    void remplir_mots_theme(const QString &theme);
    void remplir_outils();
    void charger_liste(int k);
    // "dictionnaire de mots": back to the dictionary on the theme "animaux".
    void dictionnaire_de_mots();

signals:
    // A word of this panel starts being carried; `depuis_liste` for the word
    // list, whose click also ends the writing zone's emptying on drops.
    void mot_pris(bool depuis_liste);

protected:
    void mouseMoveEvent(QMouseEvent *e) override;
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    void cliquer_theme(int ligne, int colonne);
    void selection_theme(int ligne, int colonne);
    void selection_image(int ligne, int colonne);
    void cliquer_image(int ligne, int colonne);
    void choisir_option(bool images);
    void montrer_mots(const QString &theme);
    void cliquer_mot(int rang);
    void cliquer_nom_theme(int rang);
    void cliquer_th();
    void jumelles();
    void chercher(RechercheLettres sorte);
    void mode_listes();
    void cliquer_intitule(int rang);
    void editer_listes();
    void dire_si_sonore(const QString &texte);
    void placer_liste_mots(bool listes);
    void vider_images();
    QString texte_cellule(const QTableWidget *grille, int ligne, int colonne) const;

    EtatAppli &etat_;
    QLineEdit &ecrire_;
    PorteurMot &porteur_;
    parole_outils &parole_;
    Dictionnaire &dico_;  // the host's dictionary, read only here
    QPixmap main_;             // the carrying hand

    QTableWidget *liste_theme;
    QTableWidget *fenetre_icones;
    QListWidget *List1;
    QListWidget *List2;
    QListWidget *Liste_outils;
    QLabel *th;
    QFrame *Frame1;
    QRadioButton *Option3d1;  // "images"
    QRadioButton *Option3d2;  // "mots"
    bouton_image *image11;    // "dictionnaire de mots"
    bouton_image *outils;     // personal lists
    bouton_image *jumelle;
    QPushButton *commence_par;
    QPushButton *contient;
    QPushButton *termine_par;
    bool defilement_garde_ = false;
};
