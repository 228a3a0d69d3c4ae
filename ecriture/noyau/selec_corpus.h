#pragma once

#include "choix_livres.h"

#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

struct EtatGravon;
class QLabel;
class QListWidget;
class bouton_image;

// The writing workshop's book chooser: the books of the application folder by
// title; a click on one that the mode accepts opens it as the current book (its
// first page shown) and closes the window. Read mode for the pupil, save mode
// for the teacher placing the pupil's text. Modal over the main screen.
class selec_corpus : public QWidget
{
    Q_OBJECT
public:
    // `ouvrir` makes the accepted book the open one and shows its first page.
    selec_corpus(const EtatGravon &etat, std::function<void(const QString &fichier)> ouvrir, QWidget *parent);

    // Opened for `but`: the list read from the folder again, then shown; not
    // waited for (the pupil's choice opens the book through `ouvrir`).
    void montrer(but_choix but);
    // Opened for `but` and waited for: the accepted book (already opened through
    // `ouvrir`), or nothing when the chooser was closed without a choice.
    std::optional<QString> choisir(but_choix but);
    // The book the last opening accepted; nothing while it has accepted none.
    const std::optional<QString> &livre_choisi() const { return livre_choisi_; }

private:
    void charger();
    void choisir_livre(int position);
    void fermer_sans_choix();        // Command1
    void dire_consigne();            // Command3d7

    QLabel *Label1 = nullptr;        // the green band behind the instruction
    QLabel *Label2 = nullptr;        // the instruction
    bouton_image *Command3d7 = nullptr;  // says the instruction (read mode only)
    bouton_image *Command1 = nullptr;    // closes without a choice
    QListWidget *List1 = nullptr;    // the books by title
    QStringList livres_;               // the book files, in the order of List1

    const EtatGravon &etat_;
    std::function<void(const QString &)> ouvrir_;
    but_choix but_ = but_choix::lire;
    bool premiere_ouverture_ = true;     // no book clicked yet: the pupil must choose
    std::optional<QString> livre_choisi_;
};

inline const QString consigne_lecture = QStringLiteral("Clique sur le livre que tu veux lire!");
inline const QString consigne_ajout = QStringLiteral("Cliquez sur le livre auquel vous  voulez ajouter ce texte!");
