#pragma once

#include "ch_corp_lec.h"
#include "etat_sorbel.h"
#include "base/jeu_enregistrements.h"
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

    // Members other screens read.
    JeuEnregistrements Data1;        // the open book, table textes
    QString Text1;                   // the current page's text
    QStringList listemot;            // its tokens
    QString nom_image;               // the current page's picture file name
    etiquettes_mots *etiquette1 = nullptr;
    QLabel *Image1 = nullptr;
    QPixmap image_page() const { return m_image_page; }  // the page picture, full size
    QPixmap image_montree() const;  // the same while the page shows one, else null
    int nb_etiquettes() const;       // word labels of the page's last layout

    ch_corp_lec *chooser() const { return m_ch_corp_lec; }
    QComboBox *liste_t = nullptr;
    QLabel *nbre_enr = nullptr;
    QLabel *titre = nullptr;
    QWidget *barre_icones = nullptr;
    ::panneau_son *panneau_son = nullptr;
    cadre_rouge *Shape7 = nullptr;
    bouton_image *picture1 = nullptr, *picture2 = nullptr, *picture3 = nullptr, *picture4 = nullptr,
                 *picture5 = nullptr, *Image7 = nullptr, *Image8 = nullptr;
    QTimer *Timer1p1 = nullptr;

    // Handlers and procedures of the screen.
    void lire_page_courante();       // Text1 and nom_image from Data1
    void montrer_texte_courant();
    void decouper();                 // decouper_texte of Text1 into listemot
    void effacer_mots();
    void afficher_mots();
    void afficher_image();
    void aller_texte_precedent();
    void aller_texte_suivant();
    void aller_au_texte(int numero);
    void ecouter_texte();
    QString texte_a_ecouter() const;  // the whole page's captions joined for speech
    void dire_titre();
    void dire_mot(int indice);
    void basculer_image();
    void imprimer_texte();
    // Printing the page: the font and the printer (tests print to PDF).
    choisir_police choix_police = police_du_dialogue;
    fournir_imprimante imprimante = imprimante_pour;
    void ouvrir_exercices();
    void changer_de_livre();
    void montrer_numero();           // liste_t shows num_texte
    void remplir_liste_t();          // 1 to nb_textes
    void montrer_nombre();           // nbre_enr shows nb_textes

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
    void apres_deplacement(int effet);
    void montrer_image_a_sa_taille();

    EtatSorbel &m_etat;
    ch_corp_lec *m_ch_corp_lec = nullptr;
    QPixmap m_image_page;
};

// Closes speech and ends the program at once.
void quitter_programme();
