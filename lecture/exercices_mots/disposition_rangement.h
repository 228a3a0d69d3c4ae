#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <functional>

// Where the labels and slots of the scrambled sentence and of the syllables
// exercise stand, in twips inside the play area, and at which size. The screen
// gives the width of a caption at a size; everything goes through the suite's
// one line walk.

using mesure_rangement = std::function<int(const QString &legende, double taille)>;

struct rangee {
    double taille = 18;
    QList<QPoint> positions;
    QPoint suite;           // where a next one would have stood
};

// Scrambled sentence.
rangee disposer_etiquettes_phrase(const QStringList &legendes, const mesure_rangement &mesure);
rangee disposer_cases_phrase(const QStringList &legendes, const mesure_rangement &mesure);

// Syllables to word.
rangee disposer_etiquettes_syllabes(const QStringList &legendes, const mesure_rangement &mesure);
rangee disposer_cases_syllabes(const QStringList &legendes, const mesure_rangement &mesure);

// The slots placed again after a drop, at their size: a slot showing a mark
// never starts a line.
rangee replacer_cases_phrase(const QStringList &legendes, double taille, const mesure_rangement &mesure);
rangee replacer_cases_syllabes(const QStringList &legendes, double taille, const mesure_rangement &mesure);

// The lorry under the slots: its load reaches where a next slot would have
// started, the cab overlaps the load's end.
struct place_camion {
    int largeur_chargement;
    int gauche_cabine;
};
constexpr int gauche_chargement = 795;
place_camion placer_camion(int x_suite);
