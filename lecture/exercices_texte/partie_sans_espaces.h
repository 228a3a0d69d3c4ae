#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Rules of the sentence without spaces, without a screen: the sentence
// offered, the pupil's blanks, the correction and its drawing.

// The text box's editing: the sentence's letters never change, only blanks
// are put in and taken out. `curseur` counts the characters before the caret.
class TexteACouper
{
public:
    const QString &texte() const { return texte_; }
    int curseur() const { return curseur_; }

    // A new sentence: the caret lands one character in, as after any change.
    void remplacer(const QString &texte);
    // The caret put at `position` (a new sentence given by the dice starts at 0).
    void placer_curseur(int position);

    // Each takes the caret where the text box has it.
    void espace(int curseur);
    void retour_arriere(int curseur);
    // A left click: a blank is taken out when it stands right after the caret,
    // otherwise one is put in there.
    void clic(int curseur);

private:
    void changer(const QString &texte, int position_curseur);

    QString texte_;
    int curseur_ = 0;
    int position_curseur_ = 0;   // the caret at the last edit
};

inline const QColor noir_trouve(0, 0, 0);
inline const QColor rouge_pas_trouve(255, 0, 0);
inline const QColor vert_modele(0, 128, 0);

struct Correction {
    QStringList mots_eleve;
    QList<bool> trouves;   // per word of the pupil
    int F = 0;             // words found
    int M = 0;             // words of the sentence
    int note = 0;          // 10 × Int(F ÷ M): all or nothing
    QString message;
};

// What is said after a correction; `eleve` is the pupil's name ("?" for none).
QString message_correction(const QString &eleve, int F, int M, int note);

// One piece of the correction drawing: a blank and a word, or the final mark.
struct MorceauDessin {
    QString texte;
    int x = 0;        // twips from the drawing's left
    int ligne = 0;    // line number from the top
    QColor couleur;
    friend bool operator==(const MorceauDessin &, const MorceauDessin &) = default;
};

constexpr int limite_ligne_correction = 6000;

// The pupil's row, then the sentence's row in green from the next line. A word
// whose end passes the limit starts the next line. `largeur`: twips of a text.
QList<MorceauDessin> dessiner_correction(const Correction &c, const QStringList &mots_phrase,
                                         const QString &ponctuation,
                                         const std::function<int(const QString &)> &largeur);

class PartieSansEspaces
{
public:
    explicit PartieSansEspaces(const QString &texte);

    // The first sentence of at least three words, from the text's start.
    bool ouvrir();
    // The dice: the next other sentence of three words or more, going round the
    // text; on failure the current sentence stays.
    bool phrase_suivante();

    bool a_une_phrase() const { return !mots_.isEmpty(); }
    int nb_phrases() const { return static_cast<int>(phrases_.size()); }
    const QStringList &phrases() const { return phrases_; }
    const QString &phrase_courante() const { return phrase_; }
    const QStringList &mots_phrase() const { return mots_; }
    QString ponctuation() const;
    QString texte_a_couper() const;

    // Nothing without a sentence (after a failed opening).
    std::optional<Correction> corriger(const QString &texte_eleve, const QString &eleve) const;

private:
    bool chercher(int essais);
    void prendre(int i);

    QStringList phrases_;
    int num_phrase_ = 0;      // where the next search starts
    int courante_ = -1;
    QString phrase_;
    QStringList mots_;
};
