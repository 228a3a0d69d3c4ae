#pragma once

#include <QString>

// A book held open carries a shared advisory lock; deleting a book needs it
// exclusively. The lock lives on a hidden side file (".<livre>.verrou") rather
// than on the book itself: closing another descriptor of a database file
// would drop the engine's own locks on it, and network file systems emulate
// whole-file locks with the very byte locks the engine uses. The lock is the
// file's own: a book's name that is a symbolic link (a chain of them too)
// takes the lock beside the file it leads to, so two names of one file share it.
class VerrouLivre
{
public:
    VerrouLivre() = default;
    ~VerrouLivre();
    VerrouLivre(const VerrouLivre &) = delete;
    VerrouLivre &operator=(const VerrouLivre &) = delete;

    // Shared hold on the book at `chemin`; waits briefly for a deletion in progress.
    // False when the lock cannot be had (read-only folder, a lock that is a link or
    // no regular file): the book opens all the same.
    bool prendre(const QString &chemin);
    void rendre();
    bool tenu() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

// dossier_protege: the folder cannot be written (read-only share, permissions).
enum class ResultatSuppression { supprime, en_service, absent, dossier_protege, echec };

// Deletes the book `nom` of `dossier` (a bare ".bib" file name, letter case
// ignored) unless a program holds it open, by this name or another; never
// waits. A name that is a symbolic link is deleted, not the file it leads to.
// Any other name is refused. `erreur` receives a French message on failure.
ResultatSuppression supprimer_livre(const QString &dossier, const QString &nom, QString *erreur = nullptr);

// Whether a file name is a book's (".bib", letter case ignored).
bool est_livre(const QString &chemin);
