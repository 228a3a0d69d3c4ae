#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

// The system calls a whole-file write goes through. Tests replace one to make
// that step fail as a full disk or a failing share would.
struct OperationsFichier
{
    ssize_t (*ecrire)(int fd, const void *octets, size_t taille);
    int (*synchroniser)(int fd);
    int (*fermer)(int fd);
    int (*renommer)(const char *de, const char *vers);
};
OperationsFichier operations_systeme();

// How the temporary file of a write begins: what a write killed before its
// end leaves behind (see nettoyer_restes).
inline const QString prefixe_ecriture_temporaire = QStringLiteral(".qbecr-");

// The suite's one way to replace a file: the bytes go to a temporary file of
// the same folder, which is written, flushed to the disk and closed, each step
// checked, then renamed over the old file. On any failure the old file stays
// whole, the temporary file is removed, false is returned and `erreur`
// receives a French message naming the file and the cause.
bool ecrire_fichier_entier(const QString &chemin, const QByteArray &octets, QString *erreur = nullptr,
                           const OperationsFichier &operations = operations_systeme());

// French words for a system error number ("le disque est plein", …).
QString cause_erreur_systeme(int numero);

// The message of a write that left the old file: the file's name and why.
QString message_fichier_non_enregistre(const QString &nom_fichier, const QString &cause);
