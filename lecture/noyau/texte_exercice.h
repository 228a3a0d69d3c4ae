#pragma once

#include <QString>
#include <QStringList>

// The text an exercise works on, as the exercise page hands it to the opener:
// the reading screen's current text and its tokens, cut once by the reading screen.
struct TexteExercice {
    QString texte;
    QStringList jetons;
};
