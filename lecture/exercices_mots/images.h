#pragma once

#include "exercices/cadre_exercice.h"
#include "partie_images.h"

#include <QList>

class QFrame;
class QLabel;
class fleche_images;

// The picture test on the dictionary (slot 6): up to twenty pictures of
// dictionary words, explored first (pressing one shows its word), then asked
// one by one; a wrong click leaves the right picture alone on view with a red
// arrow under it. No button of the workshop opens it.
class images : public cadre_exercice
{
    Q_OBJECT
public:
    explicit images(EtatSorbel &etat, QWidget *parent = nullptr,
                    std::function<double()> hasard = tirage);
    ~images() override;

    const PartieImages &partie() const { return partie_; }
    // Why the dictionary could not be read; empty when it was.
    const QString &erreur() const { return erreur_; }
    // The arrow as drawn, in twips inside the panel; none when hidden.
    std::optional<Fleche> fleche() const;

    void commencer_test();
    void cliquer_image(int k);

protected:
    void preparer_partie() override;
    std::optional<int> note_partie() const override;
    bool eventFilter(QObject *objet, QEvent *e) override;

private:
    QFrame *grille;            // the yellow panel of the pictures ("Panel3D1")
    QList<QLabel *> icone;     // the pictures, icone_0 …
    QLabel *Label1, *Label2;   // the word's shadow and the word
    QLabel *Label3;            // the instructions
    bouton_image *Image3;      // start
    QLabel *score_images;

    void afficher();

    std::function<double()> hasard_;
    PartieImages partie_{QStringList()};
    QString erreur_;
    fleche_images *fleche_;
};

// Opens the test over `page` without waiting, as the exercise page opens an
// exercise (the opener of the exercise table's rows: the test draws its words
// from the dictionary, not from the page's text). With no picture to show it
// closes at once and records nothing.
void ouvrir_images(EtatSorbel &etat, const TexteExercice &texte, QWidget *page);
