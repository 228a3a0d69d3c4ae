#pragma once

#include "edition_listes.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The teacher's editor of the personal word lists: headings on the left, the
// words of the heading clicked last on the right. Changes are made in the two
// lists and reach the files on a switch of heading and on leaving.
class edit_listes : public QDialog
{
    Q_OBJECT
public:
    explicit edit_listes(const QString &dossier_appli, QWidget *parent = nullptr);

    // Every way out writes what changed first.
    void done(int resultat) override;

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    void cliquer_intitule(int rang);
    void ajouter_intitule();
    void modifier_intitule();
    void supprimer_intitule();
    void cliquer_mot(int rang);
    void ajouter_mot();
    void modifier_mot();
    void supprimer_mot();
    void vider_liste();
    void aide();
    void montrer_intitules();
    void montrer_mots();
    void boutons_intitules(bool actifs);
    void boutons_mots(bool actifs);
    // A failed write: the editor's one message, then what the write said (the
    // file and the cause, a character a list cannot hold among them).
    void signaler(const QString &erreur);

    EditionListes edition_;
    bool fermeture_ = false;

    QListWidget *Liste_outils;
    QLineEdit *nom_outil;
    QPushButton *mod_outils;
    QPushButton *sup_outils;
    QPushButton *ajout_outils;
    QPushButton *Command1;
    QPushButton *Command2;
    QPushButton *Command3;
    QLabel *nom_liste;
    QListWidget *liste_mots;
    QLineEdit *mot;
    QPushButton *modifier;
    QPushButton *supprimer;
    QPushButton *ajouter;
};
