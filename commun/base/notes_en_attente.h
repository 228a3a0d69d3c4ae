#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <optional>

// Marks that could not be written into the pupils database (another program
// held it past the wait) are kept in a small database beside it and added at
// the next write that succeeds, whichever program makes it.

struct NoteEnAttente
{
    std::optional<qint64> cle;  // the pupil's record key when it was read
    QString groupe, eleve;
    int n = 0;        // slot, 1 to 15
    qint64 somme = 0, nombre = 0;
};

// "<pupils database>.attente".
QString chemin_notes_en_attente(const QString &chemin_eleves);

// Kept durably (committed before returning); false and a French message otherwise.
bool mettre_en_attente(const QString &chemin_eleves, const NoteEnAttente &note, QString *erreur = nullptr);

// Adds every kept mark to its pupil and empties the side file, in one
// transaction over both files: a mark is added once, never lost halfway.
// A mark whose pupil no longer exists (same key, group and name, or by name
// when the key was not read) is dropped. The number of marks added; 0 when
// there is nothing to add; -1 on a failure (the marks stay kept).
// `pendant` is called during a wait for another program's lock.
int ajouter_notes_en_attente(const QString &chemin_eleves, QString *erreur = nullptr,
                             const std::function<void()> *pendant = nullptr);
