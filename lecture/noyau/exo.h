#pragma once

#include "etat_sorbel.h"
#include "listes_exo.h"
#include "table_exercices.h"
#include "ui/ecran_maximise.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class bouton_image;
class cadre_rouge;
class etiquettes_mots;

// The exercise page: the current text once more as word labels, its picture with
// the reading screen's zoom, the current group and pupil with their pick lists,
// one button per exercise, the groups-and-pupils screen and a results shortcut.
// Everything it chooses goes into the workshop's state.
class exo : public ecran_maximise
{
    Q_OBJECT
public:
    // What the reading screen shows when the page opens over it.
    struct PageLue {
        QString texte;
        QStringList jetons;
        QPixmap image;   // the page picture; null when none is shown
        QPixmap fond2;   // the reading screen's background
    };

    // One button per row of the state's exercise table.
    exo(EtatSorbel &etat, const PageLue &lecture, QWidget *parent = nullptr);

    // What the page hands each exercise it opens: the reading screen's text and tokens.
    TexteExercice texte_exercices() const { return {lecture_.texte, lecture_.jetons}; }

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
    QLabel *Label1;        // current pupil
    QLabel *nom_groupe;    // current group
    QLabel *Image1;        // the text picture
    etiquettes_mots *etiquette1;           // the text's words
    QWidget *eleves_liste, *groupe_liste;  // the two pick panels
    QListWidget *List1, *List2;            // pupils, groups
    QList<bouton_image *> boutons_exercices;   // named as in the table
    bouton_image *Image3;  // pupils list (its right button: the pupil's results)
    bouton_image *Image7;  // groups list
    bouton_image *Image4;  // groups and pupils
    bouton_image *Image6;  // back to the reading screen
    bouton_image *Image8, *Image9;  // the groups' and the pupils' lists closed
    cadre_rouge *Shape1, *Shape2, *Shape3, *Shape7;  // red frames: pupils, groups, management, exercises

    void construire();
    void charger();
    void ouvrir_exercice(const LigneExercice &ligne);
    void signaler_erreur_liste();
    // A pick panel hidden, chosen from or left as it was.
    void fermer_liste(QWidget *panneau, bouton_image *bouton);
    void suivre_pointeur(QWidget *w);

    EtatSorbel &etat_;
    PageLue lecture_;
    listes_exo listes_;
};

// Opens a fresh page over the reading screen, without waiting; it goes when left.
void ouvrir_exo(EtatSorbel &etat, const exo::PageLue &lecture, QWidget *parent);
