#pragma once

#include "base/eleves.h"
#include "base/jeu_enregistrements.h"
#include "base/schemas.h"
#include "noyau/module1.h"

#include <QTemporaryDir>

// An application folder holding a pupils database, for the class screens' tests.
struct classe_essai {
    QTemporaryDir dossier;
    JeuEnregistrements jeu;

    classe_essai()
    {
        Module1::dossier_appli = dossier.path() + QLatin1Char('/');
        creer_base(Module1::dossier_appli + nom_base_eleves, SorteBase::eleves);
        ouvrir_eleves(jeu, Module1::dossier_appli);
        Module1::groupe_courant = Module1::eleve_courant = QStringLiteral("?");
        Module1::mode_groupe = 0;
    }

    void groupe(const QString &nom) { ajouter_groupe(jeu, nom); }

    // A pupil with `somme` marks over `nombre` runs in slot `n`.
    void eleve(const QString &groupe, const QString &nom, int n = 0, qint64 somme = 0, qint64 nombre = 0)
    {
        ajouter_eleve(jeu, groupe, nom);
        if (n && trouver_eleve(jeu, groupe, nom))
            ajouter_a_case(jeu, n, somme, nombre);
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
};
