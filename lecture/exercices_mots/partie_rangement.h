#pragma once

#include "elements_rangement.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>


// Rules shared by the scrambled sentence and the syllables exercise: labels are
// carried onto the slots of the elements in order, marks stand in their slots.

struct regles_rangement {
    QString case_vide;          // caption of an empty slot
    bool case_sans_espaces;     // a filled slot shows the word without its spaces
    QString correction;         // said before the slot's element after a wrong drop
};

extern const regles_rangement rangement_phrase;
extern const regles_rangement rangement_syllabes;

class PartieRangement
{
public:
    explicit PartieRangement(const regles_rangement &regles) : regles_(regles) {}

    // A new sentence or word: every slot empty but the marks, every label shown.
    void commencer(const elements_rangement &e);

    const regles_rangement &regles() const { return regles_; }
    const elements_rangement &elements() const { return elements_; }
    int nb_elements() const { return elements_.nb_elements(); }
    int nb_signes() const { return elements_.nb_signes(); }
    int nb_a_placer() const { return elements_.nb_a_placer(); }

    const QStringList &legendes_etiquettes() const { return etiquettes_; }
    bool etiquette_visible(int i) const { return i >= 0 && i < visibles_.size() && visibles_.at(i); }
    const QStringList &legendes_cases() const { return cases_; }
    bool case_vide(int i) const { return i >= 0 && i < cases_.size() && cases_.at(i) == regles_.case_vide; }
    bool case_signe(int i) const { return est_signe(elements_.jetons.at(i)); }

    struct Depot {
        enum Genre { Aucun, Juste, Faux };
        Genre genre = Aucun;
        QString correction;   // wrong drop: said and waited for
        int figure = 0;       // right drop: the reward figure's number, from 1
        bool fin = false;     // this drop placed the last word
    };
    // Label `etiquette` dropped on slot `case_`.
    Depot deposer(int etiquette, int case_);

    int score() const { return score_; }
    int nb_justes() const { return nb_justes_; }
    int nb_erreurs() const { return nb_erreurs_; }
    // Nothing to place never counts as finished: such a run is never recorded.
    bool fini() const { return nb_a_placer() > 0 && nb_justes_ >= nb_a_placer(); }
    // Int(10 × score ÷ words), once finished.
    std::optional<int> note() const;

private:
    regles_rangement regles_;
    elements_rangement elements_;
    QStringList etiquettes_;
    QList<bool> visibles_;
    QStringList cases_;
    int score_ = 0;
    int nb_justes_ = 0;
    int nb_erreurs_ = 0;
};

// The end messages, said at the medium rate and not waited for.
QString message_fin_phrase(const QString &eleve, int nb_erreurs);
QString message_fin_syllabes(const QString &eleve, const QString &mot_entier, int nb_erreurs);
extern const QString message_tous_les_mots;
