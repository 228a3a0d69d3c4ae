/*
 * Shows a window modally by running a local event loop that a filter on the window quits when the
 * window is hidden, and centres windows on a screen.
 */
#include "modal.h"

#include "ecran_maximise.h"

#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {

class guetteur_fermeture : public QObject
{
public:
    explicit guetteur_fermeture(QEventLoop &boucle) : boucle_(boucle) {}

protected:
    // Quits the loop on Hide and returns false, so the window still handles the event itself.
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Hide)
            boucle_.quit();
        return false;
    }

private:
    QEventLoop &boucle_;
};

} // namespace

void montrer_modal(QWidget &fenetre)
{
    QEventLoop boucle;
    guetteur_fermeture guetteur(boucle);
    fenetre.installEventFilter(&guetteur);
    fenetre.setWindowModality(Qt::ApplicationModal);
    if (auto *ecran = qobject_cast<ecran_maximise *>(&fenetre))
        ecran->afficher_maximise();
    else
        fenetre.show();
    // A window already hidden once showing returns sends no later Hide, so the loop would never
    // end.
    if (fenetre.isVisible())
        boucle.exec();
    // Removed before `guetteur` leaves scope, since the window would otherwise keep a dangling
    // filter.
    fenetre.removeEventFilter(&guetteur);
}

void centrer_sur_ecran(QWidget &fenetre, QPoint decalage)
{
    QWidget *parent = fenetre.parentWidget();
    const QRect ecran = (parent ? parent->screen() : QGuiApplication::primaryScreen())->geometry();
    // Example: a 1920-wide screen at x 0 and a 400-wide window give x = 760 plus the offset.
    fenetre.move(ecran.x() + (ecran.width() - fenetre.width()) / 2 + decalage.x(),
                 ecran.y() + (ecran.height() - fenetre.height()) / 2 + decalage.y());
}
