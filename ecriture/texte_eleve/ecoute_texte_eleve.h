#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// What listening to the pupil's text does, step by step, through the screen's
// own hands: lighting a label, handing a text to speech, waiting for its end.
struct gestes_ecoute {
    std::function<void(int element)> allumer;
    std::function<void(int element)> eteindre;
    std::function<void(const QString &texte)> dire;
    std::function<void()> attendre_fin;
};

// A word left in the writing zone is said as it stands; otherwise the text,
// word by word (each element lit, said with its spaces, waited for, unlit;
// the blank element 0 too) or in one go (the captions joined, an elided word
// glued to the next).
void ecouter_texte_eleve(const QStringList &legendes, const QString &zone, bool mot_a_mot,
                         const gestes_ecoute &gestes);
