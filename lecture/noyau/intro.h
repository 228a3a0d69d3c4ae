#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

// The splash: product name, subtitle, version, the speech synthesiser's credit
// and the OK button that opens the reading screen and the book chooser.
class intro : public QWidget
{
    Q_OBJECT
public:
    explicit intro(QWidget *parent = nullptr);

    QLabel *Label4 = nullptr;          // version
    QPushButton *Command3D1 = nullptr; // "OK"

    // The splash's credit line to the speech synthesiser used.
    static QString credit_parole();

signals:
    // "OK": start-up shows the reading screen, then the book chooser over it.
    void ok();
};
