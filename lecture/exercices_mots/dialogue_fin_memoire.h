#pragma once

#include "fins_memoire.h"

#include <QDialog>

class QLabel;
class QPushButton;

// One of the three dialogs that close a memory game (`match_nul`, `joueur_g`,
// `ordi_gagne`): three lines in the computer's voice, spoken when it opens,
// and "Ok". Closing it leaves the speech running.
class dialogue_fin_memoire : public QDialog
{
    Q_OBJECT
public:
    // `n`: the second line, 1 to 11.
    dialogue_fin_memoire(FinMemoire fin, int n, QWidget *parent = nullptr);

    const QString &texte_parle() const { return texte_parle_; }

protected:
    void showEvent(QShowEvent *e) override;

private:
    QLabel *Label1;                             // the white frame behind the lines
    QLabel *Etiquette1, *Etiquette2, *Etiquette3;   // the three lines ("etiquette3" but when the computer wins)
    QPushButton *Commande1;                     // "Ok"
    QString texte_parle_;
};

// Draws the second line, speaks at the end-of-game rate and shows the dialog
// modally; returns when "Ok" closed it.
void montrer_fin_memoire(FinMemoire fin, QWidget *parent);
