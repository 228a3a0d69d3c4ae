#pragma once

#include <QString>

// A page text imported from a plain-text file the teacher picks. The bounds
// are on the text as the page will store it (UTF-8, each line ending CR LF),
// whatever the file's encoding: "Unicode" doubles the bytes of a text, not
// its length.
struct BornesImport {
    qint64 maxi = 1700;   // above: refused
    qint64 court = 100;   // below: read, with a warning
};

struct TexteImporte {
    enum class Issue {
        lu,            // read
        court,         // read, but short
        trop_long,     // nothing read
        illisible,     // missing, not a file, no access, read error: nothing read
        caractere_nul, // holds a NUL: no text, or an encoding not recognised; nothing read
        mal_code,      // bytes its announced encoding cannot read: nothing read
    };
    Issue issue = Issue::illisible;
    QString texte;  // empty unless read; line ends as in the file
    // Read, but the file ends within a character (cut while written or
    // copied), which was left out.
    bool fin_coupee = false;
};

// Reads the file whole, decoded as every outside text file is
// (decoder_texte: by its byte-order mark, else UTF-16 when its zero bytes say
// so, else UTF-8 when it is valid UTF-8 holding a byte above 127, else
// Windows-1252), without control characters other than line breaks and tabs.
// Nothing is taken from a file that could not be read as it was written.
TexteImporte lire_fichier_texte(const QString &chemin, const BornesImport &bornes);
