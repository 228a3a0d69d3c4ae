#pragma once

#include "son/sortie_audio.h"

#include <QString>

#include <optional>

// The speech channel of a workshop: one per process, opened when its main screen
// loads, used by every screen that speaks. Nothing here reports an error: without
// a working kit the program simply stays silent.

// Rates on the kit's scale (127 is a voice's normal rate).
constexpr int vitesse_lente = 30;
constexpr int vitesse_moyenne = 80;
constexpr int vitesse_rapide = 120;
constexpr int vitesse_normale = 127;
constexpr int vitesse_fin_partie = 100;
constexpr int vitesse_apres_recons = 85;

// What a workshop's speaking buttons answer when the speech engine did not start.
inline const QString message_parole_desactivee = QStringLiteral("Synthèse vocale désactivée!");

// Voice sections of the kit's configuration.
inline const QString voix_feminine = QStringLiteral("CATHY16");
inline const QString voix_masculine = QStringLiteral("ROBERT16");

// Longest wait of attendre_fin_parole: well above the longest sentence an
// exercise speaks at the slowest rate.
constexpr int attente_parole_max_ms = 60000;

// Opens the channel with the kit's configuration ("Gravoni30.ini" in the
// application folder unless another file is named) and its saved parameters;
// returns the rate the kit then reports (vitesse_defaut).
int ouvrir_parole(const QString &configuration = QStringLiteral("Gravoni30.ini"));

// Hands the text over and returns at once; never stops what is being spoken.
void dire(const QString &texte);

void arreter_parole();

// The rate stays in force for every later text, on every screen.
void regler_vitesse(int vitesse);

// Returns when speaking has finished, when there is no speech, or after
// attente_parole_max_ms. Repaints and timers go on meanwhile; clicks and keys
// wait and are handled afterwards.
void attendre_fin_parole();

void fermer_parole();

// A voice change: the channel is closed, reopened on the voice section and set
// back to vitesse_defaut.
void changer_voix_parole(const QString &section);

// The channel's value, as the kit returned it at the last opening.
int poignee_parole();

// The rate read when the channel was opened at start.
int vitesse_defaut();

// The kit's status of the channel: 2 finished, 1 speaking, below 1 no speech.
int etat_parole();

// 1 from the first opening of the channel on (the main screen's load), with or
// without a working kit, and never changed afterwards; 0 before. Speaking
// handlers speak only while it is 1.
qint16 parole_active();

// The output the kit's configuration names (sound card or WAV files), for the
// page sounds to go where the speech goes; nothing without a readable configuration.
std::optional<reglage_sortie> sortie_parole();

// What the operations above speak through: the kit, unless a test put another
// channel in place (one that records what was said, say). The program never does.
class canal_parole_substitut
{
public:
    virtual ~canal_parole_substitut() = default;
    virtual void dire(const QString &texte) = 0;
    virtual void arreter() = 0;
    virtual void regler_vitesse(int vitesse) = 0;
    virtual int etat() = 0;   // the kit's status: 2 finished, 1 speaking, below 1 none
};

// `canal` serves the operations until it is replaced again; nullptr gives the kit back.
void remplacer_canal_parole(canal_parole_substitut *canal);
