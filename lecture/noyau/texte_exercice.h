#pragma once

#include "texte/decoupage.h"

#include <QString>
#include <QStringList>

// The text an exercise works on, as the exercise page hands it to the opener:
// the reading screen's current text and its tokens, cut once by the reading screen.
struct TexteExercice {
    QString texte;
    QStringList jetons;
};

// A text with its tokens cut as the reading screen cuts its page: what the
// exercise page hands over for that text.
inline TexteExercice texte_exercice_de(const QString &texte)
{
    return {texte, decouper_texte(texte, ModeFinDeLigne::lecture)};
}
