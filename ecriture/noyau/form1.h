#pragma once

#include "etat_gravon.h"
#include "base/jeu_enregistrements.h"
#include "ui/impression_texte.h"

#include <QPointer>
#include <QPrinter>
#include <QStringList>
#include <QWidget>

#include <functional>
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
    explicit Form1(EtatGravon &etat, QWidget *parent = nullptr);
    ~Form1() override;

    // The load, in its fixed order; `splash` is shown first.
    void charger(intro *splash);
    // Shown maximised, then the chooser 200 ms later (the splash's OK).
    void demarrer_apres_accueil();

    // The page editor of the open book (behind the teacher password); modal.
    std::function<void()> ouvrir_editeur_pages;
    // The pupil's text as the save reads it (its captions) and empties it once
    // stored; set by the text's host.
    std::function<QStringList()> legendes_eleve;
    std::function<void()> vider_texte_eleve;
    // Printing the page: the font and the printer (tests print to PDF).
    choisir_police choix_police = police_du_dialogue;
    fournir_imprimante imprimante = imprimante_pour;

    // Page view.
    void afficher_page();
    void afficher_mots();
    void effacer_mots();
    void afficher_image();
    void montrer_indicateur();
    void page_precedente();
    void page_suivante();
    void aller_a_la_page();          // the go-to box
    void ouvrir_livre(const QString &fichier);   // the chooser's accepted book, page 1
    void relire_apres_editeur();
    // The carrier's one drop handler: the search picture, the pupil's text
    // (zone, panel, words, trash) or the themes grid.
    void deposer(QWidget *source, QWidget *cible);
    // The word `source` carries (a word taken out of the pupil's text: its caption).
    QString mot_porte_par(const QWidget *source) const;
    // Search.
    void deposer_sur_recherche(QWidget *source);
    void cliquer_recherche();
    // Sound and help.
    void ecouter_page();
    QString texte_de_la_page() const;
    void dire_titre();
    void ouvrir_aide();
    void imprimer_page();
    void quitter();
    void choisir_livre_a_lire();     // Command3 click
    void editer_livre();             // Command3 press with another button
    // Saving the pupil's text into a book.
    void enregistrer_texte_eleve();  // Command3d1 click
    void sauver_texte_eleve();       // the chosen book open: the page stored and shown
    void montrer_page_ajoutee();     // the page view on the stored page, "k/k"

    JeuEnregistrements Data1, Data2, Data3;
    QString Text1, nom_image;
    QStringList listemot;

    QLabel *fond = nullptr, *nom_livre = nullptr, *Image1 = nullptr, *Command3d9 = nullptr,
           *nbre_enr = nullptr, *fic_son = nullptr, *etiquette0 = nullptr;
    QWidget *Panel3D1 = nullptr, *Panel3D2 = nullptr;
    QFrame *barre_h = nullptr, *barre_b = nullptr, *Panel3D4 = nullptr;
    panneau_outils *SSPanel1 = nullptr;                 // the word tools
    panneau_texte_eleve *texte_de_l_eleve = nullptr;    // on Panel3D2, built by the load
    etiquettes_mots *etiquette1 = nullptr;
    bouton_image *Command3d1 = nullptr, *Command3d2 = nullptr, *Command3d3 = nullptr, *Command3d4 = nullptr, *Command3d5 = nullptr,
                 *Command3d7 = nullptr, *Image5 = nullptr, *Image10 = nullptr;
    QToolButton *Command3 = nullptr;
    QLineEdit *ecrire = nullptr;
    panneau_voix *Frame2 = nullptr;
    QTimer *Timer1 = nullptr;
    PorteurMot *porteur = nullptr;
    QPixmap main;                    // the pointer while a word is carried
    selec_corpus *chooser() const { return m_selec_corpus; }
    int limite_droite() const { return limite_droite_; }
    fenetre_aide *aide() const;

protected:
    void resizeEvent(QResizeEvent *e) override;
    bool eventFilter(QObject *objet, QEvent *e) override;

private:
    void construire();
    void placer();
    void montrer_livre();            // title on the book button and nom_livre
    void creer_texte_eleve();

    EtatGravon &m_etat;
    int limite_droite_ = 7000;       // right edge of the page labels (twips): beside the picture or not
    selec_corpus *m_selec_corpus = nullptr;
    QPointer<fenetre_aide> m_aide;
    std::unique_ptr<parole_outils> m_parole_outils;
};

} // namespace gravon
