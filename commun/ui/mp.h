#pragma once

#include <QDialog>

struct EtatAppli;
class QLabel;
class QLineEdit;
class QPushButton;

// Change of the teacher password in three steps: current password, new password
// (4 characters at least), second entry. The new code replaces code_maitre only
// once "pw.dat" holds it. Its controls carry their names as object names.
class mp : public QDialog
{
    Q_OBJECT
public:
    explicit mp(EtatAppli &etat, QWidget *parent = nullptr);

private:
    void etape_actuel();
    void etape_nouveau();
    void etape_confirmation();
    void avertir(const QString &message);

    EtatAppli &etat_;
    // The three steps: caption, box and "OK" each; Command4 is "Annuler".
    QLabel *Label1, *Label2, *Label3;
    QLineEdit *Text1, *Text2, *Text3;
    QPushButton *Command2, *Command3, *Command1, *Command4;
};
