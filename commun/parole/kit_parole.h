#pragma once

#include <QString>

// Our speech kit. A channel is opened on the voice chosen beforehand; text handed
// to it is queued and spoken on a worker thread while the caller goes on. The
// kit never reports an error: a channel that could not be opened is 0, and
// every call on it does nothing (its status reads below 1).
//
// Rates are on the kit's scale: 127 is a voice's normal rate, smaller is slower
// (see vitesse_kit.h for the eSpeak NG figures).

constexpr int kit_sans_moteur = 0;   // status: no engine serves the channel
constexpr int kit_parle = 1;         // status: speaking, or text waiting
constexpr int kit_fini = 2;          // status: speaking has finished

// Names the configuration file used by the next openings (a bare name lies in the
// application folder). "Gravoni30.ini" until then.
void kit_fichier_configuration(const QString &nom);
QString kit_nom_configuration();

// Opens the one channel of the process (closing the previous one) on the chosen
// voice, at the voice's normal rate. 0 when there is no configuration, no such
// voice, no eSpeak NG or no sound output.
int kit_ouvrir();

// The saved rate and volume of the configuration take effect.
void kit_charger_parametres(int canal);

int kit_lire_vitesse(int canal);

// In force for every text handed over afterwards.
void kit_regler_vitesse(int canal, int vitesse);

// Voice section ("CATHY16", "ROBERT16") that the next opening uses.
void kit_choisir_voix(const QString &section);

// Queues the text (any Unicode: accents, œ and ’ are read as French) and returns at once.
void kit_dire(int canal, const QString &texte);

// Discards the queue and silences what is being spoken; returns at once.
void kit_arreter(int canal);

int kit_etat(int canal);

void kit_fermer(int canal);
