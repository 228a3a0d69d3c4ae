#pragma once

// The first steps of a user in the real Sorbel, in-process: past the splash,
// then a book picked in the chooser.

#include "lecture/exercices_sorbel.h"
#include "noyau/ch_corp_lec.h"
#include "noyau/demarrage.h"
#include "noyau/form1.h"
#include "noyau/intro.h"
#include "ui/bouton_image.h"
#include "ui/interface.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

// Sorbel started in-process on the application folder `dossier`, as its program
// starts, with every exercise it has.
inline std::unique_ptr<Sorbel> demarrer_sorbel_essai(const QString &dossier)
{
    preparer_interface();
    return demarrer_sorbel(exercices_sorbel(), dossier);
}

// The same with its splash's OK pressed: null unless the reading screen is shown.
inline std::unique_ptr<Sorbel> passer_accueil(const QString &dossier)
{
    auto sorbel = demarrer_sorbel_essai(dossier);
    QTest::mouseClick(sorbel->splash->Command3D1, Qt::LeftButton, {}, QPoint(4, 4));
    return QTest::qWaitForWindowExposed(sorbel->lecture.get()) ? std::move(sorbel) : nullptr;
}

// Clicks the entry `texte` of a list, as the user would.
inline void choisir_dans(QListWidget *liste, const QString &texte)
{
    const QList<QListWidgetItem *> trouves = liste->findItems(texte, Qt::MatchExactly);
    QVERIFY2(!trouves.isEmpty(), qPrintable(texte));
    QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(trouves.first()).center());
}

// Clicks the book `fichier` in the chooser's list; false when it is not listed.
inline bool selectionner_livre(ch_corp_lec *choix, const QString &fichier)
{
    const int i = choix->File1.indexOf(fichier);
    if (i < 0)
        return false;
    QTest::mouseClick(choix->List1->viewport(), Qt::LeftButton, {},
                      choix->List1->visualItemRect(choix->List1->item(i)).center());
    return true;
}

// Clicks the book `fichier` in the chooser's list, then its OK button.
inline bool choisir_livre(ch_corp_lec *choix, const QString &fichier)
{
    if (!selectionner_livre(choix, fichier))
        return false;
    QTest::mouseClick(choix->command1, Qt::LeftButton, {}, QPoint(4, 4));
    return true;
}

#ifdef DOSSIER_APPLI_DEMO
// The demo application folder as the build made it (DOSSIER_APPLI_DEMO), without
// its programs, copied into `vers`.
inline bool copier_demo(const QString &vers)
{
    const QDir demo(QStringLiteral(DOSSIER_APPLI_DEMO));
    QDirIterator it(demo.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        if (QFileInfo(source).isExecutable())
            continue;
        const QString cible = QDir(vers).filePath(demo.relativeFilePath(source));
        QDir().mkpath(QFileInfo(cible).path());
        if (!QFile::copy(source, cible))
            return false;
    }
    return QFile::exists(QDir(vers).filePath(QStringLiteral("ELEVES.MDB")));
}
#endif
