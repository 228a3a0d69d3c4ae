#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// The suite's text files (word lists, pw.dat, imported pages) are Windows-1252
// with CR LF, as on the school PCs they come from.

// One conversion for every caller. A character Windows-1252 lacks becomes "?"
// (a surrogate pair counts as one character). The five bytes Windows-1252 leaves
// undefined decode to the control characters of the same value and encode back
// to themselves, so any byte sequence survives a round trip.
QByteArray en_windows1252(const QString &texte);
QString depuis_windows1252(const QByteArray &octets);
// The first character of `texte` Windows-1252 cannot hold; empty when none.
// The lists' writer refuses such a text instead of writing "?" (ecrire_liste).
QString caractere_hors_windows1252(const QString &texte);

// Contents of a text file: read as their byte-order mark says (UTF-8, or
// UTF-16 in either byte order, what a Windows editor saves as "Unicode"; the
// mark dropped); without one, as UTF-16 when their zero bytes say so (the
// high byte of every character below U+0100, most of a French text, on one
// side of each pair of bytes), as UTF-8 when they are valid UTF-8 holding a
// byte above 127 (what a teacher writes on Linux today), otherwise as
// Windows-1252. Composed (texte_compose). Line ends are left as they are.
struct TexteLu
{
    // A NUL stays in it (no text holds one: a binary file, or one in an
    // encoding not recognised); a caller that keeps the text refuses it.
    QString texte;
    // The bytes end within a character (a file cut while it was written or
    // copied): that character is left out.
    bool fin_coupee = false;
    // Bytes the encoding the file announces cannot read, each read as U+FFFD.
    bool illisible = false;
};
TexteLu decoder_texte(const QByteArray &octets);
// The text alone, for the files whose every character is taken as it comes.
QString decoder_fichier_texte(const QByteArray &octets);

// Lines of a text: a line ends with CR LF, LF or a lone CR, which the line
// loses; a final line end does not start another line.
QStringList decouper_lignes(const QString &texte);

// Every text file is read through these, with bounds fitted to its use
// (lecture_bornee.h): only a regular file, never more bytes than the bound.

// Whole file, line ends as they are; nothing when it cannot be read, is no
// regular file or is longer than `taille_max` bytes.
std::optional<QString> lire_fichier_texte(const QString &chemin, qint64 taille_max);

// A list: its first `lignes` lines (every line when negative), read from its
// first `octets` bytes at most. A line the byte bound cuts is not taken;
// nothing when it cuts the first one (a file of one endless line is no list).
struct BornesListe
{
    int lignes;
    qint64 octets;
};
// The lines' text, line ends as they are, with what its reading met; the
// end of a line the bound cuts is no cut character.
std::optional<TexteLu> lire_debut_texte_lu(const QString &chemin, BornesListe bornes);
std::optional<QString> lire_debut_texte(const QString &chemin, BornesListe bornes);
std::optional<QStringList> lire_lignes(const QString &chemin, BornesListe bornes);
// Room for `lignes` lines of a word list (a word or a short expression each).
constexpr BornesListe bornes_liste_mots(int lignes)
{
    return {lignes, qint64(lignes < 0 ? 1024 : lignes) * 256};
}

// Written whole through ecrire_fichier_entier (ecriture_fichier.h): a failed
// write leaves the old file as it was and gives a French message in `erreur`.
// The text is composed first (texte_compose); a lone LF is written CR LF.
bool ecrire_fichier_texte(const QString &chemin, const QString &texte, QString *erreur = nullptr);
// Each line ends with CR LF, the last one included.
bool ecrire_lignes(const QString &chemin, const QStringList &lignes, QString *erreur = nullptr);

// The one writer of the word lists the programs read back (the teacher's lists
// of Sorbel and Gravon, their headings, the syllables): written as
// ecrire_fichier_texte writes, except that a character Windows-1252 cannot hold
// refuses the whole write, for a "?" would come back as another word (a
// letter and its accent written apart are composed first, and pass). The old
// file then stays as it was and `erreur` names the file and the character.
bool ecrire_liste(const QString &chemin, const QString &texte, QString *erreur = nullptr);
// The same, each line ended with CR LF.
bool ecrire_liste_lignes(const QString &chemin, const QStringList &lignes, QString *erreur = nullptr);
