#pragma once

#include <QString>

#include <memory>

// The lock of a running copy, held while the object lives (none: -1).
class VerrouInstance
{
public:
    explicit VerrouInstance(int descripteur) : descripteur_(descripteur) {}
    ~VerrouInstance();
    VerrouInstance(const VerrouInstance &) = delete;
    VerrouInstance &operator=(const VerrouInstance &) = delete;

private:
    int descripteur_;
};

// One copy of a program per user: the lock is held while the returned object
// lives; nothing is returned when another copy of the same program file runs.
// Where no lock file can be made, the object holds none and the program runs.
std::unique_ptr<VerrouInstance> une_seule_instance(const QString &programme);

// The lock a copy of the program file `fichier` holds while it runs; `programme`
// names it, so that two programs of the suite never share a lock.
QString chemin_verrou_instance(const QString &programme, const QString &fichier);
