#pragma once

#include "critere.h"
#include "jeu_enregistrements.h"

#include <QString>
#include <QStringList>

#include <optional>

// The pupils database: table eleves of "ELEVES.MDB", one record per group
// (groupe only) and one per pupil (groupe, élève and thirty counters).
inline const QString nom_base_eleves = QStringLiteral("ELEVES.MDB");

bool ouvrir_eleves(JeuEnregistrements &jeu, const QString &dossier_appli);

// Walks of the whole table (they move the record set); empty result on a failure.
// Each group name once, in the order of first appearance.
std::optional<QStringList> lister_groupes(JeuEnregistrements &jeu);
// The pupils whose groupe equals `groupe` exactly, in table order.
std::optional<QStringList> lister_eleves(JeuEnregistrements &jeu, const QString &groupe);

// The records of a group and a pupil's record, names compared as the
// database compares text (letter case ignored).
Critere critere_groupe(const QString &groupe);
Critere critere_eleve(const QString &groupe, const QString &eleve);
// The pupil's first record in table order becomes current.
bool trouver_eleve(JeuEnregistrements &jeu, const QString &groupe, const QString &eleve);

// Written at once.
bool ajouter_groupe(JeuEnregistrements &jeu, const QString &groupe);
bool ajouter_eleve(JeuEnregistrements &jeu, const QString &groupe, const QString &eleve);
// The first record found for the pair.
bool supprimer_eleve(JeuEnregistrements &jeu, const QString &groupe, const QString &eleve);
// Every record whose groupe equals `groupe` exactly: the group and its pupils.
bool supprimer_groupe(JeuEnregistrements &jeu, const QString &groupe);

// Slot n (1 to 15) of the current pupil record: sum of the marks and number of runs.
struct CaseExercice
{
    qint64 somme = 0;
    qint64 nombre = 0;
};
CaseExercice lire_case(const JeuEnregistrements &jeu, int n);
// Adds marks and runs to slot n of the current pupil record in one durable write.
bool ajouter_a_case(JeuEnregistrements &jeu, int n, qint64 somme, qint64 nombre);
