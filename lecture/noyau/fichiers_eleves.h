#pragma once

#include <QString>
#include <optional>

// The pupils' own files, in the folder "eleves" of the application folder: the
// group's and the pupil's word lists and the pupil's known words.

inline const QString nom_dossier_eleves = QStringLiteral("eleves");

// The group's word list: "<groupe>.txt".
QString fichier_liste_groupe(const QString &groupe);
// The pupil's word list, pupil first: "<eleve>_<groupe>.txt".
QString fichier_liste_eleve(const QString &eleve, const QString &groupe);
// The pupil's known words, group first: "<groupe>_<eleve>.dat".
QString fichier_mots_connus(const QString &groupe, const QString &eleve);

// Where the file `nom` of "eleves" lies, the folder and the file found whatever
// their letter case (the name as given when there is none yet). Nothing when
// `nom` could leave the folder: such a name is never a file.
std::optional<QString> chemin_fichier_eleves(const QString &dossier_appli, const QString &nom);

// What a read or a write gives: the text, or why it failed, in French.
struct LectureFichier {
    bool existe = false;               // false: no such file, nothing read, no failure
    std::optional<QString> texte;      // the file's text when it was read
    QString erreur;                    // description of a failure
};

// A pupil's file is a list or a short text: a longer one is not read.
inline constexpr qint64 taille_fichier_eleves_max = 1024 * 1024;

// Reads the file `nom` of "eleves" (Windows-1252, or UTF-8 when it is that).
LectureFichier lire_fichier_eleves(const QString &dossier_appli, const QString &nom);

// Writes `texte` whole into the file `nom` of "eleves", creating the folder when
// it is missing, as a list (ecrire_liste: a character Windows-1252 cannot hold
// refuses the write): the old file stays as it was unless the new one is
// complete. Empty on success, otherwise the French message of the failure.
QString ecrire_fichier_eleves(const QString &dossier_appli, const QString &nom, const QString &texte);

// The French cause of a failed read of `chemin`, from what the file system shows.
QString decrire_echec_lecture(const QString &chemin);
