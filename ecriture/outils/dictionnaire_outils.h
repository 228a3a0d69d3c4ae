#pragma once

#include "grilles.h"

#include "base/dico.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The dictionary as the tools panel shows it: words of a theme and words found
// by their letters, as list items. Every walk is in record order, every word or
// pattern a bound value; a malformed pattern finds nothing. The pictures of a
// theme and the one word a click or a drop looks up come from the door itself.

// The name of a theme value: what lies between its first character and the
// next "/" ("/animaux//ferme/" gives "animaux").
QString nom_du_theme(const QString &theme);

// What the grids and lists hold for a theme or a word.
QString texte_cellule_theme(const QString &theme);  // eight spaces, "/name/"
QString item_theme(const QString &theme);           // two spaces, name
QString texte_cellule_image(const QString &mot);    // sixteen spaces, word, one space
QString item_mot(const QString &mot);               // " word "

// Every word whose theme field holds `theme` (with or without its slashes:
// "mer" also finds "/merveilles/"), as list items.
QStringList mots_du_theme(Dictionnaire &dico, const QString &theme);

// Searches by the letters of the writing zone.
enum class RechercheLettres { commence_par, contient, termine_par };

struct LegendesRecherche {
    QString commence_par, contient, termine_par;
};
// Captions of the three buttons, from the zone as it stands (spaces included):
// its first four characters when it is longer.
LegendesRecherche legendes_recherche(const QString &zone);
QString legende(const LegendesRecherche &legendes, RechercheLettres sorte);

// The pattern from the zone without its surrounding spaces; the zone's own
// pattern characters keep their meaning.
QString motif_recherche(RechercheLettres sorte, const QString &zone);
// Items " word " of every word matching the pattern, in record order; none for
// a malformed pattern.
QStringList chercher_lettres(Dictionnaire &dico, const QString &motif);

// A word or pattern with two or more apostrophes, which the screens report as
// "Mot incorrect!" before searching with it all the same.
bool mot_incorrect(const QString &mot);
