#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
class QListWidget;
class bouton_image;

// The book chooser: the book files of the application folder; the pupil clicks
// one and validates it with the red arrow. Modal over the reading screen.
class ch_corp_lec : public QWidget
{
    Q_OBJECT
public:
    explicit ch_corp_lec(QWidget *reading_screen);

    void lister_livres();        // the load
    void montrer();              // shown modal
    void dire_consigne_livre();
    void choisir_livre(int position);
    void valider_livre();

    QLabel *Label1 = nullptr;        // name box
    QListWidget *List1 = nullptr;
    QStringList File1;               // the ".bib" files, in name order
    bouton_image *command1 = nullptr; // validate
    bouton_image *Command3d7 = nullptr;
    bouton_image *quitter = nullptr;
    QWidget *vide = nullptr;
};

// Book files of a folder, in the suite's list order.
QStringList fichiers_livres(const QString &dossier);
