#pragma once

#include <QStringList>
#include <QWidget>

struct EtatSorbel;
class QLabel;
class QListWidget;
class bouton_image;

// What the book chooser asks of the reading screen it stands over.
class lecteur_livres
{
public:
    enum class ouverture { ouvert, vide, illisible };

    virtual ~lecteur_livres() = default;
    // Where the chooser stands: over the text panel, in screen coordinates.
    virtual QRect place_choix() const = 0;
    virtual void cacher_numeros() = 0;
    // A book clicked in the list: it becomes the open book.
    virtual void essayer_livre(const QString &fichier) = 0;
    // The chosen book validated: shown from its first page when it has text.
    // `raison` tells why an unreadable book cannot be opened.
    virtual ouverture valider_livre(const QString &fichier, QString &raison) = 0;
};

// The book chooser: the book files of the application folder; the pupil clicks
// one and validates it with the red arrow. Modal over the reading screen.
class ch_corp_lec : public QWidget
{
    Q_OBJECT
public:
    ch_corp_lec(EtatSorbel &etat, lecteur_livres &lecteur, QWidget *reading_screen);

    void lister_livres();        // the load
    void montrer();              // shown modal
    void dire_consigne_livre();
    void choisir_livre(int position);
    void valider_livre();

    const QStringList &livres() const { return livres_; }  // as listed, in name order

private:
    EtatSorbel &etat_;
    lecteur_livres &lecteur_;
    QString livre_choisi_;  // file name of the book last clicked
    QStringList livres_;      // the ".bib" files, in name order

    QLabel *Label1 = nullptr;          // the chosen book's name
    QListWidget *List1 = nullptr;      // the books, without ".bib"
    bouton_image *command1 = nullptr;  // validate
    bouton_image *Command3d7 = nullptr;  // says the instruction
    bouton_image *quitter = nullptr;
    QWidget *vide = nullptr;           // "this book has no text yet"
};
