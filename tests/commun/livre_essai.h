#pragma once

#include "champs_livre_essai.h"

#include "base/jeu_enregistrements.h"
#include "base/livre.h"
#include "base/schemas.h"

#include <QFile>
#include <QList>
#include <QString>
#include <QtTest>

// A page of a test book: its text, picture and sound file names (most test
// pages have no sound).
using page_essai = ContenuPage;

// Makes the book at `chemin` anew, holding these pages in order; false when a
// step fails (for a GoogleTest test or a program). Written as any tool may
// write a book, pages past the bound the door keeps included.
inline bool creer_livre_essai(const QString &chemin, const QList<page_essai> &pages)
{
    QFile::remove(chemin);
    if (!creer_base(chemin, SorteBase::livre))
        return false;
    JeuEnregistrements jeu;
    if (!jeu.ouvrir(chemin, champs_livre::table))
        return false;
    for (const page_essai &p : pages) {
        if (!jeu.ajouter())
            return false;
        jeu.ecrire(champs_livre::texte, p.texte);
        jeu.ecrire(champs_livre::fichier_image, p.image);
        jeu.ecrire(champs_livre::fichier_wav, p.son);
        if (!jeu.mettre_a_jour())
            return false;
    }
    return jeu.fermer();
}

// The same in a QtTest test, which fails where the book cannot be made.
inline void creer_livre(const QString &chemin, const QList<page_essai> &pages)
{
    QVERIFY(creer_livre_essai(chemin, pages));
}

// A large book made in a moment: `n` pages, "page 1" to "page n", written in
// one transaction.
inline void creer_grand_livre(const QString &chemin, int n)
{
    QFile::remove(chemin);
    QVERIFY(creer_base(chemin, SorteBase::livre));
    QList<ContenuPage> pages;
    for (int k = 1; k <= n; ++k)
        pages << ContenuPage{QStringLiteral("page %1").arg(k)};
    Livre livre;
    QVERIFY(livre.ouvrir(chemin) && livre.ajouter_pages(pages));
}
