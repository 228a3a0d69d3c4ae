#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// What a window does when asked to save a list with no entry.
enum class ListeVide { fichier_vide, rien };

// Saves a word list as shown, one entry a line, as a Windows-1252 text file
// with CR LF for a word processor. Asks for the name in a save dialog ("*.txt",
// no extension added), asks before replacing a file (No by default), and shows
// a message when the file cannot be written, the old file then left whole: a
// character Windows-1252 cannot hold is refused, never written "?".
// `dernier_nom` is the name last chosen in the calling window, offered again.
// True when a file was written.
bool enregistrer_liste(QWidget *parent, const QStringList &lignes, QString &dernier_nom, ListeVide vide);

extern const QString question_ecraser_fichier;
extern const QString message_echec_enregistrement_liste;
