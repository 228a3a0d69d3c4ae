#pragma once

#include <QDialog>

struct EtatAppli;
class QLineEdit;

// The two workshops' copies of the teacher password dialog.
enum class variante_mot_de_passe {
    lecture,   // yellow, 100 twips right of and 800 twips below the screen's centre
    ecriture,  // red, centred on the screen; its help picture is `Image10`
};

// Entry dialog of the teacher password: leaves the code of the typed password in
// the program's `code_saisi`. No Cancel: it is left by confirming or by Escape,
// which leaves `code_saisi` empty.
class motpasse : public QDialog
{
    Q_OBJECT
public:
    motpasse(EtatAppli &etat, variante_mot_de_passe variante, QWidget *parent = nullptr);
    bool saisie_vide() const;

private:
    void confirmer();
    void aide();
    bool eventFilter(QObject *objet, QEvent *evenement) override;

    EtatAppli &etat_;
    QLineEdit *mp_;       // the password, "*" for each character
    QWidget *aide_;       // help picture
};

// The code in force, read from "pw.dat" now into code_maitre: another copy of
// a workshop may have changed the password since this one read it.
qint32 code_en_vigueur(EtatAppli &etat);

// Opens `motpasse` modally; true when the typed password's code equals the code
// in force once it is confirmed.
// The caller tells the refusal itself (message_mot_de_passe_incorrect in the reading workshop).
bool demander_mot_de_passe(EtatAppli &etat, QWidget *parent,
                           variante_mot_de_passe variante = variante_mot_de_passe::lecture);

// The refusal message every guarded action of the reading workshop shows.
void message_mot_de_passe_incorrect(QWidget *parent);

// Leading decimal number of a text, 0 when there is none (the numeric value the
// check compares).
double valeur_numerique(const QString &texte);

// The password dialogs' look: fixed size in twips, bold "MS Sans Serif" 8.25, on
// yellow (reading workshop) or red (writing workshop).
void preparer_dialogue_mot_de_passe(QDialog &dialogue, int largeur, int hauteur,
                                    variante_mot_de_passe variante = variante_mot_de_passe::lecture);
