#pragma once

#include "pages_livre.h"
#include "base/jeu_enregistrements.h"

#include <QWidget>

class LiaisonChamps;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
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
        bool titre = true;             // the book's file name above the text
        bool suppression = true;       // "supprimer page"
        bool insertion = true;         // "insérer 1 page"
        bool recherche = true;         // "chercher", "suite recherche"
        bool analyse = true;           // "analyse lexicale du livre"
        bool changement_livre = true;  // "changer de livre"
    };

    // `dossier_appli` holds the folder "images" of the pages' pictures.
    ecran_pages(const QString &dossier_appli, Options options, QWidget *parent = nullptr);
    ~ecran_pages() override;

    // Opens the book `fichier` of the application folder, page 1 shown, its
    // number alone or after "page ". False (nothing open) when it is not a
    // readable book.
    bool ouvrir_livre(const QString &fichier, bool avec_mot_page);
    // Releases the book, so that another program (or the chooser) may delete it.
    void fermer_livre();
    const QString &base_courante() const { return base_courante_; }
    void changer_titre(const QString &titre);

    JeuEnregistrements &livre() { return livre_; }
    const PagesLivre &pages() const { return pages_; }
    // Back on page 1, as after the word count.
    void revenir_au_debut();
    // Shows the current page's picture (none when it cannot be read).
    void afficher_image();

    // The exit button leaves the screen open to a close (a program's page
    // editor); otherwise a close asked by the window manager is ignored.
    void permettre_fermeture(bool oui) { fermeture_permise_ = oui; }

signals:
    void changer_livre_demande();
    void analyse_demandee();
    void sortie_demandee();

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void construire();
    void deplacer(PagesLivre::Insertion (PagesLivre::*bouton)());
    void apres_deplacement();
    void montrer_numero(bool avec_mot_page);
    void chercher();
    void suite_recherche();
    void apres_recherche();
    void appliquer(PagesLivre::Insertion effet);

    QString dossier_appli_;
    Options options_;
    JeuEnregistrements livre_;
    PagesLivre pages_{livre_};
    LiaisonChamps *liaison_ = nullptr;
    QString base_courante_;
    QString mot_cherche_;
    bool fermeture_permise_ = false;

    QLabel *titre_ = nullptr;
    QPlainTextEdit *Text1 = nullptr;
    QPlainTextEdit *Text2 = nullptr;
    QLabel *enr_cour = nullptr;
    QLabel *nbre_enr = nullptr;
    QLabel *fic_son = nullptr;
    QPushButton *Command11 = nullptr;  // "suite recherche"
    QPushButton *Command15 = nullptr;  // "insérer 1 page"
    QFrame *Frame1 = nullptr;
    QLabel *Image1 = nullptr;
    QLineEdit *nom_image = nullptr;
    QWidget *File1 = nullptr;
};
