#pragma once

#include <QMap>
#include <QString>

#include <optional>

// The settings files the suite reads ("Gravoni30.ini", "installation.ini"):
//
//   [section]
//   cle=valeur      blanks around both dropped; ";" ends a value unless it
//                   stands between double quotes, which the value loses
//   ; comment       also a line starting with "#"
//
// Read as every outside file (lecture_bornee.h): a regular file of at most
// taille_ini_max bytes, decoded as every outside text file.

// Each section's keys and values, by name (letter case counts).
using ReglagesIni = QMap<QString, QMap<QString, QString>>;

// Nothing when the file is missing, no regular file, unreadable, or longer
// than the bound: its reader then keeps its defaults.
std::optional<ReglagesIni> lire_fichier_ini(const QString &chemin);
