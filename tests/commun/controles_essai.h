#pragma once

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QString>
#include <QWidget>
#include <QtTest>

// A control of a screen by the name the screen gave it.
template <typename T = QWidget>
T *controle(QWidget *w, const char *nom)
{
    return w->findChild<T *>(QString::fromLatin1(nom));
}

// Clicks the named button, which must be on screen.
inline void cliquer(QWidget *w, const char *nom)
{
    auto *b = controle<QAbstractButton>(w, nom);
    QVERIFY2(b && b->isVisible(), nom);
    QTest::mouseClick(b, Qt::LeftButton);
}

// A click on `cible` as the window system delivers it: the press, a few small
// moves and the release go to its top-level window, which hands them out to
// whatever widget is under the pointer, or holds the press, at each step.
inline void clic_par_fenetre(QWidget *cible, QPoint ici = {})
{
    QWidget *haut = cible->window();
    const QPoint p = cible->mapTo(haut, ici.isNull() ? cible->rect().center() : ici);
    QWindow *fenetre = haut->windowHandle();
    QTest::mousePress(fenetre, Qt::LeftButton, {}, p);
    QTest::mouseMove(fenetre, p + QPoint(1, 0));
    QTest::mouseMove(fenetre, p + QPoint(1, 1));
    QTest::mouseRelease(fenetre, Qt::LeftButton, {}, p + QPoint(1, 1));
}

// A double click on `cible` as the window system delivers it through its
// top-level window: a press and its release, then the second press, which the
// window reports as a double click, and its release.
inline void double_clic_par_fenetre(QWidget *cible, QPoint ici = {})
{
    QWidget *haut = cible->window();
    QTest::mouseDClick(haut->windowHandle(), Qt::LeftButton, {},
                       cible->mapTo(haut, ici.isNull() ? cible->rect().center() : ici));
}

// The pointer moved over `cible` through its window, no button down.
inline void survol_par_fenetre(QWidget *cible, QPoint ici = {})
{
    QWidget *haut = cible->window();
    QTest::mouseMove(haut->windowHandle(), cible->mapTo(haut, ici.isNull() ? cible->rect().center() : ici));
}

#include <QListWidget>

// Clicks the item of `liste` at `rang`, scrolled into view first.
inline void cliquer_element(QListWidget *liste, int rang)
{
    QVERIFY(liste && rang >= 0 && rang < liste->count());
    liste->scrollToItem(liste->item(rang));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->item(rang)).center());
}

// Clicks the item of `liste` whose text is `texte`, which must be there.
inline void cliquer_element(QListWidget *liste, const QString &texte)
{
    QVERIFY(liste);
    const QList<QListWidgetItem *> trouves = liste->findItems(texte, Qt::MatchExactly);
    QVERIFY2(!trouves.isEmpty(), qPrintable(texte));
    cliquer_element(liste, liste->row(trouves.first()));
}

// The texts of the entries of a list, in order: a list widget, a view over a
// model or a pick list.
inline QStringList elements(const QAbstractItemModel *modele)
{
    QStringList l;
    for (int i = 0; i < modele->rowCount(); ++i)
        l << modele->index(i, 0).data().toString();
    return l;
}
inline QStringList elements(const QAbstractItemView *liste)
{
    return elements(liste->model());
}
inline QStringList elements(const QComboBox *liste)
{
    return elements(liste->model());
}

// Presses and releases `bouton` near the top left corner of `c`, whatever its
// kind (a picture button is a label that acts on its release).
inline void cliquer_coin(QWidget *c, Qt::MouseButton bouton = Qt::LeftButton)
{
    QVERIFY(c);
    QTest::mouseClick(c, bouton, {}, QPoint(4, 4));
}

// The same on the named control, which must be on screen.
inline void cliquer_coin(QWidget *w, const char *nom, Qt::MouseButton bouton = Qt::LeftButton)
{
    QWidget *c = controle(w, nom);
    QVERIFY2(c && c->isVisible(), nom);
    cliquer_coin(c, bouton);
}

#include <QTableWidget>

// Clicks the cell of `grille` at `ligne`, `colonne`, scrolled into view first.
inline void cliquer_cellule(QTableWidget *grille, int ligne, int colonne)
{
    const QModelIndex i = grille->model()->index(ligne, colonne);
    grille->scrollTo(i);
    QTest::mouseClick(grille->viewport(), Qt::LeftButton, {}, grille->visualRect(i).center());
}

// A control of a numbered series (Label18, Label19…) by its name's stem and number.
template <typename T = QWidget>
T *controle(QWidget *w, const char *souche, int numero)
{
    return w->findChild<T *>(QString::fromLatin1(souche) + QString::number(numero));
}

#include <QAbstractItemView>

// Clicks the entry `texte` of the named list (a list widget or a view over a
// model), scrolled into view first; `double_clic` adds a double-click on it.
inline void cliquer_entree(QWidget *w, const char *liste, const QString &texte, bool double_clic = false)
{
    auto *l = controle<QAbstractItemView>(w, liste);
    QVERIFY2(l, liste);
    const QModelIndexList trouves = l->model()->match(l->model()->index(0, 0), Qt::DisplayRole, texte, 1,
                                                      Qt::MatchExactly | Qt::MatchCaseSensitive);
    QVERIFY2(!trouves.isEmpty(), qPrintable(texte));
    l->scrollTo(trouves.first());
    const QPoint centre = l->visualRect(trouves.first()).center();
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, centre);
    if (double_clic)
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, centre);
}

// How many controls the series `souche` (souche0, souche1…) holds, counted
// from 0 up to the first missing number.
inline int taille_serie(QWidget *w, const char *souche)
{
    int n = 0;
    while (controle(w, souche, n))
        ++n;
    return n;
}

// Whether `liste` shows none of its entries as chosen: none selected, and
// none current (the style frames the current entry of a list with the focus).
inline bool aucune_entree_marquee(const QAbstractItemView *liste)
{
    return liste && !liste->currentIndex().isValid() && liste->selectionModel()->selectedIndexes().isEmpty();
}

#include "ui/zone_texte.h"

// A left click in `texte` that leaves the caret before character `position`.
inline void cliquer_avant(zone_texte *texte, int position)
{
    QVERIFY(texte);
    QTextCursor c(texte->document());
    c.setPosition(position);
    const QRect r = texte->cursorRect(c);
    QTest::mouseClick(texte->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 1, r.center().y()));
}
