#pragma once

#include <QString>
#include <QStringList>

// What the book chooser does with whole book files of the application folder.

// A new empty book named after the title typed, exactly as typed, plus ".bib".
// An empty title does nothing and says nothing (empty message); otherwise the
// message is empty when the book was made, or what to tell the teacher.
struct CreationLivre {
    bool cree = false;
    QString message;
};
CreationLivre creer_livre_titre(const QString &dossier, const QString &titre);

// Deletes the book unless a program holds it open; empty when deleted, else
// the message to show (the file then stays as it was).
QString supprimer_livre_choisi(const QString &dossier, const QString &nom);

extern const QString message_livre_utilise;
extern const QString message_creation_impossible;
