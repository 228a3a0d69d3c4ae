#include "liste_sans_choix.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QSignalBlocker>

namespace {

void remplir(QListWidget *liste, const QStringList &entrees)
{
    liste->clear();
    liste->addItems(entrees);
    // Set through the view, an empty current index is one the view was given:
    // its focus-in no longer puts the first entry in its place.
    liste->setCurrentIndex(QModelIndex());
    liste->clearSelection();
}

// Enter on a list's highlighted entry.
class touche_entree : public QObject
{
public:
    touche_entree(QListWidget *liste, std::function<void(int)> valider)
        : QObject(liste), liste_(liste), valider_(std::move(valider))
    {
        liste->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objet, QEvent *e) override
    {
        if (objet != liste_ || e->type() != QEvent::KeyPress)
            return false;
        const int touche = static_cast<QKeyEvent *>(e)->key();
        if ((touche != Qt::Key_Return && touche != Qt::Key_Enter) || !liste_->currentItem())
            return false;
        valider_(liste_->currentRow());
        return true;
    }

private:
    QListWidget *liste_;
    std::function<void(int)> valider_;
};

} // namespace

void remplir_sans_choix(QListWidget *liste, const QStringList &entrees)
{
    const QSignalBlocker silence(liste);
    remplir(liste, entrees);
}

void remplir_avec_choix(QListWidget *liste, const QStringList &entrees, const QString &choisie)
{
    const QSignalBlocker silence(liste);
    QStringList actuelles;
    for (int i = 0; i < liste->count(); ++i)
        actuelles << liste->item(i)->text();
    if (actuelles != entrees)
        remplir(liste, entrees);
    const int ligne = int(entrees.indexOf(choisie));
    if (ligne < 0) {
        liste->setCurrentIndex(QModelIndex());
        liste->clearSelection();
    } else {
        liste->setCurrentRow(ligne, QItemSelectionModel::ClearAndSelect);
    }
}

void choisir_au_surlignage(QListWidget *liste, std::function<void(const QString &)> choisir)
{
    QObject::connect(liste, &QListWidget::itemClicked, liste, [choisir](QListWidgetItem *i) { choisir(i->text()); });
    // A move of the highlight by the keys selects the entry it reaches; the
    // focus arriving by Tab makes one current without selecting it.
    QObject::connect(liste, &QListWidget::currentItemChanged, liste, [liste, choisir](QListWidgetItem *i) {
        if (i && i->isSelected() && liste->hasFocus())
            choisir(i->text());
    });
    new touche_entree(liste, [liste, choisir](int ligne) {
        liste->setCurrentRow(ligne, QItemSelectionModel::ClearAndSelect);
        choisir(liste->item(ligne)->text());
    });
}

void valider_par_entree(QListWidget *liste, std::function<void(int ligne)> valider)
{
    new touche_entree(liste, std::move(valider));
}
