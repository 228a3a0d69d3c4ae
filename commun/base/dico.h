#pragma once

#include "conflit_marque.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class JeuEnregistrements;

// The dictionary: "DICO.MDB", one record per word.
inline const QString nom_base_dico = QStringLiteral("DICO.MDB");
// What the writing workshop and the dictionary editor say, the cause after it,
// when they cannot open the dictionary. The reading workshop's screens say what
// they say of any missing file (message_fichier_indisponible).
inline const QString message_dico_absent = QStringLiteral("Le dictionnaire DICO.MDB est introuvable ou illisible!");
// The most characters a word takes: the width of the field mot (the old
// format's text fields held 50).
inline constexpr int longueur_mot_max = 50;
// The pseudo-theme of the marked words; stored in no record.
inline const QString theme_mots_marques = QStringLiteral("/mots marqués/");

// A word as the dictionary holds it, named as its fields are stored
// (champs_dico.h); the editor's draft is one too. Empty texts and bytes are
// unset fields.
struct MotDico
{
    QString mot = {};
    QString determinant = {};              // the article
    QString theme = {};                    // one or more "/name/" one after the other
    std::optional<qint64> categorie = {};  // the frequency: how many times pages counted it
    QString mot_marque = {};               // "O" marked, "N" or empty not
    QByteArray icone_integree = {};        // the picture file's bytes
    QString fichier_son_associe = {};      // the sound file's name; no program writes it
    bool operator==(const MotDico &) const = default;
};

// The one door to the dictionary. Every reader and writer opens one: the
// dictation, the picture test and the theme chooser of the reading workshop,
// the tools panel of the writing workshop, the dictionary editor and its
// extraction, the count of a text's words. How a word is stored stays inside.
//
// Its questions read the words as the set holds them (the records present
// when it was opened or read again, relire()) and never move the current
// word; nothing on a failure, erreur() telling why. Patterns are those of
// motif_comme.h, letter case ignored.
class Dictionnaire
{
public:
    Dictionnaire();
    ~Dictionnaire();
    Dictionnaire(const Dictionnaire &) = delete;
    Dictionnaire &operator=(const Dictionnaire &) = delete;

    // The dictionary of the application folder, its first word current.
    bool ouvrir(const QString &dossier_appli);
    void fermer();
    bool ouvert() const;
    QString chemin() const;
    QString erreur() const;
    // The words the set holds.
    int nombre() const;
    // Reads the table again, the first word current: what other programs
    // added or deleted since shows.
    bool relire();

    // Every word, in table order.
    std::optional<QStringList> mots();
    // The words whose theme field holds `theme` anywhere ("/animaux/", or a
    // bare "mer", which also finds "/merveilles/"), matched literally.
    std::optional<QStringList> mots_du_theme(const QString &theme);
    // The first `maximum` words of the theme that have a picture, each with
    // its word and picture only; the other pictures are never read.
    std::optional<QList<MotDico>> images_du_theme(const QString &theme, int maximum);
    // The words matching the pattern.
    std::optional<QStringList> mots_comme(const QString &motif);
    // The article (determinant), or the theme field, of the first word matching the pattern
    // taken whole; nothing when none does.
    std::optional<QString> determinant_comme(const QString &motif);
    std::optional<QString> theme_comme(const QString &motif);
    // The words that have a picture.
    std::optional<QStringList> mots_avec_image();
    // The dictation's selection for a chosen theme:
    // - none (""): a picture and a frequency of at least 1;
    // - "/mots marqués/": marked "O", with a picture or a sound;
    // - any other: a picture and the theme's words (mots_du_theme), so a word
    //   filed under several themes is drawn for each of them.
    std::optional<QStringList> mots_dictee(const QString &theme_choisi);
    // What the theme chooser counts for a theme (or "/mots marqués/"): its
    // words that have a picture or a sound.
    std::optional<int> nb_mots_theme(const QString &theme);
    // The one read the two questions above answer from made now, the themes
    // folded too, so that the first of them finds it made: what a door opened
    // apart, on a thread of its own, does before it is needed.
    bool preparer_resume();
    // The two doors exchange what they are open on (file, set, what they
    // read): a door made ready apart taken in where its holders keep their
    // reference to this one.
    void echanger(Dictionnaire &autre);

    // Word lookup: the first word equal to `mot` (letter case ignored), then
    // current. Nothing when there is none (erreur() empty) or on a failure.
    std::optional<MotDico> chercher(const QString &mot);
    // The current word; an empty one without one.
    MotDico courant() const;
    bool a_courant() const;

    // The editor's walk and writes over its current word.

    // The first word written exactly `mot` current; without one, the current
    // word stays.
    bool choisir(const QString &mot);
    bool premier();
    bool dernier();
    // The current word read again from the file, followed where another
    // program's insertion moved it. False when it has gone (conflit()
    // introuvable) or cannot be read.
    bool relire_courant();
    using Conflit = ConflitEcriture;
    // Why the last write into the current word was refused by another program.
    Conflit conflit() const { return refus_; }
    // The word, article, theme, picture and mark of `m` written into the
    // current word; its frequency (another program may be counting it) and
    // its sound are left alone. Refused when another program changed the word
    // since it was read (conflit() change), unless `ecraser`: the user keeps
    // what they typed over it; refused when it has gone (introuvable). A
    // refused write leaves nothing pending.
    bool modifier_courant(const MotDico &m, bool ecraser);
    // The current word's picture removed, at once.
    bool vider_image_courant();
    // The current word deleted; move before reading again. Refused
    // (introuvable) when another program deleted it already.
    bool supprimer_courant();
    // `m` added (every field but the sound) after the last word, in one write,
    // unless the table holds a word written exactly so at that moment
    // (another program may have added it since the set was read): then
    // nothing is added and `existait` is set. The current word stays.
    bool ajouter_si_absent(const MotDico &m, bool *existait);
    // Each of `mots` absent so added, the word alone, in one write (all or
    // nothing), the words just added counted; `ajoutes` tells which were.
    bool ajouter_absents(const QStringList &mots, QList<bool> *ajoutes);
    // Every word's mark "N" in one write, those other programs added
    // included; then the table followed and its last word current.
    bool demarquer_tout();
    // Each word counted once more (letter case ignored), a word missing added
    // as written with 1, in one write: two programs counting at once lose
    // nothing.
    bool compter(const QStringList &mots);
    // Words added after the last in one write: dictionaries made whole.
    bool ajouter_mots(const QList<MotDico> &mots);

private:
    // What the dictation's selections and the theme chooser's counts ask of
    // the words, read in one pass (the pictures' pages are read once, not
    // once a question) and kept while the file's mark is unchanged. Each of
    // them takes only words that have a picture or a sound: the others are
    // left out.
    struct Resume {
        MarqueLecture marque;
        QVariantList mots, themes;  // a theme as the engine's text functions see it
        QVariantList image, marque_o, dictee_sans_theme;
        // The themes folded as the engine's pattern match folds them, at the
        // first theme asked or with the read made ready: one text, each
        // theme's place in it (none: null).
        std::u32string themes_plies;
        std::vector<std::pair<qsizetype, qsizetype>> places;
        void plier();
        // Whether word i's theme holds `t`, as critere_du_theme() matches it.
        std::vector<bool> du_theme(const QString &t);
    };
    // Null on a failure.
    Resume *resume();

    std::unique_ptr<JeuEnregistrements> jeu_;
    std::optional<Resume> resume_;
    Conflit refus_ = Conflit::aucun;  // of the last read or write of the current word
};
