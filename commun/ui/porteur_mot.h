#pragma once

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

// Carrying a word from one label to another: a click picks the source, the
// pointer then shows the drag icon until the next click, which drops the word
// on the widget under the pointer. That click does nothing else.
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

signals:
    void depose(QWidget *source, QWidget *cible);

protected:
    bool eventFilter(QObject *objet, QEvent *evenement) override;

private:
    void suivre_filtre();

    bool porte_ = false;
    bool filtre_ = false;
    bool avaler_relache_ = false;   // the release of the dropping click
    QPointer<QWidget> source_;
};
