#pragma once

#include <QString>
#include <QtGlobal>

// What the doors tell of their record set (jeu_enregistrements.h) without
// showing it.

// Why the last save into an existing record was refused because of another
// program: it changed the record since it was read, or the record cannot be
// found again.
enum class ConflitEcriture { aucun, change, introuvable };

// What a record set reads of its file, in a few values: two equal marks mean
// that nothing was written to the file in between (here or by another
// program) and that the set holds the same records, so what was read of them
// still holds.
struct MarqueLecture {
    QString chemin;
    quint32 compteur;
    qsizetype nombre;
    qint64 premiere, derniere;
    bool operator==(const MarqueLecture &) const = default;
};
