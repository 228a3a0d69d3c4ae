/*
 * Fills pick lists with no current entry and ties choosing to a click or Enter. Filling runs under
 * a signal blocker, so no change notice reaches the screen. An event filter, parented to the view
 * and so deleted with it, takes Enter only while an entry is current and hands on its row. A
 * filter installed later on the same view runs first, which is how valider_par_entree takes Enter
 * from choisir_au_clic_ou_entree.
 */
#include "liste_sans_choix.h"

#include <QAbstractItemView>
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
    touche_entree(QAbstractItemView *vue, std::function<void(int)> valider)
        : QObject(vue), vue_(vue), valider_(std::move(valider))
    {
        vue->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *objet, QEvent *e) override
    {
        if (objet != vue_ || e->type() != QEvent::KeyPress)
            return false;
        const int touche = static_cast<QKeyEvent *>(e)->key();
        // With no current entry, Enter passes on unhandled.
        if ((touche != Qt::Key_Return && touche != Qt::Key_Enter) || !vue_->currentIndex().isValid())
            return false;
        valider_(vue_->currentIndex().row());
        return true;
    }

private:
    QAbstractItemView *vue_;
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
    // An unchanged list is not cleared and refilled; only its choice is set.
    if (actuelles != entrees)
        remplir(liste, entrees);
    // When choisie is not listed, indexOf gives -1 and nothing is left current or selected, as
    // remplir leaves it.
    const int ligne = int(entrees.indexOf(choisie));
    if (ligne < 0) {
        liste->setCurrentIndex(QModelIndex());
        liste->clearSelection();
    } else {
        liste->setCurrentRow(ligne, QItemSelectionModel::ClearAndSelect);
    }
}

void choisir_au_clic_ou_entree(QListWidget *liste, std::function<void(const QString &)> choisir)
{
    choisir_au_clic_ou_entree(static_cast<QAbstractItemView *>(liste),
                              [liste, choisir](int ligne) { choisir(liste->item(ligne)->text()); });
}

void choisir_au_clic_ou_entree(QAbstractItemView *vue, std::function<void(int ligne)> choisir)
{
    QObject::connect(vue, &QAbstractItemView::clicked, vue, [choisir](const QModelIndex &i) { choisir(i.row()); });
    new touche_entree(vue, [vue, choisir](int ligne) {
        // Enter also selects the current entry, so the highlight shows the choice as a click
        // would.
        vue->selectionModel()->select(vue->currentIndex(), QItemSelectionModel::ClearAndSelect);
        choisir(ligne);
    });
}

void valider_par_entree(QAbstractItemView *vue, std::function<void(int ligne)> valider)
{
    new touche_entree(vue, std::move(valider));
}
