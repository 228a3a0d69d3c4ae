#pragma once

#include <QDialog>

class QLineEdit;

// Entry dialog of the teacher password: leaves the code of the typed password in
// Module1::code_saisi. No Cancel: it is left by confirming or by Escape, which
// leaves code_saisi empty.
class motpasse : public QDialog
{
    Q_OBJECT
public:
    explicit motpasse(QWidget *parent = nullptr);

    QLineEdit *mp;         // the password, "*" for each character
    QWidget *Image1;       // help picture
    QWidget *Command1;     // "Ok"

private:
    void confirmer();
    void aide();
    bool eventFilter(QObject *objet, QEvent *evenement) override;
};

// Opens `motpasse` modally; true when the typed password's code equals code_maitre.
// The caller shows "Mot de passe incorrect!" on refusal (message_mot_de_passe_incorrect).
bool demander_mot_de_passe(QWidget *parent);

// The refusal message every guarded action shows.
void message_mot_de_passe_incorrect(QWidget *parent);

// Leading decimal number of a text, 0 when there is none (the numeric value the
// check compares).
double valeur_numerique(const QString &texte);
