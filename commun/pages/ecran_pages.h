#pragma once

#include "pages_livre.h"
#include "texte/regles_page.h"

#include <QColor>
#include <QWidget>

class QFrame;
class QLabel;
class QLineEdit;
class QListWidget;
class zone_texte;
class QPushButton;

// The page screen of a page editor: one book's pages, one at a time, with its
// picture, the page moves and, as the program chooses, search, word count,
// book change and the editing buttons. Each program configures it; its own
// counters (page_courante, nb_pages) are kept here.
class ecran_pages : public QWidget
{
    Q_OBJECT
public:
    struct Options {
        QString legende;                                          // window caption
        QString texte_sortie = QStringLiteral("Quitter Editeur");  // exit button
        QString texte_ajout = QStringLiteral("ajouter page");      // add button
        bool titre = true;             // the book's file name above the text
        bool suppression = true;       // "supprimer page"
        bool insertion = true;         // "insérer 1 page"
        bool recherche = true;         // "chercher", "suite recherche"
        bool analyse = true;           // "analyse lexicale du livre"
        bool changement_livre = true;  // "changer de livre"
        // The exit button is offered while a page is modified (otherwise a
        // modification ends only with "VALIDER MODIFICATION").
        bool sortie_en_modification = true;
        // The exit button closes the screen (a page editor opened over a
        // program) after sortie_demandee().
        bool sortie_ferme = false;
        // Place (twips) and face of the exit button, and height of the add
        // button; an invalid colour keeps the system's face.
        int sortie_haut = 5385, sortie_hauteur = 570;
        QColor couleur_sortie;
        int ajout_hauteur = 500;
        bool bulle_images = true;      // the picture list's tooltip
        // The controls wait for construire_controles(): a screen shown under
        // a window that covers it is built once that window is drawn.
        bool controles_differes = false;
    };

    // The three modes of the screen: browsing, a new page being typed, the
    // shown page being modified.
    enum class Mode { consultation, ajout, modification };

    // `dossier_appli` holds the folders "images" and "sons" of the pages'
    // pictures and sounds, and "DICO.MDB".
    ecran_pages(const QString &dossier_appli, Options options, QWidget *parent = nullptr);
    ~ecran_pages() override;

    // Builds the controls, once; shown at once if the screen is. Every other
    // call but show() wants them built.
    void construire_controles();

    // Opens the book `fichier` of the application folder, page 1 shown, its
    // number alone or after "page "; a book without any page ready to type its
    // first. False (nothing open) when it is not a readable book.
    bool ouvrir_livre(const QString &fichier, bool avec_mot_page);
    // The same, then page `page` shown (the last one when the book has fewer).
    bool ouvrir_livre_a_la_page(const QString &fichier, int page);
    // Releases the book, so that another program (or the chooser) may delete
    // it. A page being typed or modified is dropped, never stored.
    void fermer_livre();
    const QString &base_courante() const { return base_courante_; }
    void changer_titre(const QString &titre);

    Livre &livre() { return livre_; }
    Mode mode() const { return mode_; }
    // Back on page 1, as after the word count.
    void revenir_au_debut();
    // Shows the current page's picture (none when it cannot be read).
    void afficher_image();

    // The exit button leaves the screen open to a close (a program's page
    // editor); otherwise a close asked by the window manager is ignored.
    void permettre_fermeture(bool oui) { fermeture_permise_ = oui; }

    static const QString message_zone_vide;
    static const QString message_diese;
    static const QString message_trop_long;
    static const QString message_echec_ecriture;
    static const QString question_dictionnaire;
    static const QString question_suppression;
    // What keeping or dropping the text typed does, once the file has refused
    // the page being modified, or another program has changed or deleted it.
    static const QString garder_page_non_ecrite;
    static const QString abandonner_page_non_ecrite;
    static const QString garder_page_changee;
    static const QString abandonner_page_changee;
    static const QString garder_page_disparue;
    static const QString abandonner_page_disparue;
    static const QString garder_livre_supprime;
    static const QString abandonner_livre_supprime;
    // What leaving would lose: a new page, or a modification, not validated.
    static const QString question_sortie_ajout;
    static const QString question_sortie_modification;
    static const QString bulle_consultation;
    static const QString bulle_modification;

signals:
    void changer_livre_demande();
    void analyse_demandee();
    void sortie_demandee();

protected:
    void closeEvent(QCloseEvent *e) override;
    bool eventFilter(QObject *objet, QEvent *e) override;

private:
    void construire_son(QWidget *fond);
    void deplacer(PagesLivre::Insertion (PagesLivre::*bouton)());
    void apres_deplacement();
    void montrer_numero(bool avec_mot_page);
    void chercher();
    void suite_recherche();
    void apres_recherche();
    void appliquer(PagesLivre::Insertion effet);
    void montrer_mode();
    void montrer_nombre();
    // The door's current page in the controls (empty without one).
    void montrer_page();
    // The page as the controls hold it.
    ContenuPage brouillon() const;

    // Editing.
    // Tells why a text cannot be stored; false when it can.
    bool refuser(RefusPage refus);
    void ajouter_page();
    void valider();
    void annuler();
    void modifier();
    void valider_modification();
    // How a modification's validation ends.
    enum class Issue { ecrite, abandonnee, reprise };
    // A modification refused by the book: the teacher keeps `saisie` (over
    // another program's change, or on screen for another try when the file
    // refused it or to copy when the book was deleted) or drops it.
    Issue regler_refus(const ContenuPage &saisie);
    // True when the book was written; a failed write says so.
    bool ecriture_faite(Livre::Resultat r);
    void dire_echec();
    void inserer_page();
    void supprimer_page();
    void importer();
    void guillemet(const QString &signe);
    // What is being typed or modified is dropped; the screen back to browsing.
    void abandonner_brouillon();
    // A page typed or changed that leaving would lose.
    bool saisie_en_cours() const;
    void sortir();

    // Pictures and sounds.
    void lister_images();
    void lister_sons();
    void choisir_image(const QString &nom);
    void pas_d_image();
    void ouvrir_son();
    void choisir_son(const QString &nom);
    void desactiver_son();
    void ecouter();

    QString dossier_appli_;
    Options options_;
    Livre livre_;
    PagesLivre pages_{livre_};
    // The page the controls were last given, and whether the text box still
    // shows its text (no draft typed over it).
    ContenuPage montree_;
    bool texte_a_jour_ = false;
    QString base_courante_;
    QString mot_cherche_;
    QString dossier_import_;
    bool fermeture_permise_ = false;
    Mode mode_ = Mode::consultation;
    bool suite_offerte_ = false;      // "suite recherche" after a search or a new page
    bool insertion_offerte_ = false;  // "insérer 1 page" as the moves left it

    QFrame *fond_ = nullptr;
    QLabel *titre_ = nullptr;
    zone_texte *Text1 = nullptr;
    zone_texte *Text2 = nullptr;
    QLabel *enr_cour = nullptr;
    QLabel *nbre_enr = nullptr;
    QLabel *fic_son = nullptr;
    QPushButton *importer_ = nullptr;
    QPushButton *gui_ouvre = nullptr;
    QPushButton *gui_ferme = nullptr;
    QPushButton *sono = nullptr;
    QList<QPushButton *> deplacements_;  // "l<", "<", ">", ">l"
    QPushButton *Command4 = nullptr;   // "valider"
    QPushButton *Command8 = nullptr;   // "VALIDER MODIFICATION"
    QPushButton *Command6 = nullptr;   // "modifier"
    QPushButton *Command9 = nullptr;   // "annuler"
    QPushButton *Command5 = nullptr;   // "ajouter page"
    QPushButton *Command3 = nullptr;   // "supprimer page"
    QPushButton *Command10 = nullptr;  // "chercher"
    QPushButton *Command11 = nullptr;  // "suite recherche"
    QPushButton *Command15 = nullptr;  // "insérer 1 page"
    QPushButton *ana_corpus = nullptr;
    QPushButton *Command14 = nullptr;  // "changer de livre"
    QPushButton *Command7 = nullptr;   // exit
    QFrame *Frame1 = nullptr;
    QLabel *Image1 = nullptr;
    bool image_active_ = false;  // the picture takes clicks while editing only
    QLineEdit *nom_image = nullptr;
    QListWidget *File1 = nullptr;
    QPushButton *Command12 = nullptr;  // "pas d' image"
    QListWidget *File2 = nullptr;
    QPushButton *Command13 = nullptr;  // "désactiver son WAV"
    QPushButton *Command17 = nullptr;  // "écouter"
    QPushButton *Command16 = nullptr;  // "Ok", "Valider le son", "OK"
};
