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

    QLabel *Label2, *Label3, *Label1;
    QListWidget *mots_connus;
    QFrame *Frame1;
    QRadioButton *Option1, *Option2;
    bouton_image *picture4;
    cadre_rouge *Shape7;

    QStringList entrees_affichees() const;

    // The list as it shows on `imprimante`; false when it cannot be used.
    bool imprimer(QPrinter &imprimante);
    // On the default printer, without a dialog.
    void imprimer_sur_imprimante_par_defaut();

private:
    // Empties the list and fills it with the file's entries in one view.
    void lire_mots(bool simplifiee);
    void compter();

    const EtatSorbel &m_etat;
};

// Opens the window for the current pupil and returns once it is closed.
void ouvrir_liste_mots_connus(const EtatSorbel &etat, QWidget *parent);
