#pragma once

#include "base/eleves.h"
#include "base/jeu_enregistrements.h"
#include "base/schemas.h"
#include "exercices/fiche_exercice.h"
#include "noyau/etat_sorbel.h"

#include <QList>
#include <QPair>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

// An application folder holding a pupils database, and the reading workshop's
// state on it, as start-up would hand it to the screens.
struct classe_essai {
    QTemporaryDir dossier;
    EtatSorbel etat;
    JeuEnregistrements jeu;  // the table read record by record, as a test checks what was written
    QString groupe_eleves;  // the group of the second constructor, where fixer() and lire() look

    // An empty table; no current group or pupil.
    classe_essai()
    {
        etat.dossier_appli = dossier.path() + QLatin1Char('/');
        creer_base(etat.dossier_appli + nom_base_eleves, SorteBase::eleves);
        jeu.ouvrir(dossier.filePath(nom_base_eleves), champs_eleves::table);
        etat.groupe_courant = etat.eleve_courant = EtatSorbel::aucun;
    }

    // The group `nom_groupe` with `eleves`; the last pupil is the current one.
    classe_essai(const QString &nom_groupe, const QStringList &eleves)
        : classe_essai()
    {
        groupe_eleves = nom_groupe;
        groupe(nom_groupe);
        for (const QString &nom : eleves)
            eleve(nom_groupe, nom);
        etat.groupe_courant = nom_groupe;
        etat.eleve_courant = eleves.last();
    }

    void groupe(const QString &nom)
    {
        BaseEleves base;
        base.ouvrir(dossier.path());
        base.ajouter_groupe(nom);
    }

    // A pupil with `somme` marks over `nombre` runs in slot `n`.
    void eleve(const QString &groupe, const QString &nom, int n = 0, qint64 somme = 0, qint64 nombre = 0)
    {
        BaseEleves base;
        base.ouvrir(dossier.path());
        base.ajouter_eleve(groupe, nom);
        if (n && base.choisir(groupe, nom))
            base.ajouter_a_case(n, {somme, nombre});
    }

    // The table as it is now: (groupe, élève) of every record in table order.
    QList<QPair<QString, QString>> fiches()
    {
        QList<QPair<QString, QString>> toutes;
        jeu.rafraichir();
        for (bool ok = jeu.premier(); ok && !jeu.fin(); ok = jeu.suivant())
            toutes.append({jeu.valeur(champs_eleves::groupe).toString(), jeu.valeur(champs_eleves::eleve).toString()});
        return toutes;
    }

    // Slot `slot` of a pupil of `groupe_eleves`, read and written through a
    // connection of its own, as another program would.
    void fixer(const QString &eleve, int slot, CaseExercice c)
    {
        BaseEleves autre;
        autre.ouvrir(dossier.path());
        autre.choisir(groupe_eleves, eleve);
        const CaseExercice avant = autre.lire_case(slot);
        autre.ajouter_a_case(slot, {c.somme - avant.somme, c.nombre - avant.nombre});
    }

    CaseExercice lire(const QString &eleve, int slot) const
    {
        BaseEleves autre;
        autre.ouvrir(dossier.path());
        if (!autre.choisir(groupe_eleves, eleve))
            return {-1, -1};
        return autre.lire_case(slot);
    }

    // The first row of the table (the group's): never written by an exercise.
    QVariant premiere_ligne(const QString &champ) const
    {
        JeuEnregistrements autre;
        autre.ouvrir(dossier.filePath(nom_base_eleves), champs_eleves::table);
        autre.premier();
        return autre.valeur(champ);
    }
};
