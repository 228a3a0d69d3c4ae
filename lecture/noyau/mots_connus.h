#pragma once

#include <QString>
#include <QStringList>

// The pupil's known words: the words written without error in the dictation,
// each entry an article, a blank and the word ("le chat"), or the word alone.

// The entries of a known-words file. The file is read field after field: a
// field ends at a comma or at a line end, blanks before it are skipped, a field
// that starts with a double quote runs to the next one (commas included, quotes
// left out) and what follows up to the comma or line end is dropped; empty
// fields are skipped. Files written long ago rely on this rule.
QStringList lire_champs_mots_connus(const QString &texte);

// The file's text for entries in their order: each on a line ended by CR LF,
// then one empty line. An entry holding a comma is written between double
// quotes, so that it reads back whole.
QString texte_mots_connus(const QStringList &entrees);

// The entry for a row: the article box's text, a blank and the word, without
// leading blanks (a word without article is the word alone), as the reading
// rule gives it back.
QString entree_mot_connu(const QString &article, const QString &mot);

// The word of an entry for the simplified list: what follows its first blank,
// or the whole entry when it has none.
QString mot_sans_article(const QString &entree);

// The list of known words, kept in the suite's alphabetical order. Reading adds
// every entry, duplicates included; a right answer adds its entry once (never
// one holding a character the file cannot store), a wrong one removes every copy.
class MotsConnus
{
public:
    void vider() { entrees_.clear(); }
    // Entries read from a file: sorted in, no duplicate test.
    void ajouter_lues(const QStringList &entrees);
    void ajouter_si_absente(const QString &entree);
    void retirer(const QString &entree);
    bool contient(const QString &entree) const { return entrees_.contains(entree); }
    const QStringList &entrees() const { return entrees_; }
    int nombre() const { return static_cast<int>(entrees_.size()); }

private:
    QStringList entrees_;
};

// "Erreur=" and the description, as every failure on this file is told.
QString message_erreur_mots_connus(const QString &description);

// Reads the pupil's known words from "eleves". No file: nothing, no failure.
struct LectureMotsConnus {
    QStringList entrees;
    bool lue = true;        // false when the file exists but could not be read
    QString erreur;         // French description of the failure
};
LectureMotsConnus lire_mots_connus(const QString &dossier_appli, const QString &groupe, const QString &eleve);

// Rewrites the pupil's known-words file whole. Empty on success, otherwise the
// French description of the failure (the old file is then left as it was).
QString stocker_mots(const QString &dossier_appli, const QString &groupe, const QString &eleve,
                     const QStringList &entrees);
