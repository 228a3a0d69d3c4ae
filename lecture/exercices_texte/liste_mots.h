#pragma once

#include "exercices_texte/partie_dictee.h"

#include <QList>
#include <QString>
#include <QStringList>

// The teacher's word lists of the dictation ("eleves/<groupe>.txt" and
// "eleves/<eleve>_<groupe>.txt"): one entry a line, an article and a word.

// Only this many lines of a list are read, empty ones counted.
constexpr int nb_lignes_liste_lues = 40;

// The entries of a list file's text (CR LF or LF): the non-empty lines among
// the first 40, in file order, without their leading blanks. A line of blanks
// only is skipped too: its row could never be answered.
QStringList lire_entrees_liste(const QString &texte);

// An entry split into article and word: the text before the first blank and
// the rest, each stripped; an entry of one word has a single blank as article.
// A comma is part of the word ("le chat, la souris": "le", "chat, la souris").
LigneDictee decouper_entree(const QString &entree);

// The rows of a list series for the drawn entries.
QList<LigneDictee> lignes_liste(const QStringList &entrees, const QList<int> &tirage);

// What the editor's save makes of the text shown (single line feeds, as the
// text box holds it), counted as the file will hold it, with CR LF.
enum class VerdictListe { vide, trop_courte, acceptee };
VerdictListe verifier_liste_editee(const QString &texte);

// The file's text for an accepted list: the text shown and one more line end.
QString texte_liste_a_ecrire(const QString &texte);

// The file's text as the editor shows it: CR LF become single line feeds.
QString texte_pour_editeur(const QString &texte);

// Writes a list into "eleves" whole, in Windows-1252 with CR LF. A character
// Windows-1252 cannot hold refuses the whole write rather than turning into
// "?". Empty on success, otherwise the French description of the failure; the
// old file then stays as it was.
QString ecrire_liste_mots(const QString &dossier_appli, const QString &nom, const QString &texte);

// The screen's messages.
QString message_editeur_sans_fichier(const QString &nom, bool liste_eleve);
extern const QString message_liste_vide;
extern const QString message_liste_trop_courte;
extern const QString invite_editeur_liste;   // followed by the file's name
extern const QString titre_avertissement_liste;

// The help of the "?" button: its lines, joined by line feeds.
QString texte_aide_listes();
