#pragma once

#include "ui/motpasse.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <deque>
#include <functional>

// Lets what the last step queued run to its end: posted calls, zero timers and
// the windows they open, until nothing is left to do at once. A wait on the
// event loop, not on the clock.
inline void attendre_repos()
{
    for (int tours = 0; tours < 1000 && QAbstractEventDispatcher::instance()->processEvents(QEventLoop::AllEvents);
         ++tours) {
    }
}

// Answers the modal windows a screen opens during a test, as a user would.
// Message boxes are recorded and answered from `boutons` (default: Yes, else OK);
// any other modal window is handed to the next action of `actions`.
class repondeur : public QObject
{
public:
    // Every message box (its text) and other dialog (its class) shown while
    // this answerer lives, modal or not, answered or not.
    QStringList montrees;
    QStringList messages;
    QStringList titres_messages;              // the title of each message box met
    QList<QMessageBox::Icon> icones_messages; // and its icon
    QList<QStringList> boutons_messages;      // and its buttons' texts, in the order of Qt's standard buttons (Yes before No)
    std::deque<QMessageBox::StandardButton> boutons;
    std::deque<std::function<void(QWidget *)>> actions;
    QStringList titres_fenetres; // class names of the other modal windows met

    repondeur()
    {
        minuterie.setInterval(5);
        connect(&minuterie, &QTimer::timeout, this, &repondeur::verifier);
        minuterie.start();
        qApp->installEventFilter(this);
    }
    ~repondeur() override { qApp->removeEventFilter(this); }

    // Once what the last step queued has run, whether no box or dialog was
    // ever shown: a step that must show none, however late it would come.
    bool rien_montre()
    {
        attendre_repos();
        return montrees.isEmpty();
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
    // The password dialog answered as the teacher types: the text, then Enter.
    static std::function<void(QWidget *)> mot_de_passe(const QString &mot)
    {
        return [mot](QWidget *w) {
            if (auto *d = qobject_cast<motpasse *>(w)) {
                auto *mp = d->findChild<QLineEdit *>(QStringLiteral("mp"));
                QTest::keyClicks(mp, mot);
                QTest::keyClick(mp, Qt::Key_Return);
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

protected:
    bool eventFilter(QObject *objet, QEvent *e) override
    {
        if (e->type() == QEvent::Show && objet->isWidgetType() && static_cast<QWidget *>(objet)->isWindow()) {
            if (auto *b = qobject_cast<QMessageBox *>(objet))
                montrees << b->text();
            else if (qobject_cast<QDialog *>(objet))
                montrees << QString::fromLatin1(objet->metaObject()->className());
        }
        return false;
    }

private:
    QTimer minuterie;
    // Windows already answered: a modal window found again once the one it opened
    // has closed is not new. A window deleted and another made at its address differ.
    QList<QPointer<QWidget>> vues;

    bool deja_vue(QWidget *w)
    {
        vues.removeAll(nullptr);
        if (vues.contains(w))
            return true;
        vues.append(w);
        return false;
    }

    void verifier()
    {
        QWidget *w = QApplication::activeModalWidget();
        if (!w || !w->isVisible())
            return;
        if (auto *b = qobject_cast<QMessageBox *>(w)) {
            if (deja_vue(w))
                return;
            messages << b->text();
            titres_messages << b->windowTitle();
            icones_messages << b->icon();
            QList<QAbstractButton *> boutons_boite = b->buttons();
            std::sort(boutons_boite.begin(), boutons_boite.end(), [b](QAbstractButton *x, QAbstractButton *y) {
                return b->standardButton(x) < b->standardButton(y);
            });
            QStringList textes;
            for (QAbstractButton *bouton : boutons_boite)
                textes << bouton->text();
            boutons_messages << textes;
            QMessageBox::StandardButton choix = b->button(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok;
            if (!boutons.empty()) {
                choix = boutons.front();
                boutons.pop_front();
            }
            QAbstractButton *bouton = b->button(choix);
            QMetaObject::invokeMethod(bouton ? bouton : b->buttons().value(0), "click", Qt::QueuedConnection);
            return;
        }
        if (actions.empty() || deja_vue(w))
            return;
        titres_fenetres << QString::fromLatin1(w->metaObject()->className());
        auto action = std::move(actions.front());
        actions.pop_front();
        // Run outside this timer's slot: a timer never fires again while its slot
        // runs, and the action may open windows of its own to answer.
        QTimer::singleShot(0, this, [action = std::move(action), fenetre = QPointer<QWidget>(w)] {
            if (fenetre)
                action(fenetre);
        });
    }
};
