#pragma once

#include "base/dico.h"
#include "exercices/cadre_exercice.h"
#include "exercices_texte/partie_dictee.h"
#include "noyau/mots_connus.h"
#include "noyau/texte_exercice.h"

#include <QStringList>

class edit_zone;
class QFrame;
class QLabel;
class QLineEdit;
class QRadioButton;
class QPushButton;

// Word dictation (slot 7): up to six rows, each the picture of a word, its
// article and a box where the pupil types the word said when the box takes the
// focus. Words written right join the pupil's known words, kept in "eleves".
class defile : public cadre_exercice
{
    Q_OBJECT
public:
    // Why the dictionary in the folder could not be read (a file holding what
    // the suite never makes, a damaged one); empty when it was read or is absent.
    const QString &refus_dico() const { return refus_dico_; }
    // `theme`: the dictionary theme the words are drawn from (as the theme
    // chooser returns it; empty: none).
    explicit defile(EtatSorbel &etat, const QString &theme = {}, QWidget *parent = nullptr);
    ~defile() override;

    const PartieDictee &partie() const { return partie_; }
    const MotsConnus &mots_connus() const { return mots_connus_; }
    const QStringList &liste_images() const { return liste_images_; }
    const QStringList &liste_perso() const { return Liste_perso_; }
    bool mode_liste() const { return mode_liste_; }
    const QString &fichier_liste_courant() const { return fichier_liste_courant_; }

    // What the opening does once the screen is shown: the known words, the
    // lights, the rate, and the focus on the first row.
    void demarrer();

    void tirer_mots_dico();
    void cliquer_image(int i);

    // The group's list, or the pupil's (`eleve`), as the source of the series.
    void charger_liste(bool eleve);
    // Records the series on screen when it is complete, then draws the next
    // one from the list.
    void tirer_mots_liste();
    void ouvrir_editeur_liste(bool eleve);
    void aide_listes();

protected:
    void preparer_partie() override;
    std::optional<int> note_partie() const override;
    void nouvelle_partie() override;
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    QLabel *Label5;              // "faire l'exercice avec les mots:"
    QFrame *Frame1;              // the choice of the words' source
    QRadioButton *Option1, *Option2, *Option3;   // dictionary, group's list, pupil's list
    QPushButton *Command1;       // "?"
    bouton_image *Image9, *Image8;   // the group's and the pupil's list (loaded, or edited)
    QLabel *Label6;              // the list in use
    QLabel *score_defile;
    QList<QLabel *> icone;       // the pictures, icone_0 …
    QList<QLineEdit *> Text2;    // articles, Text2_0 …
    QList<QLineEdit *> Text1;    // typing boxes, Text1_0 …
    edit_zone *editeur;          // the word-list editor ("edit_zone")

    void de_clique();
    void fleche_cliquee();
    void montrer_lignes();
    void touche(int i, QKeyEvent *evenement, bool *consommee);
    void montrer_jugement(int i, const PartieDictee::Jugement &j);
    void focus_change(QWidget *ancien, QWidget *nouveau);
    void lister_mots_dico();
    // Row i's box takes the focus and says its word.
    void donner_focus(int i);
    void entrer_ligne(int i);
    QString nom_liste(bool eleve) const;

    QString theme_;
    Dictionnaire &dico_;  // the workshop's, shared with the theme chooser
    QString refus_dico_;  // why a DICO.MDB that is there was refused
    QStringList liste_images_;
    PartieDictee partie_;
    MotsConnus mots_connus_;
    QStringList Liste_perso_;
    bool mode_liste_ = false;
    QString fichier_liste_courant_;
    bool mots_connus_lus_ = true;   // a failed read leaves the file alone at the exit
    bool focus_donne_ = false;
    bool fermeture_ = false;
};

// Opens the screen over the exercise page, without waiting.
void ouvrir_defile(EtatSorbel &etat, const TexteExercice &texte, QWidget *page);
