#pragma once

#include "critere.h"

#include <QString>
#include <QVariantList>

#include <functional>
#include <optional>

// A field's column as a statement reads it, and whether an index of its folded
// text serves equal searches on it.
struct ColonneCritere {
    QString sql;
    bool pliee = false;
};
// The column of a field of the table searched; nothing for a field it lacks.
using ColonnesCritere = std::function<std::optional<ColonneCritere>(const QString &champ)>;

// A criterion as an SQL condition with its values bound apart (`?`): no word
// ever becomes statement text. False for a field the table lacks, or for a
// pattern the old engine refused (its message in *erreur).
bool traduire_critere(const Critere &critere, const ColonnesCritere &colonnes, QString &sql, QVariantList &valeurs,
                      QString *erreur);
