#include "outils_classe.h"

#include "ui/ecran_maximise.h"
#include "ui/mesures.h"
#include "ui/polices.h"

#include <QDialog>
#include <QEvent>
#include <QEventLoop>
#include <QWidget>

namespace {

class guetteur_fermeture : public QObject
{
public:
    explicit guetteur_fermeture(QEventLoop &boucle) : m_boucle(boucle) {}

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Hide)
            m_boucle.quit();
        return false;
    }

private:
    QEventLoop &m_boucle;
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
    if (fenetre.isVisible())
        boucle.exec();
    fenetre.removeEventFilter(&guetteur);
}

void charger_dessins_classe()
{
    // Resources of a static library are only registered when asked for.
    static bool charge = false;
    if (!charge) {
        Q_INIT_RESOURCE(dessins_classe);
        charge = true;
    }
}

QFont police_sans_serif(double points, bool gras)
{
    return police(police_arial, points, gras);
}

void preparer_dialogue_mot_de_passe(QDialog &dialogue, int largeur, int hauteur)
{
    dialogue.setFixedSize(px_taille(largeur, hauteur));
    dialogue.setAutoFillBackground(true);
    QPalette p = dialogue.palette();
    p.setColor(QPalette::Window, QColor(255, 255, 0));
    dialogue.setPalette(p);
    dialogue.setFont(police_sans_serif(8.25, true));
}
