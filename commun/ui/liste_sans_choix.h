#pragma once

#include <QStringList>

#include <functional>

class QAbstractItemView;
class QListWidget;

// A pick list filled with `entrees`, none of them chosen: no entry current nor
// selected. The focus arriving later (the window activated, the list shown)
// leaves it so, where by default it makes the first entry current and the
// style draws it framed as if picked. A click or a key still picks one.
// Filling signals nothing.
void remplir_sans_choix(QListWidget *liste, const QStringList &entrees);

// The same with `choisie` drawn chosen (current and selected) when it is listed:
// what the list shows highlighted is the choice in force.
void remplir_avec_choix(QListWidget *liste, const QStringList &entrees, const QString &choisie);

// A pick list: a click on an entry, or Enter (or the keypad's) on the
// highlighted one, chooses it (`choisir` with its text). The arrows and a
// typed letter only move the highlight, so a stray key never changes what was
// chosen; neither does the focus arriving.
void choisir_au_clic_ou_entree(QListWidget *liste, std::function<void(const QString &)> choisir);

// The same for any list or grid of one column: `choisir` with the row.
void choisir_au_clic_ou_entree(QAbstractItemView *vue, std::function<void(int ligne)> choisir);

// Enter (or the keypad's) on the highlighted entry of a chooser does more than
// a click: `valider` with its row. Installed after `choisir_au_clic_ou_entree`,
// it takes Enter from it.
void valider_par_entree(QAbstractItemView *vue, std::function<void(int ligne)> valider);
