#pragma once

#include <QString>

// Plays a WAV file to its end through the speech kit's output, then returns.
// Returns at once, silently, when there is no output or the file cannot be read.
void jouer_son_wav(const QString &chemin);
