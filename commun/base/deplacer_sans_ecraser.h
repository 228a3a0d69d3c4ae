#pragma once

#include <QString>

// Gives a finished file (written under a temporary name in the same folder)
// its name without ever replacing an existing file: a reader never sees a half
// written file under the final name. 0 on success, EEXIST when the name is
// taken, another errno value on failure; the temporary file is removed.
int deplacer_sans_ecraser(const QString &temporaire, const QString &cible);
