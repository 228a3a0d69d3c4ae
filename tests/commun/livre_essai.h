#pragma once

#include "base/jeu_enregistrements.h"
#include "base/schemas.h"

#include <QFile>
#include <QList>
#include <QString>
#include <QtTest>

// A page of a test book: its text, picture and sound file names.
struct page_essai {
    QString texte, image, son = {};  // most test pages have no sound
};

// Makes the book at `chemin` anew, holding these pages in order.
inline void creer_livre(const QString &chemin, const QList<page_essai> &pages)
{
    QFile::remove(chemin);
    QVERIFY(creer_base(chemin, SorteBase::livre));
    JeuEnregistrements jeu;
    QVERIFY(jeu.ouvrir(chemin, champs_livre::table));
    for (const page_essai &p : pages) {
        QVERIFY(jeu.ajouter());
        jeu.ecrire(champs_livre::texte, p.texte);
        jeu.ecrire(champs_livre::fichier_image, p.image);
        jeu.ecrire(champs_livre::fichier_wav, p.son);
        QVERIFY(jeu.mettre_a_jour());
    }
}
