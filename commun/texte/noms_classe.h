#pragma once

#include <QString>
#include <QStringList>

// Checks a group or pupil name typed on the groups-and-pupils screen before it
// is written into the pupils table.
enum class refus_nom {
    aucun,              // the name is accepted
    vide,               // empty answer, blanks only, or Cancel: the action ends silently
    aucun_nom,          // "?": the name that means "none"
    apostrophe,
    trop_long,          // more than 30 characters
    caractere_interdit, // "/", "\" or a control character: names build file names
    existe_deja,        // equal to a listed name, letter case and surrounding blanks ignored
};

constexpr int longueur_max_nom = 30;

// `existants`: the names of the list concerned (pupils of the shown group, or groups).
// A name equal to one of them when case and surrounding blanks are ignored is
// refused: record look-ups ignore case, so "paul" beside "Paul" would reach
// Paul's marks, and " Paul" beside "Paul" could not be told apart in a list.
// Blanks inside or around a name are kept as typed.
refus_nom verifier_nom(const QString &nom, const QStringList &existants);

// The French message of a refusal; empty for `aucun` and `vide`.
QString message_refus(refus_nom refus);
