#pragma once

#include "sortie_audio.h"

#include <QString>

// Plays a WAV file to its end through `reglage` (the workshops pass the speech
// kit's output, sortie_parole()), then returns. Returns at once, silently, when
// there is no output or the file cannot be read.
void jouer_son_wav(const QString &chemin, const reglage_sortie &reglage);
