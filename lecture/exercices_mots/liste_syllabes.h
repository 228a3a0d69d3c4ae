#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "appli/hasard.h"

// The teacher's list of words cut into syllables, "syllabes.txt" in the
// application folder: one word a line, syllables separated by "/".

extern const QString nom_liste_syllabes;

constexpr int nb_lignes_lues_max = 100;

struct liste_syllabes {
    QStringList lignes;     // each without its leading spaces, followed by one space
    bool illisible = false; // the file is missing or cannot be read
};

// The first 100 lines; a line of 3 characters or fewer, leading spaces dropped, is passed over.
liste_syllabes lire_syllabes(const QString &chemin);

// Draws a line and takes it out of the list; empty when none is left.
QString tire_syllabe(QStringList &lignes, const std::function<double()> &hasard = tirage);

// The box of the editor: the file as it stands (as much as a list may hold),
// line breaks as "\n"; nothing when it cannot be read.
std::optional<QString> lire_liste_a_editer(const QString &chemin);
// The box's text followed by a line break, written whole in Windows-1252 with
// CR LF as a list: a character Windows-1252 cannot hold refuses the write.
bool enregistrer_liste_syllabes(const QString &chemin, const QString &texte);

// Messages of the list: the help of "?", and the warnings (title "!").
QString aide_syllabes();
QString message_liste_non_enregistree();
