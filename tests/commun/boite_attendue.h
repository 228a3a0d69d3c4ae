#pragma once

// Answers the next message box (OK) and keeps its text, so that a test can
// go through a handler that shows one.

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

struct boite_attendue {
    QString texte;
    bool vue = false;

    void armer()
    {
        vue = false;
        texte.clear();
        QTimer::singleShot(0, [this] { attraper(); });
    }

private:
    void attraper(int essais = 500)
    {
        auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!boite) {
            if (essais > 0)
                QTimer::singleShot(10, [this, essais] { attraper(essais - 1); });
            return;
        }
        vue = true;
        texte = boite->text();
        boite->accept();
    }
};
