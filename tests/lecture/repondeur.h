#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <deque>
#include <functional>

// Answers the modal windows a screen opens during a test, as a user would.
// Message boxes are recorded and answered from `boutons` (default: Yes, else OK);
// any other modal window is handed to the next action of `actions`.
class repondeur : public QObject
{
public:
    QStringList messages;
    std::deque<QMessageBox::StandardButton> boutons;
    std::deque<std::function<void(QWidget *)>> actions;
    QStringList titres_fenetres; // class names of the other modal windows met

    repondeur()
    {
        minuterie.setInterval(5);
        connect(&minuterie, &QTimer::timeout, this, &repondeur::verifier);
        minuterie.start();
    }

    // An input box answered with a text, or cancelled.
    static std::function<void(QWidget *)> saisir(const QString &texte)
    {
        return [texte](QWidget *w) {
            if (auto *d = qobject_cast<QInputDialog *>(w)) {
                d->setTextValue(texte);
                d->accept();
            }
        };
    }
    static std::function<void(QWidget *)> annuler()
    {
        return [](QWidget *w) {
            if (auto *d = qobject_cast<QDialog *>(w))
                d->reject();
        };
    }

private:
    QTimer minuterie;
    QPointer<QWidget> derniere; // a window deleted and another made at its address differ

    void verifier()
    {
        QWidget *w = QApplication::activeModalWidget();
        if (!w || !w->isVisible())
            return;
        if (auto *b = qobject_cast<QMessageBox *>(w)) {
            if (w == derniere)
                return;
            derniere = w;
            messages << b->text();
            QMessageBox::StandardButton choix = b->button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
            if (!boutons.empty()) {
                choix = boutons.front();
                boutons.pop_front();
            }
            QAbstractButton *bouton = b->button(choix);
            QMetaObject::invokeMethod(bouton ? bouton : b->buttons().value(0), "click", Qt::QueuedConnection);
            return;
        }
        if (w == derniere || actions.empty())
            return;
        derniere = w;
        titres_fenetres << QString::fromLatin1(w->metaObject()->className());
        auto action = std::move(actions.front());
        actions.pop_front();
        action(w);
    }
};
