#pragma once

#include <QString>
#include <QStringList>

// The text a pupil composes in the writing workshop: a run of word labels,
// elements 0 to nb_etiquettes_eleve(), each caption " word " or the blank
// caption. Element 0 always stands; the text never holds more than 101
// elements. No widget here: the screen shows legendes() and forwards the
// pupil's clicks, drops and keys to the operations below.

// Element 0's caption while no word has been put on it: 12 spaces.
inline const QString legende_blanche = QString(12, QLatin1Char(' '));

constexpr int nb_elements_max = 101;
// Enter adds a word only while the last element's index is at most this.
constexpr int limite_entree = 90;
// A word made in the writing zone keeps this many characters.
constexpr int longueur_mot_zone = 20;

inline const QString message_trop_d_etiquettes = QStringLiteral("Il y a trop d'étiquettes!");
inline const QString question_vider_texte = QStringLiteral("Vider la zone d'écriture?");

// " word ": the carried text trimmed, one space each side.
QString legende_du_mot(const QString &porte);
// The word the writing zone makes: trimmed, cut to its first 20 characters.
QString mot_de_la_zone(const QString &zone);

class texte_eleve
{
public:
    enum class issue {
        rien,       // nothing to do
        trop,       // refused: "Il y a trop d'étiquettes!", the text unchanged
        fait,
    };
    struct depot {
        issue resultat = issue::rien;
        bool vider_zone = false;   // the writing zone is to be emptied
    };

    const QStringList &legendes() const { return legendes_; }
    int nb_etiquettes_eleve() const { return int(legendes_.size()) - 1; }
    bool mot_repris() const { return mot_repris_; }
    const QString &legende_reprise() const { return legende_reprise_; }
    bool vider_zone() const { return vider_zone_; }

    // Enter in the writing zone holding `zone`: fait means a word was added
    // and the zone is to be emptied; trop leaves the zone its word.
    issue entree(const QString &zone);

    // A click on the writing zone holding `zone`: the text the zone then holds
    // and carries (" word "), or nothing when the zone is empty.
    QString prise_zone(const QString &zone);
    // A word starts to be carried from the page, the word list or the picture grid.
    void prise_ailleurs() { mot_repris_ = false; }
    // A word of the word list is clicked: drops stop emptying the writing zone.
    void prise_liste()
    {
        mot_repris_ = false;
        vider_zone_ = false;
    }
    // Click on element k: it leaves the text and is carried; returns its caption.
    // Element 0 alone stays and a copy of it is carried.
    QString prise_mot(int k);

    // What the writing zone holds once `porte` is put down on it.
    QString depot_zone(const QString &porte) const;
    // `porte` put down on the panel, outside every word: appended.
    depot depot_panneau(const QString &porte);
    // `porte` put down on element k: inserted before it.
    depot depot_mot(int k, const QString &porte);

    // The trash's question is asked only above element 0 alone.
    bool demande_vider() const { return nb_etiquettes_eleve() > 0; }
    // Back to element 0 alone with the blank caption (trash, completed save).
    void vider();

private:
    QString legende_deposee(const QString &porte) const;

    QStringList legendes_{legende_blanche};
    bool mot_repris_ = false;
    QString legende_reprise_;
    bool vider_zone_ = false;
};
