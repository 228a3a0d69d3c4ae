#pragma once

#include <algorithm>

// The kit's rates (127 a voice's normal rate, smaller is slower) in eSpeak NG terms.
// eSpeak will not go below 80 words a minute, so slower rates also lengthen the
// pause between words (in units of 10 ms):
//
//   kit rate      words/min   pause between words
//   0 .. 30       80          400 .. 250 ms         30 slow: word by word for a child
//   30 .. 80      80 .. 115   250 .. 0 ms
//   80            115         none                  medium
//   100           132         none                  end of a memory game
//   120           149         none                  "fast"
//   127           155         none                  normal: easy for a young listener
//   above         +40 per 47, at most 450
struct reglage_debit {
    int mots_par_minute;
    int pause_mots;
};

constexpr reglage_debit debit_espeak(int vitesse)
{
    if (vitesse <= 30) {
        const int v = std::max(vitesse, 0);
        return {80, 25 + (30 - v) / 2};
    }
    if (vitesse < 80)
        return {80 + (vitesse - 30) * 35 / 50, 25 * (80 - vitesse) / 50};
    return {std::min(115 + (vitesse - 80) * 40 / 47, 450), 0};
}
