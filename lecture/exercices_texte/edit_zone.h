#pragma once

#include <QFrame>

struct EtatSorbel;
class QLabel;
class zone_texte;
class QPushButton;
class bouton_image;

// The dictation's list editor: the text of a group's or a pupil's word list,
// which the teacher changes and saves over the file (the teacher password
// asked first). Hidden until a picture of the choice frame is right-clicked.
class edit_zone : public QFrame
{
    Q_OBJECT
public:
    edit_zone(EtatSorbel &etat, QWidget *parent);

    // `ouvrir_editeur_liste`: shows the file `nom` of "eleves" as it is.
    void ouvrir(const QString &nom, bool liste_eleve);
    // `enregistrer_liste`: checks the text, asks the password, replaces the file.
    void enregistrer_liste();
    void vider();
    void sortir();

signals:
    // The choice frame is to be shown again (a save tried, or the editor left).
    void choix_a_montrer();

private:
    QLabel *Label1;                   // which file the box shows
    zone_texte *edit_liste;
    QPushButton *sauver_liste;
    QLabel *Label2, *Label3, *Label4; // the notes
    QPushButton *Command5;            // empty the box
    bouton_image *Image7;             // close without saving

    EtatSorbel &etat_;
    QString nom_;
};
