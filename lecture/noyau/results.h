#pragma once

#include "calcul_resultats.h"
#include "etat_sorbel.h"
#include "ui/fenetre_secondaire.h"

#include <array>

class QLabel;
class QPrinter;
class QPushButton;

// Whose results a results page shows: the current pupil's or the whole current group's.
enum class resultats_de { eleve, groupe };

// Results page of the current pupil or of the whole current group: per exercise
// slot the average out of 10, a bar and, for a pupil, the run count. Everything is
// read from the pupils table when it opens.
class results : public fenetre_secondaire
{
    Q_OBJECT
public:
    results(EtatSorbel &etat, resultats_de qui, QWidget *parent = nullptr);

    resultats_de qui() const { return qui_; }

    // The window's image on a printer: no close arrow nor print button, a white
    // background, scaled to the page's width. The screen looks as before afterwards.
    void imprimer(QPrinter &imprimante);

    QString erreur_lecture() const { return erreur_; }

    // Row `slot` (1 to nb_lignes_resultats) by role: the exercise's caption, the
    // bar's frame and the bar, the average and the run count.
    QLabel *legende(int slot) const { return legendes.at(slot - 1); }
    QLabel *cadre(int slot) const { return cadres.at(slot - 1); }
    QLabel *barre(int slot) const { return barres.at(slot - 1); }
    QLabel *note(int slot) const { return notes.at(slot - 1); }
    QLabel *frequence(int slot) const { return frequences.at(slot - 1); }
    QLabel *nom_eleve() const { return Label1; }
    QLabel *entete_frequences() const { return Label17; }

private:
    void afficher(const resultats_lus &lus, bool groupe);
    void imprimer_sur_imprimante_par_defaut();
    void mots_connus();
    void changer_fond(const QColor &couleur);

    EtatSorbel &etat_;
    resultats_de qui_;
    QString erreur_;

    QLabel *Label1;      // pupil name
    QLabel *nom_grp;     // group name
    QLabel *Label16;     // "Résultats /10"
    QLabel *Label17;     // "fréquence d'utilisation"
    // One per slot row, named Label25…, Label39…, Label32…, Label18… and Label9…
    std::array<QLabel *, nb_lignes_resultats> legendes, cadres, barres, notes, frequences;
    QPushButton *Command1;  // known words
    QPushButton *Command2;  // print
};

// Shows the page modally for `qui` of the current group and pupil, and returns
// once it is closed.
void ouvrir_resultats(EtatSorbel &etat, resultats_de qui, QWidget *parent);
