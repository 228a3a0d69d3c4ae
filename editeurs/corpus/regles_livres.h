#pragma once

#include <QString>
#include <QStringList>

// What the book chooser does with whole book files of the application folder.

// A new empty book named after the title typed without its surrounding spaces,
// plus ".bib". An empty title (or one of spaces only) does nothing and says
// nothing (empty message); otherwise the
// message is empty when the book was made, or what to tell the teacher.
struct CreationLivre {
    bool cree = false;
    QString message;
};
CreationLivre creer_livre_titre(const QString &dossier, const QString &titre);

// Deletes the book unless a program holds it open; empty when deleted, else
// the message to show (the file then stays as it was): its folder cannot be
// written, or else the book is in use. A name that leads out of the folder is
// refused with its own message.
QString supprimer_livre_choisi(const QString &dossier, const QString &nom);

extern const QString message_livre_utilise;
extern const QString message_creation_impossible;
extern const QString message_livre_hors_dossier;
