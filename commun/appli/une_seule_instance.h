#pragma once

#include <QString>

#include <memory>

class QLockFile;

// One copy of a program per user: the lock is held while the returned object
// lives; nothing is returned when another copy of the same program file runs.
std::unique_ptr<QLockFile> une_seule_instance(const QString &programme);

// The lock a copy of the program file `fichier` holds while it runs; `programme`
// names it, so that two programs of the suite never share a lock.
QString chemin_verrou_instance(const QString &programme, const QString &fichier);
