#pragma once

#include <QString>

// A page text imported from a plain-text file the teacher picks. The bounds
// are on the file's size in bytes, whatever its encoding.
struct BornesImport {
    qint64 maxi = 1700;   // above: refused, nothing read
    qint64 court = 100;   // below: read, with a warning
};

struct TexteImporte {
    enum class Issue {
        lu,          // read
        court,       // read, but short
        trop_long,   // nothing read
        illisible,   // missing, not a file, no access, read error: nothing read
    };
    Issue issue = Issue::illisible;
    QString texte;  // empty unless read; line ends as in the file
};

// Reads the file whole, decoded as every outside text file is
// (decoder_fichier_texte: by its byte-order mark, else UTF-8 when it is valid
// UTF-8 holding a byte above 127, else Windows-1252), without control
// characters other than line breaks and tabs.
TexteImporte lire_fichier_texte(const QString &chemin, const BornesImport &bornes);
