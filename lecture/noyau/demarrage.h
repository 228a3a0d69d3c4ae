#pragma once

#include <QString>

class QLockFile;
class intro;

// False when another copy of this program already runs for this user; the
// lock is held until `verrou` is destroyed.
bool une_seule_instance(QLockFile *&verrou);
// The lock a copy of the program file `programme` holds while it runs.
QString chemin_verrou_instance(const QString &programme);

// The folder of the program file, from which the application folder comes.
// Tests start the screens in-process on a copy of the demo folder.
void forcer_dossier_programme(const QString &dossier);
void calculer_dossier_appli_sorbel();

// The splash's load: version shown, application folder, the reading screen
// loaded (with the splash shown), the teacher password code read again.
intro *demarrer_sorbel();
