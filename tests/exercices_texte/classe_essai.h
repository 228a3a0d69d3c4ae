/*
 * Builds a pupils database in a temporary folder for the text-exercise tests and points the
 * Module1 globals at it, so the screens under test read and write that database. fixer and lire
 * each open their own record set, so they see what a screen wrote just before. BoitesFermees
 * answers message boxes from a timer, and that timer only fires while an event loop runs.
 */
#pragma once

#include "base/eleves.h"
#include "base/jeu_enregistrements.h"
#include "base/schemas.h"
#include "exercices_texte/fiche_exercice.h"
#include "noyau/module1.h"

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

// An application folder holding a pupils database: group "CP", pupils
// "Léa" and "Tom"; Léa is the current pupil.
struct ClasseEssai {
    QTemporaryDir dossier;

    ClasseEssai()
    {
        const QString chemin = dossier.filePath(nom_base_eleves);
        creer_base(chemin, SorteBase::eleves);
        JeuEnregistrements jeu;
        ouvrir_eleves(jeu, dossier.path());
        ajouter_groupe(jeu, QStringLiteral("CP"));
        ajouter_eleve(jeu, QStringLiteral("CP"), QStringLiteral("Tom"));
        ajouter_eleve(jeu, QStringLiteral("CP"), QStringLiteral("Léa"));
        // The trailing slash lets a file name be appended straight to the folder.
        Module1::dossier_appli = dossier.path() + QLatin1Char('/');
        Module1::groupe_courant = QStringLiteral("CP");
        Module1::eleve_courant = QStringLiteral("Léa");
    }

    void fixer(const QString &eleve, int slot, CompteSlot c)
    {
        JeuEnregistrements jeu;
        ouvrir_eleves(jeu, dossier.path());
        trouver_eleve(jeu, QStringLiteral("CP"), eleve);
        const CaseExercice avant = lire_case(jeu, slot);
        // The slot can only be added to, so the difference from its current totals is added: a
        // slot holding {4, 1} set to {10, 2} gets 6 and 1.
        ajouter_a_case(jeu, slot, c.somme - avant.somme, c.compte - avant.nombre);
    }

    CompteSlot lire(const QString &eleve, int slot) const
    {
        JeuEnregistrements jeu;
        ouvrir_eleves(jeu, dossier.path());
        // An unknown pupil reads as {-1, -1}, which keeps it apart from an untouched slot's {0,
        // 0}.
        if (!trouver_eleve(jeu, QStringLiteral("CP"), eleve))
            return {-1, -1};
        const CaseExercice c = lire_case(jeu, slot);
        return {c.somme, c.nombre};
    }

    // The first row of the table (the group's): never written by an exercise.
    QVariant premiere_ligne(const QString &champ) const
    {
        JeuEnregistrements jeu;
        ouvrir_eleves(jeu, dossier.path());
        jeu.premier();
        return jeu.valeur(champ);
    }
};

// Closes every message box that opens while it lives, keeping its text.
struct BoitesFermees {
    QStringList textes;
    QTimer minuterie;
    BoitesFermees()
    {
        QObject::connect(&minuterie, &QTimer::timeout, [this] {
            if (auto *boite = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
                textes.append(boite->text());
                boite->accept();
            }
        });
        minuterie.start(20);
    }
};
