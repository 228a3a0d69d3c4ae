#pragma once

// The first steps of a user in the real Sorbel, in-process: past the splash,
// then a book picked in the chooser.

#include "appli_demo.h"
#include "controles_essai.h"
#include "lecture/exercices_sorbel.h"
#include "noyau/ch_corp_lec.h"
#include "noyau/demarrage.h"
#include "noyau/exo.h"
#include "noyau/form1.h"
#include "noyau/results.h"
#include "ui/intro.h"
#include "ui/bouton_image.h"

#include <QApplication>
#include <QPointer>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>

// Sorbel started in-process on the application folder `dossier`, as its program
// starts (the test's application prepared as a program's is), with every
// exercise it has.
inline std::unique_ptr<Sorbel> demarrer_sorbel_essai(const QString &dossier)
{
    return demarrer_sorbel(exercices_sorbel(), dossier);
}

// The same with its splash's OK pressed: null unless the reading screen is shown.
inline std::unique_ptr<Sorbel> passer_accueil(const QString &dossier)
{
    auto sorbel = demarrer_sorbel_essai(dossier);
    cliquer_coin(sorbel->splash.get(), "Command3D1");
    return QTest::qWaitForWindowExposed(sorbel->lecture.get()) ? std::move(sorbel) : nullptr;
}

// Clicks the book `fichier` in the chooser's list; false when it is not listed.
inline bool selectionner_livre(ch_corp_lec *choix, const QString &fichier)
{
    const int i = choix->livres().indexOf(fichier);
    if (i < 0)
        return false;
    cliquer_element(controle<QListWidget>(choix, "List1"), i);
    return true;
}

// Clicks the book `fichier` in the chooser's list, then its OK button.
inline bool choisir_livre(ch_corp_lec *choix, const QString &fichier)
{
    if (!selectionner_livre(choix, fichier))
        return false;
    cliquer_coin(choix, "command1");
    return true;
}

// The shown top-level screen of type Ecran, or null.
template<typename Ecran>
QPointer<Ecran> ecran_ouvert()
{
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *c = qobject_cast<Ecran *>(w); c && c->isVisible())
            return c;
    return nullptr;
}

// The road every run of an exercise starts on: the book `livre` chosen in the
// chooser, the exercise page opened from the reading screen, then the group and
// the pupil picked in its lists. The page, or null when a step did not come.
inline QPointer<exo> page_avec_eleve(Sorbel &sorbel, const QString &livre, const QString &groupe,
                                     const QString &eleve)
{
    ch_corp_lec *choix = sorbel.lecture->chooser();
    if (!QTest::qWaitFor([&] { return choix->isVisible(); }) || !choisir_livre(choix, livre)
        || !QTest::qWaitFor([&] { return !choix->isVisible(); }))
        return nullptr;
    cliquer_coin(sorbel.lecture.get(), "picture1");
    QPointer<exo> page;
    if (!QTest::qWaitFor([&] { return bool(page = ecran_ouvert<exo>()); }))
        return nullptr;
    auto *groupes = controle<QListWidget>(page, "List2");
    auto *eleves = controle<QListWidget>(page, "List1");
    cliquer_coin(page, "Image7");
    if (!QTest::qWaitFor([&] { return groupes->isVisible(); }))
        return nullptr;
    cliquer_element(groupes, groupe);
    cliquer_coin(page, "Image3");
    if (!QTest::qWaitFor([&] { return eleves->isVisible(); }))
        return nullptr;
    cliquer_element(eleves, eleve);
    return sorbel.etat.eleve_courant == eleve ? page : nullptr;
}

// Presses the exercise page's button that the pupil knows by its tooltip
// `info_bulle` (its row of the exercise table) and waits for the screen it
// opens, drawn on the display; null when it did not come.
template<typename Ecran>
QPointer<Ecran> ouvrir_depuis_page(exo *page, const QString &info_bulle)
{
    QWidget *bouton = nullptr;
    for (QWidget *w : page->findChildren<QWidget *>())
        if (w->toolTip() == info_bulle && w->isVisible())
            bouton = w;
    if (!bouton)
        return nullptr;
    cliquer_coin(bouton);
    QPointer<Ecran> ecran;
    if (!QTest::qWaitFor([&] { return bool(ecran = ecran_ouvert<Ecran>()); })
        || !QTest::qWaitForWindowExposed(ecran))
        return nullptr;
    return ecran;
}

// What the results page shows of its rows, slot 1 first: the averages and the
// run counts; and whose results they are.
struct PageResultatsLue {
    QStringList notes, frequences;
    std::optional<resultats_de> qui;
};

// The results page that `ouvrir` opens modally, read as it comes up, then closed.
inline PageResultatsLue lire_page_resultats(const std::function<void()> &ouvrir)
{
    PageResultatsLue lue;
    QTimer::singleShot(0, [&lue] {
        results *page = nullptr;
        if (!QTest::qWaitFor([&] { return bool(page = qobject_cast<results *>(QApplication::activeModalWidget())); }))
            return;
        for (int slot = 1; slot <= nb_lignes_resultats; ++slot) {
            lue.notes << page->note(slot)->text();
            lue.frequences << page->frequence(slot)->text();
        }
        lue.qui = page->qui();
        page->close();
    });
    ouvrir();
    return lue;
}
