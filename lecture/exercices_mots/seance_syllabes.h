#pragma once

#include "partie_rangement.h"
#include "liste_syllabes.h"
#include "syllabes.h"

#include <QString>
#include <QStringList>
#include <functional>

#include "appli/hasard.h"

// One visit of the syllables exercise: the words not drawn yet, the word in
// play and what is said about it.
class SeanceSyllabes
{
public:
    // `partie`: the run the word in play is placed in, kept by the caller.
    explicit SeanceSyllabes(PartieRangement &partie) : partie_(partie) {}

    // The list read at the opening; a later save of the file is not seen.
    void ouvrir(const QStringList &lignes) { restants_ = lignes; }
    // Draws the next word (none when the list is used up) and starts it.
    void tirer(const std::function<double()> &hasard = tirage);

    const QString &ligne_mot() const { return ligne_mot_; }
    const QStringList &restants() const { return restants_; }
    bool mots_restants() const { return !restants_.isEmpty(); }
    PartieRangement &partie() { return partie_; }
    const PartieRangement &partie() const { return partie_; }
    const QString &mot_entier() const { return partie_.elements().mot_entier; }

    // What a click on label i says.
    QString syllabe_dite(int etiquette);
    // "Hear the syllables": nothing once the word is finished.
    QList<syllabe_entendue> syllabes_a_dire() const;

    // Said when the word is finished; the dice comes only while words remain.
    struct Fin {
        QString texte;
        bool de = false;
    };
    Fin fin(const QString &eleve) const;

private:
    QStringList restants_;
    QString ligne_mot_;
    PartieRangement &partie_;
};
