#pragma once

#include "ecran_rangement.h"
#include "seance_syllabes.h"
#include "noyau/texte_exercice.h"

class QFrame;
class QLabel;
class zone_texte;
class QPushButton;
class bouton_image;

// Syllables to word (slot 6): a word of the teacher's list "syllabes.txt" is
// drawn, its syllables shown in reverse sorted order and carried onto the
// lorry's slots. The "?" button gives the help and, with another mouse
// button, the editor of the list.
class mot_mel : public ecran_rangement
{
    Q_OBJECT
public:
    explicit mot_mel(EtatSorbel &etat, QWidget *parent = nullptr);

    const SeanceSyllabes &seance() const { return seance_; }

    void cliquer_syllabe(int i) { clic_etiquette(i); }
    void appuyer_case(int i) { appui_case(i); }
    void entendre_syllabes();
    void entendre_mot();
    void aide();
    void ouvrir_editeur();
    void sauver();

protected:
    void preparer_partie() override;
    rangee disposer_etiquettes(const QStringList &legendes) const override;
    rangee disposer_cases(const QStringList &legendes) const override;
    rangee replacer_cases(const QStringList &legendes, double taille) const override;
    void fin_de_partie() override;
    void clic_etiquette(int i) override;
    void appui_case(int i) override;
    void nouvelle_partie() override;
    bool eventFilter(QObject *objet, QEvent *evenement) override;
    bool sortie_acceptee() override;

private:
    QLabel *Label1;            // the lorry's load
    QLabel *camion;            // the lorry's cab
    QLabel *Image3;            // picture behind the syllables
    bouton_image *Image5;      // hear the syllables one after the other
    bouton_image *Image7;      // hear the whole word
    QPushButton *Command1;     // "?"
    QFrame *edit_zone;         // the list's editor
    zone_texte *edit_liste;
    QPushButton *sauver_liste;
    QPushButton *Command5;     // empty the box
    bouton_image *Image8;      // close the editor without saving

    void disposer_syllabes();
    void construire_editeur();
    QString chemin_liste() const;
    // The editor closed unless the list typed, not saved, is kept on the
    // teacher's answer; whether it closed.
    bool fermer_editeur();

    QString liste_lue_;  // the list as the editor showed it

    SeanceSyllabes seance_{partie_modifiable()};
};

// Loads the screen, which shows itself at the end of its load.
void ouvrir_mot_mel(EtatSorbel &etat, const TexteExercice &texte, QWidget *page);
