#pragma once

#include "gestion_eleves.h"
#include "ui/ecran_maximise.h"

class QLabel;
class QListWidget;
class QPushButton;
class bouton_image;

// Groups-and-pupils screen: choose the current group and pupil; in teacher mode,
// behind the password, add and delete groups and pupils, see a group's results
// and change the password. Opened modally by the exercise page.
class eleve : public ecran_maximise
{
    Q_OBJECT
public:
    explicit eleve(EtatSorbel &etat, QWidget *parent = nullptr, const QPixmap &image_fond2 = {});

    const gestion_eleves &gestion() const { return gestion_; }

signals:
    // Leaving, by any road (back arrow, Escape, the window manager): what the
    // exercise page shows afterwards.
    void quitte(const QString &eleve, const QString &groupe);

private:
    void actualiser();
    void basculer_mode();
    void demander_nom(const QString &question, QString (gestion_eleves::*ajouter)(const QString &));
    void effacer_eleve();
    void effacer_groupe();
    void resultats_eleve();
    void resultats_groupe();
    void mots_connus();
    void changer_mot_de_passe();
    void aide();
    void signaler(const QString &message);

    EtatSorbel &etat_;
    gestion_eleves gestion_;

    QLabel *Image1, *Image3;  // pictures beside the group and pupil names
    QLabel *nom_gr, *nom_eleve;
    QListWidget *List2;       // groups, table order
    QListWidget *List1;       // pupils of the shown group, sorted
    QPushButton *ajout_gr, *effac_gr, *resul_groupe;
    QPushButton *Command2;    // change the password
    QPushButton *ajout, *effac, *resultats;
    QPushButton *Command3;    // the pupil's known words
    QPushButton *Command1;    // teacher mode on and off
    bouton_image *Image4;     // help
    bouton_image *Image6;     // back
};
