#pragma once

#include "listes_exo.h"
#include "ui/ecran_maximise.h"

class Form1;
class QLabel;
class QListWidget;
class QListWidgetItem;
class bouton_image;
class cadre_rouge;
class etiquettes_mots;

// The exercise page: the current text once more as word labels, its picture with
// the reading screen's zoom, the current group and pupil with their pick lists,
// one button per exercise, the groups-and-pupils screen and a results shortcut.
// Everything it chooses goes into the process-wide state.
class exo : public ecran_maximise
{
    Q_OBJECT
public:
    explicit exo(Form1 *lecture, QWidget *parent = nullptr);

    QLabel *Label1;        // current pupil
    QLabel *nom_groupe;    // current group
    QLabel *Image1;        // the text picture
    etiquettes_mots *etiquette1;
    QWidget *eleves_liste, *groupe_liste;  // the two pick panels
    QListWidget *List1, *List2;            // pupils, groups
    bouton_image *picture1, *picture2, *picture4, *picture5, *Image5, *picture6, *picture7, *Image10;
    bouton_image *Image3, *Image7, *Image4, *Image6, *Image8, *Image9;
    cadre_rouge *Shape1, *Shape2, *Shape3, *Shape7;

    void afficher_mots_exo();
    void lister_groupes();   // Image7
    void lister_eleves();    // Image3
    void choisir_groupe(const QString &groupe);
    void choisir_eleve(const QString &eleve);
    void basculer_image();   // zoom, on release over the picture
    void ouvrir_gestion();   // Image4
    void ouvrir_resultats_eleve();  // right button on Image3

protected:
    bool eventFilter(QObject *objet, QEvent *e) override;

private:
    void construire();
    void charger();
    void ouvrir_exercice(void (*ouvrir)(QWidget *));
    void signaler_erreur_liste();
    void suivre_pointeur(QWidget *w);

    Form1 *m_lecture;
    listes_exo m_listes;
    bool m_remplissage = false;
};

// Opens a fresh page over the reading screen, without waiting; it goes when left.
void ouvrir_exo(Form1 *lecture);
