#pragma once

#include "edition_dico.h"
#include "listemot.h"

#include <QWidget>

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

    // The start-up after the window is built: lists, first word, import list,
    // the extraction window loaded hidden. Messages of a missing database are
    // shown here, so call it once the window can be a parent.
    void demarrer();

    EditionDico &edition() { return m_edition; }
    resul_ch *extraction() const { return m_resul_ch; }

    // The controls, named as on the form.
    QListView *List1;
    QStringListModel *modele_List1;
    QLineEdit *deter, *Text1, *theme, *cat;
    QLabel *image1, *Image4, *mot_marque, *nbre_enr;
    QListWidget *Dir1, *File1, *List2;
    QPushButton *Command1, *Command2, *Command3, *Command4, *Command5, *Command6, *Command7, *Command8,
        *Command9, *Command10, *Command11;

    // The folder the icon browser shows.
    QString dossier_icones() const { return m_dossier_icones; }
    void ouvrir_dossier_icones(const QString &chemin);

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;
    void closeEvent(QCloseEvent *evenement) override;

private:
    void construire();
    bool remplir_themes();
    void choisir_entree(const QModelIndex &index);
    void marquer_fiche_dans_liste();
    void afficher_fiche();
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

    QString m_dossier_appli;
    QString m_dossier_icones;
    EditionDico m_edition;
    ListeImport m_listemot;
    resul_ch *m_resul_ch = nullptr;
    bool m_dico_ouvert = false;
    bool m_image_active = false;   // the picture takes clicks (editing modes)
    bool m_pression_List1 = false; // a press in the word list, until its release
};

} // namespace dico
