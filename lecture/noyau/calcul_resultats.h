#pragma once

#include "base/eleves.h"
#include "slot_exercice.h"

#include <QList>
#include <QString>
#include <array>
#include <optional>

// What each row of the results page shows, one per slot (slot_exercice.h).

// Counters of one record of the pupils table for slots 1 to 7 (index 0 is slot 1).
using compteurs_fiche = std::array<CaseExercice, nb_lignes_resultats>;

struct ligne_resultat {
    bool barre = false;   // no run recorded: "0" and no bar
    qint64 moyenne = 0;   // whole part of sum / runs, shown as is
    int blancs = 0;       // bar text length: 2 per point, capped at a full frame
};

struct page_resultats {
    std::array<ligne_resultat, nb_lignes_resultats> lignes{};
    std::array<qint64, nb_lignes_resultats> frequences{}; // run counts (pupil page)
};

constexpr int blancs_cadre = 20; // a bar of 20 blanks fills its frame: an average of 10

// The pupil page: no matching record gives every row at 0 with no bar,
// never another pupil's figures.
page_resultats resultats_eleve(const std::optional<compteurs_fiche> &fiche);

// The group page: every record of the group summed, then sum / runs per slot
// (the group's own record carries no counters and adds nothing).
page_resultats resultats_groupe(const QList<compteurs_fiche> &fiches);


// What the results page reads from the pupils table.
struct resultats_lus {
    page_resultats page;
    QString nom_eleve;  // as the pupil's record spells it; empty when no record matches
    QString erreur;     // French message when the table could not be read
};

// The pupil's first record (group and name compared as the database compares text),
// or, with `groupe_entier`, every record of the group.
resultats_lus lire_resultats(BaseEleves &base, bool groupe_entier,
                             const QString &groupe, const QString &eleve);
