#pragma once

#include "etat_corpus.h"

#include <QWidget>

class QLabel;
class QListWidget;
class QPushButton;

// The book chooser: lists the books of the application folder, opens one,
// creates one from the template, deletes one no program holds open, or ends
// the editor. Placed over the page screen; left only through its own buttons.
class changer_corpus : public QWidget
{
    Q_OBJECT
public:
    changer_corpus(EtatCorpus &etat, QWidget &ecran, QWidget *parent = nullptr);

    // The prompt of "nouveau livre" and the question of "supprimer ce livre".
    static const QString invite_titre;
    static const QString question_suppression;

signals:
    // "voir ce livre" with a book: its file name is the caption for the page screen.
    void livre_choisi(const QString &fichier);
    void quitter();

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void lister();
    void choisir(const QString &fichier);
    void voir();
    void nouveau();
    void supprimer();
    void montrer_choix(bool oui);

    EtatCorpus &etat_;
    bool sortie_ = false;
    QListWidget *File1;        // the books of the application folder
    QLabel *Label1;            // the chosen book's file name
    QPushButton *Command1;     // "voir ce livre"
    QPushButton *suppr_livre;
};
