#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

// The teacher password is never stored: only its code is ("pw.dat" in the
// application folder, one line " 4130 \r\n", "-" in place of the first space for
// a negative number).

// 7 × Σ i × (Windows-1252 byte of the i-th character), i from 1; 0 for "".
// Exact for texts up to 100 million characters (the largest sum there is about
// 8.9e18); beyond that it stays at the largest qint64, which no stored code equals.
qint64 calculer_code(const QString &texte);

// The stored code never equals this (every code is 0 or more): returned when
// neither "pw.dat" nor the installation setting can be read, so that no
// password, not even the empty one, opens the teacher's screens.
constexpr qint32 code_aucun_mot_de_passe = -1;

// The default password's code, from "installation.ini" in the application folder
// (section [motdepasse], key code_defaut): a positive 32-bit number, else nothing.
std::optional<qint32> lire_code_defaut(const QString &dossier_appli);

// The value of "pw.dat": the number that begins the first value of the first line
// (up to a comma or the line end, spaces around it ignored). Nothing when that
// value does not begin with a number or the number does not fit 32 bits.
std::optional<qint32> lire_valeur_code(const QString &contenu);

// The stored code from dossier_appli + "pw.dat"; the default code when the file
// is missing or unreadable (a first value too long to be read whole, or the
// empty password's code), and code_aucun_mot_de_passe when that is missing too.
qint32 lire_code_maitre(const QString &dossier_appli);

// Replaces "pw.dat" whole; on failure the old file stays, false is returned
// with a French message, and the caller keeps its current code.
bool ecrire_code_maitre(const QString &dossier_appli, qint32 code, QString *erreur = nullptr);
