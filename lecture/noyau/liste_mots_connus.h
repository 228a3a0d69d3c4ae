#pragma once

#include "ui/fenetre_secondaire.h"

#include <QStringList>

class QFrame;
class QLabel;
class QListWidget;
class QPrinter;
class QRadioButton;
class bouton_image;
class cadre_rouge;
struct EtatSorbel;

// The words the current pupil writes without error, read from the pupil's
// known-words file: detailed (article and word) or simplified (the word
// alone), with their count, and printed in character cells.
class liste_mots_connus : public fenetre_secondaire
{
    Q_OBJECT
public:
    explicit liste_mots_connus(const EtatSorbel &etat, QWidget *parent = nullptr);

    QStringList entrees_affichees() const;

    // The list as it shows on `imprimante`; false when it cannot be used.
    bool imprimer(QPrinter &imprimante);
    // On the default printer, without a dialog.
    void imprimer_sur_imprimante_par_defaut();

private:
    // Empties the list and fills it with the file's entries in one view.
    void lire_mots(bool simplifiee);
    void compter();

    const EtatSorbel &etat_;

    QLabel *Label2;          // "Léa du CP"
    QLabel *Label3;          // ", a écrit les mots suivants sans erreur :"
    QLabel *Label1;          // the word count
    QListWidget *mots_connus;
    QFrame *Frame1;          // the two views
    QRadioButton *Option1;   // simplified
    QRadioButton *Option2;   // detailed
    bouton_image *picture4;  // print
    cadre_rouge *Shape7;     // the red frame behind the print picture
};

// Opens the window for the current pupil and returns once it is closed.
void ouvrir_liste_mots_connus(const EtatSorbel &etat, QWidget *parent);
