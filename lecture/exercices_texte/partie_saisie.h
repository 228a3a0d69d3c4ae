#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

#include "partie_closure.h"

// A run in which the pupil types hidden words of the text into a box that
// stands over them, one after the other: the box's place, the judging of an
// answer and the end of the run. Each screen states its verdict, where the box
// goes and its end message.

enum class Verdict { Exact, Proche, Faux };

// Where the typing box stands: over a label, raised by `decalage` twips and
// `raccourci` twips shorter than it, with its font size.
struct PlacementSaisie {
    int etiquette = -1;
    int decalage = 0;
    int taille = 0;
    int raccourci = 0;
    friend bool operator==(const PlacementSaisie &, const PlacementSaisie &) = default;
};

constexpr int decalage_saisie = 50;

class PartieSaisie
{
public:
    enum class Role { Mot, Trou, Repondu };

    struct Jugement {
        Verdict verdict = Verdict::Faux;
        int etiquette = -1;
        int bonus = -1;                   // reward figure to show, or -1
        std::optional<MessageFin> fin;    // the last hidden word was answered
    };

    virtual ~PartieSaisie() = default;

    // A new layout: the captions and the words they hide, and the font size.
    void disposer(const QStringList &legendes, const QStringList &mots, int taille_etiquettes);

    // Enter in the box, with its text.
    std::optional<Jugement> valider(const QString &texte, const QString &eleve);
    // Click on word label i, the box holding `texte`: may judge the current word first.
    std::optional<Jugement> cliquer(int i, const QString &texte, const QString &eleve);
    // A key typed in the box brings its font back to the labels' size.
    void touche_pressee() { saisie_.taille = taille_; }

    bool saisie_visible() const { return saisie_visible_; }
    PlacementSaisie saisie() const { return saisie_; }
    // The box is emptied after a judgement and when it moves on a click.
    bool vider_saisie() const { return vider_; }

    const QStringList &legendes() const { return legendes_; }
    int nb_etiquettes() const { return static_cast<int>(legendes_.size()); }
    const QString &legende(int i) const { return legendes_.at(i); }
    const QString &mot(int i) const { return mots_.at(i); }
    Role role(int i) const { return roles_.at(i); }
    std::optional<Verdict> verdict(int i) const { return verdicts_.at(i); }
    int taille_etiquettes() const { return taille_; }

    int nb_trous() const { return nb_trous_; }
    int trous_restants() const { return trous_restants_; }
    int score_trous() const { return score_trous_; }
    int nb_reponses() const { return nb_trous_ - trous_restants_; }
    bool complete() const { return trous_restants_ == 0; }
    std::optional<int> note() const { return note_sur_dix(score_trous_, nb_trous_); }

protected:
    // A new run over the laid labels: `trous` become hidden words, `nb_trous` are
    // expected (a draw may stop short); the box goes over the first one when `placer`.
    void commencer(const QList<int> &trous, int nb_trous, bool placer);

    virtual Verdict juger(int etiquette, const QString &texte) const = 0;
    virtual PlacementSaisie placement_depart(int etiquette) const = 0;
    virtual PlacementSaisie placement_apres_reponse(int etiquette) const = 0;
    virtual PlacementSaisie placement_clic(int etiquette) const = 0;
    // The last hidden word was answered: the end message.
    virtual MessageFin terminer(const QString &eleve) = 0;
    virtual int bonus_max() const = 0;
    // A click once every hidden word is answered.
    virtual void clic_apres_fin() {}

private:
    Jugement verifier_saisie(const QString &texte, const QString &eleve);
    int premier_trou() const;

    QStringList legendes_, mots_;
    QList<Role> roles_;
    QList<std::optional<Verdict>> verdicts_;
    int taille_ = 18;
    int nb_trous_ = 0;
    int trous_restants_ = 0;
    int score_trous_ = 0;
    bool saisie_visible_ = false;
    bool vider_ = false;
    PlacementSaisie saisie_;
};
