#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// A workshop's splash: product name, the workshop's subtitle, version, the
// speech synthesiser's credit and the OK button that opens the main screen and
// the book chooser.
class intro : public QWidget
{
    Q_OBJECT
public:
    // `icone`: the drawing shown at the upper right, when the workshop has one.
    intro(const QString &programme, const QString &sous_titre, const QString &icone = {},
          QWidget *parent = nullptr);

    // Shows the splash and returns once it is drawn on screen (or after a
    // short bound when the display never shows it): the pupil sees it while
    // the main screen is still being built.
    void montrer();

    // The splash's credit line to the speech synthesiser used.
    static QString credit_parole();

signals:
    // "OK": start-up shows the main screen, then the book chooser over it;
    // the splash then goes.
    void ok();

private:
    QLabel *Label4 = nullptr;          // version
    QPushButton *Command3D1 = nullptr; // "OK"
};
