#pragma once

#include "critere.h"
#include "jeu_enregistrements.h"

#include <QString>
#include <QStringList>

#include <optional>

// The dictionary: table dico of "DICO.MDB", one record per word.
inline const QString nom_base_dico = QStringLiteral("DICO.MDB");
// What every program says when it cannot open the dictionary.
inline const QString message_dico_absent = QStringLiteral("Le dictionnaire DICO.MDB est introuvable ou illisible!");
// The most characters a word takes: the width of the field mot (the old
// format's text fields held 50).
inline constexpr int longueur_mot_max = 50;
// The pseudo-theme of the marked words; stored in no record.
inline const QString theme_mots_marques = QStringLiteral("/mots marqués/");

bool ouvrir_dico(JeuEnregistrements &jeu, const QString &dossier_appli);

// The record whose mot equals the word, letter case ignored.
Critere critere_mot(const QString &mot);
// Word lookup: the word's first record in table order becomes current.
bool trouver_mot(JeuEnregistrements &jeu, const QString &mot);

// The words of a theme value ("/animaux/"): the field theme holds it anywhere,
// matched literally.
Critere critere_du_theme(const QString &theme);

// The dictation selection for a chosen theme:
// - none (""): a picture and categorie at least 1;
// - "/mots marqués/": marked "O" with a picture or a sound file name;
// - any other: a picture and the theme's words (critere_du_theme), so a word
//   filed under several themes is drawn for each of them.
Critere critere_dictee(const QString &theme_choisi);

// The words the theme chooser counts for a theme (or "/mots marqués/"): those
// of the theme that have a picture or a sound file name.
Critere critere_compte_theme(const QString &theme);

// The mot of every record meeting the criterion, in table order, read in one
// pass (the current record stays); nothing on a failure.
std::optional<QStringList> lister_mots(JeuEnregistrements &jeu, const Critere &critere);
