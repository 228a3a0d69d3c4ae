#pragma once

#include "ch_corp_lec.h"
#include "etat_sorbel.h"
#include "exo.h"
#include "base/livre.h"
#include "ui/ecran_maximise.h"
#include "ui/impression_texte.h"

#include <QPrinter>
#include <QStringList>

class QComboBox;
class QLabel;
class QTimer;
class bouton_image;
class cadre_rouge;
class etiquettes_mots;
class intro;
class panneau_son;

// The reading screen: the current page of the open book as spoken word labels,
// its picture, the book's title and the page number, and the command bar.
// Loaded once by start-up and kept for the whole process; the exercise page
// opens over it on what it shows.
class Form1 : public ecran_maximise, public lecteur_livres
{
    Q_OBJECT
public:
    explicit Form1(EtatSorbel &etat, QWidget *parent = nullptr);
    ~Form1() override;

    // The load, in its fixed order; `splash` is shown first.
    void charger(intro *splash);

    // What the exercise page takes of the screen when it opens over it.
    exo::PageLue page_lue() const;
    int nb_etiquettes() const;        // word labels of the page's last layout
    QString texte_a_ecouter() const;  // the whole page's captions joined for speech
    ch_corp_lec *chooser() const { return ch_corp_lec_; }

    void aller_au_texte(int numero);  // the page number list's jump
    // Printing the page: the font and the printer (tests print to PDF).
    void regler_impression(choisir_police choix_police, fournir_imprimante imprimante);

    // The book chooser's side of the screen.
    QRect place_choix() const override;
    void cacher_numeros() override;
    void essayer_livre(const QString &fichier) override;
    ouverture valider_livre(const QString &fichier, QString &raison) override;

signals:
    // The exercise button: start-up opens the exercise page over the screen.
    void exercices_demandes();

protected:
    void resizeEvent(QResizeEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void paintEvent(QPaintEvent *e) override;
    bool eventFilter(QObject *objet, QEvent *e) override;

private:
    void construire();
    void placer_barre();
    void apres_deplacement();        // the page the book moved to, shown
    void montrer_image_a_sa_taille();
    QPixmap image_montree() const;   // the page picture while the page shows one, else null

    void lire_page_courante();       // texte_ and nom_image_ from the book
    void montrer_texte_courant();
    void decouper();                 // texte_ cut into listemot_
    void effacer_mots();
    void afficher_mots();
    void afficher_image();
    void aller_texte_precedent();
    void aller_texte_suivant();
    void ecouter_texte();
    void dire_titre();
    void dire_mot(int indice);
    void basculer_image();
    void imprimer_texte();
    void ouvrir_exercices();
    void changer_de_livre();
    void montrer_numero();           // liste_t shows the book's current page
    void montrer_nombre();           // nbre_enr shows its count, liste_t lists 1 to it

    EtatSorbel &etat_;
    Livre livre_;                    // the open book
    QString texte_;                  // the current page's text
    QString nom_image_;              // the current page's picture file name
    QStringList listemot_;           // texte_'s tokens
    QPixmap image_page_;             // the page picture, full size
    choisir_police choix_police_ = police_du_dialogue;
    fournir_imprimante imprimante_ = imprimante_pour;

    etiquettes_mots *etiquette1 = nullptr;  // the page's word labels
    QLabel *Image1 = nullptr;        // the page picture; a click zooms it
    QComboBox *liste_t = nullptr;    // page numbers, to jump to one
    QLabel *nbre_enr = nullptr;      // the book's page count
    QLabel *titre = nullptr;         // the book's title; a click says it
    QWidget *barre_icones = nullptr; // the command bar
    ::panneau_son *panneau_son = nullptr;
    cadre_rouge *Shape7 = nullptr;   // the red frame behind a pressed command
    bouton_image *picture2 = nullptr;  // previous page
    bouton_image *picture1 = nullptr;  // the exercise page
    bouton_image *picture3 = nullptr;  // next page
    bouton_image *Image7 = nullptr;    // listen to the page
    bouton_image *picture4 = nullptr;  // print the page
    bouton_image *Image8 = nullptr;    // another book
    bouton_image *picture5 = nullptr;  // quit
    QTimer *Timer1p1 = nullptr;      // lays a jumped-to page out a moment after the jump
    ch_corp_lec *ch_corp_lec_ = nullptr;
};
