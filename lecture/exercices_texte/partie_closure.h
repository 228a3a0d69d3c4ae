#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "exercices/fiche_exercice.h"
#include "tirage_trous.h"

// Rules of the cloze with dragged words, without a screen: the labels' states,
// the answers offered, the drops and what is said about them.

// A sentence of a spoken correction, said and waited for, or the hidden word
// shown for two seconds.
struct EtapeCorrection {
    enum Genre { Dire, AfficherMot };
    Genre genre;
    QString texte;
    friend bool operator==(const EtapeCorrection &, const EtapeCorrection &) = default;
};

// The end-of-run message, with whether the `sound` button is shown while it is said.
struct MessageFin {
    QString texte;
    bool avec_sound = false;
};

MessageFin message_fin_closure(const QString &eleve, int score_trous, int nb_trous);

class PartieClosure
{
public:
    enum class Etat { Mot, Trou, Trouve, Revele };

    struct Reponse {
        QString legende;       // " " + the blank's caption + " "
        bool visible = false;
        bool active = true;    // disabled (and white) once its word was revealed
        QString mot() const { return sans_espaces_autour(legende); }
    };

    struct Depot {
        enum Genre { Aucun, Juste, Faux };
        Genre genre = Aucun;
        QString felicitation;              // right drop: said, not waited for
        int bonus = -1;                    // right drop: reward figure to show
        QList<EtapeCorrection> correction; // wrong drop
        bool revele = false;               // third wrong drop on the blank
        int reponse_desactivee = -1;
        std::optional<MessageFin> fin;     // the run is complete
    };

    static const QStringList felicitations;

    // A new layout of the text: its captions, label 0 first.
    void disposer(const QStringList &legendes);
    // A new run on the laid labels.
    TirageTrous choisir_trous(const std::function<double()> &hasard = tirage);

    Depot deposer(int reponse, int etiquette, const QString &eleve);

    int nb_etiquettes() const { return static_cast<int>(legendes_.size()); }
    const QString &legende(int i) const { return legendes_.at(i); }
    Etat etat(int i) const { return etats_.at(i); }
    bool est_trou(int i) const { return i >= 0 && i < nb_etiquettes() && etats_.at(i) == Etat::Trou; }
    const QList<Reponse> &reponses() const { return reponses_; }

    int nb_trous() const { return nb_trous_; }
    int nb_trous_faits() const { return nb_trous_faits_; }
    int score_trous() const { return score_trous_; }
    bool complete() const { return nb_trous_faits_ == nb_trous_; }
    std::optional<int> note() const { return note_sur_dix(score_trous_, nb_trous_); }

private:
    QStringList legendes_;
    QList<Etat> etats_;
    QList<int> erreurs_;
    QList<Reponse> reponses_;
    int nb_trous_ = 0;
    int nb_trous_faits_ = 0;
    int score_trous_ = 0;
    int num_felicitation_ = 0;   // lives as long as the screen
};
