#pragma once

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

// Carrying a word from one label to another: a click picks the source, the
// pointer then shows the drag icon until the next click, which drops the word
// on the widget under the pointer. That click does nothing else: its press and
// its release are both kept from the widgets, whatever the drop does to them
// (hides, shows again or deletes them), and so is the second click of a double
// click that dropped; no later click loses anything.
// While a word is carried, entre() and quitte() tell which widget the pointer
// is over, so a target can light up while the word is over it.
class PorteurMot : public QObject
{
    Q_OBJECT
public:
    explicit PorteurMot(QObject *parent = nullptr);
    ~PorteurMot() override;

    // Starts carrying `source`; the point of `icone` at `point_actif` is the pointer's.
    void porter(QWidget *source, const QPixmap &icone, QPoint point_actif = {-1, -1});
    bool porte() const { return porte_; }
    QWidget *source() const { return source_; }

    // Ends the carrying on `cible` (null: on nothing) and reports the drop.
    void deposer(QWidget *cible);
    // Ends the carrying without a drop (the screen closes).
    void annuler();

    // The widget under the pointer while a word is carried (null otherwise).
    QWidget *survol() const { return survol_; }

signals:
    void depose(QWidget *source, QWidget *cible);
    // The pointer carrying a word entered or left `cible`; a carrying that
    // ends (drop or cancel) leaves the widget it was over first.
    void entre(QWidget *cible);
    void quitte(QWidget *cible);

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    void suivre_filtre();
    void survoler(QWidget *cible);

    bool porte_ = false;
    bool filtre_ = false;
    // The button of the dropping click, until its release has come.
    Qt::MouseButton bouton_depot_ = Qt::NoButton;
    // The button of the dropping click, until the next press: a double click
    // it begins is part of the drop.
    Qt::MouseButton bouton_double_ = Qt::NoButton;
    QPointer<QWidget> source_;
    QPointer<QWidget> survol_;
};

// The word a carried source holds: its "mot_porte" property when it sets one
// (a list sets the item it was clicked on), else a label's caption or a text
// box's text, as it stands at the drop.
QString mot_porte(const QWidget *source);
