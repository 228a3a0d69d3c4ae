#pragma once

#include "edition_dico.h"
#include "listemot.h"

#include <QImage>
#include <QStringList>
#include <QWidget>

#include <future>
#include <optional>

class QFrame;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStringListModel;
struct EtatAppli;

namespace dico {

class resul_ch;

// The dictionary editor's window: the word list on the left, the record of
// the chosen word on the right, the editing buttons, the theme list, the icon
// browser, the import of "listemot.txt" and the clearing of the marks.
// "DICO.MDB", "THEME.MDB" and "listemot.txt" are those of the application
// folder; the program never changes its current folder.
class Form1 : public QWidget
{
    Q_OBJECT
public:
    explicit Form1(const EtatAppli &etat, QWidget *parent = nullptr);
    ~Form1() override;

    // The start-up after the window is built: lists, first word, import list.
    // Messages of a missing database are shown here, so call it once the
    // window can be a parent.
    void demarrer();
    // The program's start: the window shown at once, empty, and started as
    // above once it is drawn, so that a large dictionary never holds it.
    void montrer_et_demarrer();

    EditionDico &edition() { return edition_; }
    // The word extraction, made at its first use and kept until the end.
    resul_ch *extraction();

    // The folder the icon browser shows.
    QString dossier_icones() const { return dossier_icones_; }
    void ouvrir_dossier_icones(const QString &chemin);

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;
    void closeEvent(QCloseEvent *evenement) override;
    void paintEvent(QPaintEvent *evenement) override;

private:
    // What the window shows first, read from the application folder.
    struct Debut
    {
        bool dico_ouvert = false;
        std::optional<QStringList> themes;  // sorted; nothing when THEME.MDB is unreadable
        QString erreur_themes;  // why THEME.MDB was not read
        ListeImport listemot;
        QImage icone;  // the first record's picture
        QImage livre_rouge, corbeille;  // the window's icon and the trash's drawing
    };
    Debut lire_debut(qreal ratio);

    void construire();
    void centrer();
    void remplir();
    bool remplir_themes(const std::optional<QStringList> &themes);
    void choisir_entree(const QModelIndex &index);
    void marquer_fiche_dans_liste();
    void afficher_fiche();
    void afficher_fiche(const QImage &icone);
    void saisir();
    void appliquer_mode();
    void montrer_navigateur(bool montre);
    void montrer_themes(bool montre);
    void signaler(IssueDico issue);
    void tout_bloquer();

    void nouveau();
    void valider_ajout();
    void annuler_ajout();
    void modifier();
    void valider_modification();
    void annuler_modification();
    void supprimer();
    void corbeille();
    void raz();
    void importer();
    void extraire();
    void choisir_icone(QListWidgetItem *item);

    // The controls, named as on the form (object names alike).
    QListView *List1;                // the dictionary's words
    QStringListModel *modele_List1;
    QLineEdit *deter, *Text1, *theme, *cat;  // article, word, themes, frequency
    QLabel *image1;                  // the word's icon (a click opens the icon browser)
    QLabel *Image4;                  // the trash: removes the icon
    QLabel *mot_marque, *nbre_enr;   // the mark ("O" or "N"), the number of words
    QListWidget *Dir1, *File1;       // the icon browser: folders, icon files
    QListWidget *List2;              // the themes, added to the record's by a click
    QPushButton *Command1;           // "Annuler modification"
    QPushButton *Command2;           // "Extraire des mots du dictionnaire"
    QPushButton *Command3;           // "suppr"
    QPushButton *Command4;           // "Valider ajout"
    QPushButton *Command5;           // "nouveau"
    QPushButton *Command6;           // "modifier"
    QPushButton *Command7;           // "Fin"
    QPushButton *Command8;           // "Valider modification"
    QPushButton *Command9;           // "annuler" (the addition)
    QPushButton *Command10;          // "intégrer listemot.txt au dico"
    QPushButton *Command11;          // "raz" (the marks)

    QString dossier_appli_;
    QString dossier_icones_;
    EditionDico edition_;
    ListeImport listemot_;
    resul_ch *resul_ch_ = nullptr;
    bool dico_ouvert_ = false;
    bool image_active_ = false;   // the picture takes clicks (editing modes)
    bool pression_List1_ = false; // a press in the word list, until its release
    bool remplir_apres_dessin_ = false;
    // Read while the widgets are built; last, so that it is waited for before
    // what the reading fills goes.
    std::future<Debut> debut_;
};

} // namespace dico
