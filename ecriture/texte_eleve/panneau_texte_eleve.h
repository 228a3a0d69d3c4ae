#pragma once

#include "texte_eleve.h"
#include "vue_texte_eleve.h"

#include "ui/disposition_mots.h"
#include "ui/impression_texte.h"

#include <QObject>
#include <QPixmap>
#include <QPrinter>

#include <functional>

class QFrame;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QScrollBar;
class PorteurMot;
class bouton_image;
class etiquettes_mots;

// What a screen hosting the pupil's text lends it. The panel and the bar are
// the host's, placed by it; the text puts its labels and its toggle on the
// panel, its trash and its print and listen buttons on the bar.
struct hote_texte_eleve {
    QWidget &Panel3D2;     // green panel, 6765 x 3540 twips
    QWidget &barre_b;      // lower bar, 6765 x 810 twips
    QLineEdit &ecrire;     // the writing zone
    PorteurMot &porteur;   // the screen's one word carrier
    QPixmap curseur_porte; // the pointer while a word is carried
    std::function<bool()> parole_absente = [] { return false; };
    choisir_police police = police_du_dialogue;
    fournir_imprimante imprimante = imprimante_pour;
};

// The pupil's text on its screen: word labels `etiquette2` laid out on the
// panel, the writing zone's keys and clicks, the drops on the zone, the panel,
// a word and the trash, listening and printing. The rules are texte_eleve's.
// A text longer than the panel scrolls by whole lines (the wheel, the scroll
// bar `defilement` at the panel's right edge), and the panel follows the word
// just put in, and the word being said.
class panneau_texte_eleve : public QObject
{
    Q_OBJECT
public:
    explicit panneau_texte_eleve(const hote_texte_eleve &hote);

    const texte_eleve &texte() const { return texte_; }
    // Element 0 alone, blank again (a completed save).
    void vider();
    // A word of the word list was clicked: drops stop emptying the writing zone.
    void mot_de_liste_pris() { texte_.prise_liste(); }
    // A word of the host (page, tools) starts being carried.
    void mot_pris_ailleurs() { texte_.prise_ailleurs(); }
    // What `source` carries at a drop: a word taken out of the text travels as
    // its saved caption, any other source as mot_porte() reads it.
    QString mot_porte_par(const QWidget *source) const;
    // The host's drop handler hands every drop here first: true when `cible`
    // is the text's own (the zone, the panel, a word, the trash) and took it.
    bool deposer(QWidget *source, QWidget *cible);
    bool lecture_mot_a_mot() const { return lecture_mot_a_mot_; }

signals:
    // The host hides its letter-search buttons on these.
    void zone_cliquee();
    void panneau_survole();

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    // Lays the text out again; the view then shows element `a_montrer` (none: -1).
    void disposer_texte_eleve(int a_montrer = -1);
    // The labels placed as the view says: the lines above it hidden.
    void placer_vue();
    void montrer_element(int i);
    int ligne_de(int element) const;
    void touche_zone(QKeyEvent *e);
    void clic_zone();
    void clic_mot(int k);
    bool est_element(const QWidget *w) const;
    void eclairer(QWidget *cible, bool dessus);
    void double_clic_corbeille();
    void basculer_mot_a_mot();
    void ecouter();
    void imprimer();
    int element_de(const QWidget *w) const;
    void refus_trop();

    etiquettes_mots *etiquette2;  // the text's word labels
    QLabel *Picture6;           // the word-by-word reading toggle
    QFrame *Panel3D7;           // the trash's frame, lit under a carried word
    QLabel *Image2;             // the trash
    bouton_image *Command3d6;   // print
    bouton_image *Command3d8;   // listen
    QScrollBar *defilement;     // the text's lines, shown when they pass the panel

    hote_texte_eleve hote_;
    texte_eleve texte_;
    disposition disposition_;   // the text laid out from its first line
    vue_texte_eleve vue_;
    bool lecture_mot_a_mot_ = false;
};
