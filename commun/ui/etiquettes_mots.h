#pragma once

#include "disposition_mots.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QLabel>
#include <QList>
#include <QObject>

// One word label: its caption in its font, and its left button's press and
// release. A click is a left press released over the label.
class etiquette_mot : public QLabel
{
    Q_OBJECT
public:
    explicit etiquette_mot(QWidget *parent);
    void changer_couleur(const QColor &couleur);
    // The light grey shadow 15 twips right of and below the caption, drawn by the
    // label itself behind its text (an invalid colour: none).
    void changer_ombre(const QColor &couleur);

signals:
    void appuyee();
    void relachee();  // wherever the pointer is
    void cliquee();   // after relachee(), when the pointer is still over the label

protected:
    void paintEvent(QPaintEvent *e) override;
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;

private:
    bool appui_gauche_ = false;
    QColor ombre_;
};

// The word labels of a screen with their light grey shadows, placed as a layout
// says. Labels are kept and reused from one layout to the next.
class etiquettes_mots : public QObject
{
    Q_OBJECT
public:
    struct apparence {
        QColor couleur_texte = Qt::black;
        bool ombres = true;
        QString infobulle;
        QString famille;  // empty: Comic Sans MS
        QColor couleur_surlignage = Qt::red;  // back colour of the labels a layout marks
    };

    etiquettes_mots(QWidget *aire, const apparence &a);

    // Measures with the labels' own font, lays the tokens out and shows them.
    const disposition &disposer(const QStringList &jetons, int longueur_texte, const variante_disposition &v);
    // The same, no label reaching below `bas` (twips from the area's top): the
    // words stop above the controls laid there, which they would cover.
    const disposition &disposer_au_dessus(const QStringList &jetons, int longueur_texte, variante_disposition v, int bas);
    // Shows a layout computed elsewhere.
    void montrer(const disposition &d);
    // Hides every label: the screen shows no word.
    void effacer();

    int nombre() const { return nombre_; }            // labels shown
    etiquette_mot *etiquette(int i) const { return etiquettes_.value(i); }
    QString legende(int i) const;
    QStringList legendes() const;                       // captions of the labels shown
    // Captions of the whole text last laid out, the part below the area too
    // (no label is made there); after montrer(), those of the labels shown.
    QStringList legendes_texte() const;
    const disposition &derniere_disposition() const { return disposition_; }

    QFont police_taille(int taille_points) const;
    mesure_legende mesure() const;                      // twips, with the labels' font

signals:
    void appuyee(int indice);
    void relachee(int indice);
    void cliquee(int indice);

private:
    void preparer(int nombre);

    QWidget *aire_;
    apparence apparence_;
    QList<etiquette_mot *> etiquettes_;
    int nombre_ = 0;
    disposition disposition_;
    QStringList jetons_;                // the text last laid out by disposer()
    variante_disposition variante_;
    mutable QHash<int, QFont> polices_;
};
