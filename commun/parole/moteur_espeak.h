#pragma once

#include "vitesse_kit.h"

#include <QByteArray>

#include <functional>

// The process's one eSpeak NG engine, in synchronous mode: synthesis runs in the
// calling thread and hands its samples to a function. Calls are serialised.
namespace moteur_espeak {

// Starts the engine once; its sample rate (mono), or 0 when eSpeak cannot start.
int frequence();

bool voix_existe(const QByteArray &voix);

struct reglages {
    QByteArray voix;       // eSpeak voice name, variant after "+"
    int hauteur = 50;      // 0 to 100
    reglage_debit debit{155, 0};
    int volume = 100;      // 0 to 200
};

// Speaks UTF-8 text; 'recevoir' takes each piece of samples and returns false to
// stop the synthesis. False when the engine refused the voice or the text.
bool synthetiser(const QByteArray &texte_utf8, const reglages &r,
                 const std::function<bool(const qint16 *, int)> &recevoir);

} // namespace moteur_espeak
