#pragma once

#include <QWidget>

class AnalyseLexicale;
class QListView;
class QRadioButton;

// The word count of a book in three sorted views, one shown at a time; the
// view shown can be saved as a text file. Placed over the page screen; left
// only through "Retour".
class Form2 : public QWidget
{
    Q_OBJECT
public:
    Form2(const AnalyseLexicale &analyse, QWidget &ecran, QWidget *parent = nullptr);

protected:
    void closeEvent(QCloseEvent *e) override;

private:
    void montrer_vue(QListView *vue);
    void enregistrer();

    QListView *Listdef, *Listdef2, *Listdef3;  // by alphabet, by frequency, by length
    QString dernier_nom_;
    bool sortie_ = false;
};
