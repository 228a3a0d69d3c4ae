#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>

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
    selec_corpus(EtatGravon &etat, std::function<void(const QString &fichier)> ouvrir, QWidget *parent);

    // The load (read from the folder again), then shown; mode_choix_livre is set first.
    void montrer(int mode_choix_livre);
    void choisir_livre(int position);
    void fermer_sans_choix();        // Command1
    void dire_consigne();            // Command3d7

    QLabel *Label1 = nullptr, *Label2 = nullptr;
    bouton_image *Command3d7 = nullptr, *Command1 = nullptr;
    QListWidget *List1 = nullptr;
    QStringList File2;               // the book files, in the order of List1

signals:
    // Hidden again: choix_annule tells whether a book was chosen.
    void ferme();

private:
    void charger();

    EtatGravon &m_etat;
    std::function<void(const QString &)> m_ouvrir;
};

inline const QString consigne_lecture = QStringLiteral("Clique sur le livre que tu veux lire!");
inline const QString consigne_ajout = QStringLiteral("Cliquez sur le livre auquel vous  voulez ajouter ce texte!");
