#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// What the suite reads from a file outside its databases (text files,
// pictures, sounds) comes through here: only a regular file, whatever a link
// points to (a FIFO would hold the reader for ever, a device such as
// /dev/zero never ends), and never more than a bound fitted to the file's use.

struct DebutFichier
{
    QByteArray octets;
    bool entier = false;  // the file ends there
};

// The file's first bytes, at most `maximum`. Nothing when it is no regular
// file or cannot be read.
std::optional<DebutFichier> lire_debut_fichier(const QString &chemin, qint64 maximum);

// The whole file; nothing as above, and nothing when it is longer than `maximum`.
std::optional<QByteArray> lire_octets_fichier(const QString &chemin, qint64 maximum);

// Bounds of the files the suite reads whole.
inline constexpr qint64 taille_image_max = 64 * 1024 * 1024;
inline constexpr qint64 taille_son_max = 64 * 1024 * 1024;
inline constexpr qint64 taille_icone_max = 4 * 1024 * 1024;
// A settings file holds a few dozen lines.
inline constexpr qint64 taille_ini_max = 64 * 1024;
