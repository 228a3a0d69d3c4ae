#pragma once

#include "branchements_gravon.h"
#include "etat_gravon.h"
#include "base/dico.h"
#include "base/livre.h"
#include "base/themes.h"

#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <memory>

class QFrame;
class QLabel;
class QLineEdit;
class QTimer;
class QToolButton;
class PorteurMot;
class bouton_image;
class etiquettes_mots;
class fenetre_aide;
class intro;
class panneau_outils;
class panneau_texte_eleve;
class panneau_voix;
class parole_outils;
class selec_corpus;

// The pictures of the workshop's core (the splash's icon among them): linked
// statically, so registered by hand before the first is drawn.
void charger_dessins_noyau();

namespace gravon {

// The save's own question before counting the text's words.
inline const QString question_mots_du_texte =
    QStringLiteral("Voulez-vous intégrer les mots du texte dans le dictionnaire?");

// The writing workshop's main screen: the page view of the open book (word
// labels, picture, indicator), the bar of page, book, voice, search, print and
// listen buttons, the tools panel, the pupil's text and its bar, and quit.
// Loaded once by start-up and kept for the whole run.
class Form1 : public QWidget
{
    Q_OBJECT
public:
    explicit Form1(EtatGravon &etat, branchements_gravon branchements = {}, QWidget *parent = nullptr);
    ~Form1() override;

    // The load, in its fixed order; `splash` is shown first.
    void charger(intro *splash);
    // Shown maximised, then the chooser 200 ms later (the splash's OK).
    void demarrer_apres_accueil();

    // Page moves: the arrows and the go-to box.
    void page_precedente();
    void page_suivante();
    void aller_a_la_page();
    // The chooser's accepted book, shown on its page 1.
    void ouvrir_livre(const QString &fichier);
    // The labels' right edge (twips): beside the picture, or across its place.
    int limite_droite() const { return limite_droite_; }
    // The page as it is heard: its labels' captions joined.
    QString texte_de_la_page() const;
    // Saving the pupil's text into the chosen book, open: the page stored, the
    // dictionary question, the page shown, the text emptied.
    void sauver_texte_eleve();
    // `texte` stored as the open book's new page, read as the page shown (not
    // yet drawn); false when the book could not be written.
    bool stocker_page(const QString &texte);
    void montrer_page_ajoutee();     // the page view on the stored page, "k/k"

    selec_corpus *chooser() const { return selec_corpus_; }
    fenetre_aide *aide() const;

protected:
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *objet, QEvent *e) override;

private:
    void construire();
    // Page view.
    void afficher_page();
    void afficher_mots();
    void effacer_mots();
    void afficher_image();
    void montrer_indicateur();
    void relire_apres_editeur();
    // The carrier's one drop handler: the search picture, the pupil's text
    // (zone, panel, words, trash) or the themes grid.
    void deposer(QWidget *source, QWidget *cible);
    // The word `source` carries (a word taken out of the pupil's text: its caption).
    QString mot_porte_par(const QWidget *source) const;
    // Search.
    void deposer_sur_recherche(QWidget *source);
    void cliquer_recherche();
    // Sound, help, printing, quitting.
    void ecouter_page();
    void dire_titre();
    void ouvrir_aide();
    void imprimer_page();
    void quitter();
    void choisir_livre_a_lire();     // Command3 click
    void editer_livre();             // Command3 press with another button
    void enregistrer_texte_eleve();  // Command3d1 click
    void placer();                   // the working area centred on the screen
    void montrer_livre();            // title on the book button and nom_livre
    void creer_texte_eleve();
    QStringList legendes_eleve() const;
    void vider_texte_eleve();

    EtatGravon &etat_;
    branchements_gravon branchements_;
    Livre livre_;                    // the open book
    Dictionnaire dico_;              // the dictionary, read by the tools too
    BaseThemes themes_;              // the themes, read once at the load
    QString texte_, nom_image_;      // the page shown: its text and picture file
    QStringList liste_mots_;         // its text cut into labels
    int limite_droite_ = 7000;

    QLabel *fond = nullptr;          // the background picture
    QLabel *nom_livre = nullptr;     // the book's title, said when clicked
    QWidget *Panel3D1 = nullptr;     // the page panel
    QLabel *etiquette0 = nullptr;    // "choose a book", before any
    etiquettes_mots *etiquette1 = nullptr;  // the page's word labels
    QLabel *Command3d9 = nullptr;    // page indicator "3/12", a click goes to a page
    QLabel *nbre_enr = nullptr;      // the page count (hidden)
    QLabel *Image1 = nullptr;        // the page's picture
    QFrame *barre_h = nullptr;       // the bar under the page
    bouton_image *Command3d3 = nullptr;  // previous page
    QToolButton *Command3 = nullptr;     // the book: click to choose, other button to edit
    bouton_image *Command3d4 = nullptr;  // next page
    panneau_voix *Frame2 = nullptr;
    QFrame *Panel3D4 = nullptr;      // the search picture's frame, lit under a carried word
    bouton_image *Image5 = nullptr;  // the search picture
    bouton_image *Command3d5 = nullptr;  // print the page
    bouton_image *Command3d7 = nullptr;  // listen to the page
    QWidget *Panel3D2 = nullptr;     // the pupil's text's green panel
    QFrame *barre_b = nullptr;       // the lower bar
    QLineEdit *ecrire = nullptr;     // the writing zone
    bouton_image *Image10 = nullptr;     // help
    bouton_image *Command3d1 = nullptr;  // save the pupil's text
    bouton_image *Command3d2 = nullptr;  // quit
    QLabel *fic_son = nullptr;       // the dictionary's sound file name (hidden)
    QTimer *Timer1 = nullptr;        // the chooser, 200 ms after the screen
    PorteurMot *porteur = nullptr;
    QPixmap pointeur_porte_;         // the pointer while a word is carried
    panneau_outils *SSPanel1 = nullptr;                 // the word tools
    panneau_texte_eleve *texte_de_l_eleve = nullptr;    // on Panel3D2, built by the load
    selec_corpus *selec_corpus_ = nullptr;
    QPointer<fenetre_aide> aide_;
    std::unique_ptr<parole_outils> parole_outils_;
};

} // namespace gravon
