#pragma once

#include <QString>
#include <QStringList>

// The text an exercise works on: the reading screen's current text and its tokens.
struct TexteExercice {
    QString texte;
    QStringList jetons;
};

struct EtatSorbel;

// The current text, as the exercise page saved it when it opened (the reading
// screen's text cannot change while the page covers it).
TexteExercice texte_exercice(const EtatSorbel &etat);
